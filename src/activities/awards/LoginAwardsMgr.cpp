/*
 * Loads the sign-in's prize tables, turns the player's record into flags, and answers what may be
 * claimed. Each Set method reads one table into maps, and the getters hand out pointers into them.
 * Read rebuilds the signed days, month steps and packages from the record; the invited friends and
 * the claimed super gifts come instead from the reply that ParseInviteItemData reads. The claim
 * checks rest on both the tables and that state, so both must be loaded before the answers mean
 * anything.
 */
#include "activities/awards/LoginAwardsMgr.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "activities/awards/LoginAwardsConst.h"
#include "client/BaseData.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/JSONObject.h"
#include "common/Xml.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// The numbers of a list parted by '_', leaving out the empty pieces.
std::vector<int> Indexes(std::string_view text) {
    // Order and repeats are kept. The callers here only switch flags on, so a repeated index
    // changes nothing.
    std::vector<int> indexes;
    for (const std::string& part : CommonUtils::Split(text, '_'))
        if (!part.empty()) indexes.push_back(CommonUtils::ParseInt(part));
    return indexes;
}

/// A column that must hold a whole number. A row that breaks it is left out of the table, and said so in the log.
std::optional<int> Strict(const XmlRow& row, std::string_view name) {
    const std::string text = row.Text(name);
    int value = 0;
    // from_chars stops at the first character that does not fit and reports no error for it, so
    // the end must be compared too: "12a" gives 12 but is refused. Empty text and numbers too
    // large for an int come back as errors.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size()) return value;
    DebugTool::LogError("[LoginAwardsMgr] row {}: {} is not a whole number: '{}'", row.Text("id"), name, text);
    return std::nullopt;
}

// The struct is filled by position, so the columns must follow the order of the fields in
// LoginAwardsItem.
LoginAwardsItem ReadItem(const XmlRow& row) {
    return {row.Int("id"), row.Text("item_id"), row.UInt("num"), row.Int("day"), row.Int("month")};
}

}  // namespace

void LoginAwardsData::Read(const UserData& record) {
    monthContinuousDays = record.nDaiySignDays;
    ParseChargePack(record.strChargeAwardsGotId);
    leftRandAwardTimes = record.loginAwardsTimes;
    ParseMonthLoginDaysAwards(record.monthLoginDaysReward);
    ParseDailySignDays(record.dailySignDays);
}

void LoginAwardsData::ParseChargePack(std::string_view text) {
    // Cleared first, so a package that the new text does not name reads as unclaimed; an empty
    // text clears them all.
    haveGotChargeGift = {};
    for (const int id : Indexes(text))
        if (id >= 0 && id < ChargePackages) haveGotChargeGift[id] = true;
}

void LoginAwardsData::ParseMonthLoginDaysAwards(std::string_view text) {
    isGetMonthLoginDaysAwards = {};
    for (const int step : Indexes(text))
        if (step >= 0 && step < static_cast<int>(isGetMonthLoginDaysAwards.size()))
            isGetMonthLoginDaysAwards[step] = true;
}

void LoginAwardsData::ParseDailySignDays(std::string_view text) {
    const DateTime now = BaseData::nowServerDateTime;
    // One flag for each day of the server's current month, with day 1 at position 0. In a 30-day
    // month "1_3_31" sets positions 0 and 2 and drops 31.
    isSignDaily.assign(DateTime::DaysInMonth(now.Year(), now.Month()), false);
    for (const int day : Indexes(text))
        if (day >= 1 && day <= static_cast<int>(isSignDaily.size())) isSignDaily[day - 1] = true;
}

bool LoginAwardsData::IsGetContinuousDaysAwards(int idx) const {
    return idx >= 0 && idx < static_cast<int>(isGetMonthLoginDaysAwards.size()) && isGetMonthLoginDaysAwards[idx];
}

bool LoginAwardsData::CanGetContinuousDaysAwards(int idx) const {
    // The range is tested before either array is indexed. With 10 days in the month, step 1 (7
    // days) can be claimed if it has not been, while step 2 (18 days) cannot.
    return idx >= 0 && idx < static_cast<int>(continuousDaysStep.size()) && !IsGetContinuousDaysAwards(idx) &&
           monthContinuousDays >= continuousDaysStep[idx];
}

int LoginAwardsData::FirstMissedDay() const {
    const auto missed = std::find(isSignDaily.begin(), isSignDaily.end(), false);
    // With days 1 and 2 signed and 3 not, this gives 3. It may also give today or a later day, so
    // the caller must compare it with the date. An empty list gives 0, as a fully signed month
    // does.
    return missed == isSignDaily.end() ? 0 : static_cast<int>(missed - isSignDaily.begin()) + 1;
}

int LoginAwardsData::nHaveInvite() const {
    // A friend whose record did not come with the reply stays in the map but is not counted.
    return static_cast<int>(std::ranges::count_if(
        invitedFriendsData, [](const auto& entry) { return entry.second && entry.second->userData; }));
}

int LoginAwardsData::FriendsAtLevel(int level) const {
    return static_cast<int>(std::ranges::count_if(invitedFriendsData, [level](const auto& entry) {
        return entry.second && entry.second->userData && entry.second->userData->m_nLv() >= level;
    }));
}

void LoginAwardsMgr::SetXml(std::string_view xml) {
    for (const XmlRow& row : XmlRows(xml)) loginAwardsDict[row.Int("id")] = ReadItem(row);
}

