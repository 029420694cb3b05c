#include "bag/PetEngines.h"

namespace tamsel {

Ref<NNPetAI> EngineOfPet([[maybe_unused]] const std::string& petKey) {
    return nullptr;  // TODO(petai/scene): PetAICtrl's GetBind(petKey), if there is a controller
}

Ref<NNPetAI> EngineInDressing() {
    return nullptr;  // TODO(petai/scene): PetAICtrl's DressPet, if there is a controller
}

}  // namespace tamsel
