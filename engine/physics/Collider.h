// The shapes by which rays, bodies and other colliders meet a node.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;
struct ColliderState;

/// A collider follows its node, bones included, and counts while it is running. Its measures are local, so they grow
/// with the node's scale. In a template, all kinds take `center`, `trigger`, `friction` and `bounciness`.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;
    void Bind(Binder& bind) override;

    /// A trigger reports contacts and is hit by rays, but stops nothing.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool on) { Change(trigger, on); }

    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Change(center, value); }

    /// From 0 to 1. Of two colliders that meet, the higher bounciness counts.
    float Bounciness() const { return bounciness; }
    void SetBounciness(float value) { Change(bounciness, value); }
    float Friction() const { return friction; }
    void SetFriction(float value) { Change(friction, value); }

    /// The box around it as it stands now, even while it is switched off.
    Bounds WorldBounds();

    /// The body on this node or on the nearest ancestor that has one.
    Ref<Rigidbody> GetRigidbody() const;

protected:
    /// The shape under a world scale.
    virtual Shape ShapeAt(Vec3 scale) = 0;

    template <class T>
    void Change(T& member, const T& value) {
        if (member == value) return;
        member = value;
        MarkEdited();
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    friend class PhysicsWorld;

    void MarkEdited();

    Vec3 center{0};
    bool trigger = false;
    float friction = 0.6f;
    float bounciness = 0;
    std::unique_ptr<ColliderState> state;
};

/// In a template: `size`.
class BoxCollider final : public Collider {
public:
    void Bind(Binder& bind) override;

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) { Change(size, value); }

    /// Takes the size and the centre of a box in the node's space, such as a mesh's bounds.
    void Fit(const Bounds& local);

private:
    Shape ShapeAt(Vec3 scale) override;

    Vec3 size{1};
};

/// In a template: `radius`. Under an uneven scale the largest factor counts.
class SphereCollider final : public Collider {
public:
    void Bind(Binder& bind) override;

    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }

private:
    Shape ShapeAt(Vec3 scale) override;

    float radius = 0.5f;
};

/// In a template: `radius`, `height` (from tip to tip) and `axis` ("x", "y" or "z").
class CapsuleCollider : public Collider {
public:
    void Bind(Binder& bind) override;

    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }
    float Height() const { return height; }
    void SetHeight(float value) { Change(height, value); }
    /// 0, 1 or 2 for x, y or z.
    int LongAxis() const { return axis; }
    void SetLongAxis(int value) { Change(axis, Clamp(value, 0, 2)); }

private:
    Shape ShapeAt(Vec3 scale) override;

    float radius = 0.5f;
    float height = 2;
    int axis = 1;
};

/// The triangles of a mesh: the one given, or else that of the node's MeshRenderer. Its convex hull stands in for them
/// with `convex`, on a moving body, on a trigger and against a larger mesh.
class MeshCollider final : public Collider {
public:
    void Bind(Binder& bind) override;

    void SetMesh(const Ptr<Mesh>& value) { Change(mesh, value); }
    void SetConvex(bool on) { Change(convex, on); }

private:
    Shape ShapeAt(Vec3 scale) override;

    Ptr<Mesh> mesh;
    bool convex = false;
};

}  // namespace engine
