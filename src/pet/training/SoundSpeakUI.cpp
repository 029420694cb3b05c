#include "pet/training/SoundSpeakUI.h"

#include <algorithm>

#include "engine/widgets/Sprite.h"
#include "ui/WindowKit.h"

namespace tamsel {
namespace {

constexpr float FullVolume = 30;

}  // namespace

REGISTER_COMPONENT(SoundSpeakUI);

void SoundSpeakUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, sprLeftPercent, sprRightPercent);
}

void SoundSpeakUI::OnVolumeChange(int volume) {
    const float share = std::clamp(static_cast<float>(volume) / FullVolume, 0.f, 1.f);
    for (const Ref<Sprite>& fill : {sprLeftPercent, sprRightPercent}) fill->SetFillAmount(share);
}

}  // namespace tamsel
