/*
 * Reads the recharge and exchange records from XML into two static tables, and the player's points
 * and claimed ids from replies into the manager's fields. The two meet in UpdateRechargePanel,
 * which works out each recharge record's state from the latest points and claims, so it has to run
 * again after a reply for the records to show it.
 */
#include "activities/events/ActivityMgr.h"

#include <algorithm>

#include "activities/events/ActivityConst.h"
#include "activities/events/CommonActivityMgr.h"
#include "client/BaseDto.h"
#include "common/CommonUtils.h"
#include "common/Text.h"
#include "common/Xml.h"
#include "world/items/BagConst.h"
#include "world/items/BagMgr.h"

namespace tamsel {
namespace {

using Key = ActivityConst;

// The ids of the XML sections; records of a section with another id are passed over.
constexpr int RechargeSection = 1, ExchangeSection = 2;

void LogReply(const BaseDto& dto) {
    Log(LogLevel::Debug, "activity data from " + dto.msg + " " + dto.cmd);
}

}  // namespace

// Both tables are emptied before reading, so records missing from the new text are gone. An id
// that occurs twice in a section keeps its later record.
void ActivityMgr::SetXml(std::string_view xml) {
    if (xml.empty()) return;
    rechargeDataDic.clear();
    exchangeDataDic.clear();
    for (const XmlRow& section : XmlRows(xml)) {
        const int sectionId = section.Int("id");
        for (const XmlRow& record : section.Children()) {
            const int id = record.Int("id");
            if (sectionId == RechargeSection) {
                auto data = New<ActivityRechargeData>();
                data->id = id;
                data->itemId = record.Text("item");
                data->requiredBone = record.Int("requiredBone");
                data->awardNum = record.Int("num");
                rechargeDataDic[id] = data;
            } else if (sectionId == ExchangeSection) {
                exchangeDataDic[id] = {
                    id, CommonUtils::Split(record.Text("item"), '_'), record.Int("requiredBone"), {}};
            }
        }
    }
}

void ActivityMgr::ParseActivityData(const JsonTable& table) {
    if (table && table.Has(Key::DATA_JSON)) ParseActivityDataJson(table.Table(Key::DATA_JSON));
}

// A reply may carry only some fields, and a missing one keeps its old value. The claimed ids are
// rebuilt whole instead of added to: names "3" and "7" give "_3_7".
void ActivityMgr::ParseActivityDataJson(const JsonTable& data) {
    if (data.Has(Key::ACT_POINT)) actPoint = data.Int(Key::ACT_POINT);
    if (data.Has(Key::PAY_POINT)) payPoint = data.Int(Key::PAY_POINT);
    if (data.Has(Key::ACT_POINT_TODAY)) actPointToday = data.Int(Key::ACT_POINT_TODAY);
    if (!data.Has(Key::EXCHANGED)) return;
    exchangeId.clear();
    for (const auto& [name, value] : data.Table(Key::EXCHANGED).Entries()) exchangeId += "_" + name;
}

void ActivityMgr::ParseActivityData(const BaseDto& dto) {
    LogReply(dto);
    if (dto.Recd().Has(Key::DATA)) ParseActivityData(dto.Recd().Table(Key::DATA));
}

void ActivityMgr::ParseActivityExchangeData(const BaseDto& dto) {
    ParseActivityData(dto);
    for (const auto& [name, entry] : dto.Recd().Table(BagConst::DATA).Entries())
        if (const Ptr<BagItem> item = CommonActivityMgr::ParseBagItem(entry.As<JsonTable>())) BagMgr::i().AddItem(item);
}

void ActivityMgr::UpdateRechargePanel() {
    // Ids are compared as whole numbers after splitting, so a claimed 12 does not make record 1
    // read as claimed.
    std::vector<int> claimed;
    for (const std::string& part : text::Split(exchangeId, '_')) claimed.push_back(CommonUtils::ParseInt(part));
    // A claim outranks the points. For an unclaimed record that requires 100, payPoint 100 gives 1
    // and 99 gives 0.
    for (const auto& [id, data] : rechargeDataDic)
        data->receivedState = std::ranges::count(claimed, id) > 0 ? 2 : payPoint >= data->requiredBone ? 1 : 0;
}

// Returns copies in ascending order of id, so changing them leaves the table as it was.
std::vector<ActivityExchangeData> ActivityMgr::UpdateExchangePanel() const {
    std::vector<ActivityExchangeData> records;
    for (const auto& [id, data] : exchangeDataDic) records.push_back(data);
    UpdateMyActPoint();
    return records;
}

}  // namespace tamsel
