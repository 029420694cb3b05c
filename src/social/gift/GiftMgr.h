// What the client knows of gifts: the table of what may be sent (xml/cfg_gift), the record of the gifts received,
// the road of a newly received gift to the player (waiting for a dog of its sender, ready, brought to the front door
// of the house by that dog, and handed over), and what the gifts ask of the server (GiftRequests.cpp).
#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "client/BaseDto.h"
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

class PetData;
class Prepaid;
struct NAICallbackDelegateParam;

/// Why a gift is not sent or exchanged. Anything but `Go` sent nothing, and the window says why.
enum class GiftVerdict {
    Go,
    NoBones,    ///< the price in bones is more than the purse it is paid from holds
    NoGold,     ///< the price in coins
    Exchanged,  ///< the player has exchanged for this one already
    NoCredit,   ///< the flowers' credit is short of what the exchange costs
};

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

    /// The gift for a dog's relation is sent by the relations: the relation, the item, the words (cleaned), the price
    /// taken ahead, and the window's call-back.
    static inline Hook<void(const std::any& inter, const std::string& itemId, const std::string& words,
                            const Ptr<Prepaid>& price, ParamDtoDelegate shown)>
        SendGiftForAdvance;
    /// The relation that a received gift asks for is agreed to or refused; the relations send the answer.
    static inline Hook<void(const Ptr<GiftData>& gift, bool agree)> AnswerRequest;

    void GC() { Drop(); }

    // Requests. `shown` is the window's and hears the reply after the manager has taken it in.

    /// Whether the purse that pays for `gift` holds its price: bones (bound ones first while `isUsedBindBonesFirst`)
    /// for a gift priced in bones, coins otherwise.
    static GiftVerdict CheckSend(const BagItem& gift);
    /// Checks again, takes the price ahead and sends `gift` to `userId` with the words typed, cleaned of dirty words
    /// (a word of its own when none were typed).
    GiftVerdict Send(const Ptr<BagItem>& gift, int userId, const std::string& typed, ParamDtoDelegate shown = {});
    /// The same for a gift that asks the other dog of the relation `inter` for its next stage.
    GiftVerdict SendForAdvance(const Ptr<BagItem>& gift, const std::any& inter, const std::string& typed,
                               ParamDtoDelegate shown = {});
    /// The flowers' credit that exchanging for `gift` costs.
    static int CreditOf(const BagItem& gift);
    /// Exchanges the flowers' credit for `gift`, once for each.
    GiftVerdict Exchange(const Ptr<BagItem>& gift, ParamDtoDelegate shown = {});
    /// The characters that thanks may have.
    static int ThanksLimit();
    /// Thanks the sender of `gift` back with the words typed: the gift reads as thanked at once, and as before when
    /// the server does not agree, so that it may be thanked again. False, and nothing sent, past `ThanksLimit`.
    bool ThankBack(const Ptr<GiftData>& gift, const std::string& typed, ParamDtoDelegate shown = {});
    /// Opens a gift that its messenger has handed over; a dog is named first, and a request is answered instead.
    void Open(const Ptr<GiftData>& gift);
    /// Takes in the dog that `gift` brought, named and of `sex`. False, and nothing sent, without a place for it.
    bool ReceivePet(const Ptr<GiftData>& gift, const std::string& name, int sex, ParamDtoDelegate shown = {});
    /// Redeems a gift code. False, and nothing sent, for an empty one.
    static bool Redeem(const std::string& code, ParamDtoDelegate shown = {});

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
    /// The record for the news window's tab `type`: `held` shows what is known at once, and the request goes unless
    /// `limitTime` and the record was asked for lately.
    void AskRecord(bool limitTime, const std::string& type, ParamDtoDelegate held, ParamDtoDelegate shown);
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
