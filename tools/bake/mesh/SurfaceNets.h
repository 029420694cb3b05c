// Turns a distance field into triangles, thins them out and shades them.
#pragma once

#include "tools/bake/mesh/Field.h"

namespace bake {

/// The closed surface of a field inside `bounds`, sampled every `cell` units. Only positions are set.
Mesh SurfaceNets(const DistanceFn& field, const Bounds& bounds, float cell);

/// Removes triangles until at most `triangles` remain or the surface would move by more than `tolerance`, a share of
/// the mesh's size. Open borders stay where they are.
void Simplify(Mesh& mesh, size_t triangles, float tolerance = 0.05f);

/// Takes the normals from the field, measured over `step`.
void SetNormals(Mesh& mesh, const DistanceFn& field, float step = 0.05f);

/// Darkens the vertex colours where `occluders` come within `reach`, towards `shade` in a closed crease.
void BakeOcclusion(Mesh& mesh, const DistanceFn& occluders, float reach, Vec3 shade = {0.55f, 0.47f, 0.52f});

/// The usual sequence: mesh, simplify and set the normals.
Mesh MeshField(const DistanceFn& field, const Bounds& bounds, float cell, size_t triangles);

}  // namespace bake
