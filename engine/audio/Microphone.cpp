/*
 * Records into a ring of float samples, from a capture device or from a simulated clip played
 * against real time. Start sizes the ring and picks the source, Run fills it in the input phase,
 * and Read copies from any place in it.
 */
#include "engine/audio/Microphone.h"

#include <SDL.h>

#include "engine/audio/Audio.h"
#include "engine/core/Math.h"

namespace engine {

bool Microphone::IsAvailable() const {
    // A simulated clip is asked for first, so that it never waits for the device to open. SDL may
    // answer -1 when it cannot list the devices, which still counts as available.
    return simulated || (Audio::Current().HasDevice() && SDL_GetNumAudioDevices(SDL_TRUE) != 0);
}

bool Microphone::Start(float seconds, int samplesPerSecond) {
    Stop();
    if (!IsAvailable()) return false;
    const int rate = Clamp(samplesPerSecond, 4000, MaxRate);
    ring.assign(std::max(1, RoundToInt(seconds * static_cast<float>(rate))), 0);
    written = 0;
    startTime = Time::Real();

    if (simulated) {
        heard = simulated->Converted(rate, 1);
    } else {
        const SDL_AudioSpec format{.freq = rate, .format = AUDIO_F32SYS, .channels = 1, .samples = 512};
        device = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &format, nullptr, 0);
        // SDL opens devices paused.
        if (device) SDL_PauseAudioDevice(device, 0);
    }
    return recording = heard || device;
}

// The ring is kept, so a finished recording can still be read.
void Microphone::Stop() {
    if (device) SDL_CloseAudioDevice(std::exchange(device, 0));
    heard = nullptr;
    recording = false;
}

void Microphone::Read(int offset, std::span<float> samples) const {
    size_t place = std::max(offset, 0);
    // Wraps around: in a ring of 8000, reading from 7999 gives 7999, 0, 1.
    for (float& sample : samples) sample = ring.empty() ? 0 : ring[place++ % ring.size()];
}

void Microphone::Run(Phase phase) {
    if (phase == Phase::Input && recording) device ? ReadDevice() : ReadSimulated();
}

void Microphone::ReadDevice() {
    float chunk[1024];
    while (const Uint32 bytes = SDL_DequeueAudio(device, chunk, sizeof chunk))
        for (const float sample : std::span(chunk, bytes / sizeof(float))) Append(sample);
}

void Microphone::ReadSimulated() {
    const std::span<const int16_t> speech = heard->Samples();
    // Half a second at 16000 Hz makes 8000 samples due; past the end of the speech they are
    // silence.
    const auto due = static_cast<size_t>(std::llround((Time::Real() - startTime) * heard->Rate()));
    while (written < due) Append(written < speech.size() ? static_cast<float>(speech[written]) / INT16_MAX : 0);
}

}  // namespace engine
