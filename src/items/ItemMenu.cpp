#include "items/ItemMenu.h"

#include "engine/input/Input.h"
#include "engine/widgets/Widgets.h"
#include "hud/MenuUI.h"

namespace tamsel::ItemMenu {
namespace {

/// The widget's node, or null when the pointer reaches the scene.
Ref<Node> UnderPointer() {
    const Ref<Widget> widget = Widgets::At(Input::PointerPosition());
    return widget ? Ref<Node>(widget->GetNode()) : nullptr;
}

bool IsAtOrUnder(const Ref<Node>& hit, const Ref<Node>& target) {
    return hit && target && (hit == target || hit->IsUnder(*target));
}

}  // namespace

void Close() {
    if (const auto menu = MenuUI::i(); menu && menu->IsOpen()) menu->MenuClose();
}

void ShowBag() {
    ShowBag(false);
}

void ShowBag(bool lit) {
    if (const auto menu = MenuUI::i()) lit ? menu->ChangeMainSpriteToMainOn() : menu->ChangeMainSpriteToMain();
}

void ShowDust(bool lit) {
    if (const auto menu = MenuUI::i()) lit ? menu->ChangeMainSpriteToDustOn() : menu->ChangeMainSpriteToDust();
}

bool IsPointerOverMenu() {
    const auto menu = MenuUI::i();
    return menu && IsAtOrUnder(UnderPointer(), &menu->GetNode());
}

bool IsPointerOverButton() {
    const auto menu = MenuUI::i();
    return menu && IsAtOrUnder(UnderPointer(), menu->mainBtnTf());
}

}  // namespace tamsel::ItemMenu
