// Whole files, folder listings, and the few string helpers that every maker needs.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

std::string ReadFile(const Path& file);

/// Makes the folders and replaces the file in one step, so that a running game never reads half of it.
void WriteFile(const Path& file, std::string_view bytes);

/// The files below `folder` whose names end in `suffix`, relative to it and sorted. Hidden files are left out.
std::vector<std::string> ListFiles(const Path& folder, std::string_view suffix = "");

/// The non-empty pieces of `text` between any of the `separators`.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\r\n");

/// 32 hexadecimal digits that stand for `bytes`.
std::string Digest(std::string_view bytes);

}  // namespace bake
