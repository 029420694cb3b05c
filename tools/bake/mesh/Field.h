// Distance fields: soft things are described as simple shapes melted into one another.
#pragma once

#include "tools/bake/mesh/Mesh.h"

namespace bake {

/// The signed distance to a surface, negative inside. An estimate will do if it is good near the surface.
using DistanceFn = std::function<float(Vec3)>;

/// A minimum whose crease is rounded over a width of about `blend`.
inline float SmoothMin(float a, float b, float blend) {
    if (blend <= 0) return glm::min(a, b);
    const float overlap = glm::max(blend - glm::abs(a - b), 0.0f) / blend;
    return glm::min(a, b) - overlap * overlap * blend * 0.25f;
}
inline float SmoothMax(float a, float b, float blend) {
    return -SmoothMin(-a, -b, blend);
}

/// One primitive of a field.
class Shape {
public:
    static Shape Ellipsoid(Vec3 centre, Vec3 radii, Quat rotation = NoRotation);
    /// Two balls and the cone between them.
    static Shape Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius);
    static Shape Box(Vec3 centre, Vec3 halfSize, float rounding, Quat rotation = NoRotation);
    /// Stands along y.
    static Shape Cylinder(Vec3 centre, float radius, float halfHeight, float rounding, Quat rotation = NoRotation);
    /// Lies flat, around y.
    static Shape Torus(Vec3 centre, float radius, float thickness, Quat rotation = NoRotation);

    /// Stretches the shape along its own axes; those of a capsule are the world's, and its start stays put.
    Shape Scaled(Vec3 factors) const;
    /// Turns the shape about the origin, then moves it.
    Shape Placed(Vec3 offset, Quat rotation = NoRotation) const;
    /// The mirror image in the plane x = 0.
    Shape Mirrored() const;

    float Distance(Vec3 point) const;
    /// A cheap value that `Distance` does not fall below by much.
    float RoughDistance(Vec3 point) const { return glm::distance(point, middle) - reach; }
    Bounds Extent() const;
    Vec3 Centre() const { return middle; }

private:
    enum class Kind { Ellipsoid, Capsule, Box, Cylinder, Torus };

    Shape(Kind kind, Vec3 origin, Quat rotation, Vec3 size, Vec2 radii);
    Bounds LocalExtent() const;
    float LocalDistance(Vec3 point) const;
    void Measure();

    Kind kind;
    Vec3 origin;
    glm::mat3 toLocal;
    Vec3 size;   ///< half extents, or a capsule's axis
    Vec2 radii;  ///< the rounding, or those of a capsule's two ends
    float distanceScale = 1;
    Vec3 middle{0};
    float reach = 0;
};

/// Shapes combined in order. It converts to a `DistanceFn`; pass `std::cref(field)` to save the copy.
class Field {
public:
    enum class Op { Add, Subtract, Intersect };
    struct Term {
        Shape shape;
        Op op = Op::Add;
        float blend = 0;
    };

    void Add(const Shape& shape, float blend = 0) { terms.push_back({shape, Op::Add, blend}); }
    void Subtract(const Shape& shape, float blend = 0) { terms.push_back({shape, Op::Subtract, blend}); }
    void Intersect(const Shape& shape, float blend = 0) { terms.push_back({shape, Op::Intersect, blend}); }

    float operator()(Vec3 point) const;
    /// Holds the whole surface, the swelling at blends included.
    Bounds Extent() const;
    /// The index of the term whose surface is closest, for colouring by shape. The field must not be empty.
    size_t Nearest(Vec3 point) const;

    std::vector<Term> terms;
};

/// The outward direction at a point, measured over `step`: a larger step gives softer shading.
Vec3 Normal(const DistanceFn& field, Vec3 point, float step = 0.05f);

/// Moves a point that is near the surface onto it.
Vec3 Project(const DistanceFn& field, Vec3 point);

/// How open a surface point is to light, from 0 (buried) to 1, looking `reach` far along its normal.
float Openness(const DistanceFn& field, Vec3 point, Vec3 normal, float reach);

/// Repeatable smooth noise from -1 to 1, with features about one unit across.
float Noise(Vec3 point);

/// The distance to the nearest of a repeatable scatter of points about one unit apart: for curls and spots.
float CellNoise(Vec3 point);

}  // namespace bake
