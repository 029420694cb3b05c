// An entry of the item catalogue: what all copies of an item have in common.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/items/AttributeType.h"
#include "world/items/BaseItem.h"

namespace tamsel {

class XmlRow;

enum class ClothesLevel { None, Normal, Limited, Master };
enum class ClothesSeason { AllMatch, SpringAndAutumn, Summer, Winter };
enum class ClothesStyle {
    AllMatch,
    XIHA,
    RUILISHISHANG,
    YINGLUN,
    RIHAN,
    OUMEI,
    SHUNV,
    KEAI,
    MINZUDIYU,
    GAOGUAI,
    YUNDONG
};
enum class PaintItemShakeType : std::uint8_t { NONE, ST_AXIS_X, ST_AXIS_Z, ST_AXIS_Y };

/// A tab of the bag or the shop.
struct TypeSub {
    int type = 0;
    int sub = 0;

    auto operator<=>(const TypeSub&) const = default;
};

/// One way of searching a piece of furniture for coins.
struct PaintFindProp {
    int id = 0;
    int level = 0;
    int cost = 0;
    int minutes = 0;
    int harvest = 0;
};

class StdItem : public BaseItem {
public:
    /// Reads a row of the item table. Throws if the care that an item gives is no number.
    void ParseData(const XmlRow& row);

    /// In the player's language; empty if the item has no description.
    const std::string& Name() const;
    const std::string& Des() const;

    bool IsTargetPlat(std::string_view plat) const;
    bool IsEmboitement() const { return !emboitement.empty(); }
    /// Whether its cell in the bag shows how much is left.
    bool IsBar() const;

    std::string DftStreetDoorId() const { return dftStreetItemIds.empty() ? "" : dftStreetItemIds[0]; }
    std::string DftStreetWindownId() const { return dftStreetItemIds.size() < 2 ? "" : dftStreetItemIds[1]; }

    /// The coins that a piece of furniture yields before it is worn out. Below 1 there is no end to them.
    int PaintMaxTtlMoney() const { return paintMaxTtlMoney; }
    void SetPaintMaxTtlMoney(int coins) { paintMaxTtlMoney = coins; }

    /// A photo frame's width against its height.
    float FbxScaleValue() const;

    std::vector<std::string> platArr;  ///< The channels that have the item; all, if empty.
    std::string spineCollider;         ///< "width_height" of an animated model's collider.
    int maxAddNum = 0;                 ///< Above 1, the item stacks.
    int buyAddNum = 0;                 ///< The units in one pack.
    bool isTradeable = false;
    int level = 0;
    int vip = 0;
    int extremeVIP = 0;
    int expire = 0;  ///< Its life in days; 0 is for ever.
    std::string iconId, fbxId, pngId;
    std::string particleId;
    std::vector<std::string> particlePartArr;
    std::vector<TypeSub> bagTypeSub;
    std::optional<TypeSub> shopTypeSub;
    std::string productId;    ///< What the store calls a package of bones.
    std::string emboitement;  ///< A companion value whose meaning depends on the kind of item.

    // Consumables.
    AttributeType attributeType = AttributeType::None;
    int addAttributeValue = 0;  ///< The care that one use gives, and the units that it takes.
    int powerAddVal = 0;
    float blessingAddedPer = 0;
    int blessingAddPos = 0;

    // Clothes.
    ClothesLevel mClothRank = ClothesLevel::None;
    ClothesSeason mClothSeason = ClothesSeason::AllMatch;
    ClothesStyle mClothStyle = ClothesStyle::AllMatch;
    int mQuality = 0;
    int mPrimaryRarity = 0;
    std::vector<std::string> mHidenBodyPart;

    // Furniture.
    bool paintCanFind = false;
    std::vector<Ptr<PaintFindProp>> paintFindLevel;  ///< An option that the find table lacks is null.
    bool paintIsRotatable = false;
    int paintOccurScene = 0;  ///< The locations where it may stand, as bits.
    PaintItemShakeType shakeType = PaintItemShakeType::NONE;
    float paintHeight = 0;  ///< Where a dog sits or lies on it.
    Vec3 paintDefaultPosition{0}, paintDefaultRotation{0};
    float fbxScale = 1;
    std::vector<int> dyncVals;                  ///< The parameters of an animated paper.
    std::vector<std::string> dftStreetItemIds;  ///< A street house's own door and window.

    // Photo frames.
    int photoAlbumWidth = 0, photoAlbumHeight = 0;
    float scaleAlbumFbx = 1, scaleAlbumIcon = 1;

    // Things for the yard.
    int minZPosition = 0, maxZPosition = 0;
    bool hasAddedEffect = false, hasAddedTexture = false, isFly = false;

    // Breeds, chests and keys.
    int dogType = 0;
    std::string dogSkin;
    std::vector<std::string> requiredItem;  ///< The keys of a chest; the chests of a key.

private:
    void Describe() const;

    mutable std::string name, des;
    int paintMaxTtlMoney = -1;
};

}  // namespace tamsel
