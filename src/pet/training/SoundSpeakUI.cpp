/*
 * Shows one volume as two equal fills, or hides both fills and changes the icon and text when
 * words are to be typed.
 */
#include "pet/training/SoundSpeakUI.h"

#include <algorithm>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/WindowKit.h"

namespace tamsel {
namespace {

constexpr float FullVolume = 30;

}  // namespace

REGISTER_COMPONENT(SoundSpeakUI);

void SoundSpeakUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, sprLeftPercent, sprRightPercent, sprMic, lbSpeak);
}

void SoundSpeakUI::OnVolumeChange(int volume) {
    // Clamping keeps odd readings in range: 15 fills half, 45 still fills just the whole, and a
    // negative volume empties both.
    const float share = std::clamp(static_cast<float>(volume) / FullVolume, 0.f, 1.f);
    for (const Ref<Sprite>& fill : {sprLeftPercent, sprRightPercent}) fill->SetFillAmount(share);
}

void SoundSpeakUI::ShowTyping() {
    for (const Ref<Sprite>& fill : {sprLeftPercent, sprRightPercent}) fill->GetNode().SetActive(false);
    sprMic->SetSprite("edit");
    lbSpeak->SetText(LocalLang::SPEECH_LET_GO_TO_TYPE());
}

}  // namespace tamsel
