/*
 * Two buttons let the base button handle a click and then raise a signal of their own. One of them
 * also moves between a normal and a disabled look: its words and sprites come from the layout or
 * from code, and each switch applies those that aren't empty. With runOnce a click disables it
 * until Actived is called.
 */
#include "ui/TsButtons.h"

#include "engine/scene/Binder.h"
#include "engine/widgets/Widgets.h"

namespace tamsel {

REGISTER_COMPONENT(TsDisabledButton);
REGISTER_COMPONENT(TsUIButton);

void TsDisabledButton::Bind(Binder& bind) {
    Button::Bind(bind);
    BIND_PROPERTIES(bind, normalSprName, disabledSprName, runOnce, InitNoClickable);
    bind.Attribute("normalWord", [this](std::string_view word) { normalWord = Widgets::Translate(word); });
    bind.Attribute("disabledWord", [this](std::string_view word) { disabledWord = Widgets::Translate(word); });
    bind.State(normalWord, disabledWord);
    BIND_SIGNALS(bind, callBackClick);
}

void TsDisabledButton::Awake() {
    Button::Awake();
    if (InitNoClickable) OnNoClickable();
}

void TsDisabledButton::Init(std::string normal, std::string disabled) {
    normalWord = std::move(normal);
    disabledWord = std::move(disabled);
}

void TsDisabledButton::OnNoClickable() {
    if (!disabledWord.empty()) SetText(disabledWord);
    if (!disabledSprName.empty()) SetSprite(disabledSprName);
    SetGrey(disabledSprName.empty());
    SetTouchable(false);
}

void TsDisabledButton::Actived() {
    if (!normalWord.empty()) SetText(normalWord);
    UseNormalSpr();
    SetTouchable(true);
}

void TsDisabledButton::UseNormalSpr() {
    if (!normalSprName.empty()) SetSprite(normalSprName);
    SetGrey(false);
}

void TsDisabledButton::OnClick() {
    // Before the signals, so that a handler that calls Actived has the last word and the button
    // stays usable.
    if (runOnce) OnNoClickable();
    Button::OnClick();
    callBackClick();
}

void TsUIButton::Bind(Binder& bind) {
    Button::Bind(bind);
    BIND_SIGNALS(bind, onClickCallBack);
}

void TsUIButton::OnClick() {
    Button::OnClick();
    onClickCallBack();
}

}  // namespace tamsel
