// Lets the game use the engine's names unqualified, and brings the few that nearly every file needs.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace tamsel {
using namespace engine;
}
