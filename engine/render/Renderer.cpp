/*
 * Tells materials shared with other renderers from the private copies made here, and turns meshes
 * into draw list entries. A shared material becomes private through OwnMaterial, which clones it
 * and remembers the clone in `copies`; template attributes and cloned components take the same
 * path. Drawing goes from the visibility test to the placement, then to the level of detail for
 * each part.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/scene/Binder.h"

namespace engine {

void Renderer::Bind(Binder& bind) {
    bind.State(materials);
    BIND_PROPERTIES(bind, sortDepth);
    bind.Attribute("material",
                   [this](std::string_view paths) { SetMaterials(Parsed<std::vector<Ptr<Material>>>(paths)); });

    // Static, so that the reference each callback captures stays valid after Bind returns.
    static constexpr std::pair<std::string_view, std::string_view> Shorthands[] = {
        {"shader", "shader"}, {"queue", "queue"}, {"tiling", "tiling"},   {"color", "_Color"},
        {"gloss", "_Gloss"},  {"glow", "_Glow"},  {"texture", "_MainTex"}};
    for (const auto& shorthand : Shorthands) {
        bind.Attribute(shorthand.first, [this, &shorthand](std::string_view text) {
            // Without a slot there would be nothing to change. OwnMaterials clones even this new
            // material, since only OwnMaterial records a copy.
            if (materials.empty()) SetMaterial(New<Material>());
            for (const auto& material : OwnMaterials()) material->SetFromText(shorthand.second, text);
        });
    }
}

// Where the source owns the material that this renderer also points at, a clone is taken, so that
// changing one does not change the other. Shared materials stay shared.
void Renderer::CopyFrom(const Component& source, const CloneMap&) {
    for (size_t slot = 0; slot < materials.size(); ++slot)
        if (static_cast<const Renderer&>(source).Owns(materials[slot])) OwnMaterial(slot);
}

Ptr<Material> Renderer::SharedMaterial(size_t slot) const {
    return slot < materials.size() ? materials[slot] : nullptr;
}

void Renderer::SetMaterials(std::vector<Ptr<Material>> newMaterials) {
    materials = std::move(newMaterials);
}

void Renderer::SetMaterial(Ptr<Material> material, size_t slot) {
    if (slot >= materials.size()) materials.resize(slot + 1);
    materials[slot] = std::move(material);
}

bool Renderer::Owns(const Ptr<Material>& material) const {
    return material && std::ranges::any_of(copies, [&](const auto& copy) { return copy.lock() == material; });
}

Ptr<Material> Renderer::OwnMaterial(size_t slot) {
    const Ptr<Material> material = SharedMaterial(slot);
    if (!material || Owns(material)) return material;
    // The list holds weak pointers, so replaced copies expire; dropping them here keeps it from
    // growing.
    std::erase_if(copies, [](const auto& copy) { return copy.expired(); });
    copies.push_back(materials[slot] = material->Clone());
    return materials[slot];
}

const std::vector<Ptr<Material>>& Renderer::OwnMaterials() {
    for (size_t slot = 0; slot < materials.size(); ++slot) OwnMaterial(slot);
    return materials;
}

Bounds Renderer::WorldBounds() const {
    return Bounds::Around(GetNode().Position(), Vec3(0));
}

// One walk upwards finds both depth and scope, and ends at the first running scope. A SortDepth on
// the scope's own node still counts, one further up does not.
Placement Renderer::GetPlacement() const {
    std::optional<int> depth = sortDepth;
    for (const Node* node = &GetNode(); node; node = node->Parent().Get()) {
        if (!depth)
            if (const auto inherited = node->GetComponent<SortDepth>()) depth = inherited->depth;
        for (const auto& component : node->ComponentSpan())
            if (auto* scope = dynamic_cast<const DrawScope*>(component.get()); scope && component->IsRunning())
                return scope->Place(depth.value_or(0));
    }
    return {.order = depth.value_or(0)};
}

void Renderer::DrawMesh(DrawList& list, const Mesh& mesh, const Mat4& toWorld, const Bounds& worldBounds) const {
    // A form that strays by less than a pixel from the full one cannot be told from it.
    constexpr float Pixel = 1;
    if (!list.Sees(worldBounds)) return;
    const Placement placement = GetPlacement();
    const Vec3 scale = glm::abs(GetNode().WorldScale());
    // One pixel, converted to the mesh's own units: at 50 pixels per unit and a largest scale of
    // 2, 1 / (50 * 2) = 0.01.
    const float tolerance = Pixel / (list.PixelsPerUnit(worldBounds) * std::max({scale.x, scale.y, scale.z}));
    for (size_t slot = 0; slot < std::min(materials.size(), mesh.SubMeshes().size()); ++slot)
        if (materials[slot])
            list.AddMesh(mesh, mesh.PartFor(slot, tolerance), *materials[slot], toWorld, placement,
                         worldBounds.Center());
}

}  // namespace engine
