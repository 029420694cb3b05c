// The sound device and its mixing channels. The game plays through AudioSource.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

class Speaker {
public:
    /// Names one playing of a clip; it is harmless once that has ended. 0 names none.
    using Voice = uint64_t;
    using Opened = std::function<void(std::unique_ptr<Speaker>)>;
    /// What the device plays, and what the music is baked at, so that it needs no converting.
    static constexpr int Rate = 32000, Sides = 2;

    /// Hands the device to `opened`, or null on a machine without one. On any thread: after a failure it goes on to
    /// let go of the system's sound, which can take a tenth of a second. The mixer's library is opened here.
    static void Open(const Opened& opened);
    virtual ~Speaker() = default;

    /// `pan` runs from -1 (left) to 1 (right). With all channels busy the sound is dropped.
    Voice Play(const Ptr<AudioClip>& clip, bool loop, float volume, float pan);
    virtual void Adjust(Voice voice, float volume, float pan) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    virtual void Stop(Voice voice) = 0;

protected:
    /// A clip at the device's rate and sides, in the terms of the mixer's library, which links nothing of the engine.
    struct Sound {
        /// Held in memory, kept by `owner`; empty for a sound read as it plays.
        std::span<const int16_t> samples;
        std::shared_ptr<const void> owner;
        /// For a sound read as it plays: fills the block with what comes next, on the mixer's thread, and returns
        /// false once the end was passed.
        std::function<bool(std::span<int16_t> block)> read;
    };

    virtual Voice PlaySound(Sound sound, bool loop, float volume, float pan) = 0;
};

/// The library of the one Speaker there is (engine/audio/mixer/), opened with the device (engine/core/Library.h), so
/// that the decoders which the mixer links are loaded only then, not before the first frame.
class SpeakerLibrary {
public:
    static constexpr const char* File = "libtamsel_mixer.so";
    static constexpr const char* Entry = "TamselMixer";
    /// Takes the device, or null and why there is none.
    using Opened = std::function<void(std::unique_ptr<Speaker> speaker, std::string_view failure)>;

    virtual void Open(const Opened& opened) const = 0;

protected:
    ~SpeakerLibrary() = default;
};

}  // namespace engine
