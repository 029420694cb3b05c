// The park: only one's own dogs answer, with a tap's reaction or a stroke.
#pragma once

#include <optional>

#include "petai/touch/PetEventHandler.h"

namespace tamsel {

struct NAICallbackDelegateParam;

class ParkPetEventHandler : public PetEventHandler {
public:
    void OnTap(Ref<NNPetAI> pet, PetLocEnum loc) override;
    void OnDragStart(Ref<NNPetAI> pet, PetLocEnum loc, Ref<Node> part, const DragGesture& gesture) override;
    void OnDragEnd(Ref<NNPetAI> pet, PetLocEnum loc) override;

    static bool CanTouch(const NNPetAI& pet);
    static void CheckNoGesture(Ref<NNPetAI> pet);
    static void ClickPlayActionEnd(NAICallbackDelegateParam& param);
    static std::optional<TapReaction> ChooseReaction(const NNPetAI& pet, PetLocEnum loc);
};

}  // namespace tamsel
