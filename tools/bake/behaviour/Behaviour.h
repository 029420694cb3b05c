// The dogs' behaviour tables. A wrong row would freeze a dog without a word, so all that can be checked is.
#pragma once

#include "tools/bake/core/Plan.h"

namespace bake {

/// content/behaviour/*.xml, expanded into the six tables under xml/nai/.
void PlanBehaviour(Plan& plan);

}  // namespace bake
