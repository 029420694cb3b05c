// Tweens of what widgets show. They are used like those of Tweens.h.
#pragma once

#include "engine/tween/Tweens.h"

namespace engine {

/// Fades the node's widget and all below it.
class TweenAlpha final : public ValueTween<TweenAlpha, float> {
public:
    TweenAlpha() { from = to = 1; }
    void Apply(float alpha);
};

/// The fill amount of the node's sprite.
class TweenFill final : public ValueTween<TweenFill, float> {
public:
    TweenFill() { from = to = 1; }
    void Apply(float amount);
};

}  // namespace engine
