#include "engine/audio/Audio.h"

#include "engine/audio/Speaker.h"

namespace engine {

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::OpenDevice() {
    if (!speaker) speaker = Speaker::Open();
}

void Audio::Record(StartedSound sound) {
    constexpr size_t MostKept = 512;
    if (started.size() == MostKept) started.pop_front();
    started.push_back(std::move(sound));
}

}  // namespace engine
