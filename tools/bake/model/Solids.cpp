/*
 * Builds meshes for the solid shapes that a recipe can name. A table ties each name to its
 * permitted attributes and a maker function, which reads the element, fails on bad sizes and
 * returns a mesh about the origin. Round shapes trace a flat profile and turn it about y, while
 * boxes, extrusion walls and tubes lay grids of computed vertices. Segment counts mostly come from
 * shared size rules scaled by `detail`.
 */
#include "tools/bake/model/Solids.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

#include "tools/bake/model/MeshEdits.h"
#include "tools/bake/model/Outline.h"

namespace bake {
namespace {

constexpr float Pi = glm::pi<float>();

float Least(Vec3 v) {
    return std::min({v.x, v.y, v.z});
}

float Most(Vec3 v) {
    return std::max({v.x, v.y, v.z});
}

/// How far apart the vertices of a flat face lie. They are only there to carry the occlusion.
float Spacing(float extent, float detail) {
    // At detail 1, an extent of 9 gives 5, 30 gives 10 and 400 gives 25: thirds for small shapes,
    // sixteenths for large ones, and no less than 5 before detail divides.
    return std::max({std::min(18.0f, extent / 3), extent / 16, 5.0f}) / detail;
}

int Sides(float radius, float detail) {
    // Halving before the int cast and doubling after keeps the count even, which lets Ball use
    // half of it for its profile. Radius 25 at detail 1 gives 29, then 14, then 28.
    return std::max(4, int(std::clamp(4 + 5 * glm::sqrt(radius), 8.0f, 56.0f) * detail / 2) * 2);
}

/// Every edge is a little round unless the recipe says otherwise: that is what catches the light.
float Rounding(const Element& shape, float thickness) {
    return std::max(0.0f, shape.Float("round", std::min(1.5f, thickness * 0.25f)));
}

// Turns the grid's fractions back into whole indices, rounding because u * columns can fall just
// short of one. The uv that `at` returns is overwritten.
Mesh IndexedGrid(int columns, int rows, const std::function<Vertex(int column, int row)>& at) {
    return Grid(columns, rows, [&](float u, float v) {
        Vertex vertex = at(int(glm::round(u * columns)), int(glm::round(v * rows)));
        vertex.uv = {u, v};
        return vertex;
    });
}

std::vector<Vec4> Points(const Element& shape, std::string_view key, size_t numbersEach, size_t least) {
    const std::vector<float> numbers = shape.Floats(key);
    if (numbers.size() % numbersEach != 0 || numbers.size() < least * numbersEach)
        shape.Fail("{} needs at least {} points of {} numbers each", key, least, numbersEach);
    std::vector<Vec4> points(numbers.size() / numbersEach, Vec4(0));
    for (size_t i = 0; i < numbers.size(); ++i) points[i / numbersEach][i % numbersEach] = numbers[i];
    return points;
}

std::vector<Vec2> FlatPoints(const Element& shape, std::string_view key, bool closed, float detail) {
    std::vector<Vec4> points = Points(shape, key, 2, closed ? 3 : 2);
    if (shape.Bool("smooth")) points = Spline(points, closed, std::max(2, int(5 * detail)));
    return {points.begin(), points.end()};
}

Vec3 SizeOf(const std::vector<Vec2>& points) {
    Bounds bounds;
    for (Vec2 point : points) bounds.Add(Vec3(point, 0));
    return bounds.Size();
}

/// Where the grid lines of a box's faces cross one axis. A face covers half of each rounded edge.
std::vector<float> BoxLines(float half, float rounding, float spacing, int leastSteps) {
    const int arcSteps = rounding <= 0 ? 0 : rounding <= 6 ? 1 : rounding <= 18 ? 2 : 3;
    const float flat = half - rounding;
    const int flatSteps = flat < 1e-3f ? 0 : std::max(leastSteps, int(glm::round(2 * flat / spacing)));
    std::vector<float> lines;
    // Equal angles on the rounded edge need tangents here, as the points are later projected onto
    // it. Half 10, rounding 2 and spacing 10 give -10, -8, 0, 8, 10.
    for (int step = arcSteps; step > 0; --step) lines.push_back(-flat - rounding * glm::tan(Pi / 4 * step / arcSteps));
    for (int step = 0; step <= flatSteps; ++step) lines.push_back(flat * (2.0f * step / std::max(flatSteps, 1) - 1));
    for (int step = arcSteps - 1; step >= 0; --step) lines.push_back(-lines[step]);
    return lines;
}

/// Swells the two largest faces like a cushion's.
void Puff(Mesh& mesh, Vec3 half, float puff) {
    const int thin = half.y == Least(half) ? 1 : half.z == Least(half) ? 2 : 0;
    Deform(mesh, [=](Vec3 point) {
        // Each share is 1 in the middle and 0 at the edge, so the rim stays put: with half 5 and
        // puff 2, the centre moves from 5 to 7.
        const Vec3 share = 1.0f - (point / half) * (point / half);
        point[thin] *= 1 + puff / half[thin] * share[(thin + 1) % 3] * share[(thin + 2) % 3];
        return point;
    });
}

Mesh Box(const Element& shape, float detail) {
    const Vec3 half = PositiveSize(shape, "size") / 2.0f;
    // Rounding beyond the smallest half would make the clamp bounds below cross.
    const float rounding = std::min(Rounding(shape, 2 * Least(half)), Least(half));
    const float puff = shape.Float("puff", 0);
    std::vector<float> lines[3];
    // A puffed box needs at least 4 steps along its longer axes, or there might be no inner
    // vertices to lift.
    for (int axis = 0; axis < 3; ++axis)
        lines[axis] = BoxLines(half[axis], rounding, Spacing(2 * Most(half), detail),
                               puff != 0 && half[axis] > Least(half) ? 4 : 1);

    Mesh mesh;
    for (int face = 0; face < 6; ++face) {
        const int axis = face / 2, across = (axis + 1) % 3, along = (axis + 2) % 3;
        mesh.Append(IndexedGrid(lines[across].size() - 1, lines[along].size() - 1, [&](int column, int row) {
            Vec3 normal(0);
            normal[axis] = face % 2 ? 1 : -1;
            Vec3 point = normal * half;
            point[across] = lines[across][column];
            point[along] = lines[along][row];
            // The core is the box shrunk by the rounding, and pushing out from it by that radius
            // forms faces, edges and corners alike. Half 10 and rounding 2 move (10, 10, 0) to
            // about (9.41, 9.41, 0). Without rounding the difference is zero and cannot be
            // normalized, so the face normal stays.
            const Vec3 core = glm::clamp(point, rounding - half, half - rounding);
            if (rounding > 0) normal = glm::normalize(point - core);
            return Vertex{core + normal * rounding, normal};
        }));
    }
    if (puff != 0) Puff(mesh, half, puff);
    return mesh;
}

/// Turns a profile about y. The seam, or the gap of an `arc`, is at the back.
Mesh Revolve(const Element& shape, const std::vector<OutlinePoint>& profile, float detail) {
    if (profile.size() < 2) shape.Fail("the profile has no extent");
    float widest = 0;
    std::vector<float> lengths;
    for (size_t i = 0; i < profile.size(); ++i) {
        widest = std::max(widest, profile[i].position.x);
        lengths.push_back(i == 0 ? 0 : lengths.back() + glm::distance(profile[i - 1].position, profile[i].position));
    }
    const float arc = glm::radians(Positive(shape, "arc", 360));
    // A partial arc gets its share of the sides: 28 for a full turn become 8 for 100 degrees. The
    // clamp also covers a number from the recipe.
    const int sides = std::clamp(shape.Int("sides", int(glm::ceil(Sides(widest, detail) * arc / (2 * Pi)))), 3, 256);
    const int rows = profile.size() - 1;
    return Grid(sides, rows, [&](float u, float v) {
        const int row = int(glm::round(v * rows));
        const float angle = (0.5f - u) * arc;
        const auto turned = [&](Vec2 flat) { return Vec3(flat.x * glm::sin(angle), flat.y, flat.x * glm::cos(angle)); };
        // v follows the length along the profile, not the row, so a picture is not squeezed where
        // points lie close together.
        return Vertex{
            turned(profile[row].position), turned(profile[row].normal), {u, 1 - lengths[row] / lengths.back()}};
    });
}

std::vector<OutlinePoint> Arc(Vec2 centre, float radius, float from, float to, int steps) {
    std::vector<OutlinePoint> arc;
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::mix(from, to, float(step) / steps);
        const Vec2 normal(glm::cos(angle), glm::sin(angle));
        arc.push_back({centre + normal * radius, normal});
    }
    return arc;
}

Mesh Ball(const Element& shape, float detail) {
    const Vec3 radii = PositiveSize(shape, "size") / 2.0f;
    const float radius = Most(radii);
    Mesh mesh = Revolve(shape, Arc(Vec2(0), radius, -Pi / 2, Pi / 2, Sides(radius, detail) / 2), detail);
    mesh.Transform(glm::scale(Mat4(1), radii / radius));
    return mesh;
}

Mesh Torus(const Element& shape, float detail) {
    const float thickness = Positive(shape, "thickness") / 2;
    // The circle starts at -Pi, which puts its seam on the inside, facing the hole.
    return Revolve(shape, Arc({Positive(shape, "radius"), 0}, thickness, -Pi, Pi, Sides(thickness, detail * 0.8f)),
                   detail);
}

Mesh Cylinder(const Element& shape, float detail) {
    const float radius = Positive(shape, "radius"), half = Positive(shape, "height") / 2;
    const float top = shape.Float("top", radius), rounding = Rounding(shape, 2 * std::min(radius, half));
    // The profile starts and ends on the axis, so turning it also makes both end discs. A `top` of
    // 0 gives a cone.
    const std::vector<Vec2> corners = {{0, -half}, {radius, -half}, {top, half}, {0, half}};
    return Revolve(shape, RoundedOutline(corners, false, rounding, Spacing(2 * std::max(radius, half), detail)),
                   detail);
}

Mesh Lathe(const Element& shape, float detail) {
    std::vector<Vec2> corners = FlatPoints(shape, "profile", false, detail);
    // End points on the axis close the shape with flat discs at the heights of the first and last
    // point.
    corners.insert(corners.begin(), {0, corners.front().y});
    corners.push_back({0, corners.back().y});
    const Vec3 size = SizeOf(corners);
    return Revolve(
        shape, RoundedOutline(corners, false, Rounding(shape, std::min(size.x, size.y)), Spacing(Most(size), detail)),
        detail);
}

Mesh Cap(const std::vector<OutlinePoint>& outline, float inset, float z, float spacing) {
    Mesh cap;
    std::vector<Vec2> points;
    for (const OutlinePoint& point : outline) {
        points.push_back(point.position);
        cap.vertices.push_back({Vec3(point.position - point.normal * inset, z), {0, 0, glm::sign(z)}});
    }
    // The outline is filled as it was before the inset, and the indices fit because each point has
    // one vertex in the same order.
    cap.indices = FillOutline(points);
    Subdivide(cap, spacing * 1.6f);
    return cap;
}

Mesh Extrude(const Element& shape, float detail) {
    const std::vector<Vec2> corners = FlatPoints(shape, "outline", true, detail);
    const Vec3 size = SizeOf(corners);
    const float half = Positive(shape, "depth") / 2, spacing = Spacing(std::max(Most(size), 2 * half), detail);
    // Capped at half the depth so that the front and back bevels do not overlap.
    const float bevel = std::min(Rounding(shape, std::min({2 * half, size.x, size.y})), half);
    // By default corners are rounder than the bevel, so some radius is left after the cap moves
    // inwards: a bevel of 2 gives 3 and leaves about 1.
    const std::vector<OutlinePoint> outline =
        RoundedOutline(corners, true, shape.Float("corner", bevel * 1.5f), spacing);
    if (outline.size() < 3) shape.Fail("the outline has no extent");

    // The wall's cross-section: x runs outward from the outline, and y is the depth.
    const float lip = 2 * bevel + 1;
    std::vector<OutlinePoint> wall =
        RoundedOutline({{-lip, -half}, {0, -half}, {0, half}, {-lip, half}}, false, bevel, spacing);
    // The lips only give the rounding a corner to work on. What lies further in than the bevel is
    // covered by the caps.
    std::erase_if(wall, [&](const OutlinePoint& point) { return point.position.x < -bevel - 1e-3f; });
    // The extra last column wraps round to the first point and closes the wall.
    Mesh mesh = IndexedGrid(outline.size(), wall.size() - 1, [&](int column, int row) {
        const auto& [position, normal] = outline[column % outline.size()];
        return Vertex{Vec3(position + normal * wall[row].position.x, wall[row].position.y),
                      Vec3(normal * wall[row].normal.x, wall[row].normal.y)};
    });
    for (float z : {-half, half}) mesh.Append(Cap(outline, bevel, z, spacing));
    return mesh;
}

/// A circle of a tube; `lean` tilts its normals along the tube, which rounds the ends.
struct Ring {
    Vec3 centre, along, side;
    float radius, lean = 0;
};

std::vector<Ring> TubeRings(const std::vector<Vec4>& path, bool closed) {
    const int count = std::ssize(path);
    const auto at = [&](int i) { return Vec3(path[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]); };
    std::vector<Ring> rings;
    for (int i = 0; i < count; ++i) {
        // The tiny offset keeps normalize from a zero vector, as when a closed path of two points
        // has the same neighbour on both sides.
        const Vec3 along = glm::normalize(at(i + 1) - at(i - 1) + Vec3(1e-5f, 0, 0));
        // Carrying the last ring's side along stops the tube from twisting between rings. The
        // first takes y, or z where the tube runs nearly upright.
        const Vec3 hint = i > 0 ? rings.back().side : glm::abs(along.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
        rings.push_back({at(i), along, glm::normalize(hint - along * glm::dot(hint, along) + 1e-6f), path[i].w});
    }
    // Copied, since the inserts below would leave references dangling.
    const Ring first = rings.front(), last = rings.back();
    if (closed) {
        rings.push_back(first);
        return rings;
    }
    // Three shrinking rings make a round end: at 60 degrees, a radius of 10 becomes 5 and lies
    // 8.66 further out. The last has almost no radius and closes the tip.
    for (float angle : {Pi / 5, Pi / 3, Pi / 2}) {
        const auto end = [&](Ring ring, float lean) {
            return Ring{ring.centre + ring.along * ring.radius * lean, ring.along, ring.side,
                        ring.radius * glm::cos(angle), lean};
        };
        rings.insert(rings.begin(), end(first, -glm::sin(angle)));
        rings.push_back(end(last, glm::sin(angle)));
    }
    return rings;
}

Mesh Tube(const Element& shape, float detail) {
    const std::vector<Ring> rings = TubeRings(TubePath(shape, std::max(2, int(5 * detail))), shape.Bool("closed"));
    const int sides = Sides(std::ranges::max(rings, {}, &Ring::radius).radius, detail * 0.8f);
    return IndexedGrid(sides, rings.size() - 1, [&](int column, int row) {
        const Ring& ring = rings[row];
        const Vec3 outward = glm::angleAxis(2 * Pi * column / sides, ring.along) * ring.side;
        // The square root keeps the normal at unit length as the lean grows to 1 at the tips.
        return Vertex{ring.centre + outward * ring.radius,
                      outward * glm::sqrt(std::max(0.0f, 1 - ring.lean * ring.lean)) + ring.along * ring.lean};
    });
}

Mesh Panel(const Element& shape, float detail) {
    const Vec2 size = shape.Vec2("size");
    if (std::min(size.x, size.y) <= 0) shape.Fail("size must be more than 0");
    const glm::ivec2 steps = glm::ceil(size / Spacing(std::max(size.x, size.y), detail));
    return Grid(steps.x, steps.y, [&](float u, float v) {
        return Vertex{Vec3((Vec2(u, v) - 0.5f) * size, 0), {0, 0, 1}};
    });
}

constexpr SolidKind Kinds[] = {
    {"Box", "size round puff", Box},
    {"Ball", "size sides arc", Ball, true},
    {"Cylinder", "radius height top round sides arc", Cylinder, true},
    {"Torus", "radius thickness sides arc", Torus, true},
    {"Lathe", "profile smooth round sides arc", Lathe, true},
    {"Extrude", "outline depth smooth round corner", Extrude},
    {"Tube", "path radius smooth closed", Tube, true},
    {"Panel", "size", Panel},
};

}  // namespace

// The pointer leads into a constant table, so it stays valid for the whole run.
const SolidKind* FindSolidKind(std::string_view name) {
    const auto found = std::ranges::find(Kinds, name, &SolidKind::name);
    return found == std::end(Kinds) ? nullptr : found;
}

Vec3 PositiveSize(const Element& shape, std::string_view key) {
    const Vec3 size = shape.Vec3(key);
    if (Least(size) <= 0) shape.Fail("{} must be more than 0", key);
    return size;
}

float Positive(const Element& shape, std::string_view key, std::optional<float> fallback) {
    const float value = shape.Float(key, fallback);
    if (value <= 0) shape.Fail("{} must be more than 0", key);
    return value;
}

std::vector<Vec4> TubePath(const Element& tube, int stepsPerPoint) {
    std::vector<Vec4> path = Points(tube, "path", 3, 2);
    const std::vector<float> radii = tube.Floats("radius");
    if (radii.empty() || std::ranges::min(radii) <= 0) tube.Fail("<Tube> needs a radius of more than 0");
    for (size_t i = 0; i < path.size(); ++i) {
        // Radii spread evenly over the points by number, not by distance: radii 4 and 8 on three
        // points give 4, 6, 8. Points has ensured at least two points, so the divisor is not 0.
        const float place = float(i * (radii.size() - 1)) / (path.size() - 1);
        path[i].w = glm::mix(radii[size_t(place)], radii[size_t(glm::ceil(place))], glm::fract(place));
    }
    // The spline smooths w along with the position, so the radius changes smoothly too. Two points
    // stay a straight line.
    return path.size() > 2 && tube.Bool("smooth", true) ? Spline(path, tube.Bool("closed"), stepsPerPoint) : path;
}

}  // namespace bake
