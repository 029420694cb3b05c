// The birth, flight and death of an effect's particles. It knows neither the scene nor how to draw.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "engine/particles/ParticleSettings.h"

namespace engine {

struct Particle {
    Vec3 position;  ///< in the settings' space, as are velocity and size
    Vec3 velocity;
    Color color;
    float size;
    float rotation;
    float spin;
    float age;
    float lifetime;
    float variety;  ///< from 0 to 1; picks the tile and sets the flutter apart from the others'

    float Progress() const { return age / lifetime; }
};

class ParticleCloud {
public:
    void Seed(uint64_t seed) { chance = RandomStream(seed); }

    /// Begins the first cycle. The living stay.
    void Start(const ParticleSettings& settings, const Mat4& toWorld);
    /// Ends the cycles. The living stay.
    void Stop() { running = false; }
    void Clear() { particles.clear(); }

    void Advance(const ParticleSettings& settings, const Mat4& toWorld, float seconds);
    void Emit(const ParticleSettings& settings, const Mat4& toWorld, int count);

    /// Whether nothing lives and nothing more will be born.
    bool IsSpent() const { return !running && particles.empty(); }
    bool IsRunning() const { return running; }
    /// Oldest first.
    std::span<const Particle> Particles() const { return particles; }

private:
    struct Frame;

    void RunCycles(const Frame& frame, float seconds);
    void EmitBetween(const Frame& frame, float from, float to);
    void Spawn(const Frame& frame, float age);
    void Aim(const ParticleSettings& settings, Particle& particle);
    static void Move(const Frame& frame, Particle& particle, float seconds);
    float Draw(Spread spread = {0, 1}) { return chance.Range(spread.min, spread.max); }

    std::vector<Particle> particles;
    bool running = false;
    float time = 0;       ///< within the cycle; negative during the start delay
    float owed = 0;       ///< the fraction of a particle that the rate has earned
    RandomStream chance;  ///< its own, so that adding an effect does not change what the game draws
};

/// The mean of a transform's three scales.
float MeanScale(const Mat4& transform);

}  // namespace engine
