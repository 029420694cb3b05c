// Draws a rigid mesh at its node.
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// In a template, `mesh` is "Quad", "Plane", "Cube" or "Sphere"; anything finer is a Model.
class MeshRenderer : public Renderer {
public:
    void Bind(Binder& bind) override;
    void Draw(DrawList& list) override;
    Bounds WorldBounds() const override;

    const Ptr<Mesh>& GetMesh() const { return mesh; }
    void SetMesh(Ptr<Mesh> newMesh) { mesh = std::move(newMesh); }

protected:
    void Build() override;

private:
    Ptr<Mesh> mesh;
};

}  // namespace engine
