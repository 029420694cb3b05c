/*
 * Works on lines of points in the plane. Corners become an anticlockwise outline whose normals
 * point outwards, with bends rounded and straights divided; control points become a smooth curve
 * through them; and a closed outline is filled with triangles. Outlining and filling both settle
 * the winding by the signed area, so points may come in either direction.
 */
#include "tools/bake/model/Outline.h"

#include <algorithm>
#include <numeric>

namespace bake {
namespace {

constexpr float Tiny = 1e-4f;
/// A corner that turns by less than this many radians is taken for part of a curve, and shaded smoothly.
constexpr float GentleTurn = 0.45f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Twice the area; positive if the points run anticlockwise.
float Area(const std::vector<Vec2>& points) {
    float area = 0;
    for (size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
    return area;
}

OutlinePoint Along(Vec2 position, Vec2 direction) {
    // The normal is to the right of travel, which is outside when running anticlockwise: (3, 0)
    // gives (0, -1). The fallback serves corners that double straight back, where the mixed
    // direction halfway round is zero.
    const float length = glm::length(direction);
    return {position, length > Tiny ? Vec2(direction.y, -direction.x) / length : Vec2(0, 1)};
}

std::vector<OutlinePoint> RoundedCorner(Vec2 before, Vec2 corner, Vec2 after, float rounding) {
    // Needs neighbours that differ from the corner, as a zero vector cannot be normalized;
    // RoundedOutline removes duplicates first.
    const Vec2 in = glm::normalize(corner - before), out = glm::normalize(after - corner);
    const float turn = glm::acos(glm::clamp(glm::dot(in, out), -1.0f, 1.0f));
    if (turn < GentleTurn) return {Along(corner, in + out)};

    // At most half of each edge, so the roundings at its two ends cannot overlap.
    const float reach = std::min({rounding, glm::distance(before, corner) / 2, glm::distance(corner, after) / 2});
    // Without rounding, one step puts two points on the corner with a normal each, which makes a
    // hard edge. A right angle with a reach of 4 gives int(1.57 * 3 * 0.75) = 3 steps.
    const int steps = reach < Tiny ? 1 : std::clamp(int(turn * (1 + glm::sqrt(reach)) * 0.75f), 2, 8);
    std::vector<OutlinePoint> arc;
    for (int step = 0; step <= steps; ++step) {
        const float t = float(step) / steps;
        // A quadratic Bézier curve from `reach` before the corner to `reach` after it, with the
        // corner as control point; its direction is the plain mix of `in` and `out`.
        arc.push_back(Along(corner + (out * t * t - in * (1 - t) * (1 - t)) * reach, glm::mix(in, out, t)));
    }
    return arc;
}

/// Adds the points between the outline's last one and `to`.
void AddStraight(std::vector<OutlinePoint>& outline, const OutlinePoint& to, float spacing) {
    const OutlinePoint from = outline.back();
    // Ten units at a spacing of 4 make 3 steps and so 2 new points; both ends are left to the
    // caller.
    const int steps = int(glm::ceil(glm::distance(from.position, to.position) / spacing));
    for (int step = 1; step < steps; ++step) {
        const float t = float(step) / steps;
        outline.push_back(
            {glm::mix(from.position, to.position, t), glm::normalize(glm::mix(from.normal, to.normal, t))});
    }
}

}  // namespace

std::vector<OutlinePoint> RoundedOutline(std::vector<Vec2> corners, bool closed, float rounding, float spacing) {
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < Tiny; };
    corners.erase(std::ranges::unique(corners, same).begin(), corners.end());
    if (closed && corners.size() > 1 && same(corners.front(), corners.back())) corners.pop_back();
    if (corners.size() < 2) return {};
    if (Area(corners) < 0) std::ranges::reverse(corners);

    std::vector<OutlinePoint> outline;
    const size_t count = corners.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = corners[(i + count - 1) % count], corner = corners[i], after = corners[(i + 1) % count];
        const bool isEnd = !closed && (i == 0 || i + 1 == count);
        const std::vector<OutlinePoint> arc =
            isEnd ? std::vector{Along(corner, i == 0 ? after - corner : corner - before)}
                  : RoundedCorner(before, corner, after, rounding);
        if (i > 0) AddStraight(outline, arc.front(), spacing);
        outline.insert(outline.end(), arc.begin(), arc.end());
    }
    // The parameter is a reference, so the first point is copied before the outline grows. It is
    // not repeated at the end.
    if (closed) AddStraight(outline, OutlinePoint(outline.front()), spacing);
    return outline;
}

std::vector<Vec4> Spline(const std::vector<Vec4>& points, bool closed, int steps) {
    const int count = std::ssize(points);
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Vec4> curve;
    // Catmull-Rom: each stretch runs from b towards c and leaves out c, which the next one starts
    // with. Four points at 8 steps give 32 when closed, and 3 * 8 + 1 = 25 when open.
    for (int i = 0; i < count - !closed; ++i) {
        const Vec4 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / steps;
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    if (!closed) curve.push_back(points.back());
    return curve;
}

// Cuts off one ear after another, the shortest cut first, which keeps the triangles plump.
std::vector<uint32_t> FillOutline(const std::vector<Vec2>& points) {
    std::vector<uint32_t> ring(points.size()), triangles;
    std::iota(ring.begin(), ring.end(), 0);
    if (Area(points) < 0) std::ranges::reverse(ring);
    const auto ear = [&](size_t i) {
        return std::array{ring[(i + ring.size() - 1) % ring.size()], ring[i], ring[(i + 1) % ring.size()]};
    };
    // A clear ear turns left at b and has no other point inside. Points that coincide with a or c
    // do not block it, so an outline may touch itself there.
    const auto isClear = [&](Vec2 a, Vec2 b, Vec2 c) {
        return Cross(b - a, c - b) > Tiny * Tiny && std::ranges::none_of(ring, [&](uint32_t index) {
                   const Vec2 p = points[index];
                   return p != a && p != c && Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 &&
                          Cross(a - c, p - c) > -Tiny;
               });
    };
    while (ring.size() >= 3) {
        // Stays 0 when no ear qualifies, so that each round still removes a corner and the loop
        // ends.
        size_t best = 0;
        float shortest = std::numeric_limits<float>::max();
        for (size_t i = 0; i < ring.size(); ++i) {
            const auto [a, b, c] = ear(i);
            const float cut = glm::distance(points[a], points[c]);
            if (cut < shortest && (cut < Tiny || points[a] == points[b] || isClear(points[a], points[b], points[c])))
                best = i, shortest = cut;
        }
        std::ranges::copy(ear(best), std::back_inserter(triangles));
        ring.erase(ring.begin() + best);
    }
    return triangles;
}

}  // namespace bake
