// What the other features use of the scene's items: the objects of the bag's entries (ItemManager, ItemFactory),
// the rewards that pop out to be picked up (PropManager), the decorations' scripts and the droppings. ItemBaseFG, the
// base of the house's own touchable objects, is listed in PUBLIC so that their headers need not include all of this.
#pragma once

#include "items/ItemFactory.h"
#include "items/ItemManager.h"
#include "items/deco/Decorations.h"
#include "items/pickup/PropManager.h"
#include "items/shit/ShitController.h"
#include "items/shit/ShitMgr.h"
