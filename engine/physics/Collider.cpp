/*
 * Registers the four collider kinds and works out their Shape when PhysicsWorld::SolidOf asks for
 * it under a world scale. Switching a collider on or off enters its state in the world or
 * withdraws it, while a new parent only asks for a new grouping. Setters merely raise isEdited, so
 * several changes in a row cost one update, at the next step or query that needs the solid.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Binder.h"

namespace engine {

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(MeshCollider);

Collider::Collider() : state(std::make_unique<ColliderState>(*this)) {}

Collider::~Collider() = default;

void Collider::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, center, trigger, friction, bounciness);
}

Bounds Collider::WorldBounds() {
    return PhysicsWorld::Get().SolidOf(*this).WorldBounds();
}

Ref<Rigidbody> Collider::GetRigidbody() const {
    return GetNode().GetComponentInParent<Rigidbody>();
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*state);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*state);
}

void Collider::OnParentChanged() {
    PhysicsWorld::Regroup();
}

void Collider::MarkEdited() {
    state->isEdited = true;
}

void BoxCollider::Bind(Binder& bind) {
    Collider::Bind(bind);
    BIND_PROPERTIES(bind, size);
}

void BoxCollider::Fit(const Bounds& local) {
    SetCenter(local.Center());
    SetSize(local.Size());
}

Shape BoxCollider::ShapeAt(Vec3 scale) {
    return {.kind = Shape::Kind::Box, .size = glm::abs(size * scale)};
}

void SphereCollider::Bind(Binder& bind) {
    Collider::Bind(bind);
    BIND_PROPERTIES(bind, radius);
}

Shape SphereCollider::ShapeAt(Vec3 scale) {
    // With radius 0.5 and scale (1, -3, 2) the diameters are 1, 3 and 2, so the sphere measures 3.
    const Vec3 size = glm::abs(2 * radius * scale);
    return {.kind = Shape::Kind::Sphere, .size = Vec3(std::max({size.x, size.y, size.z}))};
}

void CapsuleCollider::Bind(Binder& bind) {
    Collider::Bind(bind);
    BIND_PROPERTIES(bind, radius, height);
    bind.Enum("axis", axis, {{"x", 0}, {"y", 1}, {"z", 2}});
}

Shape CapsuleCollider::ShapeAt(Vec3 scale) {
    scale = glm::abs(scale);
    // With axis 1, the axes across are 2 and 0. Radius 0.5 and height 2 under scale (2, 3, 1) thus
    // give 2 across and 6 along.
    Vec3 size(2 * radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]));
    size[axis] = height * scale[axis];
    return {.kind = Shape::Kind::Capsule, .size = size, .axis = axis};
}

void MeshCollider::Bind(Binder& bind) {
    Collider::Bind(bind);
    BIND_PROPERTIES(bind, convex);
    bind.State(mesh);
}

Shape MeshCollider::ShapeAt(Vec3 scale) {
    const Ref<MeshRenderer> renderer = mesh ? nullptr : GetNode().GetComponent<MeshRenderer>();
    return {.kind = convex ? Shape::Kind::Hull : Shape::Kind::Triangles,
            .size = scale,
            .mesh = renderer ? renderer->GetMesh() : mesh};
}

}  // namespace engine
