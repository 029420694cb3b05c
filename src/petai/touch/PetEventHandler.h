// What a finger does to a dog. Each location AI has one handler, shared by all the dogs that use it; PetFG hands it
// the gestures on a dog's body.
#pragma once

#include <string_view>

#include "common/Engine.h"
#include "petai/touch/PetLocEnum.h"

namespace engine {
class Node;
struct DragGesture;
struct FingerMotionEvent;
struct SwipeGesture;
}  // namespace engine

namespace tamsel {

class NNPetAI;

/// A tap only tells the command of the dog's behaviour, and the rest is ignored.
class PetEventHandler {
public:
    virtual ~PetEventHandler() = default;

    virtual void OnTap(Ref<NNPetAI> pet, PetLocEnum loc);
    virtual void OnFingerDown(Ref<NNPetAI> pet, PetLocEnum loc);
    virtual void OnDoubleTap(Ref<NNPetAI> pet, PetLocEnum loc);
    virtual void OnDrag(Ref<NNPetAI>, PetLocEnum, Vec3 /*worldPos*/, const DragGesture&) {}
    virtual void OnDragStart(Ref<NNPetAI>, PetLocEnum, Ref<Node> /*part*/, const DragGesture&) {}
    virtual void OnDragEnd(Ref<NNPetAI>, PetLocEnum) {}
    virtual void OnFingerMove(Ref<NNPetAI>, PetLocEnum, const FingerMotionEvent&, Vec3 /*worldPos*/) {}
    virtual void OnSwipe(Ref<NNPetAI>, PetLocEnum, const SwipeGesture&) {}
    virtual void OnFingerUp(Ref<NNPetAI>, PetLocEnum) {}
};

/// A reaction to a tap, and the idle that follows it.
struct TapReaction {
    std::string_view reaction, idle;
};

}  // namespace tamsel
