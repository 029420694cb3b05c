// The sources that the game reads as they are written: templates, materials and shaders.
#pragma once

#include "tools/bake/core/Plan.h"

namespace bake {

void PlanCopies(Plan& plan);

}  // namespace bake
