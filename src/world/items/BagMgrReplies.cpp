// The bag manager's reading of entries, and the bookkeeping for what arrives.
#include "client/BaseData.h"
#include "client/ReplyInHand.h"
#include "common/CommonUtils.h"
#include "common/Constants.h"
#include "common/Guards.h"
#include "common/Value.h"
#include "lang/LocalLang.h"
#include "ui/NoticeUI.h"
#include "world/Facts.h"
#include "world/items/BagConst.h"
#include "world/items/BagMgr.h"
#include "world/items/BagRecordFacts.h"
#include "world/items/ItemMgr.h"
#include "world/items/ItemPayment.h"
#include "world/tasks/UserGuideMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// Counted from the moment of reading, so each reading of an expired show home entry gives it these
// days afresh.
constexpr int ShowHomeGraceDays = 3;

DateTime DateOrNow(const JsonTable& table, std::string_view key) {
    const DateTime date = table.Date(key);
    return date.IsLeast() ? DateTime::Now() : date;
}

// Without a whole to measure against, the share is 1, which also avoids a division by zero. The
// result is not capped: 10 of 5 gives 2.
float Share(float part, int whole) {
    return whole > 0 ? part / static_cast<float>(whole) : 1;
}

// Reads the expiry, the count and the money earned, so ParseBagItem must have filled these in.
// Clothes and balloons go by time alone: 4 days left of 10 gives 0.4. Types without a rule of
// their own keep the value they have.
float FillRatio(const BagItem& item) {
    const StdItem& entry = *item.Std();
    const float timeLeft =
        Share(static_cast<float>((item.expireDay - BaseData::nowServerDateTime).TotalDays()), entry.expire);
    if (item.Type() == ItemTypes::Cloth || item.Is(ItemTypes::Consumables, ConsumablesSubs::Balloon)) return timeLeft;
    if (item.Type() == ItemTypes::Consumables) return Share(static_cast<float>(item.Num()), entry.buyAddNum);
    if (item.Type() != ItemTypes::Paint) return item.Per();
    const int cap = entry.PaintMaxTtlMoney();
    // Furniture wears out by time and by money earned, and the worse of the two counts. With a cap
    // of 200 and 150 earned, 0.25 is left, even if 0.6 of the time remains.
    return std::min(timeLeft, Share(static_cast<float>(cap - item.ttlMoney), cap));
}

void ReadPlacement(BagItem& item, const JsonTable& table) {
    item.paintItemLocalPosition = table.Vector3(BagConst::POS);
    item.paintItemLocalEulerAngles = table.Vector3(BagConst::ANGLE);
    item.SetLocation(static_cast<Location>(table.Int(BagConst::LOCATION)));
}

/// The bathroom cannot be decorated, and a fence stands nowhere but in the yard.
void CorrectLocation(BagItem& item) {
    // The order matters for a fence stated to be in the bathroom: it loses its place here, and the
    // next check then leaves it unplaced. The other way round it would end up in the yard.
    if (item.GetLocation() == Location::BathRoom) item.SetLocation(Location::None);
    if (item.GetLocation() != Location::None && item.Is(ItemTypes::Paint, PaintSubs::YardFence))
        item.SetLocation(Location::Yard);
}

void ReadSearchAndPicture(BagItem& item, const JsonTable& table) {
    item.SetFindId(table.Int(BagConst::FIND_ID));
    item.findEndTime = DateOrNow(table, BagConst::FIND_END_TIME);
    item.findUserId = table.Text(BagConst::FIND_USER_ID);
    item.find_nick_name = table.Base64Text(BagConst::FIND_NICK_NAME);
    // Another player's path becomes a local one: it must stay within the game's folder.
    const std::string picture = CommonUtils::URLDecode(table.Text(BagConst::PHOTO_ALBUM_IMG_PATH));
    // The check needs the decoded text, since "%2E%2E%2F" turns into "../" only by decoding. A
    // path that fails is dropped, and the rest of the record is kept.
    item.photoAlbumImgPath = ConfinedPath("pictures", picture) ? picture : "";
    item.photoVer = table.Int(BagConst::PHOTO_ALBUM_IMG_VER);
}

