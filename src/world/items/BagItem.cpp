/*
 * Keeps the state of one bag entry and tells listeners when its use or its fill level changes.
 * Wearer and location decide whether it is used, and their setters end in FreshUsed, which
 * compares the result with wasUsed. SetNum passes the ratio of a pack on to SetPer, which raises
 * PercentChanged. Rules about expiry and stacking come from the table entry behind Std(), and
 * picture paths are built from the id, idx and photoVer.
 */
#include "world/items/BagItem.h"

#include <algorithm>

#include "client/BaseData.h"
#include "client/GameBridge.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr std::uint64_t FramesPerFolder = 20000;
/// Earlier pictures were kept by owner, not by frame.
constexpr int FirstVersionKeptByFrame = 10000;

bool IsSameSpot(Vec3 a, Vec3 b) {
    // Compares the squared distance, so spots closer than 0.00001 count as the same and rounding
    // does not look like a move.
    return glm::dot(a - b, a - b) < 1e-10f;
}

bool IsPaintAmong(const BagItem& item, std::initializer_list<int> subs) {
    return item.Type() == ItemTypes::Paint && std::ranges::count(subs, item.Sub()) > 0;
}

}  // namespace

std::string BagItem::MakeKey(std::string_view itemId, std::uint64_t idx) {
    return fmt::format("{}_{}", itemId, idx);
}

void BagItem::SetPetsId(int id) {
    // Has to run before petsId is overwritten, or the last wearer would be lost.
    if (id == 0) prePetId = petsId;
    petsId = id;
    FreshUsed();
}

void BagItem::SetLocation(Location place) {
    location = place;
    FreshUsed();
}

// Clothes go by their wearer, consumables and furniture by their location; an item of another type
// never counts as used.
bool BagItem::IsWornOrPlaced() const {
    if (Type() == ItemTypes::Cloth) return petsId != 0;
    return (Type() == ItemTypes::Consumables || Type() == ItemTypes::Paint) && location != Location::None;
}

bool BagItem::IsUsed() const {
    // Reading also renews wasUsed, so FreshUsed later announces only what differs from the answer
    // given here.
    wasUsed = IsWornOrPlaced();
    if (wasUsed && isMy && Type() == ItemTypes::Cloth) {  // the dog may have been given away
        const auto player = UserMgr::i().MyUserData();
        wasUsed = player && player->HasPets(petsId);
    }
    return wasUsed;
}

void BagItem::FreshUsed() {
    const bool used = IsWornOrPlaced();
    // The new value is stored even when there is no audience, so a change made before the game is
    // entered is not announced late.
    if (std::exchange(wasUsed, used) != used && HasAudience()) UsedPropertyChanged(used);
}

bool BagItem::HasAudience() const {
    return isMy && GameBridge::tsClient && GameBridge::tsClient->isEnterGame;
}

void BagItem::SetNum(int count) {
    num = count;
    const auto entry = Std();
    // Only a pack gets its bar from the count: 5 left of a buyAddNum of 20 gives 0.25. Stacks, and
    // items without a table entry, keep their ratio.
    if (entry && !IsAdditive() && entry->buyAddNum > 1)
        SetPer(static_cast<float>(num) / static_cast<float>(entry->buyAddNum));
}

void BagItem::SetPer(float ratio) {
    per = ratio;
    if (HasAudience()) PercentChanged(per);
}

bool BagItem::IsAdditive() const {
    return Std()->maxAddNum > 1;
}

// An item can end by date, if its entry sets an expiry, or, for furniture, by yield: with a
// maximum of 100 coins it is over once ttlMoney reaches 100. The table entry must exist.
bool BagItem::IsExpire() const {
    const auto entry = Std();
    if (entry->expire >= 1 && expireDay <= BaseData::nowServerDateTime) return true;
    return Type() == ItemTypes::Paint && entry->PaintMaxTtlMoney() >= 1 && ttlMoney >= entry->PaintMaxTtlMoney();
}

