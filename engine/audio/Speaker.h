// The sound device and its mixing channels. The game plays through AudioSource.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"

struct Mix_Chunk;

namespace engine {

class Speaker {
public:
    /// Names one playing of a clip; it is harmless once that has ended. 0 names none.
    using Voice = uint64_t;

    /// Hands the device to `opened`, or null on a machine without one. On any thread: after a failure it goes on to
    /// let go of the system's sound, which can take a tenth of a second.
    static void Open(const std::function<void(std::unique_ptr<Speaker>)>& opened);
    ~Speaker();

    /// `pan` runs from -1 (left) to 1 (right). With all channels busy the sound is dropped.
    Voice Play(const Ptr<AudioClip>& clip, bool loop, float volume, float pan);
    void Adjust(Voice voice, float volume, float pan);
    void SetPaused(Voice voice, bool paused);
    void Stop(Voice voice);

private:
    static constexpr int ChannelCount = 32;

    /// A clip read from its file as it plays, into the silence that its channel plays.
    struct Stream;

    /// Keeps alive what the mixer's thread reads, until the channel is used again.
    struct Channel {
        Voice voice = 0;
        Ptr<AudioClip> clip;
        std::shared_ptr<Mix_Chunk> chunk;
        std::shared_ptr<Stream> stream;
    };

    Speaker() = default;
    /// -1 if the voice has lost its channel.
    int ChannelOf(Voice voice) const;
    /// -1 if all are busy.
    int IdleChannel();
    /// Plays what the mixer reads from a clip's file in the channel, which is still idle.
    bool StartStream(int index, const Ptr<AudioClip>& clip, bool loop);

    std::array<Channel, ChannelCount> channels;
    Voice lastVoice = 0;
};

}  // namespace engine
