#include "engine/tween/WidgetTweens.h"

#include "engine/widgets/Sprite.h"

namespace engine {

REGISTER_COMPONENT(TweenAlpha);
REGISTER_COMPONENT(TweenFill);

void TweenAlpha::Apply(float alpha) {
    Widget::Of(GetNode()).SetAlpha(alpha);
}

void TweenFill::Apply(float amount) {
    if (const Ref<Sprite> sprite = GetNode().GetComponent<Sprite>()) sprite->SetFillAmount(amount);
}

}  // namespace engine
