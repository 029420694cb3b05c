/*
 * Sets the camera to the travel location and switches the music to match.
 */
#include "travel/board/TravelCamera.h"

#include "engine/scene/Binder.h"

namespace tamsel {

REGISTER_COMPONENT(TravelCamera);

void TravelCamera::Start() {
    thisLoc = Location::Travel;
    Init();
    SwitchMusic(Location::Travel);
}

}  // namespace tamsel
