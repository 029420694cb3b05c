/*
 * Decoding takes one sequence at a time and checks it whole before skipping its tail; encoding
 * goes the other way, and both put U+FFFD for a code that is no Unicode scalar value.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsScalar(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    // Indexed by sequence length; a code below its entry is an overlong form, so C0 80 does not
    // pass for 0.
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    const size_t length = std::countl_one(lead);
    // Just the lead is gone if a check below fails, so decoding resumes at the very next byte and
    // a sound character there survives.
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() < length - 1) return Replacement;

    char32_t code = lead & (0x7F >> length);
    for (char next : text.substr(0, length - 1)) {
        if ((next & 0xC0) != 0x80) return Replacement;
        code = code << 6 | (next & 0x3F);
    }
    if (code < Smallest[length] || !IsScalar(code)) return Replacement;
    text.remove_prefix(length - 1);
    return code;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    constexpr char32_t Leads[] = {0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (char32_t code : characters) {
        if (!IsScalar(code)) code = Replacement;
        // U+20AC has two following bytes: the lead is E0 | 2, then come 82 and AC.
        int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        text += static_cast<char>(Leads[following] | code >> 6 * following);
        while (following-- > 0) text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
    }
    return text;
}

}  // namespace engine
