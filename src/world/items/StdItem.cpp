/*
 * Turns one row of the item table into the fields of a StdItem. ParseData sets the id first,
 * because the type and sub-type choose which reader takes apart the companion value and the
 * special attribute. The readers write straight into the item and mostly leave its defaults alone
 * where a text has the wrong number of parts. Name and description are not in the row: they come
 * from ItemMgr when first asked for.
 */
#include "world/items/StdItem.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/Xml.h"
#include "engine/core/Parse.h"
#include "world/items/ItemMgr.h"

namespace tamsel {
namespace {

using CommonUtils::ParseFloat;
using CommonUtils::ParseInt;
using CommonUtils::Split;

// The table gives a blessing's share in ten-thousandths: 500 is read as 0.05.
constexpr float BlessingUnit = 10000;

template <class E>
E ParseEnum(std::string_view number) {
    // The number is cast as it stands, so the order of the enumerators is part of the table's
    // format: reordering them changes what existing rows mean.
    return static_cast<E>(ParseInt(number));
}

std::optional<TypeSub> ParseTab(std::string_view value) {
    const auto parts = Split(value, '_');
    // "4_1" gives type 4 and sub-type 1; a text with any other number of parts is no tab.
    if (parts.size() != 2) return std::nullopt;
    return TypeSub{ParseInt(parts[0]), ParseInt(parts[1])};
}

/// The parts between the underscores, or none, with a complaint, unless there are exactly `count`.
std::vector<std::string> SpecialParts(const StdItem& item, std::string_view value, size_t count) {
    auto parts = Split(value, '_');
    if (parts.size() == count) return parts;
    DebugTool::LogError("[StdItem.ParseData] {} has an invalid special_attr string: {}", item.sId, value);
    // Callers take an empty list as failure, which is unambiguous as long as `count` is above 0.
    return {};
}

void ReadResources(StdItem& item, const XmlRow& row) {
    item.iconId = row.Text("icon_id");
    item.spineCollider = row.Text("spine_collider");

    const auto pictures = text::Split(row.Text("png_id"), '|');
    // "a|b|c,d" gives picture a, particle b and particle parts c and d. Without a picture the
    // item's own id serves, so the id must be set by now.
    item.pngId = pictures[0].empty() ? item.sId : pictures[0];
    if (pictures.size() > 1) item.particleId = pictures[1];
    if (pictures.size() > 2) item.particlePartArr = Split(pictures[2], ',');

    item.fbxId = row.Text("fbx_id");
    // Only furniture carries a scale behind its model: "sofa_1.5" becomes model "sofa" at 1.5. For
    // other types an underscore stays part of the model's id.
    if (item.Type() != ItemTypes::Paint) return;
    const auto model = text::Split(item.fbxId, '_');
    item.fbxId = model[0];
    if (model.size() > 1) item.fbxScale = ParseFloat(model[1]);
}

void ReadPhotoFrame(StdItem& item) {
    const auto parts = Split(item.emboitement, '_');
    // "2_4_3_1.5_0.5" shakes about ST_AXIS_Z, is 4 wide and 3 high, and scales the model by 1.5
    // and the icon by 0.5. Otherwise the height stays 0, for which FbxScaleValue gives 1.
    if (parts.size() != 5) return;
    item.shakeType = ParseEnum<PaintItemShakeType>(parts[0]);
    item.photoAlbumWidth = ParseInt(parts[1]);
    item.photoAlbumHeight = ParseInt(parts[2]);
    item.scaleAlbumFbx = ParseFloat(parts[3]);
    item.scaleAlbumIcon = ParseFloat(parts[4]);
}

/// "maxZ_minZ#effect", of which either half may be missing.
void ReadYardItem(StdItem& item) {
    const auto halves = text::Split(item.emboitement, '#');
    // The larger bound comes first: "5_-3#2" gives a maximum of 5, a minimum of -3 and an added
    // texture. Without a full range both bounds stay 0.
    if (const auto range = Split(halves[0], '_'); range.size() == 2) {
        item.maxZPosition = ParseInt(range[0]);
        item.minZPosition = ParseInt(range[1]);
    }
    // The three flags exclude each other; 0 or an unlisted number sets none of them.
    const int effect = halves.size() > 1 ? ParseInt(halves[1]) : 0;
    item.hasAddedEffect = effect == 1;
    item.hasAddedTexture = effect == 2;
    item.isFly = effect == 3;
}

void ReadPaintCompanion(StdItem& item) {
    using namespace PaintSubs;
    switch (item.Sub()) {
        case StreetHouse: item.dftStreetItemIds = Split(item.emboitement, ','); break;
        case PhotoAlbum: ReadPhotoFrame(item); break;
        case YardTree:
        case CourtyardDecoration:
        case YardToy:
        case YardRug:
        case HotAirBallon:
        case Nianshou: ReadYardItem(item); break;
        case Wallpaper:
        case Floor:
            for (const std::string& part : Split(item.emboitement, '_')) item.dyncVals.push_back(ParseInt(part));
            break;
        // Furniture without a case above keeps its coin limit in this value. The kinds with a case
        // never get here, so their limit stays at -1, which means no end. A new case therefore
        // also takes the limit away from its kind.
        default: item.SetPaintMaxTtlMoney(ParseInt(item.emboitement));
    }
}

void ReadCompanion(StdItem& item, std::string value) {
    item.emboitement = std::move(value);
    if (item.Type() == ItemTypes::Paint) ReadPaintCompanion(item);
    if (item.Is(ItemTypes::Other, OtherSubs::Chest) || item.Is(ItemTypes::Other, OtherSubs::ChestKey))
        item.requiredItem = Split(item.emboitement, ',');
}

/// "season_style_quality_rarity,part#part".
void ReadClothes(StdItem& item, std::string_view value) {
    // Clothes may go without these details, so an empty value returns before SpecialParts can
    // complain.
    if (value.empty()) return;
    const auto halves = Split(value, ',');
    // Read ahead of the check on the first half, so the hidden parts hold even if that half is
    // malformed. "2_1_3_4,a#b" is Summer, XIHA, quality 3, rarity 4, and hides a and b.
    if (halves.size() == 2) item.mHidenBodyPart = Split(halves[1], '#');
    const auto parts = SpecialParts(item, halves[0], 4);
    if (parts.empty()) return;
    item.mClothSeason = ParseEnum<ClothesSeason>(parts[0]);
    item.mClothStyle = ParseEnum<ClothesStyle>(parts[1]);
    item.mQuality = ParseInt(parts[2]);
    item.mPrimaryRarity = ParseInt(parts[3]);
}

void ReadCare(StdItem& item, std::string_view value) {
    const auto parts = SpecialParts(item, value, 3);
    if (parts.empty()) return;
    // Parsed throws where the text is no number. Nothing here or in ItemMgr::SetXml catches it, so
    // the load ends at that row. The first of the three parts is not used.
    item.attributeType = Parsed<AttributeType>(parts[1]);
    item.addAttributeValue = Parsed<int>(parts[2]);
}

void ReadBlessing(StdItem& item, std::string_view value) {
    const auto parts = text::Split(value, '_');
    // "500_2" adds 0.05 at position 2. A lone number counts only for a PetBlessing, as a share
    // without a position; a MysteriousBlessing then keeps 0 for both.
    if (parts.size() > 1 && !parts[0].empty()) {
        item.blessingAddedPer = static_cast<float>(ParseInt(parts[0])) / BlessingUnit;
        item.blessingAddPos = ParseInt(parts[1]);
    } else if (item.Sub() == ConsumablesSubs::PetBlessing) {
        item.blessingAddedPer = static_cast<float>(ParseInt(value)) / BlessingUnit;
    }
}

void ReadConsumable(StdItem& item, std::string_view value) {
    using namespace ConsumablesSubs;
    // The value of any other consumable is ignored without a complaint.
    switch (item.Sub()) {
        case Food:
        case Water:
        case Shampoo:
        case HairBrush: ReadCare(item, value); break;
        case Power: item.powerAddVal = ParseInt(value); break;
        case PetBlessing:
        case MysteriousBlessing: ReadBlessing(item, value); break;
    }
}

/// "canFind,option,option_rotatable_locations_shake_height_position_rotation".
void ReadFurniture(StdItem& item, std::string_view value) {
    const auto parts = SpecialParts(item, value, 7);
    if (parts.empty()) return;
    const auto find = text::Split(parts[0], ',');
    item.paintCanFind = ParseInt(find[0]) == 1;
    // Entry 0 is the flag, so options start at 1: "1,3,5" can be searched, with options 3 and 5.
    // The order of the row is kept, and an unknown option still takes up its place.
    for (size_t option = 1; option < find.size(); ++option)
        item.paintFindLevel.push_back(ItemMgr::i().GetPaintFindProp(ParseInt(find[option])));
    item.paintIsRotatable = ParseInt(parts[1]) == 1;
    item.paintOccurScene = ParseInt(parts[2]);
    item.shakeType = ParseEnum<PaintItemShakeType>(parts[3]);
    item.paintHeight = ParseFloat(parts[4]);
    item.paintDefaultPosition = CommonUtils::ParseVector3(parts[5]);
    item.paintDefaultRotation = CommonUtils::ParseVector3(parts[6]);
}

void ReadBreed(StdItem& item, std::string_view value) {
    const auto parts = SpecialParts(item, value, 2);
    if (parts.empty()) return;
    item.dogType = ParseInt(parts[0]);
    item.dogSkin = parts[1];
}

void ReadSpecial(StdItem& item, std::string_view value) {
    if (item.Type() == ItemTypes::Cloth) ReadClothes(item, value);
    if (item.Type() == ItemTypes::Consumables) ReadConsumable(item, value);
    if (item.Type() == ItemTypes::Paint) ReadFurniture(item, value);
    if (item.Is(ItemTypes::Other, OtherSubs::Dog)) ReadBreed(item, value);
    // Kept whole, underscores included, because ItemMgr later splits it to find the currency.
    if (item.Type() == ItemTypes::Bone) item.productId = value;
}

}  // namespace

void StdItem::ParseData(const XmlRow& row) {
    // Must come first: the readers below branch on the type and sub-type, the picture falls back
    // on the id, and complaints quote it.
    SetId(row.Text("item_id"));
    platArr = row.Texts("plat", '_');
    level = row.Int("level");
    maxAddNum = row.Int("max_num");
    buyAddNum = row.Int("buy_add_num");
    expire = row.Int("expire");
    vip = row.Int("vip");
    extremeVIP = row.Int("extreme_vip");
    isTradeable = row.Int("is_tradeable") == 1;
    mClothRank = row.Enum<ClothesLevel>("cloth_rank");
    shopTypeSub = ParseTab(row.Text("shop_type_sub"));
    for (const std::string& piece : row.Texts("bag_type_sub"))
        if (const auto tab = ParseTab(piece)) bagTypeSub.push_back(*tab);
    ReadResources(*this, row);

    // A photo frame has a shake type in both of these, and the later one holds.
    for (const auto& [attribute, value] : row.Attributes()) {
        // The readers run only for attributes that the row has. A piece of furniture without
        // special_attr is thus accepted quietly, while one with an empty value is reported.
        if (attribute == "emboitement") ReadCompanion(*this, value);
        if (attribute == "special_attr") ReadSpecial(*this, value);
    }
}

void StdItem::Describe() const {
    // Fills both mutable texts at once. If there is no description yet they stay empty, so the
    // next call looks again and finds one that was loaded in the meantime.
    if (const auto description = ItemMgr::i().GetItemDes(sId)) {
        name = description->name;
        des = description->des;
    }
}

const std::string& StdItem::Name() const {
    // A text that is no longer empty is not looked up again, so descriptions loaded later do not
    // change it.
    if (name.empty()) Describe();
    return name;
}

const std::string& StdItem::Des() const {
    if (des.empty()) Describe();
    return des;
}

bool StdItem::IsTargetPlat(std::string_view plat) const {
    return platArr.empty() || std::ranges::find(platArr, plat) != platArr.end();
}

bool StdItem::IsBar() const {
    using namespace ConsumablesSubs;
    if (Type() == ItemTypes::Cloth || Type() == ItemTypes::Paint || Is(ItemTypes::Consumables, Balloon))
        return expire >= 1;
    constexpr int UsedUpByDegrees[] = {Food, Water, Shampoo, HairBrush, Ball, Frisbee};
    return Type() == ItemTypes::Consumables && std::ranges::count(UsedUpByDegrees, Sub()) > 0;
}

float StdItem::FbxScaleValue() const {
    // A height of 0 means that no frame size was read, and 1 leaves the proportions alone. The
    // casts keep the fraction: 4 by 3 gives 1.33, not 1.
    return photoAlbumHeight == 0 ? 1 : static_cast<float>(photoAlbumWidth) / static_cast<float>(photoAlbumHeight);
}

}  // namespace tamsel
