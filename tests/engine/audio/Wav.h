#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A WAV file of 16-bit samples, the channels interleaved.
inline std::string Wav(std::span<const int16_t> samples, uint32_t rate = 8000, uint16_t channels = 1) {
    const auto bytes = static_cast<uint32_t>(samples.size_bytes());
    std::string wav;
    const auto put = [&](auto value) { wav.append(reinterpret_cast<const char*>(&value), sizeof value); };
    wav += "RIFF";
    put(36 + bytes);
    wav += "WAVEfmt ";
    for (const uint32_t word :
         {16u, 0x0001u | uint32_t{channels} << 16, rate, rate * channels * 2, uint32_t(channels * 2) | 16u << 16})
        put(word);
    wav += "data";
    put(bytes);
    wav.append(reinterpret_cast<const char*>(samples.data()), bytes);
    return wav;
}

/// A WAV file, 8 kHz and one channel, whose every sample is `level`.
inline std::string SteadyWav(double seconds, int16_t level = 8000) {
    return Wav(std::vector<int16_t>(static_cast<size_t>(seconds * 8000), level));
}

}  // namespace engine
