/*
 * Finds the player's pictures, reads them at a wanted size and copies files into the game's album.
 * List walks the album and the user's picture folder and sorts what it finds by time, newest
 * first. Read gives nothing for a file that fails, whereas AddToAlbum throws.
 */
#include "account/native/Pictures.h"

#include <algorithm>
#include <cstdlib>

#include "common/Text.h"
#include "engine/device/Files.h"
#include "world/platform/TsPlat.h"

namespace tamsel {
namespace {

namespace fs = std::filesystem;

// Depth 0 is the folder's own content, so files up to two subfolders down are found.
constexpr int MaxDepth = 2;
// Counts both folders together, with the album walked first.
constexpr size_t MaxPictures = 2000;
constexpr uintmax_t MaxFileBytes = 64 << 20;

using DatedFiles = std::vector<std::pair<fs::file_time_type, fs::path>>;

std::string Environment(const char* name, std::string fallback = {}) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

bool IsPicture(const fs::path& file) {
    const std::string ending = text::ToLower(file.extension().string());
    return ending == ".png" || ending == ".jpg" || ending == ".jpeg";
}

void Collect(const fs::path& folder, DatedFiles& found) {
    std::error_code error, ignored;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    // An error, such as a missing folder, ends the walk quietly and keeps what was found so far.
    for (; !error && entry != fs::end(entry) && found.size() < MaxPictures; entry.increment(error)) {
        const bool hidden = entry->path().filename().string().starts_with('.');
        if (hidden || entry.depth() >= MaxDepth) entry.disable_recursion_pending();
        if (!hidden && IsPicture(entry->path()) && entry->is_regular_file(ignored))
            found.emplace_back(entry->last_write_time(ignored), entry->path());
    }
}

// Cuts the middle out in the wanted shape, then scales it. For 400 x 300 into 100 x 100 it keeps
// 300 x 300 from x = 50. Width and height must be above zero, which Read sees to.
Image FillShape(const Image& image, int width, int height) {
    const int keptWidth = std::clamp(image.Height() * width / height, 1, image.Width());
    const int keptHeight = std::clamp(image.Width() * height / width, 1, image.Height());
    return image.Cropped({(image.Width() - keptWidth) / 2, (image.Height() - keptHeight) / 2, keptWidth, keptHeight})
        .Resized(width, height);
}

}  // namespace

fs::path Pictures::UserFolder() {
    constexpr std::string_view Setting = "XDG_PICTURES_DIR=\"";
    if (const std::string named = Environment("XDG_PICTURES_DIR"); !named.empty()) return named;
    const std::string home = Environment("HOME");
    const fs::path settings = Environment("XDG_CONFIG_HOME", home + "/.config") + "/user-dirs.dirs";
    // A line `XDG_PICTURES_DIR="$HOME/Photos"` with a home of /home/me gives /home/me/Photos.
    // Without such a line the folder is Pictures in the home.
    for (const std::string& line : text::Split(ReadFile(settings).value_or(""), '\n'))
        if (line.starts_with(Setting) && line.ends_with('"'))
            return text::Replace(line.substr(Setting.size(), line.size() - Setting.size() - 1), "$HOME", home);
    return home + "/Pictures";
}

std::vector<fs::path> Pictures::List() {
    DatedFiles found;
    Collect(TsPlat::ablumSavePath, found);
    Collect(UserFolder(), found);
    std::ranges::sort(found, std::greater());
    std::vector<fs::path> files;
    for (auto& [time, file] : found) files.push_back(std::move(file));
    return files;
}

std::optional<Image> Pictures::Read(const fs::path& file, int width, int height) {
    try {
        if (fs::file_size(file) > MaxFileBytes) return {};
        const Image image = Image::Decode(ReadFile(file).value_or(""), file.string());
        // Without a wanted size the picture keeps its own.
        if (width <= 0 || height <= 0) return image;
        return FillShape(image, std::min(width, Image::MaxSide), std::min(height, Image::MaxSide));
    } catch (const std::exception&) {
        return {};
    }
}

void Pictures::AddToAlbum(const fs::path& file) {
    const auto bytes = ReadFile(file);
    if (!bytes) throw Error("cannot read {}", file.string());
    WriteFileAtomically(TsPlat::ablumSavePath / file.filename(), *bytes);
}

}  // namespace tamsel
