// What the other features use of the travel board: its manager with the tables and the journey, its requests, the
// entry window that the street's menu opens with its introduction, waiting overlay and handbook, the colour cards
// and the board's notice queue.
#pragma once

#include "travel/TravelMgr.h"
#include "travel/TravelProtocol.h"
#include "travel/ui/TravelCombineUI.h"
#include "travel/ui/TravelHandBookUI.h"
#include "travel/ui/TravelIntroduceUI.h"
#include "travel/ui/TravelNoticeUI.h"
#include "travel/ui/TravelUI.h"
#include "travel/ui/TravelWaitUI.h"
