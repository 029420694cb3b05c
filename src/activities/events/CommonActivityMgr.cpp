/*
 * Keeps the rows of cfg_activity and the player's activity state, and answers what is offered,
 * claimed or opened. SetXml fills a static table, while replies enter through
 * ParseCommonActivityMsg, which passes the state, the race and the bag items on in turn and then
 * asks for a poll. The two sides meet in the period: the state sets currentPeriodID, which decides
 * the rows that GetActivityDataListByType returns.
 */
#include "activities/events/CommonActivityMgr.h"

#include <algorithm>

#include "activities/events/ActivityProtocol.h"
#include "common/CommonUtils.h"
#include "common/Text.h"
#include "common/Xml.h"
#include "shop/Shop.h"
#include "world/items/BagConst.h"
#include "world/items/BagMgr.h"
#include "world/user/UserConst.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using Key = ActivityConst;

/// "id_count" entries parted by ","; an id alone counts 0, and an entry of more parts is passed over.
void ReadItems(CommonActivityData& row, const std::string& items) {
    // The two lists run in parallel, so an entry adds to both or to neither. "61_2,62,63_1_5"
    // gives the ids 61 and 62 with the counts 2 and 0.
    row.itemIdList.clear();
    row.itemNumList.clear();
    if (items.empty()) return;
    for (const std::string& entry : text::Split(items, ',')) {
        const std::vector<std::string> parts = text::Split(entry, '_');
        if (parts.size() > 2) continue;
        row.itemIdList.push_back(parts[0]);
        row.itemNumList.push_back(parts.size() == 2 ? CommonUtils::ParseInt(parts[1]) : 0);
    }
    // When every entry was passed over there is no front to read, and itemId stays as it was.
    if (row.itemIdList.empty()) return;
    row.itemId = row.itemIdList.front();
    row.itemNum = row.itemNumList.front();
}

// An attribute that is absent leaves the field's default. For period_id that is 1, so a row has to
// say 0 outright to be offered in every period.
Ptr<CommonActivityData> ReadRow(const XmlRow& element) {
    auto row = New<CommonActivityData>();
    for (const auto& [name, value] : element.Attributes()) {
        const int number = CommonUtils::ParseInt(value);
        if (name == "id")
            row->id = number;
        else if (name == "type")
            row->type = number;
        else if (name == "sub_id")
            row->subId = number;
        else if (name == "period_id")
            row->periodId = number;
        else if (name == "val")
            row->val = number;
        else if (name == "bone")
            row->boneNum = number;
        else if (name == "gold")
            row->goldNum = number;
        else if (name == "act_point")
            row->actPoint = number;
        else if (name == "pay_point")
            row->payPoint = number;
        else if (name == "item")
            ReadItems(*row, value);
    }
    return row;
}

}  // namespace

void CommonActivityMgr::SetXml(std::string_view xml) {
    if (xml.empty()) return;
    dataDic = {};
    for (const XmlRow& element : XmlRows(xml)) {
        const Ptr<CommonActivityData> row = ReadRow(element);
        // A repeated id replaces the earlier row.
        dataDic[row->id] = row;
    }
}

// With currentPeriodID 3, rows of period 0 and 3 pass. Until a reply has named a period it is 0,
// and only the rows for every period pass. The pointers lead to the table's own rows, so a
// btnState set on one is seen by other users of that row.
ActivityRows CommonActivityMgr::GetActivityDataListByType(int type) const {
    ActivityRows rows;
    for (const auto& [id, row] : dataDic)
        if (row->type == type && (row->periodId == 0 || row->periodId == currentPeriodID)) rows.push_back(row);
    return rows;
}

void CommonActivityMgr::ParseCommonActivityMsg(const BaseDto& dto) {
    ParseCommonActivityMsg(dto.Recd());
}

void CommonActivityMgr::ParseCommonActivityMsg(const JsonTable& reply) {
    const JsonTable state = reply.Table(Key::DATA).Table(Key::DATA_JSON);
    // Checked before anything is applied, so a reply without the state changes neither the user's
    // record nor the bag.
    if (!state) return Log(LogLevel::Warning, "an activity reply without its state");
    if (reply.Has(UserConst::DATA)) UserMgr::i().ParseUserData(reply.Table(UserConst::DATA), true);
    ParseState(state);
    if (reply.Has(Key::ACT_DAYS)) actDays = reply.Int(Key::ACT_DAYS);
    ParseRace(reply);
    for (const auto& [name, entry] : reply.Table(BagConst::DATA).Entries())
        if (const Ptr<BagItem> item = ParseBagItem(entry.As<JsonTable>())) BagMgr::i().AddItem(item);
    // Comes last, so that the state, the race and the bag are already up to date when the poll is
    // asked for.
    PollNow();
}

