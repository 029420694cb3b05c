#include "ui/UISound.h"

#include "common/audio/AudioFactory.h"

namespace tamsel::UISound {

void Play(const std::string& path) {
    static std::string lastPath;
    static int64_t lastFrame = -1;
    if (lastFrame == Time::Frame() && lastPath == path) return;
    lastFrame = Time::Frame();
    lastPath = path;
    if (const Ref<AudioFactory> audio = AudioFactory::i()) audio->PlaySound(path);
}

void PlayClose() {
    Play(AudioConst::BTN_XX);
}

}  // namespace tamsel::UISound
