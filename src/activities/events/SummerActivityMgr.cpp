/*
 * Decides which summer awards the player can claim and sends the claims. SetXml fills a static
 * table of rows by panel, while server replies fill the recharge total and the lists of claimed
 * ids. The Update methods combine the two and write the resulting state into the table's own rows,
 * which the windows then hold by pointer. So the table has to be loaded before a panel yields
 * rows, and a panel must be updated again after a reply before its rows reflect the new data.
 * Claim changes a row at once and picks the request by panel.
 */
#include "activities/events/SummerActivityMgr.h"

#include <algorithm>

#include "activities/events/ActivityConst.h"
#include "activities/events/ActivityProtocol.h"
#include "activities/events/CommonActivityMgr.h"
#include "client/BaseData.h"
#include "client/BaseDto.h"
#include "client/Prepaid.h"
#include "common/CommonUtils.h"
#include "common/Text.h"
#include "common/Xml.h"
#include "world/items/BagConst.h"
#include "world/items/BagMgr.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using Key = ActivityConst;

constexpr int Claimed = 2;

/// A claim shows at once; a reply that does not carry it out shows the award as it was.
class ClaimShown final : public Prepaid {
public:
    // Holds the row by pointer, so GiveBack still has a live object to write to even if SetXml has
    // rebuilt the table meanwhile.
    explicit ClaimShown(Ptr<SummerActivityData> row) : row(std::move(row)), before(this->row->receivedState) {
        this->row->receivedState = Claimed;
    }
    void GiveBack(const BaseDto&) override { row->receivedState = before; }

private:
    Ptr<SummerActivityData> row;
    int before;
};

int VipLevel() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // Without user data the level is 0, which still reaches rows that require no VIP level.
    return me ? me->VipLevel() : 0;
}

}  // namespace

SummerActivityMgr::SummerActivityMgr() {
    SetTimes(BaseData::actStartTime, BaseData::actEndTime);
    Init();
}

void SummerActivityMgr::SetXml(std::string_view xml) {
    if (xml.empty()) return;
    // The whole table is replaced, not merged. Rows handed out earlier live on through their
    // pointers, but the Update methods no longer touch them.
    dataDic.clear();
    for (const XmlRow& element : XmlRows(xml)) {
        auto row = New<SummerActivityData>();
        row->id = element.Int("id");
        row->awardBone = element.Int("bone");
        row->items = element.Texts("item");
        row->requiredBone = element.Int("pay_point");
        row->requiredVip = element.Int("vip");
        // Elements are grouped by activity_id, the panel number; a later element with the same
        // panel and id replaces the earlier one.
        dataDic[element.Int("activity_id")][row->id] = row;
    }
}

void SummerActivityMgr::SetTimes(std::string_view start, std::string_view end) {
    startTime = CommonUtils::DateParse(start);
    endTime = CommonUtils::DateParse(end);
}

// Forgets the player's progress only; the table, the dates and the current panel stay.
void SummerActivityMgr::Init() {
    payPoint = 0;
    exchagedIdDic.clear();
}

SummerRows SummerActivityMgr::PanelRows(int panel) {
    SummerRows rows;
    if (const auto found = dataDic.find(panel); found != dataDic.end())
        for (const auto& [id, row] : found->second) rows.push_back(row);
    return rows;
}

SummerRows SummerActivityMgr::UpdatePanel(int id) {
    // A panel that the table lacks leaves currentPanelIdx alone. One that the table has but the
    // switch does not know becomes current and yields no rows.
    if (!dataDic.contains(id)) return {};
    currentPanelIdx = id;
    switch (id) {
        case Registration: return UpdateRegistrationPanel();
        case Recharge: return UpdateRechargePanel();
        case Vip: return UpdateVipPanel();
        default: return {};
    }
}

SummerRows SummerActivityMgr::UpdateRegistrationPanel() {
    // Whole days since the start, with the fraction cut off. Starting on the 1st at 00:00, the 3rd
    // at 15:00 gives 2: ids 1 and 2 are past, 3 is today's, and 4 is tomorrow's, marked hidden.
    const int passed = static_cast<int>((BaseData::nowServerDateTime - startTime).TotalDays());
    SummerRows walked;
    for (const Ptr<SummerActivityData>& row : PanelRows(Registration)) {
        // The limit counts rows while the states go by id, so the two agree only if ids run from 1
        // in table order. With 2 days passed, 4 rows are returned.
        if (static_cast<int>(walked.size()) >= passed + 2) break;
        row->isHidden = false;
        const bool claimed = HasExchangedThisId(Registration, row->id);
        // A past day that was not claimed gets 0, the same as a day not yet reached, so a missed
        // day cannot be made up.
        if (row->id < passed + 1) {
            row->receivedState = claimed ? 2 : 0;
        } else if (row->id == passed + 1) {
            row->receivedState = claimed ? 2 : 1;
        } else if (row->id == passed + 2) {
            row->receivedState = 0;
            row->isHidden = true;
        }
        walked.push_back(row);
    }
    return walked;
}

