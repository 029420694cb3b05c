// The one texture layout of all breeds. Each zone is projected on the standard dog, so any coat suits any dog.
#pragma once

#include "tools/bake/mesh/Mesh.h"

namespace bake::dog {

inline constexpr int CoatSize = 512;

enum class Zone { Head, Jaw, Ear, Torso, Leg, Tail };

/// Whole pixels from the coat's top left.
struct Area {
    int x, y, width, height;

    Vec2 CentreUv() const { return Vec2(x + width / 2, y + height / 2) / float(CoatSize); }
};

/// Patches of one colour. The game tints fur by one pixel of each of the first two.
namespace Swatch {
inline constexpr Area Coat{0, 364, 80, 32};
inline constexpr Area Ruff{128, 364, 72, 32};
inline constexpr Area Brow{80, 364, 48, 32};
inline constexpr Area White{200, 364, 56, 32};  ///< for what has its colour in its vertices
}  // namespace Swatch

/// Gives a zone's mesh its texture coordinates, doubling the vertices along the seams. An ear or a tail is flat, and
/// `facing` is the direction of its inner, or right, side.
Mesh Unwrap(const Mesh& mesh, Zone zone, Vec3 facing = {1, 0, 0});

}  // namespace bake::dog
