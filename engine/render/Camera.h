// A view of the scene, and the conversions between world, viewport and screen. None of them needs a GL context.
#pragma once

#include <optional>
#include <span>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

/// Looks along its node's +z; the node's scale does not count. Screen points are pixels from the bottom left, viewport
/// points run from 0 to 1 across the camera's own part of the screen, and the z of both is the distance ahead.
class Camera final : public Component {
public:
    Camera();
    ~Camera() override;
    void Bind(Binder& bind) override;

    /// The cameras that are on, by ascending depth. The span lasts until the next call.
    static std::span<Camera* const> All();
    /// The first that is tagged "MainCamera", or else the first that is no interface camera.
    static Ref<Camera> Main();
    /// The first that shows the layer.
    static Ref<Camera> ForLayer(int layer);

    bool Shows(int layer) const { return layers.Has(layer); }
    /// The viewport in screen pixels.
    Rect ScreenRect() const;
    float Aspect() const;

    Mat4 WorldToView() const;
    Mat4 Projection() const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ViewportToScreen(Vec3 point) const;
    Vec3 ScreenToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const { return ViewportToScreen(WorldToViewport(point)); }
    Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
    /// Where a box shows on the screen: the rectangle around its corners; none when a corner lies nearer than the near
    /// plane of a perspective view, where it would show turned inside out.
    std::optional<Rect> ScreenRectOf(const Bounds& box) const;
    /// Rays start on the near plane.
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 point) const { return ViewportRay(ScreenToViewport(Vec3(point, 0))); }

    float depth = 0;  ///< a deeper camera draws over a shallower one
    LayerMask layers;
    Rect viewport{0, 0, 1, 1};
    bool orthographic = false;
    float fieldOfView = 45;        ///< from bottom to top
    float orthographicSize = 384;  ///< half the height
    float nearClip = 10;           ///< may be negative if orthographic
    float farClip = 20000;
    /// Without a background, what earlier cameras drew shows through.
    std::optional<Color> background;
    /// An interface camera draws by sort order instead of by distance, and always by daylight.
    bool isInterface = false;

private:
    /// Half the width and height of what is seen at a distance.
    Vec2 HalfSizeAt(float distance) const;
    /// From the camera's own space, in which it looks along +z.
    Vec3 ViewToViewport(Vec3 seen) const;
};

}  // namespace engine
