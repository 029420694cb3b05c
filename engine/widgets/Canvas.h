// The root of one layer of the interface: a screen-sized widget with a camera of its own.
#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

/// All nodes below it are kept on its node's layer, which no other camera should show.
class Canvas final : public Widget {
public:
    Canvas();
    void Bind(Binder& bind) override;

    /// The screen in design units: 1024x768, grown in one direction to the screen's shape.
    static Vec2 ScreenSize();
    static float PixelsPerUnit();

    /// Null until the node has been active.
    Ref<Camera> GetCamera() const { return camera; }
    /// Canvases draw over the scene, and over each other by this.
    void SetOrder(int value);

private:
    void Awake() override;
    Ref<Camera> FindCamera() override;
    bool IsCanvas() const override { return true; }

    Ref<Camera> camera;
    int order = 0;
};

}  // namespace engine
