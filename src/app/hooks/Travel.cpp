// The answers to the travel board's hooks: the manager opens and closes the board through them.
#include "travel/Travel.h"
#include "app/hooks/Hooks.h"

namespace tamsel {

void Wiring::ConnectTravelHooks() {
    // TODO(travel): TravelMgr::OpenBoard.Connect(...): TravelMapScene::OpenScene of the current map
    // TODO(travel): TravelMgr::CloseBoard.Connect(...): TravelMapScene::GC
}

}  // namespace tamsel
