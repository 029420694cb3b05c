// Records the microphone while the record control is held, as 40 ms chunks of 640 samples at 16 kHz cut from a
// one-second ring; letting go hands the chunks over. It stops by itself at ten seconds.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "social/chat/ChatProtocol.h"

namespace tamsel {

class VoiceRecorder final : public engine::Component {
public:
    static constexpr int targetFrequency = ChatConst::FREQUENCY, targetSampleSize = ChatConst::SAMPLES;

    /// The chunks and the seconds recorded.
    engine::Event<const VoiceChunks&, float> OnClipGenerated;

    void Bind(engine::Binder& bind) override;
    void OnEnterRecord();
    void OnExitRecord();
    /// The press of the record control: down starts, up ends.
    void OnPressRecord(bool down);

    bool InRecordState() const { return recording; }
    /// The capture samples that make one chunk at a rate.
    static int SampleSizeAt(int frequency) { return frequency / (targetFrequency / targetSampleSize); }

private:
    void Update() override;
    void CutChunk();
    void ShowMicrophone(bool shown);

    float timeTicket = 0;
    bool recording = false;
    VoiceChunks clipList;
    int recordFrequency = 0, recordSampleSize = 0;
    std::vector<float> sampleBuffer;
    int buffIdx = 0, previousPosition = 0;
};

}  // namespace tamsel
