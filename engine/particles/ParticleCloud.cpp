#include "engine/particles/ParticleCloud.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float MinDuration = 0.02f;
constexpr float PrewarmStep = 0.1f;
constexpr float MaxPrewarm = 30;
constexpr float FullTurn = 2 * Pi;

size_t Limit(const ParticleSettings& settings) {
    return std::max(settings.maxParticles, 0);
}

}  // namespace

float MeanScale(const Mat4& transform) {
    return (glm::length(Vec3(transform[0])) + glm::length(Vec3(transform[1])) + glm::length(Vec3(transform[2]))) / 3;
}

/// The emitter as seen from the space in which its particles live.
struct ParticleCloud::Frame {
    Frame(const ParticleSettings& settings, const Mat4& toWorld) : settings(settings) {
        const float worldScale = std::max(MeanScale(toWorld), 1e-9f);
        if (settings.space == ParticleSpace::World) {
            emitter = toWorld;
            scale = worldScale;
            gravity = settings.gravity * scale;
        } else {
            gravity = glm::transpose(glm::mat3(toWorld)) * settings.gravity / worldScale;
        }
    }

    const ParticleSettings& settings;
    Mat4 emitter{1};
    float scale = 1;
    Vec3 gravity;
};

void ParticleCloud::Start(const ParticleSettings& settings, const Mat4& toWorld) {
    running = true;
    owed = 0;
    time = -settings.startDelay;
    if (!settings.loop || !settings.prewarm) return;
    time = 0;
    for (float left = std::min(settings.lifetime.max, MaxPrewarm); left > 0; left -= PrewarmStep)
        Advance(settings, toWorld, PrewarmStep);
}

void ParticleCloud::Advance(const ParticleSettings& settings, const Mat4& toWorld, float seconds) {
    const Frame frame(settings, toWorld);
    if (particles.size() > Limit(settings)) particles.erase(particles.begin(), particles.end() - Limit(settings));
    for (Particle& particle : particles) Move(frame, particle, seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    RunCycles(frame, seconds);
}

void ParticleCloud::Emit(const ParticleSettings& settings, const Mat4& toWorld, int count) {
    const Frame frame(settings, toWorld);
    for (int i = 0; i < count && particles.size() < Limit(settings); ++i) Spawn(frame, 0);
}

void ParticleCloud::RunCycles(const Frame& frame, float seconds) {
    if (!running) return;
    const float duration = std::max(frame.settings.duration, MinDuration);
    float from = std::max(time, 0.0f);
    for (time += seconds; running && time >= duration; time -= duration, from = 0) {
        EmitBetween(frame, from, duration);
        running = frame.settings.loop;
    }
    if (running) EmitBetween(frame, from, time);
}

void ParticleCloud::EmitBetween(const Frame& frame, float from, float to) {
    const ParticleSettings& settings = frame.settings;
    if (!settings.emitting || to <= from) return;
    for (const Burst& burst : settings.bursts)
        if (burst.time >= from && burst.time < to)
            for (int i = 0; i < burst.count && particles.size() < Limit(settings); ++i) Spawn(frame, 0);

    if (!(settings.rate > 0)) return;
    // Each is born as old as it would be by now, or a fast jet would come out in puffs.
    for (owed += settings.rate * (to - from); owed >= 1 && particles.size() < Limit(settings); owed -= 1)
        Spawn(frame, std::min((owed - 1) / settings.rate, to - from));
    owed = std::fmod(owed, 1.0f);
}

void ParticleCloud::Spawn(const Frame& frame, float age) {
    const ParticleSettings& settings = frame.settings;
    Particle particle{.color = Color::White,
                      .size = Draw(settings.size) * frame.scale,
                      .rotation = Draw(settings.roll),
                      .spin = Draw(settings.spin),
                      .lifetime = Draw(settings.lifetime),
                      .variety = Draw()};
    if (!(age < particle.lifetime)) return;
    if (!settings.colors.empty()) particle.color = settings.colors[size_t(Draw() * float(settings.colors.size()))];
    Aim(settings, particle);
    particle.position = frame.emitter * Vec4(particle.position, 1);
    particle.velocity = frame.emitter * Vec4(particle.velocity, 0);
    Move(frame, particle, age);
    particles.push_back(particle);
}

/// Sets the position and the velocity, along the emitter's axes.
void ParticleCloud::Aim(const ParticleSettings& settings, Particle& particle) {
    const float heading = Draw({0, FullTurn});
    const Vec3 outward(std::sin(heading), 0, std::cos(heading)), up(0, 1, 0);
    // Evenly spread over the part of a sphere that lies above a height.
    const auto above = [&](float lowest) {
        const float height = Draw({lowest, 1});
        return up * height + outward * std::sqrt(std::max(1 - height * height, 0.0f));
    };
    Vec3 direction = up;
    switch (settings.shape) {
        case EmitterShape::Cone:
            direction = above(std::cos(glm::radians(settings.angle)));
            particle.position = outward * settings.radius * std::sqrt(Draw());
            break;
        case EmitterShape::Sphere:
        case EmitterShape::Hemisphere:
            direction = above(settings.shape == EmitterShape::Sphere ? -1 : 0);
            particle.position = direction * settings.radius * std::cbrt(Draw());
            break;
        case EmitterShape::Ring:
            direction = outward;
            particle.position = outward * settings.radius;
            break;
        case EmitterShape::Box: particle.position = settings.box * (Vec3{Draw(), Draw(), Draw()} - 0.5f); break;
    }
    particle.velocity = direction * Draw(settings.speed) + settings.velocity;
}

void ParticleCloud::Move(const Frame& frame, Particle& particle, float seconds) {
    const ParticleSettings& settings = frame.settings;
    const Vec3 before = particle.velocity;
    particle.velocity = (before + frame.gravity * seconds) / (1 + settings.drag * seconds);
    particle.position += (before + particle.velocity) * (seconds / 2);
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;

    if (settings.sway != 0) {
        const float pace = settings.swayRate * FullTurn, phase = particle.age * pace + particle.variety * 20 * FullTurn;
        const Vec3 drift(std::cos(phase), 0, 0.7f * std::sin(0.7f * phase));
        particle.position += drift * (settings.sway * frame.scale * pace * seconds);
    }
    if (settings.orbit != 0) {
        const Vec3 center(frame.emitter[3]), axis = Vec3(frame.emitter[1]) / frame.scale;
        const Quat turn = glm::normalize(glm::angleAxis(glm::radians(settings.orbit * seconds), axis));
        particle.position = center + turn * (particle.position - center);
        particle.velocity = turn * particle.velocity;
    }
}

}  // namespace engine
