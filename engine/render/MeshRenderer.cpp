/*
 * Draws one mesh with its node's world matrix; without a mesh it draws nothing and takes its
 * bounds from Renderer.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/Binder.h"

namespace engine {

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Bind(Binder& bind) {
    Renderer::Bind(bind);
    bind.Enum("mesh", mesh,
              {{"Quad", Mesh::Quad()}, {"Plane", Mesh::Plane()}, {"Cube", Mesh::Cube()}, {"Sphere", Mesh::Sphere()}});
}

// A renderer left without materials gets a default one, which uses the "Lit" shader.
void MeshRenderer::Build() {
    if (SharedMaterials().empty()) SetMaterial(New<Material>());
}

void MeshRenderer::Draw(DrawList& list) {
    if (mesh) DrawMesh(list, *mesh, GetNode().WorldMatrix(), WorldBounds());
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->LocalBounds().Transformed(GetNode().WorldMatrix()) : Renderer::WorldBounds();
}

}  // namespace engine
