#include "engine/resource/Resources.h"

#include <algorithm>
#include <fstream>
#include <ranges>
#include <set>
#include <sstream>

namespace engine::Resources {
namespace {

namespace fs = std::filesystem;

/// Either a folder or files in memory.
struct MountPoint {
    fs::path folder;
    std::map<std::string, std::string, std::less<>> files;

    bool Has(std::string_view file) const {
        std::error_code ignored;
        return folder.empty() ? files.contains(file) : fs::is_regular_file(folder / file, ignored);
    }
};

struct Loaded {
    std::shared_ptr<void> resource;
    bool keep = false;
};

std::vector<MountPoint> mounts;
std::map<std::type_index, std::map<std::string, Loaded, std::less<>>> cache;

bool StaysInside(std::string_view file) {
    const fs::path path(file);
    return path.is_relative() && file.find('\0') == std::string_view::npos &&
           std::ranges::none_of(path, [](const fs::path& step) { return step == ".."; });
}

const MountPoint* MountOf(std::string_view file) {
    if (!StaysInside(file)) return nullptr;
    for (const MountPoint& mount : mounts | std::views::reverse)
        if (mount.Has(file)) return &mount;
    return nullptr;
}

}  // namespace

void Mount(const fs::path& folder) {
    std::error_code ignored;
    if (!fs::is_directory(folder, ignored)) throw Error("the resource folder {} is missing", folder.string());
    mounts.push_back({.folder = fs::absolute(folder)});
}

void MountFiles(std::map<std::string, std::string> files) {
    mounts.emplace_back().files.merge(files);
}

void Reset() {
    cache.clear();
    mounts.clear();
}

std::optional<std::string> ReadFile(std::string_view file) {
    const MountPoint* mount = MountOf(file);
    if (!mount) return std::nullopt;
    if (mount->folder.empty()) return mount->files.find(file)->second;
    std::ifstream stream(mount->folder / file, std::ios::binary);
    if (!stream) throw Error("{} cannot be read", (mount->folder / file).string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

bool HasFile(std::string_view file) {
    return MountOf(file) != nullptr;
}

std::vector<std::string> List(std::string_view folder) {
    if (!StaysInside(folder)) return {};
    std::set<std::string> found;
    const std::string prefix = (fs::path(folder) / "").string();
    for (const MountPoint& mount : mounts) {
        for (const auto& [file, bytes] : mount.files)
            if (file.starts_with(prefix)) found.insert(file);
        if (mount.folder.empty()) continue;
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(mount.folder / folder, absent))
            if (entry.is_regular_file()) found.insert(entry.path().lexically_relative(mount.folder).string());
    }
    return {found.begin(), found.end()};
}

std::optional<std::string> FindText(std::string_view path) {
    for (const std::string_view extension : TextFile::Extensions)
        if (auto text = ReadFile(std::string(path).append(extension))) return text;
    return std::nullopt;
}

void UnloadUnused() {
    const auto unused = [](const auto& entry) { return !entry.second.keep && entry.second.resource.use_count() == 1; };
    for (size_t dropped = 1; dropped > 0;) {  // a material may have been the last to hold its picture
        dropped = 0;
        for (auto& [type, loaded] : cache) dropped += std::erase_if(loaded, unused);
    }
}

std::shared_ptr<void> detail::Cached(std::type_index type, std::string_view path) {
    const auto& loaded = cache[type];
    const auto found = loaded.find(path);
    return found == loaded.end() ? nullptr : found->second.resource;
}

std::shared_ptr<void> detail::Make(std::type_index type, std::string_view path, std::string_view extension, Maker make,
                                   bool keep) {
    const std::string file = std::string(path).append(extension);
    const auto bytes = ReadFile(file);
    if (!bytes) return nullptr;
    auto resource = make(*bytes, file);
    cache[type][std::string(path)] = {resource, keep};
    return resource;
}

}  // namespace engine::Resources
