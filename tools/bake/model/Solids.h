// The exact shapes of a model recipe: boxes, balls, lathes, extrusions and tubes.
#pragma once

#include "tools/bake/core/Xml.h"
#include "tools/bake/mesh/Mesh.h"

namespace bake {

struct SolidKind {
    std::string_view name;
    std::string_view attributes;  ///< its own, besides place and look
    /// About the origin. `detail` multiplies the number of segments.
    Mesh (*make)(const Element& shape, float detail);
    bool wraps = false;  ///< whether a picture goes around it, unless it is flat
};

/// Null if no shape has that name.
const SolidKind* FindSolidKind(std::string_view name);

/// An attribute that must be more than 0 on every axis.
Vec3 PositiveSize(const Element& shape, std::string_view key);
float Positive(const Element& shape, std::string_view key, std::optional<float> fallback = {});

/// The points of a <Tube>, each with the radius there as its w.
std::vector<Vec4> TubePath(const Element& tube, int stepsPerPoint);

}  // namespace bake
