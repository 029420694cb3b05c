#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <climits>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {
namespace {

void CheckFormat(const std::string& name, int rate, int channels) {
    if (rate < 4000 || rate > 192000 || channels < 1 || channels > 2)
        throw Error("{}: cannot play {} channels at {} Hz", name, channels, rate);
}

std::vector<int16_t> Convert(const std::string& name, std::span<const std::byte> bytes, const SDL_AudioSpec& from,
                             int rate, int channels) {
    const std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> stream(
        SDL_NewAudioStream(from.format, from.channels, from.freq, AUDIO_S16SYS, static_cast<Uint8>(channels), rate),
        SDL_FreeAudioStream);
    if (stream && bytes.empty()) return {};
    if (!stream || SDL_AudioStreamPut(stream.get(), bytes.data(), static_cast<int>(bytes.size())) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0)
        throw Error("{}: {}", name, SDL_GetError());

    const int size = SDL_AudioStreamAvailable(stream.get());
    std::vector<int16_t> samples(size / sizeof(int16_t));
    if (size > 0) SDL_AudioStreamGet(stream.get(), samples.data(), size);
    return samples;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int rate, int channels)
    : name(std::move(name)), samples(std::move(samples)), rate(rate), channels(channels) {
    CheckFormat(this->name, rate, channels);
    this->samples.resize(this->samples.size() / channels * channels);
}

Ptr<AudioClip> AudioClip::FromBytes(std::string_view bytes, const std::string& file) {
    return FromPrepared(Prepare(bytes, file), file);
}

AudioClip::Decoded AudioClip::Prepare(std::string_view bytes, const std::string& file) {
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (bytes.empty() || bytes.size() > INT_MAX ||
        !SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &data, &size))
        throw Error("{}: not a WAV file that can be played", file);
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owner(data, SDL_FreeWAV);

    CheckFormat(file, format.freq, format.channels);
    return {Convert(file, std::as_bytes(std::span(data, size)), format, format.freq, format.channels), format.freq,
            format.channels};
}

Ptr<AudioClip> AudioClip::FromPrepared(Decoded decoded, const std::string& file) {
    return New<AudioClip>(file.ends_with(Extensions[0]) ? file.substr(0, file.size() - Extensions[0].size()) : file,
                          std::move(decoded.samples), decoded.rate, decoded.channels);
}

Ptr<AudioClip> AudioClip::FromSamples(std::string name, std::span<const float> samples, int rate, int channels) {
    std::vector<int16_t> whole;
    whole.reserve(samples.size());
    for (const float sample : samples)
        whole.push_back(static_cast<int16_t>(RoundToInt(Clamp(sample, -1, 1) * INT16_MAX)));
    return New<AudioClip>(std::move(name), std::move(whole), rate, channels);
}

float AudioClip::Length() const {
    return static_cast<float>(samples.size() / channels) / static_cast<float>(rate);
}

Ptr<AudioClip> AudioClip::Converted(int toRate, int toChannels) const {
    CheckFormat(name, toRate, toChannels);
    const SDL_AudioSpec format{.freq = rate, .format = AUDIO_S16SYS, .channels = static_cast<Uint8>(channels)};
    return New<AudioClip>(name, Convert(name, std::as_bytes(Samples()), format, toRate, toChannels), toRate,
                          toChannels);
}

}  // namespace engine
