/*
 * Opens the audio device on its own thread, passes it back through a future that the first call of
 * Device waits on, and keeps a bounded record of started sounds.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Speaker.h"

namespace engine {

Audio::Audio() = default;

Audio::~Audio() {
    if (opener.joinable()) opener.join();  // the device is closed here, once its thread is done
}

void Audio::OpenDevice() {
    if (speaker || opener.joinable()) return;
    std::promise<std::unique_ptr<Speaker>> opened;
    opening = opened.get_future();
    opener = std::thread([opened = std::move(opened)]() mutable {
        Speaker::Open([&](std::unique_ptr<Speaker> speaker) { opened.set_value(std::move(speaker)); });
    });
}

Speaker* Audio::Device() {
    // Taking the result empties the future, so this happens once per opening.
    if (opening.valid()) speaker = opening.get();
    return speaker.get();
}

void Audio::Record(StartedSound sound) {
    constexpr size_t MostKept = 512;
    if (started.size() == MostKept) started.pop_front();
    started.push_back(std::move(sound));
}

}  // namespace engine
