/*
 * Holds the player's own records in one pool with three indexes beside it, by type, by sub-type
 * and by bag tab, and other players' bags in a small cache without indexes. Adding and deleting
 * change the pool and the indexes together, so a change to one must be matched in the other.
 * Lookups read the indexes for the player and filter the cached bag for others. Spending down to
 * nothing ends in a deletion, and a refund goes back in through the same adding path. Room for a
 * purchase is judged by the length of the tab lists.
 */
#include "world/items/BagMgr.h"

#include <algorithm>

#include "client/ReplyInHand.h"
#include "common/CommonUtils.h"
#include "common/Constants.h"
#include "common/Value.h"
#include "lang/LocalLang.h"
#include "ui/TipMgr.h"
#include "world/items/BagConst.h"
#include "world/items/ItemMgr.h"
#include "world/items/ItemPayment.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

template <class Map>
typename Map::mapped_type ValueOr(const Map& map, const typename Map::key_type& key,
                                  typename Map::mapped_type fallback = {}) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

/// Whether requests on their way took the record whole, or all of it, before the server made the reply that states
/// it.
bool IsStillTaken(const BagItem& item) {
    // The parser has already subtracted the unseen units from the count, so nothing left means
    // that they took everything: 2 stated with 2 unseen gives 0. A count of 0 without unseen units
    // does not qualify.
    const ItemPayment::Unseen unseen = ItemPayment::UnseenBy(item.key, ReplyInHand::Current());
    return unseen.whole || (unseen.units > 0 && item.Num() <= 0);
}

/// A placed entry that leaves the holdings leaves the scene too.
void TakeOutOfScene(const Ptr<BagItem>& item) {
    // The hook runs first, while the record still has its placement; the reset comes after it.
    BagMgr::RemoveFromScene(item);
    if (item->Type() == ItemTypes::Paint) item->ResetPaintDisplayAttr();
}

// Takes the list by value, so the filter works on a copy and an index passed in keeps all its
// records.
template <class Test>
BagItems Where(BagItems items, Test wanted) {
    std::erase_if(items, [&](const Ptr<BagItem>& item) { return !wanted(*item); });
    return items;
}

}  // namespace

bool BagMgr::IsPlayer(const std::string& userId) {
    return userId == UserMgr::i().strMyUserId();
}

const BagMgr::Records& BagMgr::BagOf(const std::string& userId) const {
    // Static, because a reference to it is returned and must outlive the call.
    static const Records none;
    if (IsPlayer(userId)) return myItemPool;
    const Records* cached = userBagItemDataPool.Find(userId);
    return cached ? *cached : none;
}

BagMgr::Records& BagMgr::OpenBagOf(const std::string& userId) {
    if (IsPlayer(userId)) return myItemPool;
    // Makes room only for an owner who is not cached yet. With ten bags held, an eleventh owner
    // pushes out the oldest before being inserted, so the cache stays at ten.
    if (!userBagItemDataPool.contains(userId) && userBagItemDataPool.size() >= MAX_CACHED_USER_BAG_DATA)
        userBagItemDataPool.erase(GetTheOldestBagDataUserId());
    return userBagItemDataPool[userId];
}

std::string BagMgr::GetTheOldestBagDataUserId() const {
    return userBagItemDataPool.empty() ? "" : userBagItemDataPool.begin()->first;
}

// Creates missing lists on the way. The pointers stay good while other lists are added, since a
// std::map does not move its values. The item must have a catalogue entry, which AddItem checks
// beforehand.
std::vector<BagItems*> BagMgr::IndexesOf(const BagItem& item) {
    std::vector lists = {&myItemsTypeList[item.Type()], &myItemsTypeSubDictList[{item.Type(), item.Sub()}]};
    for (const TypeSub tab : item.Std()->bagTypeSub) lists.push_back(&myItemsBagTypeSubDictList[tab]);
    return lists;
}

Ptr<BagItem> BagMgr::AddItem(const Ptr<BagItem>& item) {
    if (!item || !item->Std()) return nullptr;
    // A reply made before the server saw a request must not bring back what that request used up.
    // The incoming object is still returned, though it is not in the bag, because
    // ParseDataAndAddItem dereferences the result.
    if (IsPlayer(item->uId) && IsStillTaken(*item)) {
        DeleteItem(item);
        return item;
    }
    // With a key that is already present, emplace leaves the old object in place, so the indexes
    // and pointers held elsewhere remain valid.
    const auto [entry, isNew] = OpenBagOf(item->uId).emplace(item->key, item);
    const Ptr<BagItem> held = entry->second;
    if (!isNew) held->SetNum(item->Num());
    // Only the player's new records are indexed. Looking at the last element is enough to catch a
    // repeated tab, as the first pass has just put the record there.
    if (isNew && IsPlayer(held->uId))
        for (BagItems* list : IndexesOf(*held))
            if (list->empty() || list->back() != held) list->push_back(held);  // a tab may be named twice
    if (held->Type() == ItemTypes::Cloth && held->IsUsed()) PutOnCloth(held);
    return held;
}

