/*
 * Sorts a move into eight directions by rounding its angle to 45-degree steps.
 */
#include "engine/input/Gestures.h"

#include <cmath>

namespace engine {

SwipeDirection DirectionOf(Vec2 move, float tolerance) {
    if (move == Vec2(0)) return SwipeDirection::None;
    const float eighths = WrapAngle(glm::degrees(std::atan2(move.y, move.x))) / 45;
    const int nearest = RoundToInt(eighths);
    if (std::abs(eighths - static_cast<float>(nearest)) > tolerance / 2) return SwipeDirection::None;
    // A move of (1, 1) is 45 degrees, step 1, hence UpperRight.
    return static_cast<SwipeDirection>(static_cast<int>(SwipeDirection::Right) + nearest % 8);
}

}  // namespace engine
