// What the client knows of gifts: the table of what may be sent (xml/cfg_gift), the record of the gifts received,
// and the road of a newly received gift to the player: waiting for a dog of its sender, ready, brought to the front
// door of the house by that dog, and handed over.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/Engine.h"
#include "common/Hook.h"
#include "common/Manager.h"
#include "social/gift/GiftConst.h"
#include "social/gift/GiftData.h"
#include "world/items/BagItem.h"

namespace engine {
class Node;
}

namespace tamsel {

class BaseDto;
class PetData;
struct NAICallbackDelegateParam;

class GiftMgr : public Manager<GiftMgr> {
public:
    static constexpr int COUNT_LIMIT = 200;
    static constexpr int REQUEST_MAX_INTERVAL = 5;  ///< Minutes.
    static constexpr int MAX_REQUEST_PET_NUM = 1;
    static constexpr char FILE_NAME[] = "fresh_news_gift";
    /// The breed that brings a gift whose sender has no dog to send.
    static constexpr char STAND_IN_MESSENGER[] = "60100101";

    /// Whether a price in bones is paid with bound bones first. The send window's check box sets it.
    static inline bool isUsedBindBonesFirst = true;

    void GC() { Drop(); }

    // The table

    void SetXml(std::string_view xml);
    /// The rows of a kind in file order, or none.
    const BagItems& GetDataByType(int kind) const;
    /// By item id or by key.
    Ptr<BagItem> GetItem(const std::string& idOrKey) const { return giftDict.Get(idOrKey); }
    /// The gifts (kind 0) that the player may send on the occasion. `relationCode` is that of the relation the window
    /// was opened for, 15 or 16, or -1.
    BagItems GetItems(GiftType giftType, int relationCode = -1) const;
    /// The code that a relation's state and real index give the conditional rows: 15, 16 or -1.
    static int RelationCode(int state, int realIndex);

    // The record

    SendGiftRecord& GetRecord();
    int GetMaxId() { return GetRecord().maxId; }
    int GetNewMaxId() const { return newMaxId; }
    /// Whether the record is to be fetched again: never filled, the first test, or the minutes of the time since
    /// (0 to 59, not the whole minutes) above five.
    bool NeedUpdateUI();
    /// A "gift" reply: the record, the highest id and the bag.
    void ParseData(const BaseDto& dto);
    static void ParseDatas(const JsonTable& table, std::vector<Ptr<GiftData>>& list);

    // Delivery

    /// The "gift_data" of a poll's reply.
    void ParseMsgData(const BaseDto& dto);
    void AddGiftData(const Ptr<GiftData>& gift);
    void DealNextGift();
    void ToCheckGift();
    void RequestPetsData();
    /// A "pets" 16 reply that asked for senders' dogs.
    void ParseGiftPetsData(const BaseDto& dto);
    Ptr<PetData> GetGiftPetData(int userId) const;
    /// The ready gift with the lowest id.
    Ptr<GiftData> GetFirstData() const;
    void AddGiftToFirst(const Ptr<GiftData>& gift);
    void RemoveGift(const Ptr<GiftData>& gift);
    /// Makes the sender's dog under `house`, with the gift in its mouth, and sends it to the front of the view.
    void InitMessagerDog(const Ptr<GiftData>& gift, Ref<engine::Node> house);
    /// The end of the messenger's walk, which has nothing left to do here.
    static void GiftGotoScreenCallback(NAICallbackDelegateParam& param);
    /// What the messenger carries: an envelope, flowers, a letter or a box, with its texture.
    struct Load {
        enum Kind { Envelope, Flowers, Letter, Box } kind;
        std::string itemId;   ///< Of the model, for all but the box.
        std::string texture;  ///< Of the box.
    };
    static Load LoadFor(const GiftData& gift);

    int newMaxId = 0;
    std::map<int, Ptr<GiftData>> giftsRecDict;  ///< By id, waiting for their sender's dog.
    std::map<int, Ptr<GiftData>> readyGift;     ///< By id, lowest first.
    std::vector<int> requestUserIds;            ///< Senders whose dogs were asked for.
    std::map<int, Ptr<PetData>> petData2UserId;
    Ref<engine::Node> nowGiftTf;

private:
    Ptr<SendGiftRecord> record;
    bool isFirstTime = true;
    BagItems giftList;
    OrderedMap<std::string, Ptr<BagItem>> giftDict;
    std::map<int, BagItems> giftTypeList;
};

}  // namespace tamsel
