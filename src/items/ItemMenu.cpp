/*
 * Passes the items' wishes for the menu on to the Hud and tests whether the pointer is over the
 * menu or its button. Both tests look up the widget under the pointer and compare its node with
 * the target.
 */
#include "items/ItemMenu.h"

#include "engine/input/Input.h"
#include "engine/widgets/Widgets.h"
#include "game/Hud.h"

namespace tamsel::ItemMenu {
namespace {

/// The widget's node, or null when the pointer reaches the scene.
Ref<Node> UnderPointer() {
    const Ref<Widget> widget = Widgets::At(Input::PointerPosition());
    return widget ? Ref<Node>(widget->GetNode()) : nullptr;
}

// Nodes inside the target count too, so hitting a button's child is a hit on the button. A null on
// either side is a miss.
bool IsAtOrUnder(const Ref<Node>& hit, const Ref<Node>& target) {
    return hit && target && (hit == target || hit->IsUnder(*target));
}

}  // namespace

void Close() {
    if (Hud::IsMenuOpen()) Hud::CloseMenu();
}

void ShowBag() {
    ShowBag(false);
}

void ShowBag(bool lit) {
    Hud::SetMenuSprite(lit ? Hud::SPRITE_NAME_MAIN_ON : Hud::SPRITE_NAME_MAIN);
}

void ShowDust(bool lit) {
    Hud::SetMenuSprite(lit ? Hud::SPRITE_NAME_DUST_ON : Hud::SPRITE_NAME_DUST);
}

bool IsPointerOverMenu() {
    return IsAtOrUnder(UnderPointer(), Hud::Menu());
}

bool IsPointerOverButton() {
    return IsAtOrUnder(UnderPointer(), Hud::MenuButton());
}

}  // namespace tamsel::ItemMenu
