// The answers to the hooks, one list for each folder whose hooks they answer. Wiring::ConnectHooks runs them all.
#pragma once

#include "common/Engine.h"
#include "game/start/Wiring.h"

namespace tamsel::Wiring {

void ConnectHudHooks();
void ConnectStartHooks();
void ConnectPetAIHooks();
void ConnectWorldHooks();
void ConnectAccountHooks();
void ConnectShopHooks();
void ConnectHouseHooks();
void ConnectBagHooks();
void ConnectTasksHooks();
void ConnectPetHooks();
void ConnectItemsHooks();
void ConnectGameHooks();
void ConnectStreetHooks();
void ConnectSocialHooks();
void ConnectRelationsHooks();
void ConnectMinigamesHooks();
void ConnectFamilyHooks();
void ConnectParkHooks();
void ConnectTravelHooks();
void ConnectRaceHooks();
void ConnectActivityHooks();
void ConnectCharmHooks();

/// The owner of the app's listeners to the features' events. Remove it from an event before adding it again, since
/// the hooks may be connected more than once.
Tracked& Listener();

}  // namespace tamsel::Wiring
