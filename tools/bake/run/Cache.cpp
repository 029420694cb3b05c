/*
 * Writes each job's output to one file and reads it back, taking a missing, short or malformed
 * entry for a miss. Load renews the write time of an entry it uses, and Trim goes by those times
 * to choose what to drop.
 */
#include "tools/bake/run/Cache.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace bake {

namespace fs = std::filesystem;

// A variable that is set but empty counts as unset. With neither, the empty path turns the cache
// off.
Path Cache::DefaultFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return Path(cache) / "tamsel/bake";
    if (const char* home = std::getenv("HOME"); home && *home) return Path(home) / ".cache/tamsel/bake";
    return {};
}

// An entry is the number of files on a line, then for each its path and its size on a line each and its bytes.
std::optional<Output> Cache::Load(const std::string& digest) const {
    if (folder.empty()) return {};
    std::error_code missing;
    const uintmax_t total = fs::file_size(folder / digest, missing);
    std::ifstream stream(folder / digest, std::ios::binary);
    size_t count = 0;
    // The ignore() eats the line's end, so that getline below starts at the path.
    if (missing || !(stream >> count).ignore()) return {};

    Output output;
    while (count-- > 0) {
        std::string path;
        size_t size = 0;
        // A damaged size is refused before it can ask for more memory than the whole entry has
        // bytes.
        if (!(std::getline(stream, path) >> size).ignore() || size > total) return {};
        std::string bytes(size, '\0');
        if (!stream.read(bytes.data(), std::ssize(bytes))) return {};
        output.Write(path, std::move(bytes));
    }
    fs::last_write_time(folder / digest, fs::file_time_type::clock::now(), missing);
    return output;
}

void Cache::Store(const std::string& digest, const Output& output) const {
    if (folder.empty()) return;
    std::string entry = fmt::format("{}\n", output.files.size());
    for (const auto& [path, bytes] : output.files) entry += fmt::format("{}\n{}\n", path, bytes.size()) + bytes;
    try {
        WriteFile(folder / digest, entry);
    } catch (const std::runtime_error&) {
        // The job will simply run again next time.
    }
}

void Cache::Trim(uintmax_t maxBytes) const {
    std::error_code ignored;  // another bake may be trimming too
    std::vector<std::tuple<fs::file_time_type, uintmax_t, Path>> entries;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        const uintmax_t size = entry.file_size(ignored);
        if (!ignored) entries.emplace_back(entry.last_write_time(ignored), size, entry.path());
    }
    // The time comes first in the tuple, so the newest entries lead.
    std::ranges::sort(entries, std::greater());
    uintmax_t kept = 0;
    // The sum goes on growing after the limit: with room for 10, sizes 4, 7 and 2 keep only the
    // first.
    for (const auto& [time, size, file] : entries)
        if ((kept += size) > maxBytes) fs::remove(file, ignored);
}

}  // namespace bake
