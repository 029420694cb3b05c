// A shape placed in the world, and the exact questions that can be asked of it.
#pragma once

#include <memory>
#include <optional>

#include "engine/physics/Shape.h"

class btCollisionObject;
class btCollisionShape;

namespace engine::bullet {

class Solid {
public:
    Solid();
    ~Solid();

    /// Whether it has this shape, but for rounding.
    bool HasShape(const Shape& other) const;
    void SetShape(const Shape& newShape);
    /// The bounds follow at once. Bullet hears of the place only when it is asked about the solid: a dog's touch areas
    /// move in every frame but are seldom tested, and their Bullet objects then stay out of the cache.
    void Place(Vec3 position, Quat rotation);
    void SetSurface(float friction, float bounciness);

    const Bounds& WorldBounds() const { return bounds; }
    /// Whether the bounds meet. Inline, as it is asked of every moved collider against every one that is listened to.
    bool IsNear(const Solid& other) const { return Meet(bounds, other.bounds); }
    static bool Meet(const Bounds& a, const Bounds& b) {
        return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z &&
               a.min.y <= b.max.y && b.min.y <= a.max.y;
    }

    /// Where a ray first meets the surface. A ray that starts within a convex shape does not meet it.
    std::optional<SurfacePoint> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const;

    /// Where it overlaps another solid, with the normal pointing out of the other. A mesh counts as its bare triangles,
    /// unless it is to be filled or is the smaller of two meshes: then as its convex hull.
    std::optional<SurfacePoint> Overlap(const Solid& other, bool fill = false, bool fillOther = false) const;

    /// Placed where it was last put.
    btCollisionObject& Object() const;
    /// The shape, or for a mesh its hull.
    btCollisionShape& ConvexShape() const;

private:
    friend class Dynamics;
    struct Data;

    void Settle() const;

    // What placing a primitive reads and writes fills the first cache line.
    /// Of a primitive: half its bounds while unturned, in Bullet's units, as Bullet works them out.
    Vec3 reach{0};
    Bounds bounds;
    Vec3 position{0};
    Quat rotation = NoRotation;

    mutable bool isAdmitted = false;  ///< in the world of a Dynamics
    Shape shape;
    std::unique_ptr<Data> data;
};

}  // namespace engine::bullet
