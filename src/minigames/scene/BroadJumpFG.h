// The broad jump's touch handler: a drag up and to the right near the top of the flight makes the second jump, its
// angle sharing the boost between height and distance.
#pragma once

#include "game/TsBaseFG.h"

namespace tamsel {

class BroadJumpFG final : public TsBaseFG {
public:
    /// Degrees above the horizontal of a drag from `start` to `end`, in screen points (y up).
    static double Angle(Vec2 start, Vec2 end);

protected:
    void OnFingerMoveImpl(const FingerMotionEvent& e) override;
    void OnFingerUpImpl(const FingerEvent& e) override;

private:
    void CalculateAngle();

    Vec2 startPos{0}, endPos{0};
    /// A drag's start stays recorded until a finger-up uses it.
    bool isInMove = false;
};

}  // namespace tamsel
