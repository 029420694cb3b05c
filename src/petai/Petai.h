// What a dog's mind needs of the features above it. They implement these classes and answer the hooks that
// NNPetAI and PetAICtrl declare, so that the mind knows no window, item or room by name.
#pragma once

#include "common/Engine.h"
#include "engine/scene/Component.h"

namespace tamsel {

class BagItem;
class PetData;

/// The script on a dog's model that keeps its care values. The mind starts and ends the care that it acts out.
class PetBody : public Component {
public:
    /// `food` and `water` are what the bowl holds.
    virtual void StartEating(const Ptr<BagItem>& food) = 0;
    virtual void EndEat() = 0;
    virtual void StartDrinking(const Ptr<BagItem>& water) = 0;
    virtual void EndDrink() = 0;
    virtual void StartTouch() = 0;
    virtual void EndTouch() = 0;

    Ptr<PetData> mPetData;  ///< none on a model that was built from a breed alone
};

}  // namespace tamsel
