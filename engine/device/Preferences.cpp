/*
 * Keeps settings as text in a map that is filled from the file at construction and written back
 * whole after a change. The number getters and setters go through GetString and SetString, so they
 * differ only in parsing and formatting. Escaping keeps a tab or line end within a key or value
 * from being taken for a separator.
 */
#include "engine/device/Preferences.h"

#include <charconv>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/device/Files.h"

// The file has one entry a line: the key, a tab, the value. Tabs, line ends and backslashes are escaped.

namespace engine {
namespace {

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\\' || c == '\t' || c == '\n') escaped += '\\';
        escaped += c == '\t' ? 't' : c == '\n' ? 'n' : c;
    }
    return escaped;
}

std::string Unescape(std::string_view escaped) {
    std::string text;
    for (size_t i = 0; i < escaped.size(); ++i) {
        char c = escaped[i];
        // A backslash at the very end has nothing to escape and is kept.
        if (c == '\\' && i + 1 < escaped.size()) {
            c = escaped[++i];
            c = c == 't' ? '\t' : c == 'n' ? '\n' : c;
        }
        text += c;
    }
    return text;
}

// The whole text must be a number that fits the type: as an int, "42" gives 42, while "42x", "3.5"
// and an empty text give the fallback.
template <class Number>
Number NumberOr(const std::string& text, Number fallback) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc{} && stop == end ? number : fallback;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file(std::move(file)) {
    // `this->file` is needed because the parameter of the same name has been moved from.
    std::istringstream lines(ReadFile(this->file).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const size_t tab = line.find('\t');
        // Escaped keys hold no tab, so the first one ends the key. If a key occurs twice, the
        // later line wins.
        if (tab != std::string::npos) values[Unescape(line.substr(0, tab))] = Unescape(line.substr(tab + 1));
    }
}

bool Preferences::Has(std::string_view key) const {
    return values.contains(key);
}

int Preferences::GetInt(std::string_view key, int absent) const {
    // An absent key reads as an empty text, which does not parse, so `absent` also serves for
    // values that are no number.
    return NumberOr(GetString(key), absent);
}

float Preferences::GetFloat(std::string_view key, float absent) const {
    return NumberOr(GetString(key), absent);
}

std::string Preferences::GetString(std::string_view key, std::string_view absent) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string(absent) : found->second;
}

void Preferences::SetInt(std::string_view key, int value) {
    SetString(key, fmt::to_string(value));
}

void Preferences::SetFloat(std::string_view key, float value) {
    SetString(key, fmt::to_string(value));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    values[std::string(key)] = value;
    Save();
}

void Preferences::Remove(std::string_view key) {
    if (values.erase(std::string(key))) Save();
}

void Preferences::Clear() {
    values.clear();
    Save();
}

void Preferences::Save() const {
    std::string text;
    for (const auto& [key, value] : values) text += fmt::format("{}\t{}\n", Escape(key), Escape(value));
    // A full disk costs the player a setting at the next start, not the action that changed it.
    try {
        WriteFileAtomically(file, text, FileAccess::OwnerOnly);
    } catch (const Error& error) {
        // The map keeps the new value, so the next successful Save writes it too.
        Log(LogLevel::Error, error.what());
    }
}

}  // namespace engine
