/*
 * Runs the base camera's set-up, then switches to the street's music.
 */
#include "street/scene/StreetCamera.h"

#include "engine/scene/Binder.h"

namespace tamsel {

REGISTER_COMPONENT(StreetCamera);

void StreetCamera::Start() {
    Init();
    SwitchMusic(Location::Street);
}

}  // namespace tamsel
