/*
 * Derives resource paths from an item's id and its file attributes. The first digit picks the
 * folder, the next two pick a texture subfolder, and fbx_id or png_id gives the file name, with
 * the id standing in when that is missing. The helpers index into the id unchecked, so IsItemId
 * must have accepted it beforehand.
 */
#include "tools/bake/items/ItemId.h"

#include <algorithm>

namespace bake {
namespace {

enum Type { Cloth = 1, Consumables = 2, Paint = 4, Other = 6 };
enum Sub { Floor = 10, YardFence = 45, Skin = 241, EyeBall = 244, LastMask = 248 };

int TypeOf(const Element& item) {
    return item.Text("id")[0] - '0';
}

int SubOf(const Element& item) {
    // The second and third digits form one number: an id that starts with 1f1 has type 1 and sub
    // 0xf1, which is 241, or Skin.
    return std::stoi(item.Text("id").substr(1, 2), nullptr, 16);
}

std::string FolderOf(const Element& item) {
    switch (TypeOf(item)) {
        case Cloth: return "ItemRes/Clothes/";
        case Consumables: return "ItemRes/Consumables/";
        case Paint: return "ItemRes/Paint/";
        case Other: return "ItemRes/Other/";
        default: return "ItemRes/";
    }
}

std::string_view TextureFolderOf(const Element& item) {
    // Among clothes, subs 242 to 248 are masks except 244, which is tested first because it lies
    // inside that range.
    const int type = TypeOf(item), sub = SubOf(item);
    if (type == Cloth)
        return sub == Skin ? "Skin/" : sub == EyeBall ? "EyeBall/" : sub > Skin && sub <= LastMask ? "Mask/" : "";
    if (type == Paint && sub == Floor) return "Textures/Floor/";
    if (type == Paint && sub == YardFence) return "Textures/YardFence/";
    return "Textures/";
}

/// The attribute's value up to the separator, or else the item's id.
std::string FileName(const Element& item, std::string_view attribute, char separator) {
    const std::string value = item.Text(attribute, "");
    // Without a separator, find gives npos and substr keeps the whole value. With '_', "12_3"
    // becomes "12".
    const std::string name = value.substr(0, value.find(separator));
    return name.empty() || name == "0" ? item.Text("id") : name;
}

}  // namespace

bool IsItemId(std::string_view text) {
    return text.size() == 8 && text.find_first_of("123467") == 0 &&
           text.find_first_not_of("0123456789abcdef") == text.npos;
}

bool IsFurniture(const Element& item) {
    return TypeOf(item) == Paint;
}

std::string ItemModelPath(const Element& item) {
    return FolderOf(item) + FileName(item, "fbx_id", IsFurniture(item) ? '_' : '\0');
}

std::string ItemTexturePath(const Element& item) {
    return FolderOf(item) + std::string(TextureFolderOf(item)) + FileName(item, "png_id", '|');
}

}  // namespace bake
