// The sound device, through SDL_mixer, in a library of its own (engine/audio/Speaker.h): the mixer links a decoder for
// every kind of sound file, which the game's sounds, all plain samples, never need at start.
#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <atomic>

#include "engine/audio/Speaker.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr int Rate = 32000, Sides = 2;  // what the music is baked at, so that it needs no converting
constexpr int BufferFrames = 512;
constexpr int StopFadeMs = 50;  // a sound that is cut dead clicks

Uint8 SideLevel(float pan) {
    return static_cast<Uint8>(RoundToInt(255 * Clamp01(1 + pan)));
}

/// What a streamed clip's channel plays, over and over, for the stream to write over.
Mix_Chunk* Silence() {
    static std::array<int16_t, BufferFrames * Sides> zeros{};
    static Mix_Chunk* const chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(zeros.data()), sizeof zeros);
    return chunk;
}

/// Plays clips on the mixer's channels.
class Mixer final : public Speaker {
public:
    static void Open(const Opened& opened);
    ~Mixer() override;

    Voice Play(const Ptr<AudioClip>& clip, bool loop, float volume, float pan) override;
    void Adjust(Voice voice, float volume, float pan) override;
    void SetPaused(Voice voice, bool paused) override;
    void Stop(Voice voice) override;

private:
    static void OpenDevice(const Opened& opened);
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

    /// -1 if the voice has lost its channel.
    int ChannelOf(Voice voice) const;
    /// -1 if all are busy.
    int IdleChannel();
    /// Plays what the mixer reads from a clip's file in the channel, which is still idle.
    bool StartStream(int index, const Ptr<AudioClip>& clip, bool loop);

    std::array<Channel, ChannelCount> channels;
    Voice lastVoice = 0;
};

struct Mixer::Stream {
    Stream(const AudioClip& clip, bool loop) : reader(clip), loop(loop) {}

    /// Runs on the mixer's thread, before the channel's volume and side are applied.
    static void Fill(int, void* buffer, int bytes, void* stream) {
        auto& self = *static_cast<Stream*>(stream);
        if (!self.reader.Read({static_cast<int16_t*>(buffer), size_t(bytes) / sizeof(int16_t)}, self.loop))
            self.ended = true;
    }

    AudioClip::Reader reader;
    bool loop;
    std::atomic<bool> ended = false;
};

void Mixer::Open(const Opened& opened) {
    OpenDevice(opened);
    SDL_TLSCleanup();  // what SDL keeps for a thread it did not start it gives back only when asked
}

void Mixer::OpenDevice(const Opened& opened) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log(LogLevel::Info, fmt::format("no sound: {}", SDL_GetError()));
        return opened(nullptr);
    }
    if (Mix_OpenAudioDevice(Rate, AUDIO_S16SYS, Sides, BufferFrames, nullptr, 0) == 0) {
        Mix_AllocateChannels(ChannelCount);
        return opened(std::make_unique<Mixer>());
    }
    Log(LogLevel::Info, fmt::format("no sound: {}", SDL_GetError()));
    opened(nullptr);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);  // which waits for the threads that watch for new devices
}

Mixer::~Mixer() {
    Mix_CloseAudio();
    channels = {};
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Speaker::Voice Mixer::Play(const Ptr<AudioClip>& clip, bool loop, float volume, float pan) {
    const int index = IdleChannel();
    if (index < 0) return 0;

    const Ptr<AudioClip> ready =
        clip->Rate() == Rate && clip->Channels() == Sides ? clip : clip->Converted(Rate, Sides);
    if (ready->IsEmpty()) return 0;
    if (ready->IsStreamed()) {
        if (!StartStream(index, ready, loop)) return 0;
    } else {
        const std::span<const int16_t> samples = ready->Samples();
        auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples.data()));  // the mixer only reads them
        channels[index] = {++lastVoice, ready, {Mix_QuickLoad_RAW(bytes, samples.size_bytes()), Mix_FreeChunk}};
    }
    Adjust(lastVoice, volume, pan);
    if (channels[index].stream)
        Mix_PlayChannel(index, Silence(), -1);  // the stream ends it
    else
        Mix_PlayChannel(index, channels[index].chunk.get(), loop ? -1 : 0);
    return lastVoice;
}

int Mixer::IdleChannel() {
    for (int index = 0; index < ChannelCount; ++index) {
        const auto& stream = channels[index].stream;
        if (Mix_Playing(index) && stream && stream->ended) Mix_HaltChannel(index);  // its silence has no end
        if (!Mix_Playing(index)) return index;
    }
    return -1;
}

bool Mixer::StartStream(int index, const Ptr<AudioClip>& clip, bool loop) {
    auto stream = std::make_shared<Stream>(*clip, loop);
    Mix_UnregisterAllEffects(index);
    // Registered first, so that the side is applied to what it reads.
    if (!Mix_RegisterEffect(index, &Stream::Fill, nullptr, stream.get())) return false;
    channels[index] = {.voice = ++lastVoice, .clip = clip, .stream = std::move(stream)};
    return true;
}

void Mixer::Adjust(Voice voice, float volume, float pan) {
    const int index = ChannelOf(voice);
    if (index < 0) return;
    Mix_Volume(index, RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME));
    Mix_SetPanning(index, SideLevel(-pan), SideLevel(pan));
}

void Mixer::SetPaused(Voice voice, bool paused) {
    if (const int index = ChannelOf(voice); index >= 0) paused ? Mix_Pause(index) : Mix_Resume(index);
}

void Mixer::Stop(Voice voice) {
    const int index = ChannelOf(voice);
    if (index < 0) return;
    if (Mix_Paused(index) || Mix_FadeOutChannel(index, StopFadeMs) == 0) Mix_HaltChannel(index);
    channels[index].voice = 0;
}

int Mixer::ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(channels, voice, &Channel::voice);
    return voice == 0 || found == channels.end() ? -1 : static_cast<int>(found - channels.begin());
}

/// The library's one interface.
class MixerLibrary final : public SpeakerLibrary {
public:
    void Open(const Speaker::Opened& opened) const override { Mixer::Open(opened); }
};

}  // namespace
}  // namespace engine

extern "C" __attribute__((visibility("default"))) const void* TamselMixer() {
    static const engine::MixerLibrary library;
    return static_cast<const engine::SpeakerLibrary*>(&library);
}
