// The maker of the dogs: content/dog/ becomes breeds, clips, coats and garments. docs/dog.md is the guide.
#pragma once

#include "tools/bake/core/Plan.h"

namespace bake {

void PlanDogs(Plan& plan);

}  // namespace bake
