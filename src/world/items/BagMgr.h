// The player's bag, the bags of visited players, and the clothes that every dog wears.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/Hook.h"
#include "common/Manager.h"
#include "world/items/BagItem.h"

namespace tamsel {

class JsonTable;
class PetData;

/// Whether a purchase may be sent, and if not, why.
enum class BuyShopItemRetType {
    Sucess,
    PoorGold,
    PoorBone,
    PoorVip,
    PoorExtremeVip,
    PoorBuyCount,   ///< A higher VIP level could buy more.
    ReachMaxCount,  ///< Nobody could.
    SellOut,
    Overdue,
    BagIsFull,
    UnKnown,
};

/// The clothes of one dog. A change is passed on to the dog's record.
class PetClothDatas {
public:
    explicit PetClothDatas(int petId) : petId(petId) {}

    const BagItems& Cloths() const { return cloths; }
    void AddCloth(const Ptr<BagItem>& cloth);
    void RemoveCloth(const Ptr<BagItem>& cloth);

private:
    void Publish() const;

    int petId;
    BagItems cloths;
};

/// A key names one record, which stays the same object for as long as it is in the bag. Lists are snapshots, oldest
/// record first, so the bag may change while one is walked; where there is nothing, they are empty.
class BagMgr : public Manager<BagMgr> {
public:
    using Action = std::function<void()>;

    static void GC() { Drop(); }

    // Reading replies (BagMgrReplies.cpp).

    /// Null if the catalogue lacks the item. `userId` is the owner unless the entry names one.
    static Ptr<BagItem> ParseBagItem(const JsonTable& table, const std::string& userId);
    static Ptr<BagItem> ParseBagItem(const Ptr<BagItem>& ret, const JsonTable& table, const std::string& userId,
                                     bool isUpdateLocation);
    /// Adds a table of entries, with the bookkeeping that hangs on them. `isStreetCase` shows each as a prize.
    void ParseDataAndAddItem(const JsonTable& table, const std::string& userId, bool isBuy = false,
                             bool isSVipGiftPackage = false, bool isStreetCase = false);
    void ParseBagGrid(const JsonTable& bagGridTable);

    // Adding and removing.

    /// Gives the record that is in the bag now: one that was there already has only taken the new count.
    Ptr<BagItem> AddItem(const Ptr<BagItem>& item);
    Ptr<BagItem> AddItem(const JsonTable& table, const std::string& userId);
    void AddItem(const BagItems& items);
    void UpdateItem(const JsonTable& itemTable, const std::string& userId);
    /// Throws for another player's bag.
    void UpdateItem(const Ptr<BagItem>& newItem, const std::string& userId);
    void DeleteItem(Ptr<BagItem> item);
    /// Deletes the record once nothing is left.
    void DecreaseItemNum(Ptr<BagItem> item, int val = 1);
    /// Undoes `DecreaseItemNum` when the server has refused, also if that deleted the record.
    void GiveBack(const Ptr<BagItem>& item, int val = 1);

    // Looking up.

    BagItems GetItemsByType(const std::string& userId, ItemTypes type) const;  ///< For another player, all types.
    BagItems GetItemsByTypeSub(const std::string& userId, ItemTypes type, int sub) const;
    BagItems GetItemsByBagTypeSub(const std::string& userId, int bagType, int bagSub) const;
    BagItems GetPaintItemByLocation(const std::string& userId, Location loc) const;  ///< Likewise.
    /// The photo frames that hold a picture.
    BagItems GetPaintPicList(const std::string& userId) const;

    Ptr<BagItem> GetItemByKey(const std::string& key) const { return myItemPool.Get(key); }
    /// Every record of the player's own, in the order received.
    BagItems MyItems() const;
    Ptr<BagItem> GetItemByKey(const std::string& userId, const std::string& key) const;
    Ptr<BagItem> GetItemByItemIdIdx(const std::string& itemId, std::uint64_t idx) const;
    Ptr<BagItem> GetDataByItemId(const std::string& itemId) const;
    BagItems GetDataListByItemId(const std::string& itemId) const;

    BagItems GetItemListByItemId(const std::string& userId, const std::string& itemId) const;
    int GetItemCntByItemId(const std::string& userId, const std::string& itemId) const;
    /// How many the player has: the count of a stack, the number of records, or the money in the purse.
    int GetItemNumByItemId(const std::string& itemId) const;
    bool IsHasItem(const std::string& itemId) const { return GetDataByItemId(itemId) != nullptr; }
    bool IsHasItemByItemType(ItemTypes type) const { return myItemsTypeList.contains(type); }

    /// A random one of that sub-type, or null.
    static Ptr<BagItem> GetBagItemBySub(const BagItems& list, int wantedSub);
    /// Where the list has a record with the same key.
    static std::optional<int> HasBagItemInList(const BagItems& destList, const BagItem& sourceItem);

    // Room.

    int GetBagGrid(int type, int sub) const;
    bool IsHasSpace(const std::string& itemId, int buyCount) const;
    bool IsHasSpace(const BaseItem& shopItem, int buyCount) const { return IsHasSpace(shopItem.sId, buyCount); }
    /// Only checks for room, and tells the player if there is none.
    BuyShopItemRetType BuyItem(const Ptr<BaseItem>& shopItem, int buyCount) const;

    // Using, which the bag answers (BagUse).

