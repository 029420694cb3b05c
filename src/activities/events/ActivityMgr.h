// The recharge and exchange activity as the reply to opening certain chests reports it: activity points, today's
// points, recharged bones and the claimed ids; and the records of its own table.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/Manager.h"
#include "common/Value.h"
#include "ui/TsUIWrapContent.h"

namespace tamsel {

class BaseDto;

class ActivityRechargeData final : public TsWrapItemData {
public:
    std::string itemId;
    int requiredBone = 0;
    int awardNum = 0;
    int receivedState = 1;  ///< 0 not yet reached, 1 claimable, 2 claimed.
};

struct ActivityExchangeData {
    int id = 0;
    std::vector<std::string> itemId;
    int requiredBone = 0;
    std::string awardItemId;
};

class ActivityMgr : public Manager<ActivityMgr> {
public:
    /// The activity points to show, as the exchange records are listed.
    static inline Event<int> MyActPointShown;

    /// Sections 1 (recharge records) and 2 (exchange records); an empty text changes nothing.
    static void SetXml(std::string_view xml);
    static const std::map<int, Ptr<ActivityRechargeData>>& RechargeData() { return rechargeDataDic; }
    static const std::map<int, ActivityExchangeData>& ExchangeData() { return exchangeDataDic; }

    void Init() {}
    /// A table that holds "activity_data_json".
    void ParseActivityData(const JsonTable& table);
    void ParseActivityDataJson(const JsonTable& data);
    /// A reply that holds "activity_data".
    void ParseActivityData(const BaseDto& dto);
    void ParseActivityRechargeData(const BaseDto& dto) { ParseActivityData(dto); }
    /// With the items of its "bag_data".
    void ParseActivityExchangeData(const BaseDto& dto);
    void UpdateRechargePanel();
    /// The exchange records; the points are shown again.
    std::vector<ActivityExchangeData> UpdateExchangePanel() const;
    void UpdateMyActPoint() const { MyActPointShown(actPoint); }
    int GetMyActPoint() const { return actPoint; }
    static void GC() { Drop(); }

    int actPoint = 0;
    int actPointToday = 0;
    int payPoint = 0;
    /// Each claimed id preceded by "_".
    std::string exchangeId;

private:
    static inline std::map<int, Ptr<ActivityRechargeData>> rechargeDataDic;
    static inline std::map<int, ActivityExchangeData> exchangeDataDic;
};

}  // namespace tamsel
