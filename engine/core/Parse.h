// Strict readers of the values in templates. Each throws an Error that says what it expected.
// A further type becomes usable as a property through an overload of Parse in that type's namespace.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// The pieces between spaces and commas.
std::vector<std::string_view> Words(std::string_view text);

void Parse(std::string_view text, bool& value);
void Parse(std::string_view text, int& value);
void Parse(std::string_view text, float& value);
void Parse(std::string_view text, std::string& value);
/// "1 2 3", or one number for all components.
void Parse(std::string_view text, Vec2& value);
void Parse(std::string_view text, Vec3& value);
void Parse(std::string_view text, Vec4& value);
/// "x y width height".
void Parse(std::string_view text, Rect& value);
/// "#rrggbb", "#rrggbbaa", "#rrggbb 0.5" (with that alpha), or three or four numbers from 0 to 1.
void Parse(std::string_view text, Color& value);

/// An enumeration by its number; Binder::Enum reads names.
template <class T>
requires std::is_enum_v<T>
void Parse(std::string_view text, T& value) {
    int number = 0;
    Parse(text, number);
    value = static_cast<T>(number);
}

template <class T>
void Parse(std::string_view text, std::optional<T>& value) {
    Parse(text, value.emplace());
}

/// Elements are parted by ";" if there is one or if they have several components, otherwise by spaces.
template <class T>
void Parse(std::string_view text, std::vector<T>& values) {
    values.clear();
    constexpr bool compound = std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>;
    if (!compound && text.find(';') == std::string_view::npos) {
        for (const std::string_view word : Words(text)) Parse(word, values.emplace_back());
        return;
    }
    while (!text.empty()) {
        const size_t length = std::min(text.find(';'), text.size());
        Parse(text.substr(0, length), values.emplace_back());
        text.remove_prefix(std::min(length + 1, text.size()));
    }
}

template <class T>
T Parsed(std::string_view text) {
    T value{};
    Parse(text, value);
    return value;
}

}  // namespace engine
