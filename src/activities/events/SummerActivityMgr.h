// The summer activity: a sign-in calendar, recharge awards and VIP awards read from a table, and the rules that make
// each award claimable, claimed or not yet within reach.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/DateTime.h"
#include "common/Manager.h"
#include "common/Value.h"
#include "ui/TsUIWrapContent.h"

namespace tamsel {

class BaseDto;
using ParamDtoDelegate = std::function<void(BaseDto&)>;

class SummerActivityData final : public TsWrapItemData {
public:
    std::vector<std::string> items;  ///< "id_count" each.
    int requiredBone = 0;
    int requiredVip = 0;
    int awardBone = 0;
    int receivedState = 1;  ///< 0 not yet, 1 claimable, 2 claimed.
    bool isHidden = false;
};

using SummerRows = std::vector<Ptr<SummerActivityData>>;

class SummerActivityMgr : public Manager<SummerActivityMgr> {
public:
    enum Panel { Registration = 1, Recharge = 2, Vip = 3 };

    /// The activity's days come from the handshake, as they stand when it is first used.
    SummerActivityMgr();

    /// An empty text changes nothing.
    static void SetXml(std::string_view xml);
    /// From the handshake's activity dates.
    static void SetTimes(std::string_view start, std::string_view end);

    void Init();
    int CurrentPanelIdx() const { return currentPanelIdx; }
    /// The panel's rows as they stand now; none for a panel that the table lacks.
    SummerRows UpdatePanel(int id);
    SummerRows UpdateRegistrationPanel();
    SummerRows UpdateRechargePanel();
    SummerRows UpdateVipPanel();
    bool HasExchangedThisId(int activity, int id) const;
    /// Claims an award of `panel`, which reads as claimed at once and as it was if the server does not carry it
    /// out; false, sending nothing, for a panel that has no claim. `shown` hears the reply.
    bool Claim(const Ptr<SummerActivityData>& row, int panel, ParamDtoDelegate shown);
    int GetPayPoint() const { return payPoint; }

    void ParseGetMsg(const BaseDto& dto);
    void ParseActivityData(const JsonTable& table);
    void ParseActivityDataJson(const JsonTable& data);
    void ParseExchangeMsg(const BaseDto& dto);

    static inline DateTime startTime, endTime;

    int payPoint = 0;
    std::string onlinePackageLastTime;
    int onlinePackageId = 0;
    std::map<int, std::vector<int>> exchagedIdDic;

private:
    static SummerRows PanelRows(int panel);

    int currentPanelIdx = 0;
    static inline std::map<int, OrderedMap<int, Ptr<SummerActivityData>>> dataDic;
};

}  // namespace tamsel
