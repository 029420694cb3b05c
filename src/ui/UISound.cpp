#include "ui/UISound.h"

#include <algorithm>
#include <vector>

#include "common/audio/AudioFactory.h"

namespace tamsel::UISound {

void Play(const std::string& path) {
    // A button, its handler and the window it closes may each ask for a sound in the same frame.
    static std::vector<std::string> playedThisFrame;
    static int64_t frame = -1;
    if (frame != Time::Frame()) {
        frame = Time::Frame();
        playedThisFrame.clear();
    }
    if (std::ranges::find(playedThisFrame, path) != playedThisFrame.end()) return;
    playedThisFrame.push_back(path);
    if (const Ref<AudioFactory> audio = AudioFactory::i()) audio->PlaySound(path);
}

void PlayClose() {
    Play(AudioConst::BTN_XX);
}

}  // namespace tamsel::UISound
