// What the other features use of the races: the manager with its pool of opponents and the friends' dogs, its
// requests.
#pragma once

#include "race/RaceMgr.h"
#include "race/RaceProtocol.h"