SummerRows SummerActivityMgr::UpdateRechargePanel() {
    SummerRows rows = PanelRows(Recharge);
    // Reach is tested before the claim record: with 500 required, a total of 300 gives 0 whatever
    // is recorded, and 500 gives 2 if claimed or else 1.
    for (const Ptr<SummerActivityData>& row : rows)
        row->receivedState = payPoint < row->requiredBone ? 0 : HasExchangedThisId(Recharge, row->id) ? 2 : 1;
    return rows;
}

SummerRows SummerActivityMgr::UpdateVipPanel() {
    SummerRows rows = PanelRows(Vip);
    for (const Ptr<SummerActivityData>& row : rows)
        row->receivedState = VipLevel() < row->requiredVip ? 0 : HasExchangedThisId(Vip, row->id) ? 2 : 1;
    return rows;
}

// A panel without a list counts as nothing claimed; looking it up with find adds no empty list.
bool SummerActivityMgr::HasExchangedThisId(int activity, int id) const {
    const auto found = exchagedIdDic.find(activity);
    return found != exchagedIdDic.end() && std::ranges::count(found->second, id) > 0;
}

void SummerActivityMgr::ParseGetMsg(const BaseDto& dto) {
    Log(LogLevel::Debug, "summer activity data from " + dto.msg + " " + dto.cmd);
    if (dto.Recd().Has(Key::DATA)) ParseActivityData(dto.Recd().Table(Key::DATA));
}

void SummerActivityMgr::ParseActivityData(const JsonTable& table) {
    if (table && table.Has(Key::DATA_JSON)) ParseActivityDataJson(table.Table(Key::DATA_JSON));
}

void SummerActivityMgr::ParseActivityDataJson(const JsonTable& data) {
    // Fields that a reply leaves out keep their former values, so a partial reply does not reset
    // the others.
    if (data.Has(Key::PAY_POINT)) payPoint = data.Int(Key::PAY_POINT);
    if (data.Has(Key::ONLINE_PACKAGE_LAST_TIME)) onlinePackageLastTime = data.Text(Key::ONLINE_PACKAGE_LAST_TIME);
    if (data.Has(Key::ONLINE_PACKAGE_ID)) onlinePackageId = data.Int(Key::ONLINE_PACKAGE_ID);
    for (const auto& [name, value] : data.Table(Key::EXCHANGED).Entries()) {
        const int panel = CommonUtils::ParseInt(name);
        if (exchagedIdDic.contains(panel)) continue;
        std::vector<int>& ids = exchagedIdDic[panel];
        // Ids come joined by underscores and repeats are dropped: "3_5_3" gives 3 and 5.
        for (const std::string& part : text::Split(value.ToString(), '_'))
            if (const int id = CommonUtils::ParseInt(part); std::ranges::count(ids, id) == 0) ids.push_back(id);
    }
}

void SummerActivityMgr::ParseExchangeMsg(const BaseDto& dto) {
    // An exchange reply may also carry activity data, so it goes through the ordinary parsing
    // first; bag items and money follow, each only if present.
    ParseGetMsg(dto);
    for (const auto& [name, entry] : dto.Recd().Table(BagConst::DATA).Entries())
        if (const Ptr<BagItem> item = CommonActivityMgr::ParseBagItem(entry.As<JsonTable>())) BagMgr::i().AddItem(item);
    if (dto.Recd().Has("money_data") && UserMgr::i().MyUserData())
        UserMgr::i().MyUserData()->moneyData->ParseData(*dto.resposeJSON);
}

bool SummerActivityMgr::Claim(const Ptr<SummerActivityData>& row, int panel, ParamDtoDelegate shown) {
    using Send = void (ActivityLogic::*)(const Ptr<ActivityDto>&);
    // The panel selects a member function to call. An unknown one leaves null and returns before
    // ClaimShown is built, so the row's state stays untouched. The row itself must not be null.
    const Send send = panel == Registration ? &ActivityLogic::SendExchangeDailyMsg
                      : panel == Recharge   ? &ActivityLogic::SendExchangePayPointMsg
                      : panel == Vip        ? &ActivityLogic::SendExchangeVipMsg
                                            : nullptr;
    if (!send) return false;
    const auto dto = NewActivityDto(row->id, std::move(shown));
    // The callback gets the row's pointer itself, so it must ask for exactly that type.
    dto->uiCallbackParam = row;
    dto->Prepay(New<ClaimShown>(row));
    (GetLogic<ActivityLogic>().*send)(dto);
    return true;
}

}  // namespace tamsel
