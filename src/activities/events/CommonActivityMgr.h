// The configured ("common") activities: the rows of cfg_activity, and the player's activity state as the "activity"
// replies report it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/BaseDto.h"
#include "common/DateTime.h"
#include "common/Engine.h"
#include "common/Hook.h"
#include "common/Manager.h"
#include "common/Value.h"
#include "ui/TsUIWrapContent.h"

namespace tamsel {

class BagItem;
class CommonActivityData;

/// The state of a row's claim button, as the window that lists the row sets it.
enum class ReceiveBtnState { None = 0, CanReceive = 1, HasReceived = 2, CannotReceive = 3 };

/// One row of cfg_activity.
class CommonActivityData final : public TsWrapItemData {
public:
    int type = 0;
    int subId = 0;
    int periodId = 1;  ///< 0: every period.
    int val = 0;       ///< The condition or price, read by type.
    int boneNum = 0;
    int goldNum = 0;
    int actPoint = 0;
    int payPoint = 0;
    std::vector<std::string> itemIdList;
    std::vector<int> itemNumList;
    std::string itemId;  ///< The first reward item; empty without one.
    int itemNum = 0;
    int onlineTime = -1;
    ReceiveBtnState btnState = ReceiveBtnState::None;
};

using ActivityRows = std::vector<Ptr<CommonActivityData>>;

/// One race issue: boat number (1 to 4) to its finishing minute of the race hour, and to its place.
struct DragonBoatData {
    int actIssue = 0;
    std::map<int, int> boatTimeDic;
    std::map<int, int> boatPositionDic;
};

class CommonActivityMgr : public Manager<CommonActivityMgr> {
public:
    /// The item that pets find during an activity.
    static constexpr char ACT_ITEM_ID[] = "61201001";
    /// The exchange's award that is a dog.
    static constexpr char PET_REWARD[] = "60100701";

    // What the manager needs of the features above it.
    /// Asks the server for its poll now, so that what the reply changed elsewhere shows.
    static inline Hook<void()> PollNow;
    /// A treasure flies out of the pet bound to this key, if it is in the scene.
    static inline Hook<void(const std::string& petKey)> PopTreasure;

    /// Reads cfg_activity; an empty text changes nothing. The table outlives the logout.
    static void SetXml(std::string_view xml);
    static const OrderedMap<int, Ptr<CommonActivityData>>& Rows() { return dataDic; }

    /// The rows of the type that the current period offers, in table order.
    ActivityRows GetActivityDataListByType(int type) const;
    /// Takes the activity state of a reply. One without it changes nothing.
    void ParseCommonActivityMsg(const BaseDto& dto);
    void ParseCommonActivityMsg(const JsonTable& reply);
    void ParseDragonBoatData(const JsonTable& races);
    static Ptr<BagItem> ParseBagItem(const JsonTable& table);
    const DragonBoatData* GetDragonBoatData(int issue) const;

    // Requests. `shown` belongs to the window that asks and hears the reply.
    /// What a gift box says before it is opened: only `Open` lets it be sent.
    enum class BoxVerdict { Open, Busy, Opened, TimesUsed };
    /// What the choice of a boat comes to; only `Sent` sent anything.
    enum class BoatVerdict { Sent, Unchanged, AwardFirst, TooLate, TooSoon };

    /// The activity state: its claims, points, boxes and race.
    void AskState(ParamDtoDelegate shown);
    /// Claims a row by its type's command: a recharge award, an online package, a day's gift or a purchase.
    void Claim(const CommonActivityData& row, ParamDtoDelegate shown);
    /// Claims a recharge award that reads as claimed at once, and as it was, raising `ClaimUndone`, if the server
    /// does not carry it out. A claim that the server paid asks for the poll.
    void ClaimAward(const Ptr<CommonActivityData>& row, ParamDtoDelegate shown);
    bool CanExchange(const CommonActivityData& row) const { return actPoints >= row.val; }
    /// Exchanges activity points for the row's award, taking them ahead; false, sending nothing, without enough. A
    /// dog that the exchange brings asks for the poll.
    bool ExchangePoints(const CommonActivityData& row, ParamDtoDelegate shown);
    /// Whether the bag holds the records that the row asks to be handed in.
    bool CanHandIn(const CommonActivityData& row) const;
    /// Hands in the first of those records, which leave the bag at once and come back if the server does not take
    /// them; false, sending nothing, without enough.
    bool HandIn(const CommonActivityData& row, ParamDtoDelegate shown);
    /// A gift bought with bones needs the recharge first, then the bones.
    enum class BuyVerdict { Buy, NeedPayPoint, NeedBones };
    BuyVerdict CheckBuy(const CommonActivityData& row) const;
    BoxVerdict CheckBox(int box) const;
    /// Opens a gift box once `CheckBox` lets it; the boxes take no taps until a reply comes, and what an opened box
    /// holds goes to the player's record and bag.
    BoxVerdict OpenBox(int box, ParamDtoDelegate shown);
    /// The day's world-trip ticket; false, sending nothing, once today's is taken.
    bool ClaimTripTicket(ParamDtoDelegate shown);
    /// Bets on boat `number` (1 to 4). A choice within the cool-down, a pick while a prize waits, or one after the
    /// race's hour sends nothing; the cool-down starts again with any choice past it.
    BoatVerdict ChooseBoat(int number);
    /// The minutes until a boat may be chosen again.
    int MinutesToChooseBoat() const;
    /// Tells the server of an activity item that the pet bound to `petKey` found; the find flies out of the pet only
    /// once the server has counted it.
    void AddActPoint(const std::string& petKey);
    /// The race's prize; false, sending nothing, once it is taken.
    bool ClaimBoatAward();
    void SendDragonBoatChooseMsg(int id);
    void SendDragonBoatAwardMsg();

    /// A claim that read as taken at once came back unpaid.
    static inline Event<> ClaimUndone;
    /// A gift-box request is on its way.
    static inline bool isSending = false;
    /// The requests of a player who has left never answer.
    static void ForgetRequests() { isSending = false; }

    std::vector<std::string> chrisBoxArr() const;
    bool IsChrisBoxOpened(int id) const;
    bool hasActItem(const std::string& itemId) const { return actItemTable && actItemTable.Has(itemId); }
    void PopActItem(const std::string& key) { PopTreasure(key); }
    /// Whether the row has been claimed in the running period.
    bool IsClaimed(int rowId) const;
    const std::vector<std::string>& GetAwardIdList() const { return awardIdList; }
    void UpdateOnlineTime(int current) { onlineTime = current; }
    std::string GetBuyGiftLeftId();
    std::string GetBuyGiftRightId();

    int currentPeriodID = 0;
    int actDays = 7;
    int actPoints = 0;
    int rechargeBones = 0;
    std::vector<std::string> awardIdList;
    std::string chrisBox;
    JsonTable actItemTable{nullptr};
    DateTime lastDailyAwardDateTime;
    DateTime preBuyOneTime;
    int onlineTime = 0;
    int onlinePackageId = 0;
    int myChooseLongZhouId = 0;
    int myLongZhouIssue = 0;
    int myLongZhouAward = 0;
    int actLongZhouIssue = 0;
    DateTime lastChooseBoatDateTime;
    std::map<int, DragonBoatData> dragonBoatDic;
    std::vector<std::string> giftIdList;

private:
    void ParseState(const JsonTable& state);
    void ParseRace(const JsonTable& reply);

    static inline OrderedMap<int, Ptr<CommonActivityData>> dataDic;
};

}  // namespace tamsel
