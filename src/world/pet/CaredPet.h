// The part of a pet's script that care reads and sets.
#pragma once

#include <functional>

#include "common/Engine.h"
#include "engine/scene/Component.h"
#include "world/items/AttributeType.h"

namespace tamsel {

class PetData;

/// Raises a pet's care values by one second's worth.
using CarePet = std::function<void(PetData& pet, AttributeType care, int addedVal)>;

/// A pet's model as care sees it: its record, and the call that care lends it while a care action runs.
class CaredPet : public Component {
public:
    Ptr<PetData> mPetData;           ///< none on a model that was built from a breed alone
    CarePet carePet;                 ///< Set while a care action runs.
    bool isCanSendTouchMsg = false;  ///< Stroking has raised the mood enough to be reported.
};

}  // namespace tamsel
