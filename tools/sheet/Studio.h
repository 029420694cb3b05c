// Photographs models with the game's renderer.
#pragma once

#include <span>

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace sheet {

/// Where the camera stands: yaw 0 faces the subject's +z side, 90 its +x side; pitch 90 looks straight down.
struct View {
    float yaw = 0;
    float pitch = 0;
};

class Studio {
public:
    /// Pictures are squares of `size` pixels, clear where there is nothing.
    explicit Studio(int size);

    /// Moves back until the box fits from all these sides, unless it is that far already: pictures share one scale.
    void MakeRoomFor(const engine::Bounds& bounds, std::span<const View> views);
    void Zoom(float factor) { zoom = factor; }

    engine::Image Shoot(engine::Vec3 target, View view);
    /// A level view without perspective, with a line at height 0.
    engine::Image ShootOverFloor(engine::Vec3 target, View view);

private:
    engine::Window window;
    engine::Ref<engine::Camera> camera;
    float distance = 0.01f;
    float zoom = 1;
};

}  // namespace sheet
