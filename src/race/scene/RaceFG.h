// The race's touch handler: a tap jumps, strokes to the right on an accelerator mat speed the dog up, lifting the
// finger soon after the dog reaches a mark does too, a finger put on a banana throws it off the track, and in the
// endless race a swipe up or down changes lane. The bet race takes no touches.
#pragma once

#include "common/Engine.h"
#include "game/TsBaseFG.h"

namespace tamsel {

class ItemBaseFG;
class RaceAccelerator;

class RaceFG final : public TsBaseFG {
public:
    static Ref<RaceFG> i() { return instance; }

    /// The point of the plane z 0 under a screen point.
    Vec3 GetWorldPos(Vec2 screenPos) const;

    Vec3 startPos{0}, currPos{0}, endPos{0};
    float swapLength = 0;
    bool isMatTouched = false;
    bool isCanJump = false;
    bool isJiasubiaoTouched = false;
    Ref<RaceAccelerator> jiasubiao;
    Vec3 startTouchPos{0}, endTouchPos{0};
    Ref<Node> dragObject;
    Ref<ItemBaseFG> dragFg;
    int dragFingerIndex = -1;

protected:
    void OnFingerUpImpl(const FingerEvent& e) override;
    void OnFingerDownImpl(const FingerEvent& e) override;
    void OnFingerMoveImpl(const FingerMotionEvent& e) override;
    void OnTapImpl(const TapGesture& gesture) override;
    void OnDragImpl(const DragGesture& gesture) override;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static bool InBetRace();
    void StrokeOnMat(const FingerMotionEvent& e);
    void SwipeLane(const FingerMotionEvent& e);

    static inline Ref<RaceFG> instance;
};

}  // namespace tamsel
