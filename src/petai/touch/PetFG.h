// The touch component on each collider of a dog. The scene's touch handler finds it on the collider that a gesture
// selected and hands it the gesture; it passes it on to the handler of the dog's location AI. A gift dog takes none.
#pragma once

#include "petai/Petai.h"
#include "petai/touch/PetLocEnum.h"

namespace tamsel {

class NNPetAI;
class PetEventHandler;

class PetFG : public ItemBaseFG {
public:
    void Bind(Binder& bind) override;

    std::string GetKey() override { return "pet"; }
    // Each answers whether the dog took the gesture. Finger up and hover it leaves to the scene.
    bool CallOnFingerDown(const FingerEvent& e) override;
    bool CallOnFingerMove(const FingerMotionEvent& e, Vec3 worldPos) override;
    bool CallOnTap() override;
    bool CallOnDoubleTap(Vec3 worldPos) override;
    bool CallOnDragStart(const DragGesture& gesture) override;
    bool CallOnDragEnd() override;
    bool CallOnDrag(const DragGesture& gesture, Vec3 worldPos) override;
    bool CallOnSwipe(const SwipeGesture& gesture) override;

    Ref<Node> mTargetGo;  ///< the dog's root
    PetLocEnum mPetLoc = PetLocEnum::Head;

private:
    void Awake() override;
    Ref<NNPetAI> Pet();
    /// The handler of the dog's AI, unless the dog is a gift.
    PetEventHandler* Handler();

    Ref<NNPetAI> petAI;
};

}  // namespace tamsel
