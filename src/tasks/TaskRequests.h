// What the player asks of the server about tasks, the guide and achievements: the checks, and the sends through
// their Logics. The records themselves are the world's TaskMgr and AchievementMgr.
#pragma once

#include "client/BaseDto.h"
#include "common/Manager.h"

namespace tamsel {

class AchievementDto;
class TaskDto;
struct AchievementData;
struct AchievementItem;

class TaskRequests final : public Manager<TaskRequests> {
public:
    /// What a claim of the day's package comes to; only `Sent` sent anything.
    enum class PackageVerdict { Sent, Claimed, NotDone };

    /// The day's package once every daily task is done; `shown` belongs to the window and hears the reply.
    PackageVerdict RewardGiftBag(ParamDtoDelegate shown);
    /// The player leaves the guide, here and on the server.
    void SkipGuide();
    /// The task lists are built again from the records and the task window shows them; `later`, once the running
    /// reply has been taken in.
    static void ShowTasks(bool later = false);
    /// The achievement window, if it is open, shows the records again.
    static void ShowAchievements();
    /// The achievements of the player whose house is shown; `shown` hears them.
    void AskAchievements(ParamDtoDelegate shown);
    /// Claims a reached achievement in the player's own house; false, sending nothing, for any other.
    bool ClaimAchievement(const AchievementItem& item, const AchievementData& data);

    /// What the task and achievement records send of the player's progress.
    void UpdateTasks(const Ptr<TaskDto>& dto);
    void CommitTasks(const Ptr<TaskDto>& dto);
    void UpdateAchievements(const Ptr<AchievementDto>& dto);
};

}  // namespace tamsel
