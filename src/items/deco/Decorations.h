// The scripts that a placed decoration may carry: the figures and their scenes, the models' own scripts, the gift box
// at the door and the floating yard pieces. The house's editor puts them on the pieces it places.
#pragma once

#include "items/deco/DecoFigures.h"
#include "items/deco/DecoScripts.h"
#include "items/deco/DoorGift.h"
#include "items/deco/FlyItem.h"
