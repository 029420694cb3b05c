// Foam, sparks, rain and the like: many small pictures, simulated every frame and drawn in one batch.
#pragma once

#include "engine/particles/ParticleCloud.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A template sets every field of the settings, the three switches below, and a renderer's attributes. Without a
/// picture, particles are soft dots:
///
///     <ParticleSystem rate="20" lifetime="1 2" speed="30 60" size="4 9" gravity="0 -80 0" alphaOverLife="1 1 0"
///                     colors="#ffc845 #f08a7a" shader="Additive"/>
class ParticleSystem final : public Renderer {
public:
    ParticleSystem();
    void Bind(Binder& bind) override;

    /// May be changed at any time.
    ParticleSettings settings;
    bool autoPlay = true;          ///< starts afresh whenever it is switched on
    bool destroyWhenDone = false;  ///< destroys its node once it has played to its end
    bool realTime = false;         ///< goes on while game time stands still

    // These four reach the systems under its node too, so that an effect of several parts is handled as one.

    /// Starts, or goes on after a pause. One that is playing already is left alone.
    void Play();
    /// Freezes the particles where they are, still visible.
    void Pause();
    /// Ends the emission and lets the living particles die in their time.
    void Stop();
    /// Removes the living particles.
    void Clear();

    /// Adds particles at once, playing or not.
    void Emit(int count);

    /// From Play until a pause, a stop, or the death of the last particle of an effect that does not loop.
    bool IsPlaying() const { return state == State::Playing; }
    bool IsPaused() const { return state == State::Paused; }
    int ParticleCount() const { return int(cloud.Particles().size()); }
    std::span<const Particle> Particles() const { return cloud.Particles(); }

    void Draw(DrawList& list) override;
    Bounds WorldBounds() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleUpdater;
    enum class State { Stopped, Playing, Paused };

    template <class Call>
    void ForEachPart(Call call);
    void PlayOwn();
    void JoinUpdater();
    bool HasWork() const;
    void Advance();
    Mat4 ParticlesToWorld() const;

    ParticleCloud cloud;
    State state = State::Stopped;
    bool isStarting = false;
    bool isListed = false;
};

}  // namespace engine
