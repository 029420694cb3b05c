// The touch component on each collider of a dog. The scene's touch handler finds it on the collider that a gesture
// selected and hands it the gesture; it passes it on to the handler of the dog's location AI. A gift dog takes none.
#pragma once

#include <string_view>

#include "common/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "petai/touch/PetLocEnum.h"

namespace engine {
struct DragGesture;
struct FingerEvent;
struct FingerMotionEvent;
struct SwipeGesture;
}  // namespace engine

namespace tamsel {

class NNPetAI;
class PetEventHandler;

// TODO(items): derive from ItemBaseFG, whose operations these override
class PetFG : public Component {
public:
    void Bind(Binder& bind) override;

    static std::string_view GetKey() { return "pet"; }
    /// Each answers whether the dog took the gesture.
    bool CallOnFingerUp() { return false; }
    bool CallOnFingerDown(const FingerEvent& e);
    bool CallOnFingerMove(const FingerMotionEvent& e, Vec3 worldPos);
    bool CallOnFingerHover() { return false; }
    bool CallOnTap();
    bool CallOnDoubleTap(Vec3 worldPos);
    bool CallOnDragStart(const DragGesture& gesture);
    bool CallOnDragEnd();
    bool CallOnDrag(const DragGesture& gesture, Vec3 worldPos);
    bool CallOnSwipe(const SwipeGesture& gesture);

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
