// Dresses and poses a subject as the words after its name say.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace sheet {

/// "mesh=texture" puts on a skinned mesh of the model `wardrobe`, "-node" hides a node, and "clip@seconds" strikes a
/// pose. Several poses are layered, the later over the earlier.
void Style(engine::Node& subject, const std::vector<std::string>& words, const std::string& wardrobe);

}  // namespace sheet
