/*
 * Gives the mesh of one zone its texture coordinates on the shared coat picture. Unwrap gets the
 * zone's charts from Charts and asks ChartOf which of them each triangle belongs to. ChartOf
 * answers with an index into that list, so the order in the two functions has to agree. A chart
 * projects a point to a square from -1 to 1, and Uv fits the square into the chart's area.
 */
#include "tools/bake/dog/Layout.h"

#include <map>

namespace bake::dog {
namespace {

/// A piece of the surface laid flat in an area of the coat.
struct Chart {
    Area area;
    std::function<Vec2(Vec3)> project;  ///< to the square from -1 to 1

    // Points beyond the square are pressed to its edge, three pixels inside the area, so that
    // filtering does not reach the neighbours. The y is flipped because rows run downwards. In the
    // area {256, 0, 256, 236}, the corner (1, 1) lands on pixel (509, 3).
    Vec2 Uv(Vec3 point) const {
        constexpr float Margin = 3;
        const Vec2 half = Vec2(area.width, area.height) * 0.5f;
        const Vec2 offset = glm::clamp(project(point), -1.0f, 1.0f) * Vec2(1, -1) * (half - Margin);
        return (Vec2(area.x, area.y) + half + offset) / float(CoatSize);
    }
};

/// Into a space whose z is `axis` and whose y is as near to up as may be.
glm::mat3 Towards(Vec3 axis) {
    const Vec3 z = glm::normalize(axis);
    // An axis close to vertical would give almost no cross product with up, so z takes its place
    // as the guide.
    const Vec3 x = glm::normalize(glm::cross(glm::abs(z.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0), z));
    // The three axes are square to each other and of unit length, so the transpose is the inverse.
    return glm::transpose(glm::mat3(x, glm::cross(z, x), z));
}

/// A map of an ellipsoid around one pole, as far as `degrees` from it.
Chart Round(Area area, Vec3 centre, Vec3 radii, Vec3 pole, float degrees) {
    return {area, [=, frame = Towards(pole)](Vec3 point) {
                // Dividing by the radii makes the ellipsoid a sphere. The distance from the middle
                // of the square is then the angle from the pole as a share of `degrees`: at 108, a
                // point 54 degrees away lies at 0.5. The tiny addend avoids a division by zero at
                // the pole itself.
                const Vec3 direction = frame * ((point - centre) / radii);
                const float across = glm::length(Vec2(direction)) + 1e-6f;
                return Vec2(direction) / across * glm::atan(across, direction.z) / glm::radians(degrees);
            }};
}

/// A leg that stands at `foot`, spread out from the middle of its sole.
Chart Sleeve(Area area, Vec2 foot) {
    return {area, [=](Vec3 point) {
                constexpr float SoleRadius = 4, Reach = 18.5f;
                const Vec2 outward = Vec2(point.x, point.z) - foot;
                const float radius = glm::length(outward) + 1e-6f;
                // Under the paw the distance from the foot counts, up to 5. Between heights 0.3
                // and 2.5 this gives way to a fixed 5, and the height is added, so the leg's
                // thickness no longer matters. A point 10 high lies (5 + 10) / 18.5, about 0.81,
                // from the middle.
                const float sole =
                    glm::mix(glm::min(radius, SoleRadius + 1), SoleRadius + 1, glm::smoothstep(0.3f, 2.5f, point.y));
                return outward / radius * (sole + point.y) / Reach;
            }};
}

/// The view along `axis` of the vertices on one side of the dog, or of all for side 0.
Chart Flat(Area area, const Mesh& mesh, Vec3 axis, float side) {
    const glm::mat3 frame = Towards(axis);
    Bounds bounds;
    for (const Vertex& vertex : mesh.vertices)
        if (vertex.position.x * side >= 0) bounds.Add(frame * vertex.position);
    // Width and height are scaled separately, so that the outline's bounds fill the area.
    return {area, [=](Vec3 point) { return Vec2((frame * point - bounds.Centre()) / bounds.Size()) * 2.0f; }};
}

constexpr Vec3 HeadCentre{0, 36, 15}, TorsoCentre{0, 21, -3}, TorsoRadii{9, 10, 19};
constexpr Vec3 Right{1, 0, 0}, Up{0, 1, 0}, Ahead{0, 0, 1}, Mirror{-1, 1, 1};

std::vector<Chart> Charts(const Mesh& mesh, Zone zone, Vec3 facing) {
    // Four slots of 128 pixels fill the full width of the bottom strip.
    const auto leg = [](int slot, float x, float z) { return Sleeve({slot * 128, 396, 128, 116}, {x, z}); };
    switch (zone) {
        case Zone::Head:
            return {Round({256, 0, 256, 236}, HeadCentre, Vec3(1), Ahead, 112),
                    Round({256, 236, 104, 104}, HeadCentre, Vec3(1), -Ahead, 112)};
        case Zone::Jaw: return {Flat({360, 236, 48, 48}, mesh, Ahead, 0)};
        case Zone::Ear:
            return {Flat({408, 236, 52, 52}, mesh, facing, 1), Flat({460, 236, 52, 52}, mesh, -facing, 1),
                    Flat({408, 288, 52, 52}, mesh, facing * Mirror, -1),
                    Flat({460, 288, 52, 52}, mesh, -facing * Mirror, -1)};
        case Zone::Torso:
            return {Round({0, 0, 256, 182}, TorsoCentre, TorsoRadii, Right, 108),
                    Round({0, 182, 256, 182}, TorsoCentre, TorsoRadii, -Right, 108)};
        case Zone::Leg: return {leg(0, 5.6f, 7), leg(1, -5.6f, 7), leg(2, 5.9f, -13), leg(3, -5.9f, -13)};
        case Zone::Tail:
            return {Flat({256, 340, 128, 56}, mesh, facing, 0), Flat({384, 340, 128, 56}, mesh, -facing, 0)};
    }
    return {};
}

// One answer for a whole triangle keeps it from being stretched across two charts. The comparisons
// count as 0 or 1: a left ear's triangle that looks away from its inner side gives 2 + 1 = 3, and
// a right hind leg gives 2.
int ChartOf(Zone zone, Vec3 centre, Vec3 normal, Vec3 facing) {
    const bool left = centre.x < 0;
    switch (zone) {
        case Zone::Head: return centre.z < HeadCentre.z;
        case Zone::Jaw: return 0;
        case Zone::Ear: return 2 * left + (glm::dot(normal, left ? facing * Mirror : facing) < 0);
        case Zone::Torso: return left;
        case Zone::Leg: return 2 * (centre.z < TorsoCentre.z) + left;
        case Zone::Tail: return glm::dot(normal, facing) < 0;
    }
    return 0;
}

}  // namespace

Mesh Unwrap(const Mesh& mesh, Zone zone, Vec3 facing) {
    const std::vector<Chart> charts = Charts(mesh, zone, facing);
    // Keyed by old vertex and chart: triangles of one chart share their corners, while a vertex on
    // a seam gets a copy for each chart it touches.
    std::map<std::pair<uint32_t, int>, uint32_t> copies;
    Mesh unwrapped;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
        // The length is of no concern, since only the sign of a dot product is taken from it.
        const Vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        const int chart = ChartOf(zone, (corner(0) + corner(1) + corner(2)) / 3.0f, normal, facing);
        for (size_t n = 0; n < 3; ++n) {
            const auto [copy, added] = copies.try_emplace({mesh.indices[i + n], chart}, unwrapped.vertices.size());
            if (added)
                unwrapped.vertices.emplace_back(mesh.vertices[mesh.indices[i + n]]).uv = charts[chart].Uv(corner(n));
            unwrapped.indices.push_back(copy->second);
        }
    }
    return unwrapped;
}

}  // namespace bake::dog
