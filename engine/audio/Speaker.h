// The sound device and its mixing channels. The game plays through AudioSource.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

class Speaker {
public:
    /// Names one playing of a clip; it is harmless once that has ended. 0 names none.
    using Voice = uint64_t;
    using Opened = std::function<void(std::unique_ptr<Speaker>)>;

    /// Hands the device to `opened`, or null on a machine without one. On any thread: after a failure it goes on to
    /// let go of the system's sound, which can take a tenth of a second. The mixer's library is opened here.
    static void Open(const Opened& opened);
    virtual ~Speaker() = default;

    /// `pan` runs from -1 (left) to 1 (right). With all channels busy the sound is dropped.
    virtual Voice Play(const Ptr<AudioClip>& clip, bool loop, float volume, float pan) = 0;
    virtual void Adjust(Voice voice, float volume, float pan) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    virtual void Stop(Voice voice) = 0;
};

/// The library of the one Speaker there is (engine/audio/mixer/), opened with the device (engine/core/Library.h), so
/// that the decoders which the mixer links are loaded only then, not before the first frame.
class SpeakerLibrary {
public:
    static constexpr const char* File = "libtamsel_mixer.so";
    static constexpr const char* Entry = "TamselMixer";

    virtual void Open(const Speaker::Opened& opened) const = 0;

protected:
    ~SpeakerLibrary() = default;
};

}  // namespace engine
