// What the other features use of the travel board: its manager with the tables and the journey, its requests, and
// the entry window that the street's menu opens.
#pragma once

#include "travel/TravelMgr.h"
#include "travel/TravelProtocol.h"
