// What the tasks and the achievements count of the things in the scene.
#include "items/ItemFacts.h"
#include "tasks/facts/Facts.h"
#include "world/Facts.h"
#include "world/tasks/AchievementMgr.h"
#include "world/tasks/TaskMgr.h"

namespace tamsel {

void HearItemFacts(Tracked& owner) {
    using enum ETaskActionType;
    Facts::Hear<HeartsDropped>(owner, [](const HeartsDropped& hearts) {
        TaskMgr::i().UpdateTaskProgress(E_CARE_EMPTY_PET_FULL, hearts.count);
        TaskMgr::i().UpdateTaskProgress(E_GET_LOVING_HEART, hearts.count);
    });
    // The tasks and achievements of balls ask for so many returns in one game.
    Facts::Hear<BallGameEnded>(owner, [](const BallGameEnded& game) {
        TaskMgr::i().UpdateTaskProgress(E_PLAY_BALL, game.returns, false);
        AchievementMgr::i().UpdateAchievementProgress(E_CATCH_BALLS, game.returns, false);
    });
    Facts::Hear<FrisbeeCaught>(owner,
                               [](const FrisbeeCaught&) { TaskMgr::i().UpdateTaskProgress(E_CATCH_FRISBEE, 1); });
}

}  // namespace tamsel
