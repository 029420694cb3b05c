// Turns the recipes of content/sounds and content/music into WAV files. content/sounds/README.md describes them.
#pragma once

#include "tools/bake/core/Plan.h"
#include "tools/bake/sound/Track.h"

namespace bake {

void PlanSounds(Plan& plan);

/// The finished track of one <Sound> or <Music>.
Track RenderRecipe(const Element& recipe);

}  // namespace bake
