// Soft shade in the creases of a model, found by casting rays at its own triangles.
#pragma once

#include "tools/bake/mesh/Mesh.h"

namespace bake {

class Occluders {
public:
    /// With `onFloor`, the plane y = 0 takes light away too.
    Occluders(const Mesh& mesh, bool onFloor);

    /// Darkens the vertex colours by how much of their view is blocked nearby. A `strength` of 1 is the usual look.
    void Shade(Mesh& mesh, float strength) const;

private:
    using Triangle = std::array<Vec3, 3>;
    /// A leaf has a `count` of triangles from `first` on; otherwise its halves are the next box and the box `first`.
    struct Box {
        Bounds bounds;
        size_t first = 0, count = 0;
    };

    void Split(size_t first, size_t count);
    /// Shortens `distance` to the nearest hit within the box.
    void Cast(size_t box, Vec3 origin, Vec3 direction, float& distance) const;
    float Blocked(const Vertex& vertex) const;

    std::vector<Triangle> triangles;
    std::vector<Box> boxes;
    float reach;
    bool onFloor;
};

}  // namespace bake