Ptr<BagItem> BagMgr::AddItem(const JsonTable& table, const std::string& userId) {
    return AddItem(ParseBagItem(table, userId));
}

void BagMgr::AddItem(const BagItems& items) {
    for (const Ptr<BagItem>& item : items) AddItem(item);
}

void BagMgr::UpdateItem(const JsonTable& itemTable, const std::string& userId) {
    const std::string key = BagItem::MakeKey(itemTable.Text(BagConst::ITEM_ID), itemTable.ULong(BagConst::IDX));
    // Parses into the object already held rather than replacing it. An entry whose key is not in
    // the bag is ignored.
    if (const auto held = GetItemByKey(userId, key)) ParseBagItem(held, itemTable, userId, true);
}

void BagMgr::UpdateItem(const Ptr<BagItem>& newItem, const std::string& userId) {
    if (!IsPlayer(userId)) throw Error("update other user bagitem not supported!");
    if (const auto held = GetItemByKey(newItem->key)) newItem->CopyTo(*held);
}

// Takes the pointer by value, so a caller may pass an element of one of the lists that are erased
// from here.
void BagMgr::DeleteItem(Ptr<BagItem> item) {
    if (!item) return;
    if (Records* cached = userBagItemDataPool.Find(item->uId)) cached->erase(item->key);
    // Looked up by key, so a freshly parsed object also removes the record it stands for. Another
    // player's record is finished here: it has no index, scene or event to tidy.
    const Ptr<BagItem> held = IsPlayer(item->uId) ? GetItemByKey(item->key) : nullptr;
    if (!held) return;

    myItemPool.erase(held->key);
    for (BagItems* list : IndexesOf(*held)) std::erase(*list, held);
    // By now the record is out of the pool and the indexes, so code called from here on no longer
    // finds it there. Whether it is in use is asked again after undressing.
    if (held->Type() == ItemTypes::Cloth && held->IsUsed()) Undress(held);
    if (held->IsUsed()) TakeOutOfScene(held);
    // Comes last, so that listeners see the bag with the removal complete.
    FreshItem();
}

void BagMgr::DecreaseItemNum(Ptr<BagItem> item, int val) {
    if (!item) return;
    item->SetNum(item->Num() - val);
    if (item->Num() <= 0) DeleteItem(item);
}

void BagMgr::GiveBack(const Ptr<BagItem>& item, int val) {
    // The count goes up before the record is added again, because AddItem turns away one with
    // nothing left while requests are under way. A stack of 1 that was spent and deleted returns
    // with 1.
    item->SetNum(item->Num() + val);
    if (!myItemPool.contains(item->key)) AddItem(item);
    FreshItem();
}

BagItems BagMgr::GetItemsByType(const std::string& userId, ItemTypes type) const {
    return IsPlayer(userId) ? ValueOr(myItemsTypeList, type) : BagOf(userId).Values();
}

BagItems BagMgr::GetItemsByTypeSub(const std::string& userId, ItemTypes type, int sub) const {
    if (IsPlayer(userId)) return ValueOr(myItemsTypeSubDictList, {type, sub});
    return Where(BagOf(userId).Values(), [&](const BagItem& item) { return item.Is(type, sub); });
}

BagItems BagMgr::GetItemsByBagTypeSub(const std::string& userId, int bagType, int bagSub) const {
    const TypeSub tab{bagType, bagSub};
    if (IsPlayer(userId)) return ValueOr(myItemsBagTypeSubDictList, tab);
    return Where(BagOf(userId).Values(),
                 [&](const BagItem& item) { return std::ranges::count(item.Std()->bagTypeSub, tab) > 0; });
}

BagItems BagMgr::GetPaintItemByLocation(const std::string& userId, Location loc) const {
    return Where(GetItemsByType(userId, ItemTypes::Paint),
                 [&](const BagItem& item) { return item.GetLocation() == loc; });
}

BagItems BagMgr::GetPaintPicList(const std::string& userId) const {
    return ValueOr(userPaintPhotoDict, userId).Values();
}

Ptr<BagItem> BagMgr::GetItemByKey(const std::string& userId, const std::string& key) const {
    return BagOf(userId).Get(key);
}

BagItems BagMgr::MyItems() const {
    BagItems items;
    for (const auto& [key, item] : myItemPool) items.push_back(item);
    return items;
}

