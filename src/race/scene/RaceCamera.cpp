#include "race/scene/RaceCamera.h"

#include "common/audio/AudioFactory.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Binder.h"

namespace tamsel {

REGISTER_COMPONENT(RaceCamera);

void RaceCamera::Start() {
    Init();
    SwitchMusic(Location::Race);
    if (const Ref<AudioFactory> audio = AudioFactory::i(); audio && audio->loopSrc) audio->loopSrc->SetVolume(0.5f);
}

}  // namespace tamsel