/// Whether an expired item is shown. The player's own are, for repair, and the official show home never wears out.
bool KeepExpired(BagItem& item, const std::string& userId, bool isPlayers) {
    // Asked only about expired entries. The player's lobby door is kept but loses its place.
    if (isPlayers) {
        if (item.Is(ItemTypes::Paint, PaintSubs::LobbyDoor)) item.SetLocation(Location::None);
        return true;
    }
    if (userId != BagConst::DFT_OFFICIAL_USER_ID_STR) return false;
    item.expireDay = DateTime::Now().AddDays(ShowHomeGraceDays);
    item.ttlMoney = 0;
    return true;
}

bool IsLimitedCloth(const BagItem& item) {
    return item.Type() == ItemTypes::Cloth && item.Std()->mClothRank == ClothesLevel::Limited;
}

}  // namespace

/// What one reply held, for the achievements and the leader boards.
struct BagMgr::Tally {
    int clothes = 0, limitedClothes = 0, beautyCups = 0;
};

Ptr<BagItem> BagMgr::ParseBagItem(const JsonTable& table, const std::string& userId) {
    return ParseBagItem(New<BagItem>(), table, userId, true);
}

// Fills `ret` in place, which lets UpdateItem refresh a record that others already point to. The
// catalogue is asked before anything is written, so an unknown item leaves `ret` as it was.
Ptr<BagItem> BagMgr::ParseBagItem(const Ptr<BagItem>& ret, const JsonTable& table, const std::string& userId,
                                  bool isUpdateLocation) {
    const auto entry = ItemMgr::i().GetStdItem(table.Text(BagConst::ITEM_ID));
    if (!entry) return nullptr;

    BagItem& item = *ret;
    item.SetId(entry->sId);
    item.idx = table.ULong(BagConst::IDX);
    item.key = BagItem::MakeKey(item.sId, item.idx);
    item.uId = table.Text(BagConst::USER_ID);
    // The owner named by the entry comes first, then the caller's, then the player. `isMy` follows
    // from the result and decides the steps on the count and the location below.
    if (item.uId.empty()) item.uId = userId.empty() ? UserMgr::i().strMyUserId() : userId;
    item.isMy = IsPlayer(item.uId);
    item.bind = table.Int(BagConst::BIND);
    item.createDateTime = table.Date(BagConst::GMT_CREATE);
    item.expireDays = entry->expire;
    item.expireDay = DateOrNow(table, BagConst::EXPIRE);
    item.ttlMoney = table.Int(BagConst::TTL_MONEY);
    ReadSearchAndPicture(item, table);

    item.SetPetsId(table.Int(BagConst::PETS_ID));
    // What requests on their way took from the record, the server had not yet when it stated the count.
    const int unseen = item.isMy ? ItemPayment::UnseenBy(item.key, ReplyInHand::Current()).units : 0;
    // With 5 stated and 2 taken by requests the server had not seen, 3 remain. The result can fall
    // to 0 or below, which AddItem checks for.
    item.SetNum(table.Int(BagConst::NUM) - unseen);
    if (isUpdateLocation) ReadPlacement(item, table);
    if (item.isMy) CorrectLocation(item);
    // Comes after the fields that the ratio is worked out from.
    item.SetPer(FillRatio(item));
    return ret;
}

void BagMgr::ParseBagGrid(const JsonTable& bagGridTable) {
    if (!bagGridTable) return;
    int boughtSlots = 0;
    for (const auto& [tab, slots] : bagGridTable.Entries()) {
        // A tab is named "<type>_<sub>", so "2_1" sets the room of type 2, sub-type 1. Names that
        // do not split into two are skipped. Tabs that the table leaves out keep their former
        // size.
        const auto halves = text::Split(tab, '_');
        if (halves.size() != 2) continue;
        bagGridDict[{CommonUtils::ParseInt(halves[0]), CommonUtils::ParseInt(halves[1])}] = slots.Int();
        boughtSlots += slots.Int() - Constants::DefaultBagGridNumber;
    }
    Facts::Tell(BagSlotsRead{boughtSlots});
}

