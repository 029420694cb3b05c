/*
 * Places one camera around a target and captures the window. MakeRoomFor should see all bounds
 * before the first Shoot, since the distance it settles only grows and sets the scale of the
 * pictures.
 */
#include "tools/sheet/Studio.h"

#include "engine/core/Screen.h"

namespace sheet {

using namespace engine;

namespace {

constexpr float FieldOfView = 22;
constexpr float Margin = 1.1f;
constexpr Pixel FloorLine{91, 58, 41, 160};

// Half the width seen at distance 1, without zoom.
const float Spread = std::tan(glm::radians(FieldOfView / 2));

// The half turn makes a camera on the +z side look back towards -z.
Quat Heading(View view) {
    return FromEuler({view.pitch, view.yaw + 180, 0});
}

}  // namespace

Studio::Studio(int size) : camera(Node::Create("StudioCamera")->AddComponent<Camera>()) {
    Screen::SetSize(size, size);
    camera->depth = 1000;  // over any that a template brings along
    camera->fieldOfView = FieldOfView;
    camera->background = Color::Clear;
}

void Studio::MakeRoomFor(const Bounds& bounds, std::span<const View> views) {
    for (View view : views) {
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point = glm::mix(bounds.min, bounds.max, glm::bvec3(corner & 1, corner & 2, corner & 4));
            const Vec3 seen = glm::conjugate(Heading(view)) * (point - bounds.Center());
            // A corner nearer than the centre has a negative seen.z and needs more distance: 1 to
            // the side and 1 nearer gives 1.1 / 0.194 + 1, about 6.66.
            distance = std::max(distance, std::max(std::abs(seen.x), std::abs(seen.y)) * Margin / Spread - seen.z);
        }
    }
}

Image Studio::Shoot(Vec3 target, View view) {
    camera->nearClip = distance / 20;
    camera->farClip = distance * 4;
    // Zoom narrows the angle and leaves the camera where it is, so perspective stays the same.
    camera->fieldOfView = 2 * glm::degrees(std::atan(Spread / zoom));
    camera->orthographicSize = distance * Spread / zoom;
    camera->GetNode().SetRotation(Heading(view));
    camera->GetNode().SetPosition(target - camera->GetNode().Forward() * distance);
    return window.Capture();
}

Image Studio::ShootOverFloor(Vec3 target, View view) {
    camera->orthographic = true;
    Image picture = Shoot(target, view);
    // Screen heights count from the bottom, image rows from the top.
    const int floor = picture.Height() - RoundToInt(camera->WorldToScreen({target.x, 0, target.z}).y);
    picture.Overlay(Image(picture.Width(), 1, FloorLine), 0, floor);
    camera->orthographic = false;
    return picture;
}

}  // namespace sheet
