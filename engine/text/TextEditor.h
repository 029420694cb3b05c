// A text being typed: its caret and selection, and the rules for what may go in.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace engine {

enum class Validation {
    None,
    Integer,       ///< digits after an optional minus
    Decimal,       ///< the same, with at most one point
    Alphanumeric,  ///< ASCII letters and digits
    Username,      ///< the same, in lower case
};

/// Places count characters, from 0 in front of the first.
class TextEditor {
public:
    struct Rules {
        int limit = 0;  ///< 0: any length
        Validation validation = Validation::None;
        bool multiline = false;
    };
    Rules rules;

    const std::u32string& Characters() const { return characters; }
    std::string Text() const;
    /// As if it were typed into an empty field.
    void SetText(std::string_view text);

    /// Replaces the selection by those characters that the rules let in.
    void Insert(std::string_view text);
    /// Removes the selection or, without one, the character before (-1) or after (+1) the caret.
    void Erase(int direction);

    size_t Caret() const { return caret; }
    void MoveTo(size_t place, bool select = false);
    void Step(int direction, bool select = false);
    void SelectAll();
    size_t SelectionBegin() const { return std::min(caret, mark); }
    size_t SelectionEnd() const { return std::max(caret, mark); }
    std::string SelectedText() const;

private:
    /// What the character goes in as at the caret, or 0.
    char32_t Admit(char32_t character) const;
    void EraseSelection();

    std::u32string characters;
    size_t caret = 0;
    size_t mark = 0;  ///< the selection's other end
};

}  // namespace engine
