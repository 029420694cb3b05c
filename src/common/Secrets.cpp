#include "common/Secrets.h"

#include <algorithm>

#include "common/CommonUtils.h"

namespace tamsel {
namespace {

constexpr std::string_view Mask = "***";
constexpr size_t None = std::string_view::npos;

// Keys are compared in lower case and without underscores, so "login_rand" and "loginRand" are one.
// A store's receipt travels as "content", and some channels log in with their token as the "user_name".
constexpr std::string_view SecretParts[] = {"pwd",    "psw",     "password",  "token",     "receipt",
                                            "secret", "session", "loginrand", "signature", "idcard"};
constexpr std::string_view SecretKeys[] = {"content",       "yllanchdata", "key",        "apikey",    "openkey",
                                           "pfkey",         "sign",        "authorcode", "paydata",   "signeddata",
                                           "signedrequest", "realname",    "username",   "urlparams", "payurl"};

bool IsKeyCharacter(char c) {
    return CommonUtils::IsLetterOrNum(c) || c == '_';
}

bool IsSecret(std::string_view key) {
    const std::string plain = text::Replace(text::ToLower(key), "_", "");
    return std::ranges::count(SecretKeys, plain) > 0 ||
           std::ranges::any_of(SecretParts, [&](std::string_view part) { return text::Contains(plain, part); });
}

size_t SkipAny(std::string_view line, size_t at, std::string_view characters) {
    return std::min(line.find_first_not_of(characters, at), line.size());
}

/// Where a quoted value ends. Inside a JSON string its quotes are escaped in turn, by `escapes` backslashes.
size_t QuotedEnd(std::string_view line, size_t at, size_t escapes) {
    for (size_t run = 0; at < line.size(); ++at) {
        if (line[at] == '"' && run % (2 * escapes + 2) == escapes) return at - escapes;
        run = line[at] == '\\' ? run + 1 : 0;
    }
    return line.size();
}

/// Where a table or a list ends.
size_t NestedEnd(std::string_view line, size_t at) {
    for (int depth = 0; at < line.size(); ++at) {
        const char c = line[at];
        if (c == '"') at = QuotedEnd(line, at + 1, 0);
        if (c == '{' || c == '[') ++depth;
        if ((c == '}' || c == ']') && --depth == 0) return at + 1;
    }
    return line.size();
}

struct Range {
    size_t begin = None, end = None;
};

/// The value that follows the key which ends at `keyEnd`, if one does.
Range FindValue(std::string_view line, size_t keyEnd) {
    const size_t joint = SkipAny(line, keyEnd, "\\\" ");
    if (joint == line.size() || (line[joint] != ':' && line[joint] != '=')) return {};
    const size_t begin = SkipAny(line, joint + 1, " ");
    if (begin == line.size()) return {};

    if (const size_t quote = SkipAny(line, begin, "\\"); line.substr(quote).starts_with('"'))
        return {quote + 1, QuotedEnd(line, quote + 1, quote - begin)};
    if (line[begin] == '{' || line[begin] == '[') return {begin, NestedEnd(line, begin)};

    // A bare value in prose may hold anything, so it runs to the next ", ".
    const bool inJson = line.substr(keyEnd, joint - keyEnd).find('"') != None;
    const bool inForm = joint == keyEnd && line[joint] == '=';
    const size_t end = inJson   ? line.find_first_of(",}", begin)
                       : inForm ? line.find_first_of("&;\n", begin)
                                : std::min(line.find(", ", begin), line.find('\n', begin));
    return {begin, std::min(end, line.size())};
}

}  // namespace

std::string MaskSecrets(std::string_view line) {
    std::string masked;
    size_t copied = 0;
    for (size_t at = 0; at < line.size(); ++at) {
        const size_t keyBegin = at;
        while (at < line.size() && IsKeyCharacter(line[at])) ++at;
        if (at == keyBegin || !IsSecret(line.substr(keyBegin, at - keyBegin))) continue;

        const Range value = FindValue(line, at);
        if (value.begin == value.end) continue;
        masked.append(line.substr(copied, value.begin - copied)).append(Mask);
        copied = value.end;
        at = value.end - 1;
    }
    return masked.append(line.substr(copied));
}

}  // namespace tamsel
