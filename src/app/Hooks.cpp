// Where the older features reach the newer ones and the head-up display: each hook that a folder declares in its
// public header is answered here, from above. This runs at every start and in test fixtures, so it only connects
// hooks, which replace their answer; an event is listened to by the feature that cares, from its own manager.
// Each folder's answers are in hooks/<Folder>.cpp; a new feature adds its own file there and its line here.
#include "app/hooks/Hooks.h"

namespace tamsel {

Tracked& Wiring::Listener() {
    static Tracked owner;
    return owner;
}

void Wiring::ConnectHooks() {
    ListHud();
    ConnectHudHooks();
    ConnectStartHooks();
    ConnectPetAIHooks();
    ConnectWorldHooks();
    ConnectAccountHooks();
    ConnectShopHooks();
    ConnectHouseHooks();
    ConnectBagHooks();
    ConnectTasksHooks();
    ConnectPetHooks();
    ConnectItemsHooks();
    ConnectGameHooks();
    ConnectStreetHooks();
    ConnectSocialHooks();
    ConnectRelationsHooks();
    ConnectMinigamesHooks();
    ConnectFamilyHooks();
    ConnectParkHooks();
    ConnectTravelHooks();
    ConnectRaceHooks();
    ConnectActivityHooks();
    ConnectCharmHooks();
}

}  // namespace tamsel
