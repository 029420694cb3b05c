/*
 * Builds resource paths from an item's id. The type folder is worked out from the id itself, so
 * only the model path needs the item's table entry.
 */
#include "items/ItemHelper.h"

#include "common/CommonUtils.h"
#include "world/items/BagItem.h"

namespace tamsel::ItemHelper {
namespace {

std::string_view TypeName(ItemTypes type) {
    switch (type) {
        case ItemTypes::Cloth: return "Cloth";
        case ItemTypes::Consumables: return "Consumables";
        case ItemTypes::Collects: return "Collects";
        case ItemTypes::Paint: return "Paint";
        case ItemTypes::Other: return "Other";
        case ItemTypes::Bone: return "Bone";
        default: return "None";
    }
}

}  // namespace

std::string GetPrefixPathById(const std::string& itemId) {
    // Ids are hexadecimal text: "1A" is read as 26. Text that does not begin with a hex number
    // gives 0.
    const int id = static_cast<int>(std::strtoul(itemId.c_str(), nullptr, 16));
    return "ItemRes/" + std::string(TypeName(ItemConstants::GetItemTypeById(id))) + "/";
}

std::string GetFbxPathById(const BagItem& item) {
    const Ptr<StdItem> entry = item.Std();
    // Without a table entry the result is the bare folder, not an empty string.
    return GetPrefixPathById(item.sId) + (entry ? entry->fbxId : "");
}

std::string GetPngPathById(const std::string& itemId) {
    return GetPrefixPathById(itemId) + "Textures/" + itemId;
}

std::string GetIconPathById(const std::string& itemId) {
    return "icon/" + itemId;
}

}  // namespace tamsel::ItemHelper
