// Reading and writing whole files. Any thread may call these.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

enum class FileAccess { Default, OwnerOnly };

/// What keeps a file from being kept or read, in the terms in which a player can mend it.
enum class FileTrouble {
    Full,      ///< no room left on the disk
    Locked,    ///< the folder or the file is read-only, or not the player's
    InTheWay,  ///< a folder stands where the file belongs, or a file where a folder does
    Broken,    ///< the disk failed
    InUse,     ///< another running copy of the program holds the data folder
};

/// The trouble that an error number from a file call stands for.
FileTrouble TroubleOf(int errorNumber);

/// A file of the game's own that cannot be written, or that is there and cannot be read.
class FileError final : public Error {
public:
    FileError(FileTrouble trouble, std::filesystem::path file, std::string_view cause);

    FileTrouble Trouble() const { return trouble; }
    const std::filesystem::path& File() const { return file; }

private:
    FileTrouble trouble;
    std::filesystem::path file;
};

/// The file's bytes, or nothing if it is absent, unreadable or no regular file.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Replaces the file in one step, making its folders first: after a crash it holds either the old bytes or the new.
/// Throws a FileError.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         FileAccess access = FileAccess::Default);

/// Throws a FileError if something is at `file` that cannot be read as a file; an absent file is no trouble.
void CheckReadable(const std::filesystem::path& file);

}  // namespace engine
