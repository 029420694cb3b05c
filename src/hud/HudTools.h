// What the parts of the head-up display share: the sound of their buttons, and the icons on them.
#pragma once

#include <string_view>

#include "common/audio/AudioFactory.h"
#include "engine/widgets/Button.h"
#include "ui/UISound.h"

namespace tamsel::hud {

inline void ClickSound() {
    UISound::Play(AudioConst::MSG_BTN_CLICK);
}

/// The picture on a round button of the display: its child "icon", or else the button's own icon.
inline void SetIcon(Node& button, std::string_view name) {
    if (const Ref<Node> child = button.Find("icon"))
        if (const auto icon = child->GetComponent<Sprite>()) return icon->SetSprite(name);
    if (const auto plain = button.GetComponent<Button>()) plain->SetIcon(name);
}

inline std::string IconOf(Node& button) {
    const Ref<Node> child = button.Find("icon");
    const auto icon = child ? child->GetComponent<Sprite>() : nullptr;
    return icon ? icon->GetSprite() : std::string();
}

}  // namespace tamsel::hud
