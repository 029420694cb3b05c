#include "items/ItemMenu.h"

#include "engine/input/Input.h"
#include "engine/widgets/Widgets.h"

namespace tamsel::ItemMenu {
namespace {

/// The widget's node, or null when the pointer reaches the scene.
Ref<Node> UnderPointer() {
    const Ref<Widget> widget = Widgets::At(Input::PointerPosition());
    return widget ? Ref<Node>(widget->GetNode()) : nullptr;
}

}  // namespace

void Close() {
    // TODO(hud): if (MenuUI::i() && MenuUI::i()->IsOpen()) MenuUI::i()->MenuClose();
}

void ShowBag() {
    ShowBag(false);
}

void ShowBag([[maybe_unused]] bool lit) {
    // TODO(hud): lit ? MenuUI::i()->ChangeMainSpriteToMainOn() : MenuUI::i()->ChangeMainSpriteToMain(), if it is open
}

void ShowDust([[maybe_unused]] bool lit) {
    // TODO(hud): lit ? MenuUI::i()->ChangeMainSpriteToDustOn() : MenuUI::i()->ChangeMainSpriteToDust(), if it is open
}

bool IsPointerOverMenu() {
    const Ref<Node> hit = UnderPointer();
    // TODO(hud): return hit && MenuUI::i() && hit->IsUnder(MenuUI::i()->GetNode());
    return hit && false;
}

bool IsPointerOverButton() {
    const Ref<Node> hit = UnderPointer();
    // TODO(hud): const Ref<Node> button = MenuUI::i() ? MenuUI::i()->mainBtnTf() : nullptr;
    // TODO(hud): return hit && button && (hit == button || hit->IsUnder(*button));
    return hit && false;
}

}  // namespace tamsel::ItemMenu