void BagMgr::ParseDataAndAddItem(const JsonTable& table, const std::string& userId, bool isBuy, bool isSVipGiftPackage,
                                 bool isStreetCase) {
    if (!table) return;
    // Another player's table replaces what was cached, and worn clothes are put on again as the
    // entries are added. The player's own table is merged into the pool, which the next line does
    // not touch. Erasing the cached bag also lets it re-enter as the newest, so it is not the next
    // to be pushed out.
    if (!IsPlayer(userId)) userPetCloths.erase(userId);
    userBagItemDataPool.erase(userId);

    Tally tally;
    for (const auto& [key, value] : table.Entries()) {
        const auto arrived = ParseBagItem(value.As<JsonTable>(), userId);
        // KeepExpired may change the entry's expiry or place, so it has to run before the entry is
        // added.
        if (!arrived || (arrived->IsExpire() && !KeepExpired(*arrived, userId, IsPlayer(userId)))) continue;
        // Must be taken before AddItem, which writes the new count into the held record. With 3
        // held and 8 arriving the gain is 5; afterwards it would come out as 0.
        const int gain = Gain(*arrived);
        // From here on `item` may be the older record under that key rather than the one just
        // parsed.
        const Ptr<BagItem> item = AddItem(arrived);
        if (isBuy) ExecuteIsBuyItem(item, gain);
        if (isSVipGiftPackage) OpenVipPackage(item);
        // Units spent meanwhile can bring the gain to 0 or below, yet a prize is shown as at least
        // one.
        if (isStreetCase) ShowPrize(item, std::max(gain, 1));
        if (item->Is(ItemTypes::Paint, PaintSubs::PhotoAlbum) && item->photoVer > 0)
            userPaintPhotoDict[item->uId][item->key] = item;
        Count(item, tally);
    }
    if (IsPlayer(userId)) Report(tally, isBuy);
}

/// How many an entry that has not been added yet brings. Its count is that of the whole stack.
int BagMgr::Gain(const BagItem& item) const {
    if (!item.IsAdditive()) return 1;
    const auto held = GetItemByKey(item.key);
    return item.Num() - (held ? held->Num() : 0);
}

void BagMgr::NoteLimitedPart(const BagItem& item) {
    // Sub-types from Decoration to DecorationHead, both included, are ornaments and fill no part.
    // The set holds a part once, however many limited clothes there are for it.
    const bool isOrnament = item.Sub() >= ClothSubs::Decoration && item.Sub() <= ClothSubs::DecorationHead;
    if (IsLimitedCloth(item) && !isOrnament) limitClothesPartType.insert(item.Sub());
}

void BagMgr::Count(const Ptr<BagItem>& item, Tally& tally) {
    tally.beautyCups += item->Is(ItemTypes::Paint, PaintSubs::Pot) && item->Subsub() == PotSubs::Beauty_Cup;
    // Beauty cups are counted wherever the player is; what follows applies only in the player's
    // own room.
    if (!UserMgr::i().IsMyRoom()) return;
    tally.clothes += item->Type() == ItemTypes::Cloth;
    tally.limitedClothes += IsLimitedCloth(*item);
    if (item->isMy) NoteLimitedPart(*item);
    if (item->IsHousePaintItem() && item->IsUsed()) UsedPieceCame(item);
}

void BagMgr::Report(const Tally& tally, bool isBuy) const {
    if (tally.beautyCups > 0) CountBeautyCups(tally.beautyCups);
    // Told even when the reply held no clothes. The first two numbers cover this reply alone,
    // while the parts are all those gathered so far.
    Facts::Tell(WardrobeCounted{.clothes = tally.clothes,
                                .limitedClothes = tally.limitedClothes,
                                .limitedParts = static_cast<int>(std::ssize(limitClothesPartType)),
                                .bought = isBuy});
}

// `gain` is passed in because the record already carries the new total by now.
void BagMgr::ExecuteIsBuyItem(const Ptr<BagItem>& item, int gain) {
    if (item->Is(ItemTypes::Consumables, ConsumablesSubs::Shampoo) && UserGuideMgr::i().IsDoingBath())
        UserGuideMgr::i().guideRecord.nCurrentGuideStep = UserGuideMgr::BathOpenShopStep;
    Bought(item);
    Facts::Tell(ItemBought{.itemId = item->sId,
                           .gain = gain,
                           .furniture = item->Type() == ItemTypes::Paint,
                           .cloth = item->Type() == ItemTypes::Cloth,
                           .limitedCloth = IsLimitedCloth(*item)});
    // Count notes parts only in the player's own room, so a purchase made elsewhere is noted here.
    // A second insertion changes nothing, and this comes before Report reads the size.
    NoteLimitedPart(*item);
    // The notice is left out only when both hold; other goods are announced even if the shop uses
    // things at once.
    const bool isUsedAtOnce = IsAutoUse() && item->Is(ItemTypes::Consumables, ConsumablesSubs::Power);
    if (!isUsedAtOnce) NoticeUI::INote(LocalLang::BUY_SUCESS(item->Std()->Name()));
}

}  // namespace tamsel
