/*
 * Converts text to numbers, lists, bytes and dates and back, through free functions that keep no
 * state between calls. Bad input is mostly reported in the result: an empty optional from the
 * parsers, 0 from the date parser, while URL decoding passes malformed escapes through. Number
 * parsing, including the two digits of a URL escape, goes through one strict template, and the
 * date functions share the process's local time zone.
 */
#include "sandbox/core/Coding.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <ctime>

namespace sandbox {
namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// std::from_chars skips no white space and takes no leading plus, and it reports empty or
// out-of-range text as an error. The comparison with the end of the text also turns down trailing
// characters, so "12a" yields nothing.
template <class Number, class... Format>
std::optional<Number> ParseWhole(std::string_view text, Format... format) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format...);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::tm Local(Time time) {
    const std::time_t seconds = time;
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

}  // namespace

std::optional<std::int64_t> ParseLong(std::string_view text, int base) {
    return ParseWhole<std::int64_t>(text, base);
}

std::optional<double> ParseNumber(std::string_view text) {
    const auto number = ParseWhole<double>(text);
    // from_chars also accepts "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // For "a,,b" the pieces are [0,1), [2,2) and [3,4); the middle one is empty and dropped.
    // Without a further separator, find returns npos, which min cuts to the text's end.
    for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
    }
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string ToBase64(std::string_view bytes) {
    // EVP_EncodeBlock also writes a closing NUL, hence the extra byte: 4 bytes need 8 characters
    // and a buffer of 9. The resize then drops the NUL.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(Buffer(bytes), Bytes(text), static_cast<int>(text.size()));
    // EVP_DecodeBlock counts padding as decoded zero bytes: "QQ==" gives length 3, of which 1 is
    // kept. Its failure value of -1 is below any padding, so it yields nothing.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
    if (length < padding) return std::nullopt;
    bytes.resize(length - padding);
    return bytes;
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (unsigned char c : text) {
        const bool plain = c < 0x80 && (std::isalnum(c) || c == '-' || c == '.' || c == '_');
        encoded += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs both digits within the text. "%4" at the end or "%zz" stays as it is,
        // while "a+b%2Bc" becomes "a b+c".
        const bool escape = text[i] == '%' && i + 2 < text.size();
        if (const auto byte = escape ? ParseWhole<unsigned char>(text.substr(i + 1, 2), 16) : std::nullopt) {
            decoded += static_cast<char>(*byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

std::string Hex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(Bytes(bytes), Bytes(bytes) + bytes.size(), ""));
}

std::string Md5(std::string_view bytes) {
    std::string digest(16, '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Buffer(digest), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    return Hex(digest);
}

std::optional<int> CountCharacters(std::string_view text) {
    int count = 0, following = 0;
    for (unsigned char byte : text) {
        // The leading one bits tell a byte's role: 0 for ASCII, 1 for a continuation, 2 to 4 for
        // the start of a sequence that long. C3 A9 sets `following` to 1, then back to 0, and
        // counts once.
        const int ones = std::countl_one(byte);
        if ((ones == 1) != (following > 0) || ones > 4) return std::nullopt;
        following = ones == 1 ? following - 1 : std::max(ones - 1, 0);
        count += ones != 1;
    }
    return following == 0 ? std::optional(count) : std::nullopt;
}

std::string FormatDate(Time time, const char* format) {
    const std::tm local = Local(time);
    std::array<char, 64> text;
    return {text.data(), std::strftime(text.data(), text.size(), format, &local)};
}

Time ParseDate(const std::string& text) {
    // A negative tm_isdst lets mktime work out whether daylight saving time applies on that date.
    std::tm local{.tm_isdst = -1};
    const char* rest = strptime(text.c_str(), "%Y-%m-%d", &local);
    if (!rest || (*rest && !strptime(rest, " %H:%M:%S", &local))) return 0;
    return std::mktime(&local);
}

int DayNumber(Time time) {
    // The offset from UTC is added before dividing, so that the day changes at local midnight: at
    // UTC+1, 82800 (23:00 UTC) gives 86400 / 86400 = 1.
    return static_cast<int>((time + Local(time).tm_gmtoff) / Day);
}

}  // namespace sandbox
