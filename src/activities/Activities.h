// What the other features use of the activities: the activity window and its model, the recharge and exchange
// panel's model, and the pay-point exchange.
#pragma once

#include "activities/events/ActivityMgr.h"
#include "activities/events/ActivityProtocol.h"
#include "activities/events/CommonActivityMgr.h"
#include "activities/events/ui/SummerActivityUI.h"
#include "activities/exchange/ZExchangeMgr.h"
#include "activities/exchange/ui/ZExchangeUI.h"
