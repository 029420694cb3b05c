// The one light of a scene: a soft key that wraps from warm white into lilac shade, and a faint rim.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct Lighting {
    /// Towards the key, for a camera that looks along +z. It turns with the camera's heading, so that no view is dull.
    Vec3 direction{0.38f, 0.73f, -0.57f};
    Color key{1.02f, 1.01f, 0.97f, 1};
    Color shade{0.72f, 0.64f, 0.78f, 1};
    Color rim{0.16f, 0.14f, 0.13f, 1};

    static Lighting Day() { return {}; }
    static Lighting Night() {
        return {.key{0.70f, 0.73f, 0.92f, 1}, .shade{0.40f, 0.39f, 0.62f, 1}, .rim{0.12f, 0.16f, 0.26f, 1}};
    }
};

}  // namespace engine
