// Reports a player's action as a feature would, for journeys that are about the tasks and not about the action.
#include "tasks/TaskMgr.h"
#include "tasks/achievements/AchievementMgr.h"
#include "tools/drive/Commands.h"

namespace drive {
namespace {

DRIVE_COMMAND(Report, "report <kind> [count]", "adds to the tasks and achievements of an ETaskActionType, by number") {
    driver.Start();
    const auto kind = static_cast<ETaskActionType>(args.Int());
    const int count = args.Int(1);
    TaskMgr::i().UpdateTaskProgress(kind, count);
    AchievementMgr::i().UpdateAchievementProgress(kind, count);
    driver.Wait(1.5);
}

}  // namespace
}  // namespace drive
