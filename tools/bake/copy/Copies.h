// The sources that are used as they are written: templates, materials, shaders and the sandbox's downloads.
#pragma once

#include "tools/bake/core/Plan.h"

namespace bake {

void PlanCopies(Plan& plan);

}  // namespace bake
