/*
 * Keeps the text as UTF-32 with two places, caret and mark, whose span is the selection; equal
 * places mean there is none. Insert and Erase both remove that span, and new text then passes
 * through Admit one character at a time. Both places must stay within the text, so MoveTo clamps.
 */
#include "engine/text/TextEditor.h"

#include "engine/text/Utf8.h"

namespace engine {
namespace {

/// Keeps a careless paste from stalling the frame.
constexpr size_t LongestText = 10'000;

}  // namespace

std::string TextEditor::Text() const {
    return EncodeUtf8(characters);
}

void TextEditor::SetText(std::string_view text) {
    SelectAll();
    EraseSelection();
    Insert(text);
}

void TextEditor::Insert(std::string_view text) {
    EraseSelection();
    const size_t limit = rules.limit > 0 ? rules.limit : LongestText;
    for (char32_t typed : DecodeUtf8(text)) {
        if (characters.size() >= limit) break;
        // Admit judges at the moving caret, so what has just gone in counts: "1-2" put into an
        // empty Integer field leaves "12".
        if (const char32_t admitted = Admit(typed)) characters.insert(caret++, 1, admitted);
    }
    mark = caret;
}

char32_t TextEditor::Admit(char32_t c) const {
    if (c == '\t' || (c == '\n' && !rules.multiline)) c = ' ';
    const bool isDigit = c >= '0' && c <= '9', isLower = c >= 'a' && c <= 'z', isUpper = c >= 'A' && c <= 'Z';
    switch (rules.validation) {
        case Validation::None: return (c >= ' ' && c != 0x7F) || c == '\n' ? c : 0;
        case Validation::Alphanumeric: return isDigit || isLower || isUpper ? c : 0;
        case Validation::Username: return isUpper ? c - 'A' + 'a' : isDigit || isLower ? c : 0;
        case Validation::Integer:
        case Validation::Decimal: break;
    }
    // Nothing goes in front of an existing minus, or "-5" could become "3-5".
    if (caret == 0 && characters.starts_with('-')) return 0;
    const bool isPoint = c == '.' && rules.validation == Validation::Decimal && characters.find(c) == characters.npos;
    return isDigit || isPoint || (c == '-' && caret == 0) ? c : 0;
}

void TextEditor::Erase(int direction) {
    // Selects the neighbour so that there is something to erase; at the text's edge the selection
    // stays empty and nothing goes.
    if (caret == mark) Step(direction, true);
    EraseSelection();
}

void TextEditor::EraseSelection() {
    characters.erase(SelectionBegin(), SelectionEnd() - SelectionBegin());
    caret = mark = SelectionBegin();
}

void TextEditor::MoveTo(size_t place, bool select) {
    caret = std::min(place, characters.size());
    if (!select) mark = caret;
}

void TextEditor::Step(int direction, bool select) {
    // A selection collapses to its edge instead of moving on by one: with 2 to 5 selected, a step
    // left lands on 2.
    if (caret != mark && !select)
        MoveTo(direction < 0 ? SelectionBegin() : SelectionEnd());
    else
        MoveTo(direction < 0 ? caret - (caret > 0) : caret + 1, select);
}

void TextEditor::SelectAll() {
    mark = 0;
    caret = characters.size();
}

std::string TextEditor::SelectedText() const {
    return EncodeUtf8(characters.substr(SelectionBegin(), SelectionEnd() - SelectionBegin()));
}

}  // namespace engine
