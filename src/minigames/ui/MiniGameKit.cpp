/*
 * Gives the game windows their common sprite paths, music, display hiding and digit drawing, with
 * no state of its own. HideHud returns what was showing, and its caller hands that record to
 * RevealHud later; the whole-display pair keeps no record.
 */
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
    // Without a camera, or a BaseCam on it, the music is left as it is.
    if (const Ref<Node> camera = GlobalParameters::Instance()->ActCamera())
        if (const Ref<BaseCam> cam = camera->GetComponent<BaseCam>()) cam->SwitchMusic(GlobalParameters::CurLocation());
}

namespace {

bool Showing(const Ref<Node>& window) {
    return window && window->ActiveSelf();
}

}  // namespace

HiddenHud HideHud() {
    // Read before hiding, since afterwards both parts would count as not showing.
    const HiddenHud hidden{Showing(Hud::Bars()), Showing(Hud::Menu())};
    Hud::ShowBars(false);
    Hud::ShowMenu(false);
    return hidden;
}

void RevealHud(HiddenHud hidden) {
    if (hidden.bars) Hud::ShowBars(true);
    if (hidden.menu) Hud::ShowMenu(true);
}

void HideWholeHud() {
    Hud::ShowBars(false);
    Hud::ShowMenu(false);
    UIParent::HideUI<NoticeUI>();
}

void RevealWholeHud() {
    Hud::ShowBars(true);
    Hud::ShowMenu(true);
    UIParent::RevealUI<NoticeUI>();
}

// Negative numbers are drawn as 0. For 305 and four sprites, the first three get 3, 0 and 5, the
// fourth is hidden and 3 is returned.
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

// The count is clamped: with three places, 0 takes the first and 5 the third. An empty list gives
// 0.
float ForDigits(const std::vector<float>& places, int digits) {
    if (places.empty()) return 0;
    return places[std::clamp(digits, 1, static_cast<int>(places.size())) - 1];
}

}  // namespace tamsel::MiniGameKit
