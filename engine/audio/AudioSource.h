// Plays one clip at a time from a node.
#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Whether it plays and how far it has come follow the engine's real time, not the device, so they are the same on a
/// silent machine and in a replayed run. It stops when it is disabled or its node is deactivated.
class AudioSource final : public Component {
public:
    void Bind(Binder& bind) override;

    /// Plays `clip` from its start, in place of whatever was playing. Without a clip it only stops.
    void Play();
    void Play(Ptr<AudioClip> newClip, bool looping = false);
    void Stop();
    void Pause();
    void Resume();

    /// False while paused.
    bool IsPlaying() const;
    /// Seconds into the clip; 0 when stopped.
    float Position() const;

    float Volume() const { return volume; }
    void SetVolume(float level);

    /// These two count from the next Play.
    Ptr<AudioClip> clip;
    bool loop = false;
    bool playOnEnable = false;
    /// Whether it is heard from its node's side of the AudioListener. Distance makes no difference.
    bool spatial = false;

private:
    struct Playing {
        double start = 0, length = 0;
        bool loops = false;
        std::optional<double> pausedAt;
        uint64_t voice = 0;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void LateUpdate() override;
    double Elapsed() const;
    float Pan() const;
    void Adjust() const;

    std::optional<Playing> playing;
    float volume = 1;
};

/// The ears for spatial sources: the one enabled last counts.
class AudioListener final : public Component {
    void OnEnable() override;
};

}  // namespace engine
