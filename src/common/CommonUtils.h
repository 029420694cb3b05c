// Small helpers for everybody: parsers that never fail, validators, the dirty-word filter and chance.
// The rest of CommonUtils comes with it: Coding.h, DateTime.h and Format.h. Typed reads of tables are in Value.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Coding.h"
#include "common/DateTime.h"
#include "common/Format.h"
#include "common/Text.h"
#include "engine/core/Math.h"

namespace tamsel::CommonUtils {

inline constexpr char NUM_MIN = '0', NUM_MAX = '9';
inline constexpr char CHAR_A_U = 'A', CHAR_Z_U = 'Z';
inline constexpr char CHAR_A_L = 'a', CHAR_Z_L = 'z';
inline constexpr double EARTH_RADIUS = 6378137.0;

inline bool IsEmpty(std::string_view val) {
    return val.empty();
}

// Parsers. The empty text gives 0; an unreadable one gives 0 and an error line, unless noted.

int ParseInt(std::string_view val);
unsigned ParseUInt(std::string_view val);
/// Throws on an unreadable text.
std::int64_t ParseLong(std::string_view val);
std::uint64_t ParseULong(std::string_view val);
/// Hexadecimal digits; eight of them can give a negative number. Logs nothing.
int ParseInt16(std::string_view val);
float ParseFloat(std::string_view val);
inline bool ParseBool(std::string_view val) {
    return val == "1";
}
/// "x,y" and "x,y,z", with or without parentheses. Any other count of pieces gives the zero vector.
engine::Vec2 ParseVector2(std::string_view val);
engine::Vec3 ParseVector3(std::string_view val);

/// The number, or nothing; for what a player types. `T` is int, unsigned, int64_t, uint64_t or float.
template <class T>
std::optional<T> TryParse(std::string_view val);

// Texts.

/// Like text::Split, except that the empty text has no pieces.
std::vector<std::string> Split(std::string_view val, char split);
std::vector<std::string> MergerArray(std::vector<std::string> first, const std::vector<std::string>& second);
std::vector<std::string> MergerArray(std::vector<std::string> src, std::string str);
bool EqualsIgnoreCase(std::string_view src, std::string_view target);
/// Removes the narrow spaces that an input method leaves between letters.
std::string Replace8198(std::string_view val);
/// In base 2, 8, 10 or 16; throws on any other. Outside base 10 a negative number is its two's complement.
std::string ToString(int intVal, int toBase);
inline std::string Int162String(int n) {
    return ToString(n, 16);
}
inline int SubMin0(int dest, int sub) {
    return dest - sub < 0 ? 0 : dest - sub;
}

// Validators. They know ASCII only.

constexpr bool IsNum(char32_t c) {
    return c >= NUM_MIN && c <= NUM_MAX;
}
constexpr bool IsLetter(char32_t c) {
    return (c >= CHAR_A_U && c <= CHAR_Z_U) || (c >= CHAR_A_L && c <= CHAR_Z_L);
}
constexpr bool IsLetterOrNum(char32_t c) {
    return IsLetter(c) || IsNum(c);
}
/// An optional minus, digits, and optionally a point with more digits.
bool IsNumeric(std::string_view str);
/// The empty text passes.
bool IsNumberOnly(std::string_view toVerified);
bool IsAccount(std::string_view toVerified);
bool IsMail(std::string_view email);
inline bool IsEmail(std::string_view email) {
    return email.size() >= 5 && IsMail(email);
}
/// Whether there is a letter in it.
bool StrContainChar(std::string_view str);

// Dirty words.

/// Set by the client configuration.
extern std::vector<std::string> dirtyWords;
/// The text with the dirty words taken out.
std::string ReplaceWords(std::string_view text);
bool HasDirthWords(std::string_view text);

// Chance, from the engine's seeded generator. An empty range gives its lower end.

/// 0 <= n < val.
int GetRandomInt(int val);
/// min <= n < max.
int GetRandomInt(int min, int max);
/// From `baseFloat` upwards by 0 to 99 hundredths of `range`.
float GetRandom(float baseFloat, float range);
std::string GenUUID();

// Geography.

double rad(double d);
/// The great-circle distance in metres between two positions in degrees.
double GetDistance(double lat1, double lng1, double lat2, double lng2);

}  // namespace tamsel::CommonUtils
