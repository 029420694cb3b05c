// What the other features use of the races: the manager with its pool of opponents and the friends' dogs, its
// requests, and the sport choice that the street's menu opens.
#pragma once

#include "race/RaceMgr.h"
#include "race/RaceProtocol.h"
#include "race/ui/SportChooseUI.h"
