/*
 * Finds the engine of a dog in the present scene; without a scene both lookups give null, which
 * callers must test.
 */
#include "bag/PetEngines.h"
#include "petai/scene/PetAICtrl.h"

namespace tamsel {

Ref<NNPetAI> EngineOfPet(const std::string& petKey) {
    const Ref<PetAICtrl> scene = PetAICtrl::i();
    return scene ? scene->GetBind(petKey) : nullptr;
}

Ref<NNPetAI> EngineInDressing() {
    const Ref<PetAICtrl> scene = PetAICtrl::i();
    return scene ? scene->DressPet() : nullptr;
}

}  // namespace tamsel
