// The sound device, through SDL_mixer, in a library of its own (engine/audio/Speaker.h): the mixer links a decoder for
// every kind of sound file, which the game's sounds, all plain samples, never need at start. It uses nothing of the
// engine's library but what the headers hold, so that it can serve a program whose library keeps the engine's symbols
// to itself.
#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <cmath>

#include "engine/audio/Speaker.h"
#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr int BufferFrames = 512;
constexpr int StopFadeMs = 50;  // a sound that is cut dead clicks

/// `share` of `most`, between 0 and 1, to the nearest step.
int Level(float share, int most) {
    return static_cast<int>(std::nearbyint(Clamp01(share) * float(most)));
}

Uint8 SideLevel(float pan) {
    return static_cast<Uint8>(Level(1 + pan, 255));
}

/// What a streamed clip's channel plays, over and over, for the stream to write over.
Mix_Chunk* Silence() {
    static std::array<int16_t, BufferFrames * Speaker::Sides> zeros{};
    static Mix_Chunk* const chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(zeros.data()), sizeof zeros);
    return chunk;
}

/// Plays clips on the mixer's channels.
class Mixer final : public Speaker {
public:
    static void Open(const SpeakerLibrary::Opened& opened);
    ~Mixer() override;

    void Adjust(Voice voice, float volume, float pan) override;
    void SetPaused(Voice voice, bool paused) override;
    void Stop(Voice voice) override;

private:
    static void OpenDevice(const SpeakerLibrary::Opened& opened);
    static constexpr int ChannelCount = 32;

    /// A clip read from its file as it plays, into the silence that its channel plays.
    struct Stream;

    /// Keeps alive what the mixer's thread reads, until the channel is used again.
    struct Channel {
        Voice voice = 0;
        std::shared_ptr<const void> samples;
        std::shared_ptr<Mix_Chunk> chunk;
        std::shared_ptr<Stream> stream;
    };

    /// -1 if the voice has lost its channel.
    int ChannelOf(Voice voice) const;
    /// -1 if all are busy.
    int IdleChannel();
    /// Plays what `read` gives in the channel, which is still idle.
    bool StartStream(int index, std::function<bool(std::span<int16_t>)> read);

    Voice PlaySound(Sound sound, bool loop, float volume, float pan) override;

    std::array<Channel, ChannelCount> channels;
    Voice lastVoice = 0;
};

struct Mixer::Stream {
    explicit Stream(std::function<bool(std::span<int16_t>)> read) : read(std::move(read)) {}

    /// Runs on the mixer's thread, before the channel's volume and side are applied.
    static void Fill(int, void* buffer, int bytes, void* stream) {
        auto& self = *static_cast<Stream*>(stream);
        if (!self.read({static_cast<int16_t*>(buffer), size_t(bytes) / sizeof(int16_t)})) self.ended = true;
    }

    std::function<bool(std::span<int16_t>)> read;
    std::atomic<bool> ended = false;
};

void Mixer::Open(const SpeakerLibrary::Opened& opened) {
    OpenDevice(opened);
    SDL_TLSCleanup();  // what SDL keeps for a thread it did not start it gives back only when asked
}

void Mixer::OpenDevice(const SpeakerLibrary::Opened& opened) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return opened(nullptr, SDL_GetError());
    if (Mix_OpenAudioDevice(Rate, AUDIO_S16SYS, Sides, BufferFrames, nullptr, 0) == 0) {
        Mix_AllocateChannels(ChannelCount);
        return opened(std::make_unique<Mixer>(), {});
    }
    opened(nullptr, SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);  // which waits for the threads that watch for new devices
}

Mixer::~Mixer() {
    Mix_CloseAudio();
    channels = {};
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Speaker::Voice Mixer::PlaySound(Sound sound, bool loop, float volume, float pan) {
    const int index = IdleChannel();
    if (index < 0) return 0;

    if (sound.read) {
        if (!StartStream(index, std::move(sound.read))) return 0;
    } else {
        const std::span<const int16_t> samples = sound.samples;
        auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples.data()));  // the mixer only reads them
        channels[index] = {
            ++lastVoice, std::move(sound.owner), {Mix_QuickLoad_RAW(bytes, samples.size_bytes()), Mix_FreeChunk}};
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

bool Mixer::StartStream(int index, std::function<bool(std::span<int16_t>)> read) {
    auto stream = std::make_shared<Stream>(std::move(read));
    Mix_UnregisterAllEffects(index);
    // Registered first, so that the side is applied to what it reads.
    if (!Mix_RegisterEffect(index, &Stream::Fill, nullptr, stream.get())) return false;
    channels[index] = {.voice = ++lastVoice, .stream = std::move(stream)};
    return true;
}

void Mixer::Adjust(Voice voice, float volume, float pan) {
    const int index = ChannelOf(voice);
    if (index < 0) return;
    Mix_Volume(index, Level(volume, MIX_MAX_VOLUME));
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
    void Open(const Opened& opened) const override { Mixer::Open(opened); }
};

}  // namespace
}  // namespace engine

extern "C" __attribute__((visibility("default"))) const void* TamselMixer() {
    static const engine::MixerLibrary library;
    return static_cast<const engine::SpeakerLibrary*>(&library);
}
