// How particles look: a quad for each.
#pragma once

#include "engine/particles/ParticleCloud.h"
#include "engine/render/DrawList.h"

namespace engine {

/// A camera's axes in world space.
struct ViewAxes {
    Vec3 right, up, forward;
};

/// Replaces `corners` by four for each particle, in world space.
void BuildParticleQuads(std::span<const Particle> particles, const ParticleSettings& settings, const Mat4& toWorld,
                        const ViewAxes& view, std::vector<BatchVertex>& corners);

/// The picture of particles whose material has none: a white dot that fades towards its edge.
const Texture& SoftDot();

}  // namespace engine
