#include "engine/text/TextLayout.h"

#include <linebreak.h>

#include <algorithm>
#include <cmath>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr float SmallestShrink = 0.6f;
constexpr float ShrinkStep = 0.04f;
/// A text must fit into the very width that it was measured at, whatever rounding did to that number since.
constexpr float Slack = 0.02f;
constexpr char32_t ZeroWidthSpace = 0x200B;
constexpr int EllipsisDots = 3;

using Characters = std::vector<PlacedCharacter>;

bool IsBlank(char32_t c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

/// Han and kana: the scripts that break between any two characters.
bool IsIdeograph(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool IsAsciiWord(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// The colour of a `[RRGGBB]` at the start of the text.
std::optional<uint32_t> ColorTag(std::u32string_view text) {
    if (text.size() < 8 || text[0] != '[' || text[7] != ']') return {};
    uint32_t rgb = 0;
    for (char32_t c : text.substr(1, 6)) {
        const size_t digit = std::u32string_view(U"0123456789abcdefABCDEF").find(c);
        if (digit == std::u32string_view::npos) return {};
        rgb = rgb << 4 | (digit < 16 ? digit : digit - 6);
    }
    return rgb;
}

Characters Read(std::string_view text, bool markup) {
    const std::u32string decoded = DecodeUtf8(text);
    Characters characters;
    std::vector<uint32_t> colors;
    for (std::u32string_view rest = decoded; !rest.empty();) {
        if (const auto rgb = markup ? ColorTag(rest) : std::nullopt) {
            colors.push_back(*rgb);
            rest.remove_prefix(8);
        } else if (markup && rest.starts_with(U"[-]")) {
            if (!colors.empty()) colors.pop_back();
            rest.remove_prefix(3);
        } else {
            characters.push_back({.character = rest.front()});
            if (!colors.empty()) characters.back().rgb = colors.back();
            const bool isEscaped = markup && rest.size() > 1 && rest[0] == '[' && rest[1] == ZeroWidthSpace;
            rest.remove_prefix(isEscaped ? 2 : 1);
        }
    }
    return characters;
}

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

bool IsLatinLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

/// Where the Chinese rules would part what reads as one word: a count's "×" from its number ("×50"), and a typeset
/// apostrophe from the letters around it ("dog’s"), which those rules take for a closing quote.
bool HoldsTogether(char32_t before, char32_t c, char32_t after) {
    constexpr char32_t Times = 0xD7, Apostrophe = 0x2019;
    return (c == Times && IsDigit(after)) || (c == Apostrophe && IsLatinLetter(before) && IsLatinLetter(after));
}

/// For each character, whether a line may end after it.
std::vector<char> FindBreaks(const Characters& characters) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    std::vector<utf32_t> codes;
    for (const PlacedCharacter& placed : characters) codes.push_back(placed.character);
    std::vector<char> breaks(codes.size());
    if (!codes.empty()) set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks.data());
    for (char& kind : breaks) kind = kind == LINEBREAK_ALLOWBREAK || kind == LINEBREAK_MUSTBREAK;
    for (size_t i = 0; i + 1 < codes.size(); ++i)
        if (HoldsTogether(i > 0 ? codes[i - 1] : 0, codes[i], codes[i + 1])) breaks[i] = false;
    return breaks;
}

/// Sets one text, again and again if it has to shrink.
class Typesetter {
public:
    Typesetter(std::string_view text, const TextStyle& style, glm::vec2 room)
        : style(style), room(room + Slack), font(Font::Get(style.weight)) {
        layout.characters = Read(text, style.markup);
        breaks = FindBreaks(layout.characters);
    }

    TextLayout Run() && {
        SetAt(style.size);
        if (style.overflow == TextOverflow::Shrink) Shrink();
        if (style.overflow != TextOverflow::Visible && layout.lines.size() > LinesThatFit()) Cut();
        for (const TextLine& line : layout.lines) layout.size.x = std::max(layout.size.x, line.width);
        layout.size.y = layout.lines.back().top + layout.fontSize * Font::LineHeight;
        return std::move(layout);
    }

private:
    float Pitch() const { return std::max(1.f, layout.fontSize * Font::LineHeight + style.lineSpacing); }

    float Advance(char32_t character) const {
        const float ems = font.Advance(character == '\t' ? ' ' : character);
        return ems > 0 ? ems * layout.fontSize + style.letterSpacing : 0;
    }

    size_t LinesThatFit() const {
        // The leading of the outer lines may stand over the edge: it holds no ink.
        const float byHeight = std::floor((room.y - layout.fontSize) / Pitch()) + 1;
        return static_cast<size_t>(std::clamp(byHeight, 1.f, style.maxLines > 0 ? style.maxLines : 1e6f));
    }

    void SetAt(float fontSize) {
        layout.fontSize = fontSize;
        layout.lines.clear();
        splitsWord = false;
        for (PlacedCharacter& placed : layout.characters) placed.advance = Advance(placed.character);
        size_t begin = 0;
        while (begin < layout.characters.size()) begin = AddLine(begin, KeepCompany(begin, EndOfLine(begin)));
        if (layout.characters.empty() || layout.characters.back().character == '\n') AddLine(begin, begin);
    }

    size_t EndOfLine(size_t begin) {
        size_t lastBreak = begin;
        float width = 0;
        for (size_t i = begin; i < layout.characters.size(); ++i) {
            const PlacedCharacter& placed = layout.characters[i];
            if (placed.character == '\n') return i + 1;
            width += placed.advance;
            if (width > room.x && i > begin && !IsBlank(placed.character)) {
                splitsWord |= lastBreak == begin;
                return lastBreak > begin ? lastBreak : i;
            }
            if (breaks[i]) lastBreak = i + 1;
        }
        return layout.characters.size();
    }

    /// A paragraph of Chinese or Japanese does not end in one character alone on its line (with at most its
    /// punctuation): the line before it gives up its last characters when the rest then fits on the last line.
    size_t KeepCompany(size_t begin, size_t end) const {
        const Characters& characters = layout.characters;
        if (end == begin || characters[end - 1].character == '\n') return end;
        size_t paragraphEnd = end;
        while (paragraphEnd < characters.size() && characters[paragraphEnd].character != '\n') ++paragraphEnd;
        if (end == paragraphEnd || !IsLone(end, paragraphEnd)) return end;
        float rest = 0;
        for (size_t i = end; i < paragraphEnd; ++i) rest += characters[i].advance;
        for (size_t earlier = end - 1; earlier > begin; --earlier) {
            rest += characters[earlier].advance;
            if (rest > room.x) break;
            if (breaks[earlier - 1]) return IsLone(begin, earlier) ? end : earlier;
        }
        return end;
    }

    /// Whether the characters from one place to another are a single ideograph and what may follow it.
    bool IsLone(size_t from, size_t to) const {
        int ideographs = 0;
        for (size_t i = from; i < to; ++i) {
            const char32_t c = layout.characters[i].character;
            if (IsAsciiWord(c) || (IsIdeograph(c) && ++ideographs > 1)) return false;
        }
        return ideographs == 1 && IsIdeograph(layout.characters[from].character);
    }

    size_t AddLine(size_t begin, size_t end) {
        TextLine line{begin, end, 0, static_cast<float>(layout.lines.size()) * Pitch()};
        float pen = 0;
        for (size_t i = begin; i < end; ++i) {
            PlacedCharacter& placed = layout.characters[i];
            placed.x = pen;
            pen += placed.advance;
            if (!IsBlank(placed.character)) line.width = pen;
        }
        layout.lines.push_back(line);
        return end;
    }

    void Shrink() {
        // Splitting a word is a reason to shrink only in a box; a paragraph that may grow keeps its size.
        const bool isBoxed = std::isfinite(room.y) || style.maxLines > 0;
        const auto fits = [&] {
            return layout.lines.size() <= LinesThatFit() && layout.fontSize <= room.y && !(splitsWord && isBoxed);
        };
        for (float factor = 1 - ShrinkStep; !fits() && factor > SmallestShrink - ShrinkStep / 2; factor -= ShrinkStep)
            SetAt(style.size * factor);
    }

    /// Refills the last line that fits, up to the very character, and ends it in dots.
    void Cut() {
        Characters& characters = layout.characters;
        const size_t last = LinesThatFit() - 1, begin = layout.lines[last].begin;
        const float dot = Advance('.');
        size_t end = begin;
        for (float width = dot * EllipsisDots; end < characters.size() && characters[end].character != '\n'; ++end) {
            width += characters[end].advance;
            if (width > room.x) break;
        }
        while (end > begin && IsBlank(characters[end - 1].character)) --end;

        const auto rgb = end > 0 ? characters[end - 1].rgb : std::nullopt;
        characters.resize(end);
        characters.insert(characters.end(), EllipsisDots, {'.', 0, dot, rgb});
        layout.lines.resize(last);
        AddLine(begin, characters.size());
        layout.isCut = true;
    }

    const TextStyle& style;
    glm::vec2 room;
    Font& font;
    TextLayout layout;
    std::vector<char> breaks;
    bool splitsWord = false;
};

}  // namespace

