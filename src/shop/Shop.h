// What the other features use of the shop: its goods and the checks of a purchase (ShopMgr), the purchase requests
// (ShopProtocol.h) and its window (ShopUI).
#pragma once

#include "shop/ShopMgr.h"
#include "shop/ShopProtocol.h"
#include "shop/ui/ShopUI.h"
