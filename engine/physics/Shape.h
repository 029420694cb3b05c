// The geometry that colliders hand to the physics.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {

class Mesh;

/// A collider's form at its size in the world, centred on the origin.
struct Shape {
    enum class Kind { Box, Sphere, Capsule, Cylinder, Triangles, Hull };

    Kind kind = Kind::Box;
    Vec3 size{0};  ///< the whole extent along each axis; for a mesh, its scale
    int axis = 1;  ///< the long axis of a capsule; a cylinder stands upright
    Ptr<Mesh> mesh;
};

/// A point on a surface, and the direction away from it.
struct SurfacePoint {
    Vec3 point{0};
    Vec3 normal{0};
};

}  // namespace engine
