// The triangle mesh that every model passes through while it is baked.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <vector>

namespace bake {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr Quat NoRotation{1, 0, 0, 0};

/// The rotation by Euler angles in degrees, in the engine's order: about z, then x, then y.
Quat Euler(Vec3 degrees);

/// An axis-aligned box, empty until something is added.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    void Add(Vec3 point) { min = glm::min(min, point), max = glm::max(max, point); }
    void Add(const Bounds& other) { min = glm::min(min, other.min), max = glm::max(max, other.max); }
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    bool Empty() const { return min.x > max.x; }
};

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Vec4 color{1};  ///< multiplies the albedo
    std::array<uint8_t, 4> joints{};
    Vec4 weights{0};
};

/// A front face a, b, c has cross(b - a, c - a) pointing outward.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    size_t TriangleCount() const { return indices.size() / 3; }
    Bounds Extent() const;
    void Append(const Mesh& other);
    /// Moves positions and normals; a mirroring matrix keeps the faces outward.
    void Transform(const Mat4& matrix);
    /// Sets every normal to the area-weighted mean of the faces that share its vertex.
    void ComputeNormals();
    /// Drops the vertices that no triangle uses.
    void Compact();
    /// Joins the vertices that are alike in every way, such as those where the faces of a shape meet: the surface
    /// is then one piece that can be thinned across the joins.
    void Weld();
    /// The triangles for which `keep(a, b, c)` holds.
    Mesh Filtered(const std::function<bool(const Vertex&, const Vertex&, const Vertex&)>& keep) const;
};

/// Moves a vertex by a smooth mapping of space, and turns its normal with it.
void Deform(Vertex& vertex, const std::function<Vec3(Vec3)>& mapping);

/// A sheet of `columns` by `rows` quads with its vertices at `at(u, v)`, both from 0 to 1. It faces along
/// cross(d/du, d/dv).
Mesh Grid(int columns, int rows, const std::function<Vertex(float u, float v)>& at);

}  // namespace bake
