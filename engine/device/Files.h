// Reading and writing whole files. Any thread may call these.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class FileAccess { Default, OwnerOnly };

/// The file's bytes, or nothing if it is absent, unreadable or no regular file.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Replaces the file in one step, making its folders first: after a crash it holds either the old bytes or the new.
/// Throws an Error that names the file.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         FileAccess access = FileAccess::Default);

}  // namespace engine
