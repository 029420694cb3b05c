// Flat art: sprite atlases and pictures.
#pragma once

#include "tools/bake/core/Plan.h"

namespace bake {

/// The symbols of content/icons/ become the sprites of Atlas/<atlas>; those of content/pictures/ whose id is a resource
/// path become pictures.
void PlanArt(Plan& plan);

}  // namespace bake
