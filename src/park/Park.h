// What the other features and the app use of the park: its bookkeeping (ParkMgr) and requests, its rooms, the scene
// with its players and dogs, the room they meet in, the lobby, props on a dog, and the fireworks.
#pragma once

#include "park/ParkHouseData.h"
#include "park/ParkMgr.h"
#include "park/ParkProtocol.h"
#include "park/ParkRoom.h"
#include "park/facility/ParkFacility.h"
#include "park/fireworks/FireworksMgr.h"
#include "park/fireworks/ParkFireWorkUI.h"
#include "park/scene/ParkScene.h"
#include "park/ui/ParkInterUI.h"
#include "park/ui/ParkLobbyUI.h"
#include "park/ui/ParkPlayerListUI.h"
