// How a body moves, and what governs that.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct BodySettings {
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool freezeRotation = false;
};

struct Motion {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 velocity{0};
    Vec3 angularVelocity{0};
};

}  // namespace engine
