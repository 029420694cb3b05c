#include "engine/widgets/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"

namespace engine {

REGISTER_COMPONENT(Canvas);

namespace {

/// Above the depth of any scene camera.
constexpr float FirstCameraDepth = 100;
/// How far models and turning cards may reach out of the canvas's plane.
constexpr float Thickness = 2000;

}  // namespace

Canvas::Canvas() {
    layout.size.fill({Length::OfScreen, 1});
}

void Canvas::Bind(Binder& bind) {
    Widget::Bind(bind);
    BIND_PROPERTIES(bind, order);
}

float Canvas::PixelsPerUnit() {
    const Vec2 ratio = Screen::Size() / Vec2(Screen::DesignWidth, Screen::DesignHeight);
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::ScreenSize() {
    return Screen::Size() / PixelsPerUnit();
}

void Canvas::SetOrder(int value) {
    order = value;
    FindCamera();
}

void Canvas::Awake() {
    Node& node = GetNode();
    if (node.Layer() == Layers::Default) node.SetLayerRecursively(Layers::Index("Interface"));
    camera = node.GetOrAddComponent<Camera>();
    camera->isInterface = camera->orthographic = true;
    camera->nearClip = -Thickness;
    camera->farClip = Thickness;
    FindCamera();
}

Ref<Camera> Canvas::FindCamera() {
    // Whoever asks is about to look through it, and the screen may have changed since the last time.
    if (camera) {
        camera->depth = FirstCameraDepth + order;
        camera->orthographicSize = ScreenSize().y / 2;
        camera->layers = LayerMask::Only(GetNode().Layer());
    }
    return camera;
}

}  // namespace engine
