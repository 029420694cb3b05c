// What the other features use of the beauty contest and the charm show.
#pragma once

// The contest: its records and requests, and the contest street that the street's menu opens.
#include "beauty/BeautyMgr.h"
#include "beauty/BeautyProtocol.h"
#include "beauty/scene/BeautyScene.h"

// The charm show: the outfit score (which the magical mirror shares), the theme and the ranking, their requests, the
// stage and its window.
#include "beauty/charm/CharmProtocol.h"
#include "beauty/charm/PetPrimpMgr.h"
#include "beauty/charm/stage/ShowTimeScene.h"
#include "beauty/charm/ui/ShowTimeUI.h"