// Fields behind a Has check keep their old value when the reply leaves them out. The others, such
// as the points, the claims and the opened boxes, are overwritten by every state.
void CommonActivityMgr::ParseState(const JsonTable& state) {
    rechargeBones = state.Int(Key::PAY_POINT);
    const std::string exchanged = state.Text(Key::EXCHANGED);
    awardIdList = exchanged.empty() ? std::vector<std::string>{} : text::Split(exchanged, '_');
    actPoints = state.Int(Key::ACT_POINT);
    if (state.Has(Key::ONLINE_ITME)) onlineTime = state.Int(Key::ONLINE_ITME);
    onlinePackageId = state.Int(Key::ONLINE_PACKAGE_ID);
    if (state.Has(Key::ACT_ITEM)) actItemTable = state.Table(Key::ACT_ITEM);
    if (state.Has(Key::LAST_BUY_BOX_ONE_TIME)) preBuyOneTime = state.Date(Key::LAST_BUY_BOX_ONE_TIME);
    if (state.Has(Key::LAST_DAILY_AWARD_TIME)) lastDailyAwardDateTime = state.Date(Key::LAST_DAILY_AWARD_TIME);
    chrisBox = state.Text(Key::ACT_CHRISE_BOX);
    if (state.Has(Key::PERIOD_ID)) currentPeriodID = state.Int(Key::PERIOD_ID);
    if (state.Has(Key::LONGZHOU_NUMBER)) myChooseLongZhouId = state.Int(Key::LONGZHOU_NUMBER);
    myLongZhouIssue = state.Int(Key::LONGZHOU_DATE);
    if (state.Has(Key::LONGZHOU_REWARD)) myLongZhouAward = state.Int(Key::LONGZHOU_REWARD);
}

void CommonActivityMgr::ParseRace(const JsonTable& reply) {
    if (reply.Has(Key::ACT_LONGZHOU_ISSUE)) actLongZhouIssue = reply.Int(Key::ACT_LONGZHOU_ISSUE);
    if (reply.Has(Key::ACT_LONGZHOU)) ParseDragonBoatData(reply.Table(Key::ACT_LONGZHOU));
}

// The outer names are issues and the inner ones boats: "12" holding "3" with time 25 and rand 1
// gives issue 12, where boat 3 has the time 25 and the place 1. Issues that the reply does not
// name stay as they were.
void CommonActivityMgr::ParseDragonBoatData(const JsonTable& races) {
    for (const auto& [name, value] : races.Entries()) {
        const JsonTable* boats = value.If<JsonTable>();
        if (!boats) continue;
        DragonBoatData race{.actIssue = CommonUtils::ParseInt(name)};
        for (const auto& [boat, result] : boats->Entries()) {
            const auto finish = result.As<JsonTable>();
            const int number = CommonUtils::ParseInt(boat);
            race.boatTimeDic[number] = finish.Int(Key::BOAT_TIME);
            race.boatPositionDic[number] = finish.Int(Key::BOAT_POSITION);
        }
        // Replaces the whole issue, so boats from an earlier reply do not linger. The key is still
        // intact when it is read, since race is moved from only by the assignment itself.
        dragonBoatDic[race.actIssue] = std::move(race);
    }
}

Ptr<BagItem> CommonActivityMgr::ParseBagItem(const JsonTable& table) {
    if (!table) return nullptr;
    return BagMgr::ParseBagItem(table, UserMgr::i().strMyUserId());
}

// The pointer leads into the map and is null for an unknown issue. A later reply about the same
// issue changes what it points to.
const DragonBoatData* CommonActivityMgr::GetDragonBoatData(int issue) const {
    const auto found = dragonBoatDic.find(issue);
    return found == dragonBoatDic.end() ? nullptr : &found->second;
}

std::vector<std::string> CommonActivityMgr::chrisBoxArr() const {
    return chrisBox.empty() ? std::vector<std::string>{} : text::Split(chrisBox, ',');
}

// Whole entries are compared, so "12,3" does not make box 1 read as opened.
bool CommonActivityMgr::IsChrisBoxOpened(int id) const {
    return std::ranges::count(chrisBoxArr(), std::to_string(id)) > 0;
}

// The match is by text, so a claimed id has to be written as a plain number: "7" matches row 7,
// "07" does not.
bool CommonActivityMgr::IsClaimed(int rowId) const {
    return std::ranges::count(awardIdList, std::to_string(rowId)) > 0;
}

std::string CommonActivityMgr::GetBuyGiftLeftId() {
    // Filled on the first call and kept from then on; the order is the order of preference.
    if (giftIdList.empty())
        giftIdList = {"70100191", "70170091", "70180091", "70190091", "701a0091", "701b0091", "701c0091",
                      "701d0091", "70200191", "70200291", "70200391", "70200491", "70200591", "70300191",
                      "70300291", "70300391", "70300491", "70300591", "70300691", "70300791", "70300891"};
    // The first gift that the shop offers on this platform wins; with none on offer the result is
    // empty.
    for (const std::string& id : giftIdList)
        if (ShopMgr::i().IsCurrentPlatShopItem(id)) return id;
    return {};
}

std::string CommonActivityMgr::GetBuyGiftRightId() {
    std::string id = GetBuyGiftLeftId();
    // The right gift's id differs from the left one's in its last character only: "70100191" gives
    // "70100192". The check for empty is needed because back() on an empty string is undefined.
    // The shop is asked about the left id alone.
    if (!id.empty()) id.back() = '2';
    return id;
}

}  // namespace tamsel
