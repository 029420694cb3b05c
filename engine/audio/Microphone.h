// Records the default microphone, in one channel, into a ring buffer.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Engine.h"

namespace engine {

/// New samples arrive at the start of each frame. The device is only open between Start and Stop.
class Microphone final : public System {
public:
    /// Any rate up to this can be asked for.
    static constexpr int MaxRate = 48000;

    static Microphone& Default() { return Engine::Get<Microphone>(); }
    ~Microphone() override { Stop(); }

    /// A real one counts only after Audio::OpenDevice.
    bool IsAvailable() const;
    /// Begins anew with a silent buffer of that many seconds. False if there is no microphone, which is no error.
    bool Start(float seconds, int samplesPerSecond);
    /// The buffer stays readable.
    void Stop();
    bool IsRecording() const { return recording; }

    /// The buffer's length and the place that is written next, in samples.
    int Size() const { return static_cast<int>(ring.size()); }
    int Position() const { return ring.empty() ? 0 : static_cast<int>(written % ring.size()); }
    /// Copies samples from `offset` on, going round the end.
    void Read(int offset, std::span<float> samples) const;

    /// Takes the device's place: each recording hears this clip, at the pace of the engine's clock, and then silence.
    /// Null gives the real one back.
    void Simulate(Ptr<AudioClip> speech) { simulated = std::move(speech); }

    void Run(Phase phase) override;

private:
    void ReadDevice();
    void ReadSimulated();
    void Append(float sample) { ring[written++ % ring.size()] = sample; }

    std::vector<float> ring;
    size_t written = 0;
    bool recording = false;
    uint32_t device = 0;
    Ptr<AudioClip> simulated, heard;
    double startTime = 0;
};

}  // namespace engine
