// The contest street's touch handler: a finger held beside the middle of the screen walks the player's dog that way,
// and a tap on an entry shows its card over it.
#pragma once

#include "common/Engine.h"
#include "game/WalkFG.h"

namespace tamsel {

class BeautyFG final : public WalkFG {
public:
    /// The middle band of the screen, in viewport x, in which an entry is the current one.
    static constexpr float F_SCR_LEFT = 0.4f, F_SCR_RIGHT = 0.6f;
    /// The screen's width in pixels over 4.5.
    static float FPARAM();
    /// The walk's step of a finger at that screen x, before the factor of 7: positive left of the middle.
    static float StepAt(float screenX) { return LeftOfMiddle(screenX, FPARAM()); }

    static Ref<BeautyFG> i() { return instance; }

protected:
    void OnFingerUpImpl(const FingerEvent& e) override;
    void OnFingerDownImpl(const FingerEvent& e) override;
    void OnFingerMoveImpl(const FingerMotionEvent& e) override;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static inline Ref<BeautyFG> instance;
};

}  // namespace tamsel
