#include "house/WallLampSrc.h"

#include "common/audio/AudioConst.h"
#include "house/House.h"
#include "house/paint/PaintMgr.h"
#include "ui/UISound.h"

namespace tamsel {

bool WallLampSrc::CallOnTap() {
    OnTapLamp();
    return true;
}

void WallLampSrc::OnTapLamp() {
    const auto house = House::i();
    if (!house) return;
    // Only a lamp with a shade switches, and then its switch clicks.
    if (PaintMgr::Exists() && PaintMgr::i().currentPotItem) UISound::Play(AudioConst::tap);
    house->SetWallPotTexture(false, true);
}

REGISTER_COMPONENT(WallLampSrc);

}  // namespace tamsel