bool BagItem::PaintIsFindFinished() const {
    return PaintIsInFind() && BaseData::nowServerDateTime >= findEndTime;
}

bool BagItem::IsMutexPaintItem() const {
    using namespace PaintSubs;
    return IsPaintAmong(
        *this, {Curtain,     Couplet,       Wallpaper,   Floor,       WallLamp,  StreetDoor,         StreetWindow,
                StreetHouse, StreetFence,   StreetLamp,  StreetPlate, DoorPaper, MsgBoard,           LobbyDoor,
                LobbyWindow, BedRoomWindow, StreetPlant, StreetFloor, YardFence, StaircaseWallpaper, Balcony});
}

bool BagItem::IsHousePaintItem() const {
    using namespace PaintSubs;
    // StreetDecoration is the one kind here that IsMutexPaintItem leaves out, so it is not limited
    // to one at a time.
    return IsPaintAmong(*this, {StreetDoor, StreetWindow, StreetHouse, StreetFence, StreetLamp, StreetPlate,
                                StreetPlant, StreetFloor, StreetDecoration});
}

bool BagItem::IsDisplayAttrChanged(const BagItem& orgItem) const {
    return location != orgItem.location || !IsSameSpot(paintItemLocalPosition, orgItem.paintItemLocalPosition) ||
           !IsSameSpot(paintItemLocalEulerAngles, orgItem.paintItemLocalEulerAngles);
}

std::string BagItem::PictureFolder(int version) const {
    // The division spreads the pictures over folders: idx 45000 goes to 45000 / 20000 = 2, which
    // makes version 3 "paint/<sId>/2/45000/3".
    return fmt::format("paint/{}/{}/{}/{}", sId, idx / FramesPerFolder, idx, version);
}

std::string BagItem::PaintConcatDirPath() const {
    return photoVer < FirstVersionKeptByFrame ? "paint/" + uId : PictureFolder(photoVer);
}

std::string BagItem::PaintConcatPath() const {
    return PictureFolder(photoVer) + "/" + PhotoAlbumImgName();
}

std::string BagItem::NextVerPaintConcatPath() const {
    // Only names the next folder; photoVer itself stays as it is.
    return PictureFolder(photoVer + 1) + "/" + PhotoAlbumImgName();
}

std::string BagItem::PaintDefaultPicPath() {
    return "ItemRes/Paint/Textures/00000000";
}

Ptr<BagItem> BagItem::Clone() const {
    const auto copy = New<BagItem>();
    CopyTo(*copy);
    return copy;
}

void BagItem::CopyTo(BagItem& to) const {
    to.SetId(sId);
    to.idx = idx;
    to.key = key;
    to.isMy = isMy;
    to.uId = uId;
    // Wearer and location are written directly, not through their setters, so the target raises no
    // UsedPropertyChanged during the copy.
    to.petsId = petsId;
    to.isUse = isUse;
    to.wasUsed = wasUsed;
    to.location = location;
    to.paintItemLocalPosition = paintItemLocalPosition;
    to.paintItemLocalEulerAngles = paintItemLocalEulerAngles;
    to.expireDay = expireDay;
    to.expireDays = expireDays;
    to.findId = findId;
    to.findEndTime = findEndTime;
    to.findUserId = findUserId;
    to.find_nick_name = find_nick_name;
    to.ttlMoney = ttlMoney;

    to.isGift = isGift;
    to.giftPrice = giftPrice;
    to.giftIsCash = giftIsCash;
    to.giftTops = giftTops;
    to.giftBtms = giftBtms;
    to.giftCon = giftCon;
    to.giftConOnly = giftConOnly;
    to.giftLvl = giftLvl;

    // SetPer must come last, because SetNum may put a ratio of its own into per. Both can raise
    // PercentChanged on the target.
    to.SetNum(num);
    to.SetPer(per);
}

}  // namespace tamsel
