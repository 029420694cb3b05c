#include "minigames/ui/MiniGameKit.h"

#include <algorithm>

#include "common/audio/AudioFactory.h"
#include "game/BaseCam.h"
#include "game/GlobalParameters.h"
#include "game/Hud.h"
#include "ui/NoticeUI.h"
#include "ui/UIParent.h"

namespace tamsel::MiniGameKit {

std::string Sprite(const std::string& name) {
    return "MiniGames/" + name;
}

void PlayGameMusic() {
    AudioFactory::i()->PlayMusic("Audio/Sound/minigame_bg");
}

void RestoreMusic() {
    if (const Ref<Node> camera = GlobalParameters::Instance()->ActCamera())
        if (const Ref<BaseCam> cam = camera->GetComponent<BaseCam>()) cam->SwitchMusic(GlobalParameters::CurLocation());
}

void HideHud(bool notices) {
    Hud::ShowBars(false);
    Hud::ShowMenu(false);
    if (notices) UIParent::HideUI<NoticeUI>();
}

void RevealHud(bool notices) {
    Hud::ShowBars(true);
    Hud::ShowMenu(true);
    if (notices) UIParent::RevealUI<NoticeUI>();
}

int ShowDigits(const std::vector<Ref<engine::Sprite>>& sprites, int number, Color color) {
    const std::string digits = std::to_string(std::max(number, 0));
    for (size_t place = 0; place < sprites.size(); ++place) {
        const bool used = place < digits.size();
        SetActive(sprites[place], used);
        if (!used) continue;
        sprites[place]->SetSprite(Sprite(std::string(1, digits[place])));
        sprites[place]->SetColor(color);
    }
    return static_cast<int>(std::min(digits.size(), sprites.size()));
}

float ForDigits(const std::vector<float>& places, int digits) {
    if (places.empty()) return 0;
    return places[std::clamp(digits, 1, static_cast<int>(places.size())) - 1];
}

}  // namespace tamsel::MiniGameKit
