/*
 * Cuts the ring that the microphone fills into chunks, resampled to the size that the chat sends.
 * OnPressRecord starts and ends a recording; in between, Update compares the microphone's position
 * with the last one and lets CutChunk read what is complete. OnExitRecord raises OnClipGenerated
 * with the chunks and the time.
 */
#include "social/chat/ui/VoiceRecorder.h"

#include "common/DebugTool.h"
#include "common/GameUtils.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Time.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "lang/LocalLang.h"
#include "ui/TipMgr.h"

namespace tamsel {

REGISTER_COMPONENT(VoiceRecorder);

void VoiceRecorder::Bind(engine::Binder& bind) {
    BIND_MESSAGES(bind, OnPressRecord);
}

void VoiceRecorder::OnPressRecord(bool down) {
    if (down && !recording) OnEnterRecord();
    // After the recorder has stopped by itself, the release finds recording false, so the message
    // is not handed over twice.
    if (!down && recording) OnExitRecord();
}

void VoiceRecorder::OnEnterRecord() {
    DebugTool::Log("[VoiceRecorder.OnEnterRecord]");
    recordFrequency = GameUtils::GetRecordFrequency();
    // At 48000 Hz a chunk takes 48000 / (16000 / 640) = 1920 samples, and 25 of them fill the
    // ring.
    recordSampleSize = SampleSizeAt(recordFrequency);
    sampleBuffer.assign(static_cast<std::size_t>(recordSampleSize), 0.f);
    timeTicket = 0;
    clipList.clear();
    buffIdx = previousPosition = 0;
    recording = engine::Microphone::Default().Start(1, recordFrequency);
    // Without a microphone the button would do nothing at all: the player is told why.
    if (!recording) return TipMgr::i().Alert(LocalLang::NO_MICROPHONE);
    ShowMicrophone(true);
}

void VoiceRecorder::OnExitRecord() {
    DebugTool::Log("[VoiceRecorder.OnExitRecord]");
    engine::Microphone::Default().Stop();
    // Cleared before the event, so that listeners see InRecordState as false.
    recording = false;
    OnClipGenerated(clipList, timeTicket);
    timeTicket = 0;
    ShowMicrophone(false);
}

void VoiceRecorder::Update() {
    if (!recording) return;
    timeTicket += engine::Time::RealDelta();
    const int pos = engine::Microphone::Default().Position();
    // A position below the last one means that the ring has started over: the rest of the old lap
    // is cut first, then reading goes on from 0.
    if (pos < previousPosition) {
        while (buffIdx < recordFrequency && recording) CutChunk();
        buffIdx = 0;
    }
    previousPosition = pos;
    while (recording && pos >= buffIdx + recordSampleSize) CutChunk();
}

void VoiceRecorder::CutChunk() {
    engine::Microphone::Default().Read(buffIdx, sampleBuffer);
    buffIdx += recordSampleSize;
    std::vector<float> chunk(targetSampleSize);
    GameUtils::Resample(sampleBuffer, chunk);
    clipList.push_back(std::move(chunk));
    // A message holds ten seconds: the recorder lets go by itself.
    if (static_cast<int>(clipList.size()) >= ChatConst::MAX_CHUNKS) OnExitRecord();
}

void VoiceRecorder::ShowMicrophone(bool shown) {
    const Ref<engine::Node> parent = GetNode().Parent();
    if (const Ref<engine::Node> microphone = parent ? parent->Find("microphone") : nullptr)
        microphone->SetActive(shown);
}

}  // namespace tamsel
