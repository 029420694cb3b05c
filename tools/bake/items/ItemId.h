// What an item's id says about it, and where the game looks for its files.
#pragma once

#include "tools/bake/core/Xml.h"

namespace bake {

/// Eight lower-case hexadecimal digits, the first of which is an item type.
bool IsItemId(std::string_view text);

bool IsFurniture(const Element& item);

/// Resource paths without extension, by the same rules as GameTool's.
std::string ItemModelPath(const Element& item);
std::string ItemTexturePath(const Element& item);

}  // namespace bake
