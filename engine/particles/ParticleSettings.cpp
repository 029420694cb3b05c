#include "engine/particles/ParticleSettings.h"

#include "engine/scene/Binder.h"

namespace engine {

void Parse(std::string_view text, Spread& spread) {
    const auto ends = Parsed<Vec2>(text);
    spread = {ends.x, ends.y};
}

void ParticleSettings::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, duration, loop, prewarm, startDelay, emitting, rate, maxParticles);
    bind.State(bursts);
    bind.Attribute("bursts", [this](std::string_view text) {
        bursts.clear();
        for (const Vec2 burst : Parsed<std::vector<Vec2>>(text)) bursts.push_back({burst.x, RoundToInt(burst.y)});
    });

    using enum EmitterShape;
    bind.Enum("shape", shape,
              {{"cone", Cone}, {"sphere", Sphere}, {"hemisphere", Hemisphere}, {"ring", Ring}, {"box", Box}});
    BIND_PROPERTIES(bind, radius, angle, box, lifetime, speed, velocity, size, roll, spin, colors);

    bind.Enum("space", space, {{"local", ParticleSpace::Local}, {"world", ParticleSpace::World}});
    BIND_PROPERTIES(bind, gravity, drag, orbit, sway, swayRate);

    bind.Enum("facing", facing,
              {{"camera", ParticleFacing::Camera}, {"up", ParticleFacing::Up}, {"velocity", ParticleFacing::Velocity}});
    BIND_PROPERTIES(bind, sizeOverLife, alphaOverLife, colorOverLife, stretch, tiles, animateTiles);
}

}  // namespace engine
