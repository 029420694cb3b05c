#include "common/CommonUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "common/DebugTool.h"
#include "engine/core/Random.h"

namespace tamsel::CommonUtils {
namespace {

/// The number that makes up the whole text.
template <class T>
std::optional<T> FromDigits(std::string_view digits, auto... base) {
    T value{};
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, base...);
    return error == std::errc() && end == digits.end() ? std::optional(value) : std::nullopt;
}

std::string_view WithoutBlanks(std::string_view val) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    val.remove_prefix(std::min(val.find_first_not_of(Blanks), val.size()));
    return val.substr(0, val.find_last_not_of(Blanks) + 1);
}

template <class T>
T ParseOrLog(std::string_view parser, std::string_view val) {
    if (val.empty()) return 0;
    const std::optional<T> value = TryParse<T>(val);
    if (!value) DebugTool::LogError("[CommonUtils.{}] val : {}, exception : not a number in range", parser, val);
    return value.value_or(0);
}

template <class Vector>
Vector ParseVector(std::string_view val) {
    std::string bare(val);
    std::erase_if(bare, [](char c) { return c == '(' || c == ')'; });
    const std::vector<std::string> pieces = Split(bare, ',');
    Vector vector(0);
    if (std::ssize(pieces) != Vector::length()) return vector;
    for (int axis = 0; axis < Vector::length(); ++axis) vector[axis] = ParseFloat(pieces[axis]);
    return vector;
}

}  // namespace

template <class T>
std::optional<T> TryParse(std::string_view val) {
    val = WithoutBlanks(val);
    if (val.starts_with('+') && !val.starts_with("+-")) val.remove_prefix(1);
    const std::optional<T> value = FromDigits<T>(val);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

template std::optional<int> TryParse(std::string_view);
template std::optional<unsigned> TryParse(std::string_view);
template std::optional<std::int64_t> TryParse(std::string_view);
template std::optional<std::uint64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);

int ParseInt(std::string_view val) {
    return ParseOrLog<int>("ParseInt", val);
}
unsigned ParseUInt(std::string_view val) {
    return ParseOrLog<unsigned>("ParseUInt", val);
}
float ParseFloat(std::string_view val) {
    return ParseOrLog<float>("ParseFloat", val);
}
int ParseInt16(std::string_view val) {
    return FromDigits<unsigned>(WithoutBlanks(val), 16).value_or(0);
}
engine::Vec2 ParseVector2(std::string_view val) {
    return ParseVector<engine::Vec2>(val);
}
engine::Vec3 ParseVector3(std::string_view val) {
    return ParseVector<engine::Vec3>(val);
}

std::int64_t ParseLong(std::string_view val) {
    const auto value = TryParse<std::int64_t>(val);
    if (!value && !val.empty()) throw engine::Error("\"{}\" is not a 64-bit number", val);
    return value.value_or(0);
}

std::uint64_t ParseULong(std::string_view val) {
    const auto value = TryParse<std::uint64_t>(val);
    if (!value && !val.empty()) DebugTool::LogError("[CommonUtils.ParseULong] ex : not a number in range");
    return value.value_or(0);
}

std::vector<std::string> Split(std::string_view val, char split) {
    return val.empty() ? std::vector<std::string>() : text::Split(val, split);
}

std::vector<std::string> MergerArray(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::vector<std::string> MergerArray(std::vector<std::string> src, std::string str) {
    src.push_back(std::move(str));
    return src;
}

bool EqualsIgnoreCase(std::string_view src, std::string_view target) {
    return text::ToLower(src) == text::ToLower(target);
}

std::string Replace8198(std::string_view val) {
    return text::Replace(val, "\u2006", "");
}

std::string ToString(int intVal, int toBase) {
    const auto bits = static_cast<unsigned>(intVal);
    switch (toBase) {
        case 2: return fmt::format("{:b}", bits);
        case 8: return fmt::format("{:o}", bits);
        case 10: return std::to_string(intVal);
        case 16: return fmt::format("{:x}", bits);
        default: throw engine::Error("numbers are not written in base {}", toBase);
    }
}

bool IsNumeric(std::string_view str) {
    if (str.starts_with('-')) str.remove_prefix(1);
    const std::vector<std::string> pieces = text::Split(str, '.');
    return pieces.size() <= 2 && !pieces.front().empty() && std::ranges::all_of(pieces, IsNumberOnly);
}

bool IsNumberOnly(std::string_view toVerified) {
    return std::ranges::all_of(toVerified, IsNum);
}

bool IsAccount(std::string_view toVerified) {
    const auto isAllowed = [](char c) { return IsLetterOrNum(c) || c == '_' || c == '.' || c == '@'; };
    return !toVerified.empty() && std::ranges::all_of(toVerified, isAllowed);
}

bool IsMail(std::string_view email) {
    bool afterSeparator = true;  // none may stand first, last, or next to another
    for (const char c : email) {
        const bool isSeparator = c == '-' || c == '.' || c == '_' || c == '@';
        if (isSeparator ? afterSeparator : !IsLetterOrNum(c)) return false;
        afterSeparator = isSeparator;
    }
    const std::vector<std::string> halves = text::Split(email, '@');
    return !afterSeparator && halves.size() == 2 && text::Contains(halves.back(), ".");
}

bool StrContainChar(std::string_view str) {
    return std::ranges::any_of(str, IsLetter);
}

std::vector<std::string> dirtyWords;

std::string ReplaceWords(std::string_view text) {
    std::string clean(text);
    for (const std::string& word : dirtyWords) clean = text::Replace(clean, word, "");
    return clean;
}

bool HasDirthWords(std::string_view text) {
    for (const std::string& word : dirtyWords) {
        if (word.empty() || !text::Contains(text, word)) continue;
        DebugTool::Log("{}", word);
        return true;
    }
    return false;
}

int GetRandomInt(int val) {
    return GetRandomInt(0, val);
}
int GetRandomInt(int min, int max) {
    return engine::Random::Range(min, max);
}
float GetRandom(float baseFloat, float range) {
    return baseFloat + range * GetRandomInt(100) / 100;
}

std::string GenUUID() {
    std::string uuid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& c : uuid) {
        if (c == 'x') c = "0123456789abcdef"[GetRandomInt(16)];
        if (c == 'y') c = "89ab"[GetRandomInt(4)];
    }
    return uuid;
}

double rad(double d) {
    return d * std::numbers::pi / 180;
}

double GetDistance(double lat1, double lng1, double lat2, double lng2) {
    const auto haversine = [](double degrees) { return std::pow(std::sin(rad(degrees) / 2), 2); };
    const double h = haversine(lat1 - lat2) + std::cos(rad(lat1)) * std::cos(rad(lat2)) * haversine(lng1 - lng2);
    const double metres = 2 * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0))) * EARTH_RADIUS;
    return std::nearbyint(metres * 10000) / 10000;
}

}  // namespace tamsel::CommonUtils
