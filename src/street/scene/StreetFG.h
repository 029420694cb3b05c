// The street's touch handler: a finger held beside the middle of the screen walks the player's dog that way, and a
// tap reaches the house, question mark, treasure case, dog or street light under it.
#pragma once

#include "common/Engine.h"
#include "game/WalkFG.h"

namespace tamsel {

class StreetFG final : public WalkFG {
public:
    /// The middle band of the screen, in viewport x, in which a house is the current one.
    static constexpr float F_SCR_LEFT = 0.04f, F_SCR_RIGHT = 0.96f;
    /// The screen's width in pixels when the game started.
    static float FPARAM();

    static Ref<StreetFG> i() { return instance; }

    /// The velocity of a finger at that screen x: positive left of the middle, about 0.5 at the edge.
    static float VelocityAt(float screenX) { return LeftOfMiddle(screenX, FPARAM()); }

protected:
    void OnFingerUpImpl(const FingerEvent& e) override;
    void OnFingerDownImpl(const FingerEvent& e) override;
    void OnFingerMoveImpl(const FingerMotionEvent& e) override;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// A question mark or a treasure case under the screen point, behind whatever else stands in front of it.
    Ref<Node> MarkerUnder(Vec2 screenPoint) const;
    void StartWalk(float screenX);
    void EndWalk();
    /// What the finger that went down on `hDownTf` does as it is lifted; `hit` is what lies under it then.
    void TapDown(const Ref<Node>& hit);

    static inline Ref<StreetFG> instance;
};

}  // namespace tamsel
