// What the other features use of the mini-games: the manager with its tables and its weighted draw (MiniGameMgr),
// the requests, and the windows and the scene that they open: the street's four games and its story, the travel
// board's lucky numbers and the broad jump.
#pragma once

#include "minigames/MiniGameConst.h"
#include "minigames/MiniGameMgr.h"
#include "minigames/MiniGameProtocol.h"
#include "minigames/scene/BroadJumpScene.h"
#include "minigames/ui/BroadJumpEntryUI.h"
#include "minigames/ui/BroadJumpUI.h"
#include "minigames/ui/FanFanLeUI.h"
#include "minigames/ui/LuckyNumberUI.h"
#include "minigames/ui/MiniStoryUI.h"
#include "minigames/ui/TravelLuckyNumberUI.h"
#include "minigames/ui/TurnCardsUI.h"
#include "minigames/ui/WishFountainUI.h"
