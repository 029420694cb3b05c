/*
 * On start it runs the camera's own set-up first, then switches the music and halves the looping
 * source's volume if that source exists.
 */
#include "minigames/scene/BroadJumpCamera.h"

#include "common/audio/AudioFactory.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Binder.h"

namespace tamsel {

REGISTER_COMPONENT(BroadJumpCamera);

void BroadJumpCamera::Start() {
    Init();
    SwitchMusic(Location::BroadJump);
    if (const Ref<AudioFactory> audio = AudioFactory::i(); audio && audio->loopSrc) audio->loopSrc->SetVolume(0.5f);
}

}  // namespace tamsel
