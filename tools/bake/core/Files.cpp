/*
 * Moves whole files between disk and memory, lists folders, and cuts and digests strings. Reading
 * and writing throw an Error that names the file, whereas listing a folder that does not exist
 * gives an empty list. WriteFile and ListFiles share one convention: a leading dot marks a draft,
 * which no listing shows.
 */
#include "tools/bake/core/Files.h"

#include <openssl/sha.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "tools/bake/core/Error.h"

namespace bake {

namespace fs = std::filesystem;

std::string ReadFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    // A folder can be opened as a stream on some systems, so the kind of file is tested as well.
    if (!stream || !fs::is_regular_file(file)) throw Error("{}: cannot be read", file.string());
    std::string bytes(fs::file_size(file), '\0');
    if (!stream.read(bytes.data(), std::ssize(bytes))) throw Error("{}: cannot be read", file.string());
    return bytes;
}

void WriteFile(const Path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // The draft lies beside its target because a rename replaces in one step only within a file
    // system. The thread's number keeps parallel writers apart: thread 71 writes "a/b.png" as
    // "a/.b.png.71".
    const Path draft = file.parent_path() / fmt::format(".{}.{}", file.filename().string(), gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so a full disk may show only now; the test has to come
    // before the rename.
    stream.close();
    if (!stream) throw Error("{}: cannot be written", file.string());
    fs::rename(draft, file);
}

std::vector<std::string> ListFiles(const Path& folder, std::string_view suffix) {
    std::vector<std::string> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && !name.starts_with('.') && name.ends_with(suffix))
            files.push_back(entry.path().lexically_relative(folder));
    }
    // The file system lists in no fixed order; sorting makes every run see the same one.
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        // At the last piece `end` is npos: substr then takes the rest, and the next search ends
        // the loop.
        const size_t end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::string Digest(std::string_view bytes) {
    unsigned char sum[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), sum);
    // Keeps the first 16 of the 32 bytes of the SHA-256 sum, at two digits each.
    return fmt::format("{:02x}", fmt::join(sum, sum + 16, ""));
}

}  // namespace bake
