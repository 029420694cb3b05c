// The answers to the hooks, one list for each folder whose hooks they answer. Wiring::ConnectHooks runs them all.
#pragma once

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

}  // namespace tamsel::Wiring