const TextLine& TextLayout::LineOf(size_t index) const {
    const auto line = std::ranges::find_if(lines, [&](const TextLine& each) { return index < each.end; });
    return line == lines.end() ? lines.back() : *line;
}

glm::vec2 TextLayout::CaretPosition(size_t index) const {
    const TextLine& line = LineOf(index);
    if (index < line.end) return {characters[index].x, line.top};
    return {line.end > line.begin ? characters.back().x + characters.back().advance : 0, line.top};
}

size_t TextLayout::CaretAt(glm::vec2 point) const {
    size_t row = 0;
    while (row + 1 < lines.size() && lines[row + 1].top <= point.y) ++row;
    // The place after a line's last character is the start of the next line.
    const size_t last = row + 1 < lines.size() ? lines[row].end - 1 : lines[row].end;
    size_t index = lines[row].begin;
    while (index < last && characters[index].x + characters[index].advance / 2 < point.x) ++index;
    return index;
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, glm::vec2 room) {
    return Typesetter(text, style, room).Run();
}

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        escaped += c;
        if (c == '[') escaped += EncodeUtf8({&ZeroWidthSpace, 1});
    }
    return escaped;
}

std::string StripMarkup(std::string_view text) {
    std::u32string plain;
    for (const PlacedCharacter& placed : Read(text, true)) plain += placed.character;
    return EncodeUtf8(plain);
}

}  // namespace engine
