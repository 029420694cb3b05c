// The player's pictures on a desktop: the user's pictures folder and the game's own album.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/render/Image.h"

namespace tamsel::Pictures {

/// The folder that XDG_PICTURES_DIR names, in the environment or in user-dirs.dirs; else ~/Pictures.
std::filesystem::path UserFolder();

/// The PNG and JPEG files in the album, in the user's folder and in its sub-folders; the newest first.
std::vector<std::filesystem::path> List();

/// The middle of a picture in the given shape, scaled to that size; with no size, all of it. Nothing if the file
/// cannot be read. Any thread may call it.
std::optional<engine::Image> Read(const std::filesystem::path& file, int width, int height);

/// Copies a file into the album. Throws if it cannot.
void AddToAlbum(const std::filesystem::path& file);

}  // namespace tamsel::Pictures