void LoginAwardsMgr::SetXmlContinueAwards(std::string_view xml) {
    for (const XmlRow& row : XmlRows(xml)) {
        LoginAwardsItem item = ReadItem(row);
        // Keeps the first item of a comma-separated list. Without a comma, find gives npos and
        // substr keeps the whole text.
        item.item_id = item.item_id.substr(0, item.item_id.find(','));
        // The row is stored as two separate copies, one by month for the search by day and one by
        // id.
        loginContinueAwardsDict[item.month].push_back(item);
        loginContinueAwardsIdDict[item.id] = item;
    }
}

void LoginAwardsMgr::SetChargeXML(std::string_view xml) {
    for (const XmlRow& row : XmlRows(xml)) {
        const std::optional<int> num = Strict(row, "num");
        if (!num) continue;
        ChargeAwardsProp prop{row.Int("id"), row.Text("item_id"), *num, row.Int("credit"), row.Text("name"), {}};
        for (const std::string& entry : CommonUtils::Split(row.Text("awards"), ',')) {
            const std::vector<std::string> parts = CommonUtils::Split(entry, '_');
            // An entry is an item and its count, so "12_3,15_1" holds 3 of item 12 and 1 of item
            // 15. An entry without a count is skipped, and a repeated item keeps its last count.
            if (parts.size() >= 2) prop.awardsIdNum[parts[0]] = CommonUtils::ParseInt(parts[1]);
        }
        chargeDict[prop.id] = prop;
        // The move must come after the copy into the map, because it empties prop.
        chargeList.push_back(std::move(prop));
    }
}

void LoginAwardsMgr::SetInviteXML(std::string_view xml) {
    for (const XmlRow& row : XmlRows(xml)) {
        // Both columns are read before either is tested, so a row with two bad values logs both.
        const std::optional<int> level = Strict(row, "level"), num = Strict(row, "num");
        if (level && num) inviteDict[row.Int("id")] = {row.Int("id"), *level, row.Text("item_id"), *num};
    }
}

void LoginAwardsMgr::SetSuperInviteXML(std::string_view xml) {
    for (const XmlRow& row : XmlRows(xml))
        superInviteDict[row.Int("id")] = {row.Int("id"), row.Int("level"), row.Int("minMatchNum"), row.Text("item_id"),
                                          row.Int("num")};
}

const LoginAwardsItem* LoginAwardsMgr::GetContinueLoginAwardsItem(int day) const {
    return GetContinueLoginAwardsItem(day, DateTime::Now().Month());
}

const LoginAwardsItem* LoginAwardsMgr::GetContinueLoginAwardsItem(int day, int month) const {
    if (loginContinueAwardsDict.empty()) return nullptr;
    auto rows = loginContinueAwardsDict.find(month);
    // The map is ordered by month, so its last entry is the latest: with months 1 to 6 in the
    // table, month 9 takes 6. The empty test above is needed because prev has nothing to step back
    // to in an empty map.
    if (rows == loginContinueAwardsDict.end()) rows = std::prev(loginContinueAwardsDict.end());
    const auto found = std::ranges::find(rows->second, day, &LoginAwardsItem::day);
    return found == rows->second.end() ? nullptr : &*found;
}

bool LoginAwardsMgr::bIsTodaySigned() const {
    return data.IsDaySigned(BaseData::nowServerDateTime.Day());
}

int LoginAwardsMgr::GetResignCostBoneNum() const {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    const int times = me ? me->loginAwardsResignTimes : 0;
    // The first re-sign finds a count of 0 and needs nothing. A count of 3 reads place 2, which is
    // 10, and counts above 7 stay at 70. The test below 1 keeps the index from reaching -1.
    return times < 1 ? 0 : resignCost[std::min<int>(times, resignCost.size()) - 1];
}

int LoginAwardsMgr::ShownResignCost(int resignTimes) {
    // A count of 3 reads place 3, which is 20; 6 and above give 70.
    return resignCost[std::clamp<int>(resignTimes, 0, resignCost.size() - 1)];
}

Ptr<InviteItemData> LoginAwardsMgr::ParseInviteItemData(const JsonTable& entry) {
    auto item = New<InviteItemData>();
    item->index = entry.Int(LoginAwardsConst::INDEX);
    item->getAwardIndex = entry.Int(LoginAwardsConst::GET_AWARD_INDEX);
    item->userId = entry.Text("user_id");
    return item;
}

std::vector<Ptr<InviteItemData>> LoginAwardsMgr::ParseInviteItemData(const JSONObject& reply) {
    const JsonTable state = reply.Recd().Table(LoginAwardsConst::DATA).Table(LoginAwardsConst::DATA_JSON);
    // The whole set of claimed super gifts is replaced here, besides the friends that are
    // returned.
    data.getSuperInviteAwardsIndex = state.Int(LoginAwardsConst::GET_SUPER_INVITE_GIFTS_IDX);
    std::vector<Ptr<InviteItemData>> friends;
    const JsonTable records = reply.Recd().Table("user_data");
    for (const auto& [name, entry] : state.Table(LoginAwardsConst::INVITED_FRIEND_DATAS).Entries()) {
        Ptr<InviteItemData> item = ParseInviteItemData(entry.As<JsonTable>());
        // Records are looked up by user id. A friend without one is still returned, with userData
        // left null.
        if (records.Has(item->userId)) item->userData = UserMgr::i().ParseUserData(records.Table(item->userId), false);
        friends.push_back(std::move(item));
    }
    return friends;
}

}  // namespace tamsel
