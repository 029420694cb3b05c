// The resource paths of an item.
#pragma once

#include <string>

namespace tamsel {

class BagItem;

namespace ItemHelper {

/// "ItemRes/<type>/".
std::string GetPrefixPathById(const std::string& itemId);
std::string GetFbxPathById(const BagItem& item);
std::string GetPngPathById(const std::string& itemId);
std::string GetIconPathById(const std::string& itemId);

}  // namespace ItemHelper
}  // namespace tamsel
