/*
 * Checks the player's wishes against the local records and passes those that hold to the Logic
 * that sends them. A refusal is told by the return value and sends nothing. The progress updates
 * and the redrawing calls are handed on without a check.
 */
#include "tasks/TaskRequests.h"

#include "tasks/TaskProtocol.h"
#include "tasks/achievements/AchievementProtocol.h"
#include "world/tasks/AchievementMgr.h"
#include "world/tasks/TaskMgr.h"
#include "world/tasks/UserGuideMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {

// A package already claimed is reported as Claimed before the daily tasks are counted. The
// callback is stored only on the way to Sent, so after the other two verdicts it is never called.
TaskRequests::PackageVerdict TaskRequests::RewardGiftBag(ParamDtoDelegate shown) {
    const TaskRecord& record = TaskMgr::i().taskRecord;
    if (record.bIsRewarded) return PackageVerdict::Claimed;
    if (!record.isDoneAllDailyTask()) return PackageVerdict::NotDone;
    const auto dto = GetDto<TaskDto>();
    dto->uiCallback = std::move(shown);
    GetLogic<TaskLogic>().RewardGiftBag(dto);
    return PackageVerdict::Sent;
}

void TaskRequests::SkipGuide() {
    // The skip is recorded here first and doesn't wait for the server's reply.
    UserGuideMgr::i().SetSkip();
    GetLogic<TaskLogic>().SkipGuide();
}

void TaskRequests::AskAchievements(ParamDtoDelegate shown) {
    const auto dto = GetDto<AchievementDto>();
    dto->uiCallback = std::move(shown);
    GetLogic<AchievementLogic>().GetAchieveData(dto);
}

bool TaskRequests::ClaimAchievement(const AchievementItem& item, const AchievementData& data) {
    // Progress equal to the target is enough: with a target of 10, 9 is refused and 10 goes
    // through. While visiting, the achievements on show are another player's, so nothing may be
    // claimed from them.
    if (data.IsClaimed() || data.nProgress < item.nTargetNum || !UserMgr::i().IsMyRoom()) return false;
    GetLogic<AchievementLogic>().RewardAchieve(item.nID);
    return true;
}

void TaskRequests::UpdateTasks(const Ptr<TaskDto>& dto) {
    GetLogic<TaskLogic>().UpdateTaskData(dto);
}

void TaskRequests::CommitTasks(const Ptr<TaskDto>& dto) {
    GetLogic<TaskLogic>().CommitTaskData(dto);
}

void TaskRequests::UpdateAchievements(const Ptr<AchievementDto>& dto) {
    GetLogic<AchievementLogic>().UpdateAchieve(dto);
}

void TaskRequests::ShowTasks(bool later) {
    later ? GetLogic<TaskLogic>().FreshTaskListMainThread() : GetLogic<TaskLogic>().FreshTaskList();
}

void TaskRequests::ShowAchievements() {
    GetLogic<AchievementLogic>().FreshItemList();
}

}  // namespace tamsel