Ptr<BagItem> BagMgr::GetItemByItemIdIdx(const std::string& itemId, std::uint64_t idx) const {
    return GetItemByKey(BagItem::MakeKey(itemId, idx));
}

// Several records can share an item id and differ in index; the first one received wins.
Ptr<BagItem> BagMgr::GetDataByItemId(const std::string& itemId) const {
    for (const auto& [key, item] : myItemPool)
        if (item->sId == itemId) return item;
    return nullptr;
}

BagItems BagMgr::GetDataListByItemId(const std::string& itemId) const {
    return GetItemListByItemId(UserMgr::i().strMyUserId(), itemId);
}

BagItems BagMgr::GetItemListByItemId(const std::string& userId, const std::string& itemId) const {
    return Where(BagOf(userId).Values(), [&](const BagItem& item) { return item.sId == itemId; });
}

// Counts records, not units: a single stack of 5 gives 1.
int BagMgr::GetItemCntByItemId(const std::string& userId, const std::string& itemId) const {
    return static_cast<int>(GetItemListByItemId(userId, itemId).size());
}

int BagMgr::GetItemNumByItemId(const std::string& itemId) const {
    const auto entry = ItemMgr::i().GetStdItem(itemId);
    if (!entry) return 0;
    // Gold and bones are read from the purse. Without user data they are looked up among the
    // records like other goods.
    if (const auto player = UserMgr::i().MyUserData()) {
        if (entry->Is(ItemTypes::Other, OtherSubs::Gold)) return player->moneyData->Gold();
        if (entry->Is(ItemTypes::Other, OtherSubs::Bone)) return player->moneyData->Bone();
    }
    const BagItems held = GetDataListByItemId(itemId);
    // One stack of 5 gives 5, three records that do not stack give 3, and no record gives 0.
    return entry->maxAddNum > 1 && !held.empty() ? held.front()->Num() : static_cast<int>(held.size());
}

Ptr<BagItem> BagMgr::GetBagItemBySub(const BagItems& list, int wantedSub) {
    const BagItems choices = Where(list, [&](const BagItem& item) { return item.Sub() == wantedSub; });
    return choices.empty() ? nullptr : choices[CommonUtils::GetRandomInt(static_cast<int>(choices.size()))];
}

std::optional<int> BagMgr::HasBagItemInList(const BagItems& destList, const BagItem& sourceItem) {
    const auto found = std::ranges::find_if(
        destList, [&](const Ptr<BagItem>& item) { return item->idx == sourceItem.idx && item->sId == sourceItem.sId; });
    if (found == destList.end()) return std::nullopt;
    return static_cast<int>(found - destList.begin());
}

int BagMgr::GetBagGrid(int type, int sub) const {
    return ValueOr(bagGridDict, {type, sub}, Constants::DefaultBagGridNumber);
}

bool BagMgr::IsHasSpace(const std::string& itemId, int buyCount) const {
    const auto entry = ItemMgr::i().GetStdItem(itemId);
    // Without an entry there are no tabs to look at, so the answer is no.
    if (!entry) return false;
    // An item may be listed under several tabs, and each of them must have room.
    return std::ranges::all_of(entry->bagTypeSub, [&](TypeSub tab) {
        const BagItems held = ValueOr(myItemsBagTypeSubDictList, tab);
        // The signed size lets an overfull tab come out negative instead of wrapping round to a
        // huge number of free slots.
        const auto freeSlots = GetBagGrid(tab.type, tab.sub) - std::ssize(held);
        // Each unit takes a slot here: with 2 free, buying 2 passes and buying 3 fails.
        if (entry->maxAddNum < 2) return buyCount <= freeSlots;
        // Goods that stack need a slot of their own unless a loose stack of the same item takes them.
        const int units = buyCount * std::max(entry->buyAddNum, 1);
        // Buying 2 packs of 5 makes 10 units: with a limit of 99, a stack of 85 takes them and one
        // of 90 does not.
        return freeSlots >= 1 || std::ranges::any_of(held, [&](const Ptr<BagItem>& item) {
                   return item->sId == itemId && !item->IsBind() && item->Num() + units <= entry->maxAddNum;
               });
    });
}

BuyShopItemRetType BagMgr::BuyItem(const Ptr<BaseItem>& shopItem, int buyCount) const {
    if (!shopItem || shopItem->sId.empty()) return BuyShopItemRetType::UnKnown;
    if (IsHasSpace(*shopItem, buyCount)) return BuyShopItemRetType::Sucess;
    TipMgr::i().Alert(LocalLang::BAG_NO_MORE_SPACE);
    return BuyShopItemRetType::BagIsFull;
}

}  // namespace tamsel
