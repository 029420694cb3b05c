#include "house/WallLampSrc.h"

#include "house/House.h"

namespace tamsel {

bool WallLampSrc::CallOnTap() {
    OnTapLamp();
    return true;
}

void WallLampSrc::OnTapLamp() {
    if (const auto house = House::i()) house->SetWallPotTexture(false, true);
}

REGISTER_COMPONENT(WallLampSrc);

}  // namespace tamsel
