/*
 * Loads the achievement table, counts the player's actions against it and takes in the server's
 * records and rewards. SetXml indexes the rows by id and by action. UpdateAchievementProgress uses
 * the action index to raise the player's own records, then queues one report for the server and a
 * notice for each achievement that was completed. ParseGetData must have received the player's own
 * records before any of this counts. Reads for display go through GetAchievementData, which
 * switches to the other player's records during a visit, while changes go through OwnRecord, which
 * does not.
 */
#include "world/tasks/AchievementMgr.h"

#include <ranges>

#include "common/CommonUtils.h"
#include "common/Xml.h"
#include "world/items/ItemMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// The order of a tab's rows: what can be claimed, whether at its target or above it, then what has progress, then
/// what has none, then what was claimed.
int AchievementSort(const Ptr<AchieveUIItemWrapData>& row) {
    const AchievementData& data = *row->data;
    // Claimed comes first because such a row has usually reached its target too. With a target of
    // 40, an unclaimed progress of 40 gives 0, 12 gives 1 and 0 gives 2.
    if (data.IsClaimed()) return 3;
    if (data.nProgress < 1) return 2;
    return data.nProgress >= row->item->nTargetNum ? 0 : 1;
}

}  // namespace

// The choice is made on each call, so the same id can give another player's record as soon as a
// visit begins.
Ptr<AchievementData> AchievementRecord::GetAchievementData(int nID) const {
    const Records& records = AchievementMgr::IsVisiting() ? othersDataDict : dataDict;
    const auto found = records.find(nID);
    return found == records.end() ? nullptr : found->second;
}

bool AchievementMgr::IsVisiting() {
    return UserMgr::i().curVisitUserId() != 0 && !UserMgr::i().IsMyRoom();
}

void AchievementMgr::SetXml(std::string_view xml) {
    // Emptied first, so that loading the table again does not double its rows. The players'
    // records are left alone.
    ltAchievementItem.clear();
    achievementIdItemDict.clear();
    achieveActionDataDict.clear();
    for (const XmlRow& row : XmlRows(xml)) {
        const std::vector<Reward> rewards = Reward::ParseList(row.Text("reward"));
        const int id = row.Int("id");
        // Of several rewards only the last is kept, and a list without a usable one leaves an
        // empty Reward. The id 2003 goes to the tab "2".
        const auto item = New<AchievementItem>(AchievementItem{.nID = id,
                                                               .nType = row.Int("type"),
                                                               .nTargetNum = row.Int("val"),
                                                               .nActionId = row.Enum<ETaskActionType>("action"),
                                                               .strName = row.Text("name"),
                                                               .strDesc = row.Text("des"),
                                                               .strAchieveType = std::to_string(id).substr(0, 1),
                                                               .reward = rewards.empty() ? Reward{} : rewards.back()});
        ltAchievementItem.push_back(item);
        achievementIdItemDict[id] = item;
    }
    // Built from the id index and not in the loop above, so an id that occurs twice is counted
    // once, by its last row.
    for (const auto& [id, item] : achievementIdItemDict) achieveActionDataDict[item->nActionId].push_back(item);
}

bool AchievementMgr::IsComplete(int nId) const {
    const Ptr<AchievementData> data = record.GetAchievementData(nId);
    const Ptr<AchievementItem> item = GetAchieveItem(nId);
    // A claimed achievement is complete whatever its progress says. An id that lacks a record or a
    // table row is not.
    return data && item && (data->IsClaimed() || data->nProgress >= item->nTargetNum);
}

int AchievementMgr::nHaveDoneAchievementNum() const {
    return std::ranges::count_if(ltAchievementItem, [&](const auto& item) { return IsComplete(item->nID); });
}

std::vector<Ptr<AchieveUIItemWrapData>> AchievementMgr::GetTypeWrapItemList(const std::string& strType) const {
    std::vector<Ptr<AchieveUIItemWrapData>> rows;
    for (const Ptr<AchievementItem>& item : ltAchievementItem) {
        if (item->strAchieveType != strType) continue;
        const auto& row = rows.emplace_back(New<AchieveUIItemWrapData>());
        row->item = item;
        row->data = record.GetAchievementData(item->nID);
        // AchievementSort and the rows' users can then read the data without a null test. This
        // blank is not stored in the record.
        if (!row->data) row->data = New<AchievementData>();
    }
    // The sort is stable, so rows of equal rank keep the table's order.
    std::ranges::stable_sort(rows, {}, AchievementSort);
    return rows;
}

