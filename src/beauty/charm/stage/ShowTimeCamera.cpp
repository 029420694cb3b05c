/*
 * Sets up the camera and switches the music as the stage starts.
 */
#include "beauty/charm/stage/ShowTimeCamera.h"

#include "engine/scene/Binder.h"

namespace tamsel {

REGISTER_COMPONENT(ShowTimeCamera);

void ShowTimeCamera::Start() {
    Init();
    SwitchMusic(Location::CharmShowTime);
}

}  // namespace tamsel
