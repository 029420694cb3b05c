// The flat curves that lathes turn and extrusions pull out.
#pragma once

#include "tools/bake/mesh/Mesh.h"

namespace bake {

struct OutlinePoint {
    Vec2 position;
    Vec2 normal;  ///< away from the area that the curve encloses
};

/// The polygon with its corners rounded over about `rounding`, and no straight piece longer than `spacing`.
std::vector<OutlinePoint> RoundedOutline(std::vector<Vec2> corners, bool closed, float rounding, float spacing);

/// A smooth curve through the points, with `steps` points for each of them.
std::vector<Vec4> Spline(const std::vector<Vec4>& points, bool closed, int steps);

/// The triangles that fill a closed outline, as indices of its points.
std::vector<uint32_t> FillOutline(const std::vector<Vec2>& points);

}  // namespace bake
