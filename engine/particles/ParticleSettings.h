// All that describes a particle effect. Each field is also the template attribute of the same name.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Binder;

/// Each particle draws its own value between the two. In a template: "2 5", or "3" for a constant.
struct Spread {
    float min = 0, max = 0;

    Spread(float constant = 0) : min(constant), max(constant) {}
    Spread(float min, float max) : min(min), max(max) {}

    bool IsConstant() const { return min == max; }
    Spread operator*(float factor) const { return {min * factor, max * factor}; }
};

void Parse(std::string_view text, Spread& spread);

/// Particles born all at once, at a time of every cycle. In a template: bursts="0 30; 0.5 10".
struct Burst {
    float time = 0;
    int count = 0;
};

/// Where particles are born, and which way their `speed` takes them. Up is the node's +y.
enum class EmitterShape {
    Cone,        ///< on a disc of `radius`, upwards within `angle`
    Sphere,      ///< within `radius`, outwards
    Hemisphere,  ///< the sphere's upper half
    Ring,        ///< on a level circle of `radius`, outwards
    Box,         ///< within `box`, upwards
};

enum class ParticleSpace {
    Local,  ///< particles move with the node
    World,  ///< particles stay behind when the node moves
};

enum class ParticleFacing {
    Camera,
    Up,        ///< level, like a ripple
    Velocity,  ///< towards the camera, with the picture's top leading, like a raindrop
};

/// Lengths, speeds and sizes grow with the node's scale. Changes to what a particle is born with leave the living
/// alone.
struct ParticleSettings {
    void Bind(Binder& bind);

    // When particles are born.
    float duration = 1;  ///< seconds of one cycle
    bool loop = true;
    bool prewarm = false;  ///< a loop starts as if it had long been running
    float startDelay = 0;  ///< counts from Play
    bool emitting = true;  ///< off: none are born, while the living carry on
    float rate = 10;       ///< per second
    std::vector<Burst> bursts;
    int maxParticles = 200;  ///< lowering it below the number alive removes the oldest

    // What they are born with.
    EmitterShape shape = EmitterShape::Cone;
    float radius = 0;
    float angle = 25;
    Vec3 box{0};
    Spread lifetime = 1;
    Spread speed = 0;
    Vec3 velocity{0};  ///< added, along the node's axes
    Spread size = 10;
    Spread roll = 0;            ///< degrees, clockwise
    Spread spin = 0;            ///< degrees per second
    std::vector<Color> colors;  ///< each takes one of them; none is white

    // How they move.
    ParticleSpace space = ParticleSpace::Local;
    Vec3 gravity{0};  ///< along the world's axes
    float drag = 0;   ///< per second
    float orbit = 0;  ///< degrees per second around the node's up axis
    float sway = 0;   ///< how far they flutter sideways, like snow
    float swayRate = 0.5f;

    // How they look. The values "over life" are evenly spaced from birth to death, and multiply.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife;
    std::vector<Color> colorOverLife;
    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 1;          ///< height over width
    Vec2 tiles{1};              ///< columns and rows of a picture that holds several; each particle shows one
    bool animateTiles = false;  ///< runs through all tiles during a life instead
};

}  // namespace engine
