// One entry of a bag: an owned item, how much of it is left, and where it is worn or placed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/DateTime.h"
#include "world/Location.h"
#include "world/items/StdItem.h"

namespace tamsel {

class BagItem : public BaseItem {
public:
    using BaseItem::BaseItem;

    static std::string MakeKey(std::string_view itemId, std::uint64_t idx);

    /// The dog that wears these clothes or has claimed this mattress, or 0.
    int PetsId() const { return petsId; }
    void SetPetsId(int id);

    /// Where it is placed; `None` is in the bag.
    Location GetLocation() const { return location; }
    void SetLocation(Location place);
    void ResetPaintDisplayAttr() { SetLocation(Location::None); }

    /// Whether it is worn or placed. That follows from the wearer and the location, and cannot be set.
    bool IsUsed() const;
    /// Tells the listeners if it has changed.
    void FreshUsed();

    /// The count of a stack, or what is left of a pack.
    int Num() const { return num; }
    void SetNum(int count);

    /// How full its bar is; 1 is full.
    float Per() const { return per; }
    void SetPer(float ratio);

    bool IsAdditive() const;
    bool IsBind() const { return bind == 1; }
    bool IsTradeable() const { return Std()->isTradeable && !IsBind(); }
    bool IsExpire() const;

    /// The search that runs on this piece of furniture, or 0.
    int FindId() const { return findId; }
    void SetFindId(int id) { findId = id; }
    bool PaintIsInFind() const { return Std()->paintCanFind && findId != 0; }
    bool PaintIsFindFinished() const;

    /// Whether a room holds one of its kind at a time, as with wallpaper.
    bool IsMutexPaintItem() const;
    /// Whether it dresses the house as seen from the street.
    bool IsHousePaintItem() const;
    PaintItemShakeType ItemShakeType() const { return Std()->shakeType; }
    /// Whether it stands anywhere else than `orgItem` does.
    bool IsDisplayAttrChanged(const BagItem& orgItem) const;

    // The picture in a photo frame.
    std::string PhotoAlbumImgName() const { return key + ".jpg"; }
    std::string PaintConcatDirPath() const;
    std::string PaintConcatPath() const;
    /// Where a new picture is uploaded to.
    std::string NextVerPaintConcatPath() const;
    static std::string PaintDefaultPicPath();

    /// A copy has no listeners, is not bound and has no picture.
    Ptr<BagItem> Clone() const;
    void CopyTo(BagItem& to) const;

    // Raised for the player's own items only, and only in the game.
    Event<bool> UsedPropertyChanged;
    Event<float> PercentChanged;

    std::uint64_t idx = 0;  ///< The server's number of this copy.
    std::string key;        ///< "<item id>_<idx>".
    bool isMy = true;
    std::string uId;
    int prePetId = -1;   ///< The dog that wore it last.
    bool isUse = false;  ///< The bag window has begun to place it.
    int bind = 0;
    DateTime createDateTime, expireDay;
    unsigned expireDays = 0;

    Vec3 paintItemLocalPosition{0}, paintItemLocalEulerAngles{0};
    DateTime findEndTime;
    std::string findUserId, find_nick_name;
    int ttlMoney = 0;  ///< The coins that it has yielded so far.
    std::string photoAlbumImgPath;
    int photoVer = 0;  ///< 0 is no picture.

    // Filled for the entries of the gift catalogue only.
    bool isGift = false;
    int giftPrice = 0;
    bool giftIsCash = false;
    CurrencyType giftCurrencyType = CurrencyType::Gold;
    std::vector<std::string> giftTops, giftBtms;
    int giftCon = 0, giftConOnly = 0, giftLvl = 0, giftType = 0, praticle = 0;

private:
    bool IsWornOrPlaced() const;
    bool HasAudience() const;
    std::string PictureFolder(int version) const;

    int petsId = 0;
    int num = -1;
    float per = 1;
    int findId = 0;
    Location location = Location::None;
    mutable bool wasUsed = false;  ///< What was last told or read.
};

using BagItems = std::vector<Ptr<BagItem>>;

}  // namespace tamsel
