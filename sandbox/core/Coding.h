// Numbers, lists, dates and encoded texts as they travel on the wire.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

/// Nothing unless the whole text is one number.
std::optional<std::int64_t> ParseLong(std::string_view text, int base = 10);
std::optional<double> ParseNumber(std::string_view text);

/// The pieces between separators, without the empty ones.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);
std::string UrlEncode(std::string_view text);
std::string UrlDecode(std::string_view text);
std::string Hex(std::string_view bytes);
/// In lower-case hexadecimal.
std::string Md5(std::string_view bytes);
/// The number of characters, or nothing if the text is not UTF-8.
std::optional<int> CountCharacters(std::string_view text);

/// A moment, in seconds since 1970.
using Time = std::int64_t;
inline constexpr Time Minute = 60, Hour = 60 * Minute, Day = 24 * Hour;

/// "yyyy-MM-dd HH:mm:ss" in local time, or another strftime format.
std::string FormatDate(Time time, const char* format = "%Y-%m-%d %H:%M:%S");
/// 0 for a text that is no date. The time of day may be left out.
Time ParseDate(const std::string& text);
/// Counts local calendar days: it grows by one at midnight.
int DayNumber(Time time);

}  // namespace sandbox
