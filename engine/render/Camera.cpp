/*
 * Keeps a roster of cameras, picks among the running ones by depth, and converts points between
 * spaces. The conversions meet in view space, where z is the distance ahead, and both they and the
 * projection take their extent from HalfSizeAt, so that what is drawn and what is picked agree.
 * Nothing is cached: each call reads the node, the viewport and the screen size afresh.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "engine/core/Screen.h"
#include "engine/render/Roster.h"
#include "engine/scene/Binder.h"

namespace engine {
namespace {

constexpr float Tiny = 1e-4f;

// The shallowest match, or null. It calls All(), which refills the shared list, so a span from an
// earlier All() must not be in use across Main() or ForLayer().
template <class Condition>
Camera* FirstCamera(Condition condition) {
    const auto all = Camera::All();
    const auto found = std::ranges::find_if(all, condition);
    return found == all.end() ? nullptr : *found;
}

}  // namespace

REGISTER_COMPONENT(Camera);

Camera::Camera() {
    Roster<Camera>::Add(this);
}

Camera::~Camera() {
    Roster<Camera>::Remove(this);
}

void Camera::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, depth, layers, viewport, orthographic, fieldOfView, orthographicSize, nearClip, farClip,
                    background);
    bind.Property("interface", isInterface);
}

std::span<Camera* const> Camera::All() {
    static std::vector<Camera*> sorted;
    sorted.clear();
    for (Camera* camera : Roster<Camera>::All())
        if (camera->IsRunning())
            sorted.insert(std::ranges::upper_bound(sorted, camera->depth, {}, &Camera::depth), camera);
    return sorted;
}

Ref<Camera> Camera::Main() {
    Camera* tagged = FirstCamera([](const Camera* camera) { return camera->GetNode().Tag() == "MainCamera"; });
    return tagged ? tagged : FirstCamera([](const Camera* camera) { return !camera->isInterface; });
}

Ref<Camera> Camera::ForLayer(int layer) {
    return FirstCamera([layer](const Camera* camera) { return camera->Shows(layer); });
}

Rect Camera::ScreenRect() const {
    return Rect::Between(viewport.Min() * Screen::Size(), viewport.Max() * Screen::Size());
}

float Camera::Aspect() const {
    const Rect area = ScreenRect();
    return area.IsEmpty() ? 1 : area.width / area.height;
}

Vec2 Camera::HalfSizeAt(float distance) const {
    const float half = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    // Never zero, since ViewToViewport divides by it. Behind a perspective camera it stays
    // negative, which mirrors the point; the negative z tells.
    return Vec2(Aspect(), 1) * (std::abs(half) < Tiny ? Tiny : half);
}

Mat4 Camera::WorldToView() const {
    // The inverse of the node's placement without scale: the translation applies first, then the
    // conjugate, which undoes a unit rotation.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetNode().Rotation())), -GetNode().Position());
}

Mat4 Camera::Projection() const {
    // A perspective needs a near plane above zero, and the depth range must not be empty.
    const float near = orthographic ? nearClip : std::max(nearClip, Tiny), far = std::max(farClip, near + 1);
    const Vec2 half = HalfSizeAt(1);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near, far)
                        : glm::perspectiveLH_NO(2 * std::atan(half.y), Aspect(), near, far);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    return ViewToViewport(WorldToView() * Vec4(point, 1));
}

Vec3 Camera::ViewToViewport(Vec3 seen) const {
    // With a half height of 384, y = 192 gives 192 / 384 * 0.5 + 0.5 = 0.75.
    return {Vec2(seen) / HalfSizeAt(seen.z) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec3 seen((Vec2(point) * 2.f - 1.f) * HalfSizeAt(point.z), point.z);
    return GetNode().Position() + GetNode().Rotation() * seen;
}

Vec3 Camera::ViewportToScreen(Vec3 point) const {
    const Rect area = ScreenRect();
    return {area.Min() + Vec2(point) * area.Size(), point.z};
}

std::optional<Rect> Camera::ScreenRectOf(const Bounds& box) const {
    const Mat4 toView = WorldToView();
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the index choose the sides: corner 5 takes max x, min y and max z.
        const Vec3 seen = toView * Vec4(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                        corner & 4 ? box.max.z : box.min.z, 1);
        if (!orthographic && seen.z <= nearClip) return std::nullopt;
        const Vec2 at(ViewportToScreen(ViewToViewport(seen)));
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    return Rect::Between(low, high);
}

Vec3 Camera::ScreenToViewport(Vec3 point) const {
    const Rect area = ScreenRect();
    return {(Vec2(point) - area.Min()) / glm::max(area.Size(), Tiny), point.z};
}

Ray Camera::ViewportRay(Vec2 point) const {
    // Orthographic rays run parallel; perspective ones fan out through the point at distance 1.
    const Vec3 direction = orthographic ? Axis::Forward : Normalized(Vec3((point * 2.f - 1.f) * HalfSizeAt(1), 1));
    return {ViewportToWorld({point, nearClip}), GetNode().Rotation() * direction};
}

}  // namespace engine
