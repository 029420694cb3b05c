// Builds texts from values: numbered placeholders, and plain joining.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tamsel::CommonUtils {

/// The text form of a value. A flag is "True" or "False", and an enumeration its number.
template <class T>
std::string TextOf(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::is_enum_v<T>)
        return std::to_string(static_cast<int>(value));
    else
        return fmt::format("{}", value);
}

/// Fills in {0}, {1}...; "{{" and "}}" stand for one brace. Throws on a lone brace or an index without a value.
std::string Format(std::string_view str, const std::vector<std::string>& paramArr);

template <class... Args>
std::string Format(std::string_view str, const Args&... values) {
    return Format(str, std::vector<std::string>{TextOf(values)...});
}

/// Thousands in groups and at most two decimals, with no forced digit: "1,234.5", ".5", and "" for 0.
std::string Format(float val);

/// An amount of money as players read it, in either edition: "12,345", "0", and "0.99" for a price in cash.
/// Only for showing; what is sent or stored keeps its plain number.
std::string MoneyText(double amount);

/// Each value followed by `str`, the last one too.
template <class... Args>
std::string BuildStringWithStr([[maybe_unused]] std::string_view str, const Args&... values) {
    std::string built;
    (built.append(TextOf(values)).append(str), ...);
    return built;
}

std::string BuildString(const auto&... values) {
    return BuildStringWithStr("", values...);
}
std::string BuildStringWithSpace(const auto&... values) {
    return BuildStringWithStr(" ", values...);
}
std::string BuildStringWithEnter(const auto&... values) {
    return BuildStringWithStr("\n", values...);
}

/// Two values to a line.
std::string BuildText(const auto&... values) {
    std::string built;
    [[maybe_unused]] int count = 0;
    (built.append(TextOf(values)).append(count++ % 2 == 0 ? " " : "\n"), ...);
    return built;
}

}  // namespace tamsel::CommonUtils
