/*
 * Turns text into values and throws an Error that quotes the text when it does not fit. Words cuts
 * the text into views, ReadNumber takes a single word through std::from_chars, and ParseVector
 * reads each component with the float reader. Rect and Color build on the vector readers, so they
 * share their rules.
 */
#include "engine/core/Parse.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The number must fill the whole text: "12px" stops at the p and fails, as do empty text and a
// number too large for T. `base` is passed only for hexadecimal integers.
template <class T, class... Base>
bool ReadWhole(std::string_view text, T& value, Base... base) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, base...);
    return result.ec == std::errc() && result.ptr == end;
}

template <class T>
bool ReadNumber(std::string_view text, T& value) {
    const auto words = Words(text);
    // std::from_chars also accepts "inf" and "nan" for floats, hence the check for finite values.
    return words.size() == 1 && ReadWhole(words[0], value) && std::isfinite(value);
}

template <class V>
void ParseVector(std::string_view text, V& value) {
    const auto words = Words(text);
    if (words.size() != 1 && std::ssize(words) != V::length())
        throw Error("expected {} numbers, found \"{}\"", V::length(), text);
    // One word serves all components, as i % 1 is 0; otherwise i % size is i. Empty text has
    // thrown above, so there is no division by zero.
    for (int i = 0; i < V::length(); ++i) Parse(words[i % words.size()], value[i]);
}

}  // namespace

std::vector<std::string_view> Words(std::string_view text) {
    constexpr std::string_view gaps = " ,\t\r\n";
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(gaps); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(gaps, start);
        // For the last word `end` is npos: substr stops at the end of the text, and the next
        // search gives npos and ends the loop.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(gaps, end);
    }
    return words;
}

void Parse(std::string_view text, bool& value) {
    if (text != "true" && text != "false") throw Error("expected true or false, found \"{}\"", text);
    value = text == "true";
}

void Parse(std::string_view text, int& value) {
    if (!ReadNumber(text, value)) throw Error("expected a whole number, found \"{}\"", text);
}

void Parse(std::string_view text, float& value) {
    if (!ReadNumber(text, value)) throw Error("expected a number, found \"{}\"", text);
}

void Parse(std::string_view text, std::string& value) {
    value = text;
}

void Parse(std::string_view text, Vec2& value) {
    ParseVector(text, value);
}

void Parse(std::string_view text, Vec3& value) {
    ParseVector(text, value);
}

void Parse(std::string_view text, Vec4& value) {
    ParseVector(text, value);
}

void Parse(std::string_view text, Rect& value) {
    const auto v = Parsed<Vec4>(text);
    value = {v.x, v.y, v.z, v.w};
}

void Parse(std::string_view text, Color& value) {
    const auto words = Words(text);
    if (words.size() == 3 || words.size() == 4) {
        const Vec4 v = words.size() == 4 ? Parsed<Vec4>(text) : Vec4(Parsed<Vec3>(text), 1);
        value = {v.r, v.g, v.b, v.a};
        return;
    }
    const std::string_view hex = words.size() == 1 || words.size() == 2 ? words[0] : "";
    unsigned bits = 0;
    if (!hex.starts_with('#') || (hex.size() != 7 && hex.size() != 9) || !ReadWhole(hex.substr(1), bits, 16))
        throw Error("expected a colour such as #7cc47f, found \"{}\"", text);
    // With eight digits the lowest byte is the alpha: #7cc47f80 gives the colour 7cc47f and 128 /
    // 255, about 0.5.
    value = hex.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, (bits & 255) / 255.f);
    // A second word replaces the alpha, even one given by eight digits.
    if (words.size() == 2) Parse(words[1], value.a);
}

}  // namespace engine
