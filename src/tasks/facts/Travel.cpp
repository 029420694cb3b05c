// What the tasks and the achievements count of the journeys.
#include "tasks/facts/Facts.h"
#include "travel/TravelFacts.h"
#include "world/Facts.h"
#include "world/tasks/AchievementMgr.h"
#include "world/tasks/TaskMgr.h"

namespace tamsel {

namespace {

/// A fact that counts once towards the achievements of `action`.
template <class Fact>
void Achieve(Tracked& owner, ETaskActionType action) {
    Facts::Hear<Fact>(owner, [action](const Fact&) { AchievementMgr::i().UpdateAchievementProgress(action); });
}

}  // namespace

void HearTravelFacts(Tracked& owner) {
    using enum ETaskActionType;
    Achieve<SouvenirSetCombined>(owner, E_EXCHANGE_WITH_SOUVENIR);
    Achieve<TravelMapFinished>(owner, E_FINISH_WALK_MAP);
    Facts::Hear<TravelEnded>(owner, [](const TravelEnded&) {
        AchievementMgr::i().UpdateAchievementProgress(E_TRAVEL);
        AchievementMgr::i().UpdateAchievementProgress(E_ARRIVE_DFF_SCENE_SPOT);
        TaskMgr::i().UpdateTaskProgress(E_TRAVEL);
    });
    Achieve<MapColourLit>(owner, E_GET_MAP_COLORCODE_NO1);
    Facts::Hear<SouvenirPicked>(owner, [](const SouvenirPicked& picked) {
        AchievementMgr::i().UpdateAchievementProgress(E_GET_SOUVENIR_NUM, picked.held, false);
    });
}

}  // namespace tamsel
