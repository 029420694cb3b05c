// Draws the scene through all its cameras.
#pragma once

#include <cstddef>
#include <optional>

#include "engine/render/Lighting.h"
#include "engine/scene/Component.h"

namespace engine {

class RenderTarget;

struct FrameStats {
    size_t drawCalls = 0;
    size_t triangles = 0;
    /// How many of the screen's pixels were drawn anew: all of them, unless only parts had changed.
    size_t paintedPixels = 0;
    /// In how many rectangles they were drawn, each with every call that reaches into it.
    size_t paintedParts = 0;
};

namespace Graphics {

/// Draws a frame of the screen's size. Needs a GL context: see Window.
FrameStats Draw(RenderTarget& target);

/// Draws as Draw does, unless the target holds the picture that the frame would paint, as when nothing has moved or
/// changed since the last that this drew; then nothing. Where it holds that last picture and only a small part of it
/// changes, only that part is drawn anew.
std::optional<FrameStats> DrawIfChanged(RenderTarget& target);

/// Draws the same calls as Draw, each in one unlit, untextured material: the least that the frame's geometry costs.
FrameStats DrawPlain(RenderTarget& target);

/// Culls, sorts and batches a frame and counts it, without drawing and without a GL context.
FrameStats Measure();

/// Below 1, the scene's cameras draw their meshes with fewer pixels along each side, which the edges' smoothing then
/// stretches over the picture; widgets and text keep every pixel. Where a window's camera draws meshes too, the
/// whole frame keeps them all. 1 at first; kept within [MinimumSceneScale, 1].
void SetSceneScale(float scale);
float SceneScale();
constexpr float MinimumSceneScale = 0.6f;

}  // namespace Graphics

/// Lights the scene for as long as it is on; the youngest holds. Without one it is day.
/// In a template: `<SceneLight night="true"/>`, or any of `direction`, `key`, `shade` and `rim`.
class SceneLight final : public Component {
public:
    SceneLight();
    ~SceneLight() override;
    void Bind(Binder& bind) override;

    static Lighting Current();

    Lighting lighting;
};

}  // namespace engine
