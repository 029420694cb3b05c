// Every garment, each in a file of its own, and the spare body parts from which the developer scenes assemble dogs.
#pragma once

#include "tools/bake/dog/Sources.h"

namespace bake::dog {

/// FBX/dress/<garment>, FBX/dog_skin, and the plainer sources FBX/dog_A to FBX/dog_C.
void WriteWardrobe(Output& out, const Sources& sources);

/// The texture and the icon of the `item` that an <Outfit> row names.
void WriteOutfit(Output& out, const Sources& sources, const Element& outfit, const Element& item);

}  // namespace bake::dog
