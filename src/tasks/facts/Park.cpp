// What the tasks count of the park.
#include "park/ParkFacts.h"
#include "tasks/facts/Facts.h"
#include "world/Facts.h"
#include "world/tasks/TaskMgr.h"

namespace tamsel {

namespace {

constexpr int FiveBones = 5, TwentyBones = 20;

template <class Fact>
void CountOnce(Tracked& owner, ETaskActionType action) {
    Facts::Hear<Fact>(owner, [action](const Fact&) { TaskMgr::i().UpdateTaskProgress(action, 1); });
}

}  // namespace

void HearParkFacts(Tracked& owner) {
    using enum ETaskActionType;
    CountOnce<ParkEntered>(owner, E_GO_PARK);
    CountOnce<FireworkLit>(owner, E_PARK_PLAY_ANY_FIRE);
    Facts::Hear<FireworkBurst>(owner, [](const FireworkBurst& burst) {
        if (burst.cost == TwentyBones) TaskMgr::i().UpdateTaskProgress(E_PARK_PLAY_20BONE_FIRE, 1);
        if (burst.cost == FiveBones) TaskMgr::i().UpdateTaskProgress(E_PARK_PLAY_5BONE_FIRE, 1);
    });
    CountOnce<ParkBombThrown>(owner, E_PARK_PLAY_BOMB_TO_OTHER);
    CountOnce<ParkDogWashed>(owner, E_PARK_PLAY_CLEAN_TO_PET);
}

}  // namespace tamsel
