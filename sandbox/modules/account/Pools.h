// The five pools from which the client spawns rewards, and against which what it reports as picked up is checked.
#pragma once

#include "sandbox/Module.h"

namespace sandbox {

/// Caring for a dog earns that much experience for the dogs and for the caller, to be picked up. The reply gets both
/// pools.
void FillExpPools(Request& r, int amount);

}  // namespace sandbox
