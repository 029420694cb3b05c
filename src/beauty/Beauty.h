// What the other features use of the beauty contest and the charm show.
#pragma once

// The charm show: the outfit score (which the magical mirror shares), the theme and the ranking, and their requests.
#include "beauty/charm/CharmProtocol.h"
#include "beauty/charm/PetPrimpMgr.h"
