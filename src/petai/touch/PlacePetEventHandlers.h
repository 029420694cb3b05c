// The handlers of the other places. Where one overrides nothing, a tap only tells the dog's command.
#pragma once

#include "petai/touch/PetEventHandler.h"

namespace tamsel {

/// A dog on a piece of furniture reacts to a tap without leaving it.
class FurnPetEventHandler : public PetEventHandler {
public:
    void OnTap(Ref<NNPetAI> pet, PetLocEnum loc) override;
    /// The action that a tap plays; empty for none.
    static std::string_view ChooseAction(const NNPetAI& pet, PetLocEnum loc);
};

/// In the yard a drag strokes and lifts nothing, but its end still lets go of the dog.
class YardPetEventHandler : public PetEventHandler {
public:
    void OnDragEnd(Ref<NNPetAI> pet, PetLocEnum loc) override;
};

/// A finger on a street dog stops it and shows its owner's card.
class StreetPetEventHandler : public PetEventHandler {
public:
    void OnFingerDown(Ref<NNPetAI> pet, PetLocEnum loc) override;
};

class BeautyPetEventHandler : public PetEventHandler {};
class CharmPetEventHandler : public PetEventHandler {};
class JumpPetEvnetHandler : public PetEventHandler {};
class RacePetEventHandler : public PetEventHandler {};
class SelectPetEventHandler : public PetEventHandler {};
class SpecialPetEventHandler : public PetEventHandler {};
class SwimPetEventHandler : public PetEventHandler {};

}  // namespace tamsel
