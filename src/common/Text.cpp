/*
 * Works on UTF-8 strings as code points: Decode opens a text up, the work is done on the
 * u32string, and Encode packs the result again. Substring, Length and Trim go that way, whereas
 * splitting, joining and changing ASCII case work straight on the bytes. The functions keep no
 * state between calls, so they can be called in any order.
 */
#include "common/Text.h"

#include <algorithm>

#include "engine/text/Utf8.h"

namespace tamsel::text {
namespace {

bool IsSpace(char32_t c) {
    return (c >= '\t' && c <= '\r') || (c >= 0x2000 && c <= 0x200A) ||
           std::u32string_view(U" \u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000").find(c) != std::u32string::npos;
}

// Bytes of multi-byte characters lie at 0x80 and above, outside both letter ranges, so they pass
// through unchanged.
std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& c : shifted)
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    return shifted;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    return engine::DecodeUtf8(text);
}

std::string Encode(std::u32string_view characters) {
    return engine::EncodeUtf8(characters);
}

std::string FromUtf16(std::u16string_view units) {
    std::u32string characters;
    for (const char16_t unit : units) {
        // A low half (DC00 to DFFF) joins the high half (D800 to DBFF) just before it: D83D and
        // DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        const bool endsPair = unit >> 10 == 0x37 && !characters.empty() && characters.back() >> 10 == 0x36;
        if (endsPair)
            characters.back() = 0x10000 + ((characters.back() & 0x3FF) << 10 | (unit & 0x3FF));
        else
            characters += unit;
    }
    // Runs after the loop, since until then a high half may still be waiting for its partner.
    std::ranges::replace_if(
        characters, [](char32_t c) { return c >> 11 == 0x1B; }, U'\uFFFD');  // half a pair
    return Encode(characters);
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t c : Decode(text)) {
        if (c >= 0x10000) units += static_cast<char16_t>(0xD800 | (c - 0x10000) >> 10);
        units += static_cast<char16_t>(c >= 0x10000 ? 0xDC00 | (c & 0x3FF) : c);
    }
    return units;
}

int Length(std::string_view text) {
    return static_cast<int>(Decode(text).size());
}

std::string Substring(std::string_view text, int start, int count) {
    const std::u32string characters = Decode(text);
    // substr throws if it starts past the end, hence the clamp; starting exactly at the end gives
    // an empty text.
    return Encode(characters.substr(std::clamp<std::ptrdiff_t>(start, 0, std::ssize(characters)), std::max(count, 0)));
}

std::string Cut(std::string_view text, int count, std::string_view suffix) {
    return Substring(text, 0, count).append(Length(text) > count ? suffix : "");
}

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at 0 for ever, so it leaves the text as one piece, and
    // Replace with an empty `from` changes nothing.
    for (size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so an empty first piece still gets its separator: ""
        // and "a" give ",a".
        if (&piece != pieces.data()) joined += separator;
        joined += piece;
    }
    return joined;
}

std::string Trim(std::string_view text) {
    std::u32string characters = Decode(text);
    while (!characters.empty() && IsSpace(characters.back())) characters.pop_back();
    characters.erase(characters.begin(), std::ranges::find_if_not(characters, IsSpace));
    return Encode(characters);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}
std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

}  // namespace tamsel::text
