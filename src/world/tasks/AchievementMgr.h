// The achievements: their table, the progress of the player and of a player who is visited, and the hook for reports.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/Hook.h"
#include "common/Manager.h"
#include "engine/scene/Routine.h"
#include "ui/TsUIWrapContent.h"
#include "world/tasks/AchievementDto.h"
#include "world/tasks/ETaskActionType.h"
#include "world/tasks/Reward.h"

namespace tamsel {

struct AchievementItem {
    /// The server hears of every step of one of this type, and of the others only when they are complete.
    static constexpr int TYPE_SYNC = 1;

    int nID = 0, nType = 0, nTargetNum = 0;
    ETaskActionType nActionId{};
    std::string strName, strDesc;
    std::string strAchieveType;  ///< Its tab: the id's first digit.
    Reward reward;
};

struct AchievementData {
    static constexpr int STATE_REWARD = 1;

    bool IsClaimed() const { return nStatus == STATE_REWARD; }

    int nID = 0, nProgress = 0, nStatus = 0;
};

struct AchievementRecord {
    using Records = std::map<int, Ptr<AchievementData>>;

    /// The record of the player whose house is shown, or null.
    Ptr<AchievementData> GetAchievementData(int nID) const;

    Records dataDict, othersDataDict;
};

struct AchieveUIItemWrapData : TsWrapItemData {
    Ptr<AchievementItem> item;
    Ptr<AchievementData> data;
};

class AchievementMgr : public Manager<AchievementMgr> {
public:
    static void GC() { Drop(); }

    // What the records ask of the achievements' module and window.

    static inline Hook<void(const Ptr<AchievementDto>& dto)> SendUpdate;
    /// Has the achievement window, if it is open, show the records as they are now.
    static inline Hook<void()> ShowRecords;
    static inline Hook<void(int id)> ShowDoneNotice;

    /// Whether the house that is shown is another player's.
    static bool IsVisiting();

    void SetXml(std::string_view xml);
    Ptr<AchievementItem> GetAchieveItem(int nId) const { return achievementIdItemDict.Get(nId); }

    /// Adds the count to the achievements of that kind, or, without `IsNeedAdd`, raises them to it.
    void UpdateAchievementProgress(ETaskActionType eAchieveType, int nCount = 1, bool IsNeedAdd = true);

    /// These three speak of the player whose house is shown.
    bool IsComplete(int nId) const;
    int nHaveDoneAchievementNum() const;
    /// One tab's rows: first what is under way, last what has been claimed.
    std::vector<Ptr<AchieveUIItemWrapData>> GetTypeWrapItemList(const std::string& strType) const;
    int nAchievementTotalCount() const { return static_cast<int>(ltAchievementItem.size()); }

    void ParseGetData(const AchievementDto& dto);
    void ParseRewardData(const AchievementDto& dto);
    void SetClaimed(int nId, bool claimed);
    void OnLeaveHouse() { record.othersDataDict.clear(); }

    AchievementRecord record;

private:
    AchievementData& OwnRecord(int nId);
    void UpdateAchieveVal(const std::string& entries);
    Routine WaitEnterGamePop(int id);

    std::vector<Ptr<AchievementItem>> ltAchievementItem;
    OrderedMap<int, Ptr<AchievementItem>> achievementIdItemDict;
    std::map<ETaskActionType, std::vector<Ptr<AchievementItem>>> achieveActionDataDict;
    /// Until the player's records have come, a report would start from nothing and overwrite the server's progress.
    bool hasOwnRecords = false;
};

}  // namespace tamsel
