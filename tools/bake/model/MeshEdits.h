// What is done to a shape's mesh once it is made: bending it, refining it and laying a picture on it.
#pragma once

#include "tools/bake/mesh/Mesh.h"

namespace bake {

/// Turns every triangle to the side that its normals point to, and drops those without area.
void FaceOutward(Mesh& mesh);

/// Moves every vertex, and turns its normal to match.
void Deform(Mesh& mesh, const std::function<Vec3(Vec3)>& move);

/// Halves the edges longer than `spacing` until there are none.
void Subdivide(Mesh& mesh, float spacing);

/// Stretches one picture over the mesh, upright as seen from the positive end of `axis`.
void FitPicture(Mesh& mesh, int axis);

/// Repeats a picture every `tile` units, on each triangle as seen from the nearest axis.
void TilePicture(Mesh& mesh, Vec2 tile);

}  // namespace bake
