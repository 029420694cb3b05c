// GameTool: where an item's icon, model and textures lie. Ids come from servers and other players, so an id or a
// texture name that is no plain name gives the empty path, which loads nothing.
#pragma once

#include <string>

namespace tamsel::GameTool {

std::string GetIcon(const std::string& itemId);
/// The folder of the item's kind; for a coat, a mask or eyes, the picture itself.
std::string GetResPathByItemId(const std::string& itemId);
std::string GetFbxPathByItemId(const std::string& itemId);
std::string GetTexturePathByItemId(const std::string& itemId);
/// For dressing and the house. It knows fewer sub-folders than the rule above, and their files lie accordingly.
std::string GetTexturePathByItemIdPngId(const std::string& itemId, const std::string& pngId);

}  // namespace tamsel::GameTool
