// The dogs in the scene, as the bag looks for them. A dog that is not about has no engine.
#pragma once

#include <string>

#include "common/Engine.h"

namespace tamsel {

class NNPetAI;

Ref<NNPetAI> EngineOfPet(const std::string& petKey);
/// The dog that is being dressed.
Ref<NNPetAI> EngineInDressing();

}  // namespace tamsel
