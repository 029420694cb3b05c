// What the other features use of the mini-games: the manager with its tables and its weighted draw (MiniGameMgr).
#pragma once

#include "minigames/MiniGameConst.h"
#include "minigames/MiniGameMgr.h"
