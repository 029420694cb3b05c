/*
 * A tab follows the toggle on its own node and turns its changes into a look and signals. Turning
 * on sets the pressed sprite and then raises onChange with the node and tabValue; turning off
 * restores the default sprite and raises no onChange.
 */
#include "ui/TsTabButton.h"

#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "ui/WidgetTools.h"

namespace tamsel {

REGISTER_COMPONENT(TsTabButton);
REGISTER_COMPONENT(TsCustomTabButton);
REGISTER_COMPONENT(TsTabButtonUseDftTab);

void TsTabButton::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, tabValue, defSprName, pressSprName);
    BIND_SIGNALS(bind, onChange, onClickDown, onClickUp);
}

void TsTabButton::Awake() {
    GetNode().GetComponent<Toggle>()->onChange.Add(this, &TsTabButton::CallBackOnChange);
}

void TsTabButton::CallBackOnChange(bool isOn) {
    if (!isOn) return ClickUp();
    // The look changes first, so that a handler of onChange finds this tab already pressed.
    ClickDown();
    onChange({GetNode(), tabValue});
}

void TsTabButton::ClickUp() {
    GameTool::InitBtnSprName(GetNode(), defSprName);
    onClickUp();
}

void TsTabButton::ClickDown() {
    GameTool::InitBtnSprName(GetNode(), pressSprName);
    onClickDown();
}

TsCustomTabButton::TsCustomTabButton() {
    // Set in the constructor, so that a layout's own names, bound later, replace them.
    defSprName = "tab_normal";
    pressSprName = "tab_sel";
}

void TsCustomTabButton::Show(const std::string& spriteName, int depth) {
    GameTool::InitBtnSprName(GetNode(), spriteName);
    if (const Ref<Sprite> sprite = GameTool::GetBtnSprite(GetNode())) sprite->SetDepth(depth);
}

TsTabButtonUseDftTab::TsTabButtonUseDftTab() {
    defSprName = "tab2_normal";
    pressSprName = "tab2_sel";
}

}  // namespace tamsel
