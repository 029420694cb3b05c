/*
 * Builds resource paths from an item's kind, its sub-type and its model or picture name. Each
 * public function first checks the name it was given, then gets a Look, from the item table or
 * from the id alone, and puts the folder rules in front of the name. KindFolder gives the root,
 * BodyFolder the part for clothes, and TextureFolder joins the two for pictures.
 */
#include "game/tool/ItemPaths.h"

#include "common/Guards.h"
#include "world/items/ItemMgr.h"

namespace tamsel::GameTool {
namespace {

/// What the rules need to know of an item.
struct Look {
    ItemTypes type;
    int subType;
    std::string fbxId, pngId;
};

// Works without the item table: type and sub-type are read from the id, the id doubles as the
// picture name, and the model name stays empty.
Look LookOfId(const std::string& itemId) {
    const BaseItem item(itemId);
    return {item.Type(), item.Sub(), "", itemId};
}

Look LookOf(const std::string& itemId) {
    const Ptr<StdItem> item = ItemMgr::i().GetStdItem(itemId);
    // An item that the table lacks falls back to what its id tells.
    return item ? Look{item->Type(), item->Sub(), item->fbxId, item->pngId} : LookOfId(itemId);
}

std::string KindFolder(ItemTypes type) {
    switch (type) {
        case ItemTypes::Cloth: return "ItemRes/Clothes/";
        case ItemTypes::Consumables: return "ItemRes/Consumables/";
        case ItemTypes::Paint: return "ItemRes/Paint/";
        case ItemTypes::Other: return "ItemRes/Other/";
        default: return "ItemRes/";
    }
}

std::string BodyFolder(const Look& look, int lastMask) {
    if (look.type != ItemTypes::Cloth) return "";
    if (look.subType == ClothSubs::Skin) return "Skin/";
    if (look.subType == ClothSubs::EyeBall) return "EyeBall/";
    // The masks are a range of sub-types from Mask to lastMask, both included. The callers pass
    // different ends, so the same item may lie in "Mask/" for one and directly in "Clothes/" for
    // another.
    return look.subType >= ClothSubs::Mask && look.subType <= lastMask ? "Mask/" : "";
}

std::string TextureFolder(const Look& look, int lastMask) {
    const std::string folder = KindFolder(look.type);
    switch (look.type) {
        case ItemTypes::Paint: return folder + (look.subType == PaintSubs::Floor ? "Textures/Floor/" : "Textures/");
        case ItemTypes::Consumables:
        case ItemTypes::Other: return folder + "Textures/";
        default: return folder + BodyFolder(look, lastMask);
    }
}

}  // namespace

std::string GetIcon(const std::string& itemId) {
    return IsPlainName(itemId) ? "icon/" + itemId : "";
}

std::string GetResPathByItemId(const std::string& itemId) {
    if (!IsPlainName(itemId)) return "";
    const Look look = LookOfId(itemId);
    const std::string body = BodyFolder(look, ClothSubs::Sign);
    // With a body folder the id is added and the path is complete; otherwise it ends in a slash
    // for the caller to add a name.
    return KindFolder(look.type) + (body.empty() ? "" : body + itemId);
}

std::string GetFbxPathByItemId(const std::string& itemId) {
    if (!IsPlainName(itemId)) return "";
    const std::string fbxId = LookOf(itemId).fbxId;
    // An fbxId that is empty or "0" means that the model is named after the item. Paint is left
    // out, so its path then stays a bare folder.
    const bool goesById = LookOfId(itemId).type != ItemTypes::Paint && (fbxId.empty() || fbxId == "0");
    return GetResPathByItemId(itemId) + (goesById ? itemId : fbxId);
}

std::string GetTexturePathByItemId(const std::string& itemId) {
    if (!IsPlainName(itemId)) return "";
    const Look look = LookOf(itemId);
    const std::string folder = TextureFolder(look, ClothSubs::Sign_Color_Custom);
    // A kind without a folder of its own gets "ItemRes/" alone, with no picture name.
    if (folder == KindFolder(ItemTypes::None)) return folder;
    // A yard fence with pngId "a" gives "ItemRes/Paint/Textures/YardFence/a".
    return folder + (look.type == ItemTypes::Paint && look.subType == PaintSubs::YardFence ? "YardFence/" : "") +
           look.pngId;
}

std::string GetTexturePathByItemIdPngId(const std::string& itemId, const std::string& pngId) {
    // The check is on pngId because itemId just picks the folder and never enters the path.
    return IsPlainName(pngId) ? TextureFolder(LookOf(itemId), ClothSubs::Sign) + pngId : "";
}

}  // namespace tamsel::GameTool
