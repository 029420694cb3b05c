// Reads the driver's scripts into lines of words.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

struct Line {
    std::vector<std::string> words;
    std::string text;   ///< as written
    std::string place;  ///< "file:line"
};
using Script = std::vector<Line>;

/// Splits at blanks. Double quotes keep blanks, and "#" at the start of a word begins a comment.
std::vector<std::string> SplitWords(std::string_view text);

/// Expands `include` (relative to `folder`) and `repeat N` ... `end`. Throws with file and line.
Script ParseScript(std::string_view text, const std::string& name, const std::filesystem::path& folder);
Script ReadScript(const std::filesystem::path& file);

}  // namespace drive
