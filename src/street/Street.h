// What the other features use of the street: its cards and records (StreetMgr, HomeInfoData) and its requests.
#pragma once

#include "street/HomeInfoData.h"
#include "street/StreetDoors.h"
#include "street/StreetMgr.h"
#include "street/StreetProtocol.h"
