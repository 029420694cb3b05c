// The house's rooms: a tap gets a reaction, a double tap on the head a backflip, a drag strokes the dog, turns it
// over or lifts it, and in the bath the finger scrubs.
#pragma once

#include <cstdint>
#include <optional>

#include "petai/touch/PetEventHandler.h"

namespace tamsel {

struct NAICallbackDelegateParam;

class RoomPetEventHandler : public PetEventHandler {
public:
    void OnTap(Ref<NNPetAI> pet, PetLocEnum loc) override;
    void OnFingerDown(Ref<NNPetAI> pet, PetLocEnum loc) override;
    void OnDoubleTap(Ref<NNPetAI> pet, PetLocEnum loc) override;
    void OnDrag(Ref<NNPetAI> pet, PetLocEnum loc, Vec3 worldPos, const DragGesture& gesture) override;
    void OnDragStart(Ref<NNPetAI> pet, PetLocEnum loc, Ref<Node> part, const DragGesture& gesture) override;
    void OnDragEnd(Ref<NNPetAI> pet, PetLocEnum loc) override;
    void OnFingerMove(Ref<NNPetAI> pet, PetLocEnum loc, const FingerMotionEvent& e, Vec3 worldPos) override;
    void OnSwipe(Ref<NNPetAI>, PetLocEnum, const SwipeGesture&) override {}

    static bool CanTouch(const NNPetAI& pet);
    static bool IsFormGesture(PetLocEnum loc) { return IsHeadPart(loc); }
    /// Decides what a drag does, by its direction and the dog's posture.
    void CheckNoGesture(Ref<NNPetAI> pet, Vec2 move, PetLocEnum part, const DragGesture& gesture);
    /// Carries a lifted dog a fifth of the way toward the finger.
    static void UpdatePosition(NNPetAI& pet, const DragGesture& gesture);
    /// The reaction has ended: the dog goes back to its idle, unless it has gone on to something else.
    static void ClickPlayActionEnd(NAICallbackDelegateParam& param);

    /// The reaction and idle for a tap; none if the part does not react in this posture.
    static std::optional<TapReaction> ChooseReaction(const NNPetAI& pet, PetLocEnum loc);

    // The drag in progress, on whichever dog.
    std::int64_t lasDownTickCount = 0;
    bool isStartFromHead = false;
    bool hasCheckDrag = false;
    PetLocEnum loc = PetLocEnum::Head;
    Vec2 totalMove{0};
};

/// In training the touch is taken for a command, so the room's handler refuses it there.
class TrainPetEventHandler : public RoomPetEventHandler {};

}  // namespace tamsel
