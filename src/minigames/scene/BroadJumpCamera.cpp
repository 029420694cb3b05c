#include "minigames/scene/BroadJumpCamera.h"

#include "engine/scene/Binder.h"

namespace tamsel {

REGISTER_COMPONENT(BroadJumpCamera);

void BroadJumpCamera::Start() {
    Init();
    SwitchMusic(Location::BroadJump);
}

}  // namespace tamsel
