// What the other features use of the activities: the activity window and its model, the recharge and exchange
// panel's model, and the pay-point exchange; the sign-in and its awards, the egg, the mirror and VIP.
#pragma once

#include "activities/awards/LoginAwardsMgr.h"
#include "activities/awards/LoginAwardsProtocol.h"
#include "activities/awards/ui/LoginAwardsUI.h"
#include "activities/awards/ui/NActEggUI.h"
#include "activities/events/ActivityMgr.h"
#include "activities/events/ActivityProtocol.h"
#include "activities/events/CommonActivityMgr.h"
#include "activities/events/SummerActivityMgr.h"
#include "activities/events/ui/SummerActivityUI.h"
#include "activities/exchange/ZExchangeMgr.h"
#include "activities/exchange/ui/ZExchangeUI.h"
#include "activities/mirror/MagicalChest.h"
#include "activities/mirror/ui/MagicalMirrorUI.h"
#include "activities/vip/VipMgr.h"
#include "activities/vip/ui/VipUI.h"