// Creates the record at progress 0 if there is none. It is the player's own even during a visit,
// so actions in another house do not alter the host's records.
AchievementData& AchievementMgr::OwnRecord(int nId) {
    Ptr<AchievementData>& data = record.dataDict[nId];
    if (!data) data = New<AchievementData>(AchievementData{nId});
    return *data;
}

void AchievementMgr::UpdateAchievementProgress(ETaskActionType eAchieveType, int nCount, bool IsNeedAdd) {
    const auto items = achieveActionDataDict.find(eAchieveType);
    // Progress is the signed-in account's, told through its client: a game shutting down has dropped the client
    // while requests that it gave up still give their money back to the purse.
    if (!GameBridge::tsClient || !hasOwnRecords || items == achieveActionDataDict.end()) return;

    std::vector<std::string> entries;
    for (const Ptr<AchievementItem>& item : items->second | std::views::reverse) {
        AchievementData& data = OwnRecord(item->nID);
        // An achievement at its target is passed over from then on, so its completion is reported
        // and announced here once.
        if (data.IsClaimed() || data.nProgress >= item->nTargetNum) continue;
        // From a progress of 3, a count of 2 gives 5 when adding and leaves 3 otherwise.
        data.nProgress = IsNeedAdd ? data.nProgress + nCount : std::max(data.nProgress, nCount);
        const bool complete = data.nProgress >= item->nTargetNum;
        if (complete || (item->nType == AchievementItem::TYPE_SYNC && data.nProgress != 0))
            entries.push_back(fmt::format("{}_{}", item->nID, data.nProgress));
        if (complete)
            GameBridge::tsClient->DispatchToMainThread(
                Callback([this, id = item->nID] { GameBridge::tsClient->StartRoutine(WaitEnterGamePop(id)); }));
    }
    // With nothing to send, the window is only asked to show the new progress.
    if (entries.empty()) return ShowRecords();
    GameBridge::tsClient->DispatchToMainThread(
        Callback([this, text = fmt::format("{}", fmt::join(entries, ","))] { UpdateAchieveVal(text); }));
}

void AchievementMgr::UpdateAchieveVal(const std::string& entries) {
    const auto dto = GetDto<AchievementDto>();
    dto->strUpdateAchieve = entries;
    SendUpdate(dto);
}

Routine AchievementMgr::WaitEnterGamePop(int id) {
    while (!GameBridge::tsClient->isEnterGame) co_await Seconds(1);
    ShowDoneNotice(id);
}

void AchievementMgr::ParseGetData(const AchievementDto& dto) {
    const JsonTable table = dto.Recd().Table(AchievementConst::DATA);
    // A reply without the table leaves the records as they were.
    if (!table) return;
    const bool own = dto.userId == UserMgr::i().MyUserId();
    // Once set, the flag stays set when another player's records arrive later.
    hasOwnRecords |= own;
    AchievementRecord::Records& records = own ? record.dataDict : record.othersDataDict;
    // The reply replaces the whole record, so an achievement that it does not list loses its
    // entry.
    records.clear();
    const JsonTable members = table.Table(AchievementConst::DATA_JSON);
    for (const auto& [key, unused] : members.Entries()) {
        const JsonTable member = members.Table(key);
        const AchievementData data{CommonUtils::ParseInt(key), member.Int(AchievementConst::ACHIEVE_VAL),
                                   member.Int(AchievementConst::STATE)};
        records[data.nID] = New<AchievementData>(data);
    }
}

void AchievementMgr::ParseRewardData(const AchievementDto& dto) {
    Reward::Receive(dto);
    SetClaimed(dto.id, true);
    const Ptr<AchievementItem> item = GetAchieveItem(dto.id);
    // The reward has been taken in by now; only the prize dialog depends on the item being known.
    if (item && ItemMgr::i().GetStdItem(item->reward.itemId))
        Reward::Announce(item->reward.itemId, CommonUtils::ParseInt(item->reward.count));
}

// Progress is untouched, so after a claim is withdrawn IsComplete goes by the progress again.
void AchievementMgr::SetClaimed(int nId, bool claimed) {
    OwnRecord(nId).nStatus = claimed ? AchievementData::STATE_REWARD : 0;
}

}  // namespace tamsel
