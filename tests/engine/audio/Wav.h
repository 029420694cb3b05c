#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// A WAV file, 8 kHz and one channel, whose every sample is `level`.
inline std::string SteadyWav(double seconds, int16_t level = 8000) {
    const auto count = static_cast<uint32_t>(seconds * 8000);
    std::string wav;
    const auto put = [&](auto value) { wav.append(reinterpret_cast<const char*>(&value), sizeof value); };
    wav += "RIFF";
    put(36 + 2 * count);
    wav += "WAVEfmt ";
    for (const uint32_t word : {16, 0x0001'0001, 8000, 16000, 0x0010'0002}) put(word);
    wav += "data";
    put(2 * count);
    for (uint32_t i = 0; i < count; ++i) put(level);
    return wav;
}

}  // namespace engine
