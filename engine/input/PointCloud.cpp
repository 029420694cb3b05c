/*
 * Resamples a stroke to 32 evenly spaced points, moves their mean to the origin and divides by the
 * longer side of their box, so two clouds can be compared wherever and however large they were
 * drawn. Distances between clouds come from greedy pairing, tried from several starting points.
 * BestMatch keeps the nearest template and turns its distance into a score.
 */
#include "engine/input/PointCloud.h"

#include <bitset>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// The distance at which the score reaches 0.
constexpr float Unlike = 0.165f;
constexpr float Far = std::numeric_limits<float>::max();

/// Fills `points` at even distances along the stroke.
void Resample(std::span<const Vec2> stroke, std::span<Vec2> points) {
    float length = 0;
    for (size_t i = 1; i < stroke.size(); ++i) length += Distance(stroke[i - 1], stroke[i]);
    // Negated so that a NaN length is refused too. Empty and one-point strokes also stop here, so
    // the code below can rely on a first segment.
    if (!(length > 0)) throw Error("a shape needs at least two different points");

    size_t segment = 0;
    float passed = 0;
    const auto segmentLength = [&] { return Distance(stroke[segment], stroke[segment + 1]); };
    for (size_t i = 0; i < points.size(); ++i) {
        const float wanted = length * static_cast<float>(i) / static_cast<float>(points.size() - 1);
        // The wanted distance only grows, so the walk goes on from the last segment. It stops at
        // the final one, even if rounding asks for a little more.
        for (; segment + 2 < stroke.size() && passed + segmentLength() < wanted; ++segment) passed += segmentLength();
        points[i] = Lerp(stroke[segment], stroke[segment + 1], (wanted - passed) / std::max(segmentLength(), 1e-6f));
    }
}

}  // namespace

PointCloud::PointCloud(std::span<const Vec2> stroke) {
    Resample(stroke, points);
    Vec2 low(Far), high(-Far), centre(0);
    for (const Vec2 point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
        centre += point / static_cast<float>(Count);
    }
    // One scale for both axes keeps the proportions.
    const float size = std::max({high.x - low.x, high.y - low.y, 1e-6f});
    for (Vec2& point : points) point = (point - centre) / size;
}

float PointCloud::DistanceTo(const PointCloud& other) const {
    // The best pairing is costly to find; the best of a few greedy ones comes close.
    float best = Far;
    // Greedy pairing depends on where it starts and which cloud leads, so 16 starts are tried in
    // both directions.
    for (size_t first = 0; first < Count; first += 2)
        best = std::min({best, PairFrom(first, other), other.PairFrom(first, *this)});
    return best;
}

float PointCloud::PairFrom(size_t first, const PointCloud& other) const {
    std::bitset<Count> taken;
    float sum = 0, weights = 0;
    for (size_t step = 0; step < Count; ++step) {
        const Vec2 point = points[(first + step) % Count];
        size_t nearest = 0;
        float gap = Far;
        for (size_t i = 0; i < Count; ++i)
            if (const float d = Distance(point, other.points[i]); !taken[i] && d < gap) gap = d, nearest = i;
        taken[nearest] = true;

        const auto weight = static_cast<float>(Count - step);  // late points must take what is left, so they count less
        sum += gap * weight;
        weights += weight;
    }
    // The weights run 32, 31, ... 1 and add up to 528.
    return sum / weights;
}

ShapeMatch BestMatch(const PointCloud& drawn, std::span<const ShapeTemplate> templates) {
    ShapeMatch best;
    float nearest = Far;
    for (const ShapeTemplate& shape : templates) {
        const float distance = drawn.DistanceTo(shape.cloud);
        if (distance >= nearest) continue;
        nearest = distance;
        // A distance of 0.0825 scores 0.5. From 0.165 on the score is 0, but the name is still
        // given.
        best = {shape.name, Clamp01(1 - distance / Unlike)};
    }
    return best;
}

}  // namespace engine
