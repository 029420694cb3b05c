#include "engine/device/Files.h"

#include <fcntl.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/device/Descriptor.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool WriteAll(const Descriptor& out, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(out.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

/// A name beside `file` that no other thread or process is using.
fs::path TemporaryBeside(const fs::path& file) {
    static std::atomic<unsigned> count;
    return file.parent_path() / fmt::format(".{}-{}.tmp", getpid(), count++);
}

/// What `errorNumber` means for `file`, which could not be `done` ("read", "written").
FileError Failure(const fs::path& file, std::string_view done, int errorNumber) {
    return {TroubleOf(errorNumber), file,
            fmt::format("cannot be {}: {}", done, std::generic_category().message(errorNumber))};
}

/// An absent file is no trouble unless something other than a folder stands where one of its folders belongs: then
/// the file, had it been kept, cannot be reached, and a later save cannot keep it either.
void CheckFolders(const fs::path& file) {
    std::error_code error;
    for (fs::path folder = file.parent_path(); !folder.empty() && folder != folder.parent_path();
         folder = folder.parent_path()) {
        const fs::file_type type = fs::status(folder, error).type();
        if (type == fs::file_type::not_found) continue;
        if (type != fs::file_type::directory)
            throw FileError(FileTrouble::InTheWay, folder, "cannot hold the game's files: it is no folder");
        return;
    }
}

}  // namespace

FileTrouble TroubleOf(int errorNumber) {
    switch (errorNumber) {
        case ENOSPC:
        case EDQUOT: return FileTrouble::Full;
        case EACCES:
        case EPERM:
        case EROFS:
        case EBUSY:
        case ETXTBSY: return FileTrouble::Locked;
        case EISDIR:
        case ENOTDIR:
        case EEXIST:
        case ENOTEMPTY:
        case ELOOP: return FileTrouble::InTheWay;
        default: return FileTrouble::Broken;
    }
}

FileError::FileError(FileTrouble trouble, fs::path file, std::string_view cause)
    : Error("{}: {}", file.string(), cause), trouble(trouble), file(std::move(file)) {}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code ignored;
    if (!fs::is_regular_file(file, ignored)) return std::nullopt;
    const Descriptor in(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in) return std::nullopt;

    std::string bytes;
    char chunk[1 << 15];
    while (const ssize_t count = read(in.Number(), chunk, sizeof chunk)) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(chunk, static_cast<size_t>(count));
    }
    return bytes;
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes, FileAccess access) {
    std::error_code ignored;  // a folder that cannot be made shows when the file is opened
    fs::create_directories(file.parent_path(), ignored);

    const fs::path temporary = TemporaryBeside(file);
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    const Descriptor out(open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, mode));
    if (out && WriteAll(out, bytes) && fdatasync(out.Number()) == 0 && rename(temporary.c_str(), file.c_str()) == 0)
        return;

    const int failure = errno;
    fs::remove(temporary, ignored);
    throw Failure(file, "written", failure);
}

void CheckReadable(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found) return CheckFolders(file);
    if (error) throw Failure(file, "read", error.value());
    if (status.type() != fs::file_type::regular)
        throw FileError(FileTrouble::InTheWay, file, "cannot be read: it is no file");
    const Descriptor in(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in) throw Failure(file, "read", errno);
}

}  // namespace engine
