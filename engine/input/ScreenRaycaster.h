// Picks the nearest collider under a screen point, as seen through a camera.
#pragma once

#include "engine/input/Recognizer.h"

namespace engine {

class Camera;

class ScreenRaycaster final : public Picker {
public:
    void Bind(Binder& bind) override;
    Pick PickAt(Vec2 screenPoint) const override;

    /// While this is unset or switched off, the main camera serves.
    Ref<Camera> camera;
    /// What can be picked, among what the camera shows and rays see.
    LayerMask layers;
};

}  // namespace engine
