// The base of the components that draw with materials: meshes and particles.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace engine {

/// In a template: `material` names a material resource; `shader`, `color`, `gloss`, `glow`, `texture`, `tiling` and
/// `queue` change the renderer's own copy of it.
class Renderer : public Drawable {
public:
    void Bind(Binder& bind) override;

    /// One material for each part of the mesh. Other renderers may use them too, and see any change.
    const std::vector<Ptr<Material>>& SharedMaterials() const { return materials; }
    /// Null if there is no such slot.
    Ptr<Material> SharedMaterial(size_t slot = 0) const;
    void SetMaterials(std::vector<Ptr<Material>> newMaterials);
    void SetMaterial(Ptr<Material> material, size_t slot = 0);

    /// The slot's material for this renderer alone: the first call replaces a shared one by a copy.
    Ptr<Material> OwnMaterial(size_t slot = 0);
    const std::vector<Ptr<Material>>& OwnMaterials();

    /// The box around what is drawn, in world space.
    virtual Bounds WorldBounds() const;

    /// The depth among widgets. Without one, the nearest SortDepth above holds, or else 0.
    void SetSortDepth(int depth) { sortDepth = depth; }

protected:
    void CopyFrom(const Component& source, const CloneMap& map) override;

    /// The order and clip that the nearest DrawScope gives to this renderer's depth.
    Placement GetPlacement() const;
    /// Adds each part of the mesh that has a material, in the lightest form that looks the same at its distance.
    /// The node's scale is taken to be the mesh's, also when a skin has posed it in world space.
    void DrawMesh(DrawList& list, const Mesh& mesh, const Mat4& toWorld, const Bounds& worldBounds) const;

private:
    bool Owns(const Ptr<Material>& material) const;

    std::vector<Ptr<Material>> materials;
    std::vector<std::weak_ptr<Material>> copies;
    std::optional<int> sortDepth;
};

}  // namespace engine
