// What the tasks and the achievements count of the relations between dogs.
#include "relations/RelationsFacts.h"
#include "tasks/facts/Facts.h"
#include "world/Facts.h"
#include "world/tasks/AchievementMgr.h"
#include "world/tasks/TaskMgr.h"

namespace tamsel {

namespace {

/// A fact that counts once, as a task of `action`, and also as an achievement if `achieved`.
template <class Fact>
void CountOnce(Tracked& owner, ETaskActionType action, bool achieved = false) {
    Facts::Hear<Fact>(owner, [action, achieved](const Fact&) {
        TaskMgr::i().UpdateTaskProgress(action);
        if (achieved) AchievementMgr::i().UpdateAchievementProgress(action);
    });
}

}  // namespace

void HearRelationsFacts(Tracked& owner) {
    Facts::Hear<RelationsRead>(owner, [](const RelationsRead& read) {
        TaskMgr& tasks = TaskMgr::i();
        AchievementMgr& achievements = AchievementMgr::i();
        tasks.UpdateTaskProgress(ETaskActionType::E_INTIMATE_WITH_PET, read.intimate, false);
        achievements.UpdateAchievementProgress(ETaskActionType::E_INTIMATE_WITH_PET, read.intimate, false);
        tasks.UpdateTaskProgress(ETaskActionType::E_INTIMATE_WITH_PET_AND_MAX_VALUE, read.loving);
        tasks.UpdateTaskProgress(ETaskActionType::E_GET_FRIENDSHIP, read.friends, false);
        achievements.UpdateAchievementProgress(ETaskActionType::E_GET_FRIENDSHIP, read.friends, false);
    });
    CountOnce<IntimacyShown>(owner, ETaskActionType::E_INTER_QIMMI_HUDONG);
    CountOnce<PetConceived>(owner, ETaskActionType::E_CONCEIVE);
    CountOnce<LitterBorn>(owner, ETaskActionType::E_BEAR, true);
    CountOnce<LoveAccepted>(owner, ETaskActionType::E_SAY_LOVE);
    CountOnce<ProposalAccepted>(owner, ETaskActionType::E_PROPOSE);
    CountOnce<PetsInteracted>(owner, ETaskActionType::E_SAY_HELLO);
    Facts::Hear<BirthRateMaxed>(owner, [](const BirthRateMaxed&) {
        AchievementMgr::i().UpdateAchievementProgress(ETaskActionType::E_ADD_BABY_RATE_MAX);
    });
}

}  // namespace tamsel
