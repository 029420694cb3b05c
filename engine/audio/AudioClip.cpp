/*
 * Turns WAV bytes or float samples into clips of 16-bit samples, and reads them back in order.
 * Prepare looks for plain samples in a resource file: a long sound keeps just its place in the
 * file, while the rest goes through SDL in Decode. FromPrepared then makes the clip from either
 * result. A Reader hides the difference between held and streamed samples, and Converted relies on
 * it to bring a streamed clip into memory.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/resource/Resources.h"

namespace engine {
namespace {

void CheckFormat(const std::string& name, int rate, int channels) {
    if (rate < 4000 || rate > 192000 || channels < 1 || channels > 2)
        throw Error("{}: cannot play {} channels at {} Hz", name, channels, rate);
}

// "Audio/Sound/bark.wav" becomes "Audio/Sound/bark"; a name without the extension stays whole.
std::string NameOf(const std::string& file) {
    const std::string_view extension = AudioClip::Extensions[0];
    return file.ends_with(extension) ? file.substr(0, file.size() - extension.size()) : file;
}

std::vector<int16_t> Convert(const std::string& name, std::span<const std::byte> bytes, const SDL_AudioSpec& from,
                             int rate, int channels) {
    const std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> stream(
        SDL_NewAudioStream(from.format, from.channels, from.freq, AUDIO_S16SYS, static_cast<Uint8>(channels), rate),
        SDL_FreeAudioStream);
    // No input gives no samples, but a stream that could not be made still throws below.
    if (stream && bytes.empty()) return {};
    // The flush pushes out what the converter holds back while it waits for more input; without it
    // the end of the sound would be missing.
    if (!stream || SDL_AudioStreamPut(stream.get(), bytes.data(), static_cast<int>(bytes.size())) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0)
        throw Error("{}: {}", name, SDL_GetError());

    const int size = SDL_AudioStreamAvailable(stream.get());
    std::vector<int16_t> samples(size / sizeof(int16_t));
    if (size > 0) SDL_AudioStreamGet(stream.get(), samples.data(), size);
    return samples;
}

/// Where the samples of a WAV file of plain 16-bit samples lie, and their format.
struct PlainWav {
    int rate = 0, channels = 0;
    size_t offset = 0, count = 0;  ///< of the first sample in the file, and of whole frames' samples
};

/// None for a WAV file of any other kind, or a broken one, which SDL then reads or refuses.
std::optional<PlainWav> FindPlainSamples(std::string_view bytes) {
    // Reads a little-endian number: the bytes 44 AC in hex give 0xAC44, or 44100. Going through
    // uint8_t keeps bytes above 127 from spreading their sign over the higher bits.
    const auto number = [&](size_t at, size_t size) {
        uint32_t value = 0;
        for (size_t i = 0; i < size; ++i) value |= uint32_t(uint8_t(bytes[at + i])) << (8 * i);
        return value;
    };
    if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") return {};
    std::optional<PlainWav> wav;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const size_t size = number(at + 4, 4), body = at + 8;
        // The loop condition keeps `body` within the file, so this subtraction cannot wrap, as
        // adding a huge size to `body` could.
        if (size > bytes.size() - body) return {};
        if (id == "fmt ") {
            // Format 1 is plain PCM, and the field at 14 is the bits per sample. The size test
            // comes first so that both fields lie within the chunk.
            if (size < 16 || number(body, 2) != 1 || number(body + 14, 2) != 16) return {};
            wav = PlainWav{.rate = int(number(body + 4, 4)), .channels = int(number(body + 2, 2))};
        } else if (id == "data") {
            if (!wav || wav->channels < 1) return {};
            wav->offset = body;
            // Drops a frame cut short: 11 bytes of stereo hold 5 samples, of which 4 make whole
            // frames.
            wav->count = size / 2 / wav->channels * wav->channels;
            return wav;
        }
        // RIFF chunks start at even places, so a chunk of 3 bytes is followed by one of padding.
        at = body + size + size % 2;
    }
    return {};
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int rate, int channels)
    : name(std::move(name)), samples(std::move(samples)), rate(rate), channels(channels) {
    // The parameter `name` has been moved from, hence `this->name`. The check must come before the
    // division below, which zero channels would break.
    CheckFormat(this->name, rate, channels);
    this->samples.resize(this->samples.size() / channels * channels);
}

Ptr<AudioClip> AudioClip::FromBytes(std::string_view bytes, const std::string& file) {
    return FromPrepared(Decode(bytes, file), file);
}

// Lets SDL read the WAV and converts it to 16-bit samples at its own rate and channels. SDL takes
// the size as an int, which is why larger input is refused.
AudioClip::Decoded AudioClip::Decode(std::string_view bytes, const std::string& file) {
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (bytes.empty() || bytes.size() > INT_MAX ||
        !SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &data, &size))
        throw Error("{}: not a WAV file that can be played", file);
    // Frees SDL's buffer even when the format check or the conversion throws.
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owner(data, SDL_FreeWAV);

    CheckFormat(file, format.freq, format.channels);
    return {Convert(file, std::as_bytes(std::span(data, size)), format, format.freq, format.channels), format.freq,
            format.channels};
}

AudioClip::Decoded AudioClip::Prepare(std::string_view bytes, const std::string& file) {
    const auto wav = FindPlainSamples(bytes);
    const auto path = Resources::PathOf(file);
    // A sound of exactly MostHeld samples is still held. One that has no path of its own is
    // decoded too, as there would be no file to read it from later.
    if (!wav || wav->count <= MostHeld || !path) return Decode(bytes, file);
    // The streamed way skips Decode, so it needs its own check.
    CheckFormat(file, wav->rate, wav->channels);
    return {.rate = wav->rate,
            .channels = wav->channels,
            .streamed = InFile{.path = *path, .offset = std::streamoff(wav->offset), .count = wav->count}};
}

Ptr<AudioClip> AudioClip::FromPrepared(Decoded decoded, const std::string& file) {
    auto clip = New<AudioClip>(NameOf(file), std::move(decoded.samples), decoded.rate, decoded.channels);
    clip->streamed = std::move(decoded.streamed);
    return clip;
}

Ptr<AudioClip> AudioClip::FromSamples(std::string name, std::span<const float> samples, int rate, int channels) {
    std::vector<int16_t> whole;
    whole.reserve(samples.size());
    // Clamping first makes 1.5 come out as 32767 instead of overflowing; -1 becomes -32767.
    for (const float sample : samples)
        whole.push_back(static_cast<int16_t>(RoundToInt(Clamp(sample, -1, 1) * INT16_MAX)));
    return New<AudioClip>(std::move(name), std::move(whole), rate, channels);
}

// Counts frames, not samples: 88200 stereo samples at 44100 Hz last one second.
float AudioClip::Length() const {
    return static_cast<float>(Count() / channels) / static_cast<float>(rate);
}

Ptr<AudioClip> AudioClip::Converted(int toRate, int toChannels) const {
    CheckFormat(name, toRate, toChannels);
    const SDL_AudioSpec format{.freq = rate, .format = AUDIO_S16SYS, .channels = static_cast<Uint8>(channels)};
    const std::vector<int16_t> all = AllSamples();
    return New<AudioClip>(name, Convert(name, std::as_bytes(std::span(all)), format, toRate, toChannels), toRate,
                          toChannels);
}

std::vector<int16_t> AudioClip::AllSamples() const {
    if (!streamed) return samples;
    std::vector<int16_t> all(streamed->count);
    Reader(*this).Read(all, false);
    return all;
}

// Each reader has its own file and position, so several can play one streamed clip at once.
AudioClip::Reader::Reader(const AudioClip& clip) : clip(clip) {
    if (!clip.streamed) return;
    file.open(clip.streamed->path, std::ios::binary);
    file.seekg(clip.streamed->offset);
}

// With 8 of 10 samples read, a request for 5 takes 2, then, if looping, 3 from the start.
// Otherwise it gets 2 samples and 3 zeros and returns false. A read that ends exactly at the end
// still returns true.
bool AudioClip::Reader::Read(std::span<int16_t> into, bool loop) {
    const size_t count = clip.Count();
    while (!into.empty()) {
        if (next == count && loop) {
            next = 0;
            // A read that ran into the end of the file leaves its error flags set, and seeking
            // would fail until they are cleared.
            if (clip.streamed) file.clear(), file.seekg(clip.streamed->offset);
        }
        const size_t taken = next < count ? Take(into.first(std::min(into.size(), count - next))) : 0;
        // Reached at the end, on a failed read, and for an empty clip, which would otherwise loop
        // forever.
        if (taken == 0) {
            std::ranges::fill(into, 0);
            return false;
        }
        into = into.subspan(taken);
        next += taken;
    }
    return true;
}

size_t AudioClip::Reader::Take(std::span<int16_t> into) {
    if (!clip.streamed) {
        std::ranges::copy(clip.samples.begin() + ptrdiff_t(next), clip.samples.begin() + ptrdiff_t(next + into.size()),
                          into.begin());
        return into.size();
    }
    file.read(reinterpret_cast<char*>(into.data()), std::streamsize(into.size_bytes()));
    // Counts what really arrived, so a shortened file yields fewer samples and then silence.
    return size_t(file.gcount()) / sizeof(int16_t);
}

}  // namespace engine
