// Helpers for UTF-8 text. Lengths and positions count characters, not bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tamsel {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

namespace text {

/// The code points of a text. A byte that belongs to no character reads as U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
std::string FromUtf16(std::u16string_view units);
std::u16string ToUtf16(std::string_view text);

int Length(std::string_view text);

/// Up to `count` characters from the one at `start`; whatever lies outside the text is left out.
std::string Substring(std::string_view text, int start, int count = INT32_MAX);

/// The first `count` characters, followed by `suffix` if that cut anything off.
std::string Cut(std::string_view text, int count, std::string_view suffix = {});

/// The pieces between the separators, empty ones included. The empty text has one, empty, piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// Without the white space at both ends, the wide kinds that input methods type included.
std::string Trim(std::string_view text);

std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Only ASCII letters change case.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// The same memory, seen as bytes or as characters.
inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace text
}  // namespace tamsel
