// The soft patch of shade under something that stands.
#pragma once

#include <optional>

#include "engine/render/Renderer.h"

namespace engine {

/// Lies in its node's xz plane, and all that look alike share a draw call.
class BlobShadow final : public Renderer {
public:
    BlobShadow();
    void Bind(Binder& bind) override;
    void Draw(DrawList& list) override;
    Bounds WorldBounds() const override;

    Vec2 size{100, 100};  ///< along x and z
    float strength = 0.42f;
    /// If set, the shadow stays level at this world height, and fades as its node rises above it: for a thrown ball.
    std::optional<float> ground;

private:
    Mat4 ToWorld() const;
};

}  // namespace engine
