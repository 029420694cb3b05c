// The configured ("common") activities: the rows of cfg_activity, and the player's activity state as the "activity"
// replies report it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/DateTime.h"
#include "common/Engine.h"
#include "common/Hook.h"
#include "common/Manager.h"
#include "common/Value.h"
#include "ui/TsUIWrapContent.h"

namespace tamsel {

class BagItem;
class BaseDto;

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

    void SendDragonBoatChooseMsg(int id);
    void SendDragonBoatAwardMsg();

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
