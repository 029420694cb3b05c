/*
 * Draws a soft dark disc as one flat quad, batched through the draw list. Culling, sort point and
 * vertices all rest on the same ToWorld, so the box tested is where the quad lands.
 */
#include "engine/render/BlobShadow.h"

#include "engine/scene/Binder.h"

namespace engine {
namespace {

constexpr Color Shade = Color::Hex(0x47282e);
constexpr float Lift = 0.4f;       // above the floor, against flicker
constexpr float FadeHeight = 300;  // at which a shadow on the ground is half as strong

Ptr<Texture> MakeBlob() {
    constexpr int Size = 64;
    Image image(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Taken at texel centres: the first lies at 0.5 / 32 - 1 = -0.984, beyond the 0.98
            // where the fade ends, so the rim is wholly clear.
            const float radius = glm::length((Vec2(x, y) + 0.5f) * (2.f / Size) - 1.f);
            image.Set(x, y, Pixel::From(Color::White.WithAlpha(1 - glm::smoothstep(0.15f, 0.98f, radius))));
        }
    }
    auto texture = New<Texture>(std::move(image), "Blob");
    texture->SetMipmaps(false);  // seen at a slant, they would square it off
    return texture;
}

Ptr<Material> BlobMaterial() {
    // Weak, so it keeps nothing alive: after the last holder lets go, the next call builds the
    // material anew.
    static std::weak_ptr<Material> shared;
    if (Ptr<Material> material = shared.lock()) return material;
    auto material = New<Material>("Shadow");
    material->SetMainTexture(MakeBlob());
    material->SetColor(Shade);
    shared = material;
    return material;
}

}  // namespace

REGISTER_COMPONENT(BlobShadow);

BlobShadow::BlobShadow() {
    SetMaterial(BlobMaterial());
}

void BlobShadow::Bind(Binder& bind) {
    Renderer::Bind(bind);
    BIND_PROPERTIES(bind, size, strength, ground);
}

Mat4 BlobShadow::ToWorld() const {
    const Node& node = GetNode();
    Mat4 toWorld = node.WorldMatrix();
    // The node's rotation is left out, so a tumbling node keeps a level shadow.
    if (ground) toWorld = Compose({node.Position().x, *ground, node.Position().z}, NoRotation, node.WorldScale());
    toWorld[3].y += Lift;
    return toWorld;
}

Bounds BlobShadow::WorldBounds() const {
    return Bounds::Around(Vec3(0), {size.x, 0, size.y}).Transformed(ToWorld());
}

void BlobShadow::Draw(DrawList& list) {
    const Bounds bounds = WorldBounds();
    if (!SharedMaterial() || !list.Sees(bounds)) return;
    const float height = ground ? std::max(GetNode().Position().y - *ground, 0.f) : 0;
    // At height 300, 0.42 becomes 0.42 / (1 + 1) = 0.21. Held in the vertices, the fade lets
    // shadows of unequal strength share one material.
    const Color color = Color::White.WithAlpha(strength / (1 + height / FadeHeight));
    const auto corner = [&](float u, float v) {
        return BatchVertex{{(u - 0.5f) * size.x, 0, (0.5f - v) * size.y}, {u, v}, color};
    };
    const BatchVertex corners[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    list.AddQuads({.material = SharedMaterial().get(), .placement = GetPlacement(), .sortPoint = bounds.Center()},
                  corners, ToWorld());
}

}  // namespace engine
