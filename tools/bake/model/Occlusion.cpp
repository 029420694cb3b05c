/*
 * Darkens vertices that sit in creases. The constructor copies the triangles and sorts them into a
 * tree of boxes; shading then sends rays from each vertex through that tree and averages how early
 * they are stopped. The copy holds positions only, so changing vertex colours does not disturb it.
 */
#include "tools/bake/model/Occlusion.h"

#include <algorithm>
#include <span>

namespace bake {
namespace {

constexpr int Rays = 64;
constexpr size_t LeafSize = 4;
constexpr float GoldenAngle = 2.3999632f;
/// What is left of a colour in a closed crease: warm, never grey.
const Vec3 CreaseShade(0.60f, 0.49f, 0.52f);

// Compares where the ray has entered all three pairs of planes with where it first leaves one. The
// limits 0 and `distance` rule out boxes behind the origin or beyond the nearest hit so far.
bool Crosses(const Bounds& bounds, Vec3 origin, Vec3 direction, float distance) {
    const Vec3 a = (bounds.min - origin) / direction, b = (bounds.max - origin) / direction;
    const Vec3 enter = glm::min(a, b), leave = glm::max(a, b);
    return std::max({enter.x, enter.y, enter.z, 0.0f}) <= std::min({leave.x, leave.y, leave.z, distance});
}

/// How far along the ray the triangle lies; negative for a miss.
float Hit(const std::array<Vec3, 3>& triangle, Vec3 origin, Vec3 direction) {
    const Vec3 ab = triangle[1] - triangle[0], ac = triangle[2] - triangle[0], from = origin - triangle[0];
    const Vec3 p = glm::cross(direction, ac), q = glm::cross(from, ab);
    const float determinant = glm::dot(ab, p);
    if (glm::abs(determinant) < 1e-9f) return -1;
    const float u = glm::dot(from, p) / determinant, v = glm::dot(direction, q) / determinant;
    return u < 0 || v < 0 || u + v > 1 ? -1 : glm::dot(ac, q) / determinant;
}

}  // namespace

// `reach` is 16% of the mesh's diagonal up to 45: a diagonal of 100 gives 16, and from 281.25 on
// it stays at 45.
Occluders::Occluders(const Mesh& mesh, bool onFloor)
    : reach(std::min(0.16f * glm::length(mesh.Extent().Size()), 45.0f)), onFloor(onFloor) {
    const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position; };
    for (size_t i = 0; i < mesh.indices.size(); i += 3) triangles.push_back({corner(i), corner(i + 1), corner(i + 2)});
    if (!triangles.empty()) Split(0, triangles.size());
}

void Occluders::Split(size_t first, size_t count) {
    const std::span own = std::span(triangles).subspan(first, count);
    Bounds bounds;
    for (const Triangle& triangle : own)
        for (Vec3 corner : triangle) bounds.Add(corner);
    // An index, because the recursion grows `boxes` and could leave a reference dangling.
    const size_t box = boxes.size();
    boxes.push_back({bounds.Grown(1e-3f), first, count});
    if (count <= LeafSize) return;

    const Vec3 size = bounds.Size();
    const int axis = size.x >= std::max(size.y, size.z) ? 0 : size.y >= size.z ? 1 : 2;
    std::ranges::nth_element(own, own.begin() + count / 2, {},
                             [&](const Triangle& t) { return (t[0] + t[1] + t[2])[axis]; });
    Split(first, count / 2);
    // Set between the two calls, since the second half starts at the next free box. Ten triangles
    // split 5 and 5, the first half taking boxes 1 to 3, so box 0 points to 4.
    boxes[box].first = boxes.size();
    boxes[box].count = 0;
    Split(first + count / 2, count - count / 2);
}

void Occluders::Cast(size_t box, Vec3 origin, Vec3 direction, float& distance) const {
    const auto& [bounds, first, count] = boxes[box];
    if (!Crosses(bounds, origin, direction, distance)) return;
    if (count == 0) {
        Cast(box + 1, origin, direction, distance);
        Cast(first, origin, direction, distance);
    }
    for (size_t i = first; i < first + count; ++i)
        if (const float hit = Hit(triangles[i], origin, direction); hit > 0) distance = std::min(distance, hit);
}

float Occluders::Blocked(const Vertex& vertex) const {
    const Vec3 normal = vertex.normal;
    const Vec3 side = glm::normalize(glm::cross(normal, glm::abs(normal.x) < 0.95f ? Vec3(1, 0, 0) : Vec3(0, 1, 0)));
    const Vec3 up = glm::cross(normal, side);
    // Lifted off the surface, so that rays do not start on the vertex's own triangles.
    const Vec3 origin = vertex.position + normal * reach * 0.03f;
    float blocked = 0;
    for (int ray = 0; ray < Rays; ++ray) {
        // Crowds the rays around the normal: ray 0 leaves almost along it, ray 63 almost level
        // with the surface.
        const float share = (ray + 0.5f) / Rays, angle = ray * GoldenAngle;
        const Vec3 direction =
            (side * glm::cos(angle) + up * glm::sin(angle)) * glm::sqrt(share) + normal * glm::sqrt(1 - share);
        float distance = reach;
        if (onFloor && direction.y < 0) distance = std::clamp(-origin.y / direction.y, 0.0f, reach);
        Cast(0, origin, direction, distance);
        // A hit at half the reach counts 0.75, and a free ray 0.
        blocked += 1 - (distance / reach) * (distance / reach);
    }
    return blocked / Rays;
}

void Occluders::Shade(Mesh& mesh, float strength) const {
    if (boxes.empty() || strength <= 0) return;
    // As an exponent, 0 leaves the colour alone and 0.5 gives the square root of CreaseShade,
    // about (0.77, 0.70, 0.72). The result is multiplied in, so a second call darkens again.
    for (Vertex& vertex : mesh.vertices)
        vertex.color *= Vec4(glm::pow(CreaseShade, Vec3(Blocked(vertex) * strength)), 1);
}

}  // namespace bake
