/*
 * Passes gestures on one collider to the handler of its dog's current AI. Awake settles which body
 * part the collider is and which dog owns it, and registers the collider with that dog. Each
 * CallOn method then asks Handler() afresh and hands on the dog and the part. The answer is true
 * whenever there is a handler, even if that handler does nothing with the gesture.
 */
#include "petai/touch/PetFG.h"

#include "engine/scene/Binder.h"
#include "game/Modes.h"
#include "petai/NNPetAI.h"
#include "petai/scene/BaseAI.h"
#include "petai/touch/PetEventHandler.h"

namespace tamsel {

REGISTER_COMPONENT(PetFG);

void PetFG::Bind(Binder& bind) {
    BIND_OPTIONAL_FIELDS(bind, mTargetGo);
}

void PetFG::Awake() {
    // The colliders are named after the parts that they stand for.
    if (const std::optional<PetLocEnum> part = PetLocOf(GetNode().Name())) mPetLoc = *part;
    // A bound target wins; otherwise the nearest owner up the hierarchy is used. This must precede
    // the Pet() call below, which finds the dog through mTargetGo.
    if (!mTargetGo)
        if (const Ref<NNPetAI> owner = GetNode().GetComponentInParent<NNPetAI>()) mTargetGo = &owner->GetNode();
    if (const Ref<NNPetAI> owner = Pet()) owner->AddColliderCube(&GetNode());
}

Ref<NNPetAI> PetFG::Pet() {
    // The dog is cached once found; while it is not, each call looks again.
    if (!petAI && mTargetGo) petAI = mTargetGo->GetComponent<NNPetAI>();
    return petAI;
}

// The result is not kept, because the handler belongs to mCurAI and has to follow it when the
// dog's AI changes. Null means that the gesture is refused: no dog, a gift dog, or no AI.
PetEventHandler* PetFG::Handler() {
    const Ref<NNPetAI> pet = Pet();
    if (!pet || pet->GiftDog) return nullptr;
    return pet->mCurAI ? pet->mCurAI->mPetEventHandler() : nullptr;
}

bool PetFG::CallOnTap() {
    PetEventHandler* handler = Handler();
    if (!handler) return false;
    Log(LogLevel::Debug, fmt::format("==========================================={}{}, name:{}",
                                     "点击:", Modes::In(Mode::Interacting), typeid(*handler).name()));
    handler->OnTap(Pet(), mPetLoc);
    return true;
}

bool PetFG::CallOnFingerDown(const FingerEvent&) {
    PetEventHandler* handler = Handler();
    if (handler) handler->OnFingerDown(Pet(), mPetLoc);
    // The pointer converts to bool: true if a handler was there to be called.
    return handler;
}

bool PetFG::CallOnDoubleTap(Vec3) {
    PetEventHandler* handler = Handler();
    if (handler) handler->OnDoubleTap(Pet(), mPetLoc);
    return handler;
}

bool PetFG::CallOnDragStart(const DragGesture& gesture) {
    PetEventHandler* handler = Handler();
    if (!handler) return false;
    Log(LogLevel::Debug, "[PetFG]CallOnDragStart");
    handler->OnDragStart(Pet(), mPetLoc, &GetNode(), gesture);
    return true;
}

bool PetFG::CallOnDrag(const DragGesture& gesture, Vec3 worldPos) {
    PetEventHandler* handler = Handler();
    if (handler) handler->OnDrag(Pet(), mPetLoc, worldPos, gesture);
    return handler;
}

bool PetFG::CallOnDragEnd() {
    PetEventHandler* handler = Handler();
    if (!handler) return false;
    Log(LogLevel::Debug, "[PetFG]CallOnDragEnd");
    handler->OnDragEnd(Pet(), mPetLoc);
    return true;
}

bool PetFG::CallOnFingerMove(const FingerMotionEvent& e, Vec3 worldPos) {
    PetEventHandler* handler = Handler();
    if (handler) handler->OnFingerMove(Pet(), mPetLoc, e, worldPos);
    return handler;
}

bool PetFG::CallOnSwipe(const SwipeGesture& gesture) {
    PetEventHandler* handler = Handler();
    if (!handler) return false;
    Log(LogLevel::Debug, "[PetFG]CallOnSwipe");
    handler->OnSwipe(Pet(), mPetLoc, gesture);
    return true;
}

}  // namespace tamsel