    /// Wears, places, plays with or uses up an item, as befits it. `callback` is for the placing of furniture.
    bool SwitchItem(Ptr<BagItem> item, Vec3 position = Vec3(0), Action callback = {}) {
        return UseItem(std::move(item), position, std::move(callback));
    }
    /// Uses it at a random spot in front of the camera.
    void DropItemToScene(Ptr<BagItem> item) { DropItem(std::move(item)); }
    static inline Hook<bool(Ptr<BagItem> item, Vec3 position, Action callback)> UseItem;
    static inline Hook<void(Ptr<BagItem> item)> DropItem;

    // Dressing and selling (BagMgrDress.cpp). Changes are collected, and sent when the bag window closes.

    void PutOnCloth(const Ptr<BagItem>& item);
    /// The dresser has taken it off already, so `prePetId` names the dog.
    void TakeOffCloth(const Ptr<BagItem>& item);
    void DressCallBack(const BagItems& putOn, const BagItems& takeOff);
    void SubmitChangeCloth();
    /// Whether clothes changed or things were sold since the bag window last sent them.
    bool HasUnsentChanges() const { return !saleData.empty() || !putOnClothLs.empty() || !takeOffClothLs.empty(); }

    BagItems GetPetCloths(const PetData& pet) const;
    BagItems GetPetCloths(const std::string& userId, int petId) const;
    /// "<id>_<id>".
    std::string GetPetClothesString(const PetData& pet) const;
    /// "<id>_<expiry>_<id>_<expiry>".
    std::string GetPetClothesStringUnderline(const PetData& pet) const;

    /// Asks first. `callBack` follows a yes.
    void SaleItem(const std::string& key, Action callBack = {});
    void TipSaleItemCall(Ptr<BagItem> item, const Action& callBack);
    void SetSaleData(const std::string& key, Ptr<BagItem> item) { saleData[key] = std::move(item); }
    void CommitSale();

    /// One of the player's records was deleted, or given back.
    Event<> FreshItem;
    /// A shampoo or a brush was chosen.
    Event<Ptr<BagItem>> SelectBathItemEvt;
    /// A tab was extended to this many slots.
    static inline Event<int> BagGridNumberChanged;
    /// The ids of the clothes put on and taken off, once that has been sent.
    static inline Event<std::vector<std::string>, std::vector<std::string>> dessDelegate;
    // What the arriving entries ask of the features above (BagMgrReplies.cpp).

    /// A package of the highest VIP has given an item.
    static inline Hook<void(const Ptr<BagItem>&)> OpenVipPackage;
    /// The player owns beauty cups, that many.
    static inline Hook<void(int beautyCups)> CountBeautyCups;
    /// A prize of the street's case has come, that many of it.
    static inline Hook<void(const Ptr<BagItem>& item, int count)> ShowPrize;
    /// A piece of the player's own house that stands in a room has come.
    static inline Hook<void(const Ptr<BagItem>& item)> UsedPieceCame;
    /// A purchase has come.
    static inline Hook<void(const Ptr<BagItem>& item)> Bought;
    /// Whether the shop uses what it sells at once, so that a purchase of power needs no notice.
    static inline Hook<bool()> IsAutoUse;
    /// Takes a placed entry that leaves the holdings out of the scene; a piece of furniture leaves whichever room of
    /// the player's house it stands in, shown or not.
    static inline Hook<void(const Ptr<BagItem>& item)> RemoveFromScene;

private:
    using Records = OrderedMap<std::string, Ptr<BagItem>>;  ///< By key.

    static constexpr size_t MAX_CACHED_USER_BAG_DATA = 10;

    static bool IsPlayer(const std::string& userId);
    std::string GetTheOldestBagDataUserId() const;
    const Records& BagOf(const std::string& userId) const;
    Records& OpenBagOf(const std::string& userId);
    std::vector<BagItems*> IndexesOf(const BagItem& item);
    PetClothDatas& Wardrobe(const std::string& userId, int petId);
    void Undress(const Ptr<BagItem>& item);
    /// By garment, the dog that wore it when the clothes were last sent (0 for none), which the server still holds.
    using Wearers = std::map<Ptr<BagItem>, int>;
    void NoteWearer(const Ptr<BagItem>& item, int wearer);
    /// Dresses the dogs again as the server holds them, after it refused a change.
    void Rewear(const Wearers& wearers);
    void WearAgain(const Ptr<BagItem>& item, int wearer);

    struct Tally;
    void Count(const Ptr<BagItem>& item, Tally& tally);
    void Report(const Tally& tally, bool isBuy) const;
    void NoteLimitedPart(const BagItem& item);
    int Gain(const BagItem& item) const;
    void ExecuteIsBuyItem(const Ptr<BagItem>& item, int gain);

    Records myItemPool;
    std::map<ItemTypes, BagItems> myItemsTypeList;
    std::map<std::pair<ItemTypes, int>, BagItems> myItemsTypeSubDictList;
    std::map<TypeSub, BagItems> myItemsBagTypeSubDictList;
    std::map<TypeSub, int> bagGridDict;
    OrderedMap<std::string, Records> userBagItemDataPool;  ///< Other players' bags, the oldest first.
    std::map<std::string, Records> userPaintPhotoDict;
    std::map<std::string, std::map<int, PetClothDatas>> userPetCloths;
    std::set<int> limitClothesPartType;  ///< The parts for which the player has limited clothes.
    BagItems putOnClothLs, takeOffClothLs;
    Wearers sentWearers;
    Records saleData;
    std::map<Ptr<BagItem>, Location> soldPlaces;  ///< Where the pieces among them stood.
};

}  // namespace tamsel
