// Compares drawn shapes as clouds of points: where and how large a shape is drawn, and from which end, does not
// matter; how it is turned does. So a stroke up is the same as a stroke down, but not as one across.
#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class PointCloud {
public:
    /// Throws if the stroke has no length.
    explicit PointCloud(std::span<const Vec2> stroke);

    /// The mean gap between paired points, as a share of the shapes' size.
    float DistanceTo(const PointCloud& other) const;

private:
    static constexpr size_t Count = 32;
    float PairFrom(size_t first, const PointCloud& other) const;

    std::array<Vec2, Count> points;
};

struct ShapeTemplate {
    std::string name;
    PointCloud cloud;
};

struct ShapeMatch {
    std::string name;  ///< empty if there are no templates
    /// 1 for the very shape, above 0.4 for a careless copy, below 0.2 for a clearly different one.
    float score = 0;
};

ShapeMatch BestMatch(const PointCloud& drawn, std::span<const ShapeTemplate> templates);

}  // namespace engine
