// A sound in memory.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ptr.h"

namespace engine {

class AudioClip {
public:
    static constexpr std::string_view Extensions[] = {".wav"};

    /// The samples of a WAV file, as its rate and channels have them.
    struct Decoded {
        std::vector<int16_t> samples;
        int rate = 0, channels = 0;
    };

    /// From the bytes of a WAV file. These throw an Error that names the clip.
    static Ptr<AudioClip> FromBytes(std::string_view bytes, const std::string& file);
    /// The two halves of FromBytes, for reading ahead: the first on any thread.
    static Decoded Prepare(std::string_view bytes, const std::string& file);
    static Ptr<AudioClip> FromPrepared(Decoded decoded, const std::string& file);
    /// From samples between -1 and 1, the channels interleaved.
    static Ptr<AudioClip> FromSamples(std::string name, std::span<const float> samples, int rate, int channels = 1);
    AudioClip(std::string name, std::vector<int16_t> samples, int rate, int channels);

    /// For a resource, its path without the extension.
    const std::string& Name() const { return name; }
    int Rate() const { return rate; }
    int Channels() const { return channels; }
    /// In seconds.
    float Length() const;
    std::span<const int16_t> Samples() const { return samples; }

    /// The same sound at another rate or with other channels.
    Ptr<AudioClip> Converted(int toRate, int toChannels) const;

private:
    std::string name;
    std::vector<int16_t> samples;
    int rate, channels;
};

}  // namespace engine
