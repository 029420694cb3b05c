#include "game/tool/ItemPaths.h"

#include "common/CommonUtils.h"
#include "common/Guards.h"

namespace tamsel::GameTool {
namespace {

enum class ItemTypes { None, Cloth, Consumables, Collects, Paint, Other = 6, Bone };  // TODO(bag): use ItemTypes

// The sub-types that have folders of their own.
constexpr int Skin = 241, FirstMask = 242, LastDressedMask = 243, EyeBall = 244, LastMask = 248;
constexpr int Floor = 10, YardFence = 45;

/// What the rules need to know of an item.
struct Look {
    ItemTypes type;
    int subType;
    std::string fbxId, pngId;
};

Look LookOfId(const std::string& itemId) {
    const int bits = CommonUtils::ParseInt16(itemId);
    return {static_cast<ItemTypes>(bits >> 28 & 7), bits >> 20 & 255, "", itemId};
}

Look LookOf(const std::string& itemId) {
    // TODO(bag): if the id has a prototype, return its type, sub-type, fbxId and pngId
    return LookOfId(itemId);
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
    if (look.subType == Skin) return "Skin/";
    if (look.subType == EyeBall) return "EyeBall/";
    return look.subType >= FirstMask && look.subType <= lastMask ? "Mask/" : "";
}

std::string TextureFolder(const Look& look, int lastMask) {
    const std::string folder = KindFolder(look.type);
    switch (look.type) {
        case ItemTypes::Paint: return folder + (look.subType == Floor ? "Textures/Floor/" : "Textures/");
        case ItemTypes::Consumables:
        case ItemTypes::Other: return folder + "Textures/";
        default: return folder + BodyFolder(look, lastMask);
    }
}

}  // namespace

std::string GetIcon(const std::string& itemId) { return IsPlainName(itemId) ? "icon/" + itemId : ""; }

std::string GetResPathByItemId(const std::string& itemId) {
    if (!IsPlainName(itemId)) return "";
    const Look look = LookOfId(itemId);
    const std::string body = BodyFolder(look, LastDressedMask);
    return KindFolder(look.type) + (body.empty() ? "" : body + itemId);
}

std::string GetFbxPathByItemId(const std::string& itemId) {
    if (!IsPlainName(itemId)) return "";
    const std::string fbxId = LookOf(itemId).fbxId;
    const bool goesById = LookOfId(itemId).type != ItemTypes::Paint && (fbxId.empty() || fbxId == "0");
    return GetResPathByItemId(itemId) + (goesById ? itemId : fbxId);
}

std::string GetTexturePathByItemId(const std::string& itemId) {
    if (!IsPlainName(itemId)) return "";
    const Look look = LookOf(itemId);
    const std::string folder = TextureFolder(look, LastMask);
    if (folder == KindFolder(ItemTypes::None)) return folder;
    return folder + (look.type == ItemTypes::Paint && look.subType == YardFence ? "YardFence/" : "") + look.pngId;
}

std::string GetTexturePathByItemIdPngId(const std::string& itemId, const std::string& pngId) {
    return IsPlainName(pngId) ? TextureFolder(LookOf(itemId), LastDressedMask) + pngId : "";
}

}  // namespace tamsel::GameTool
