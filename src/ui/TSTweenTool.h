// Starts a tween with all its values in one call, in place of any of that kind on the node. Also two kinds of tween.
#pragma once

#include "common/Delegates.h"
#include "common/Engine.h"
#include "engine/tween/WidgetTweens.h"

namespace engine {
class Material;
}

namespace tamsel {

/// The fill amount of the node's sprite.
class TsTweenFill final : public ValueTween<TsTweenFill, float> {
public:
    using ValueTween::Begin;
    /// From the amount that it has now; without a duration, at once.
    static Ref<TsTweenFill> Begin(Node& go, float duration, float to);

    void Apply(float amount);
};

/// Shows another node in its second half and hides it in its first, as for the face of a turning card.
class TsTweenDisplay final : public Tweener {
public:
    void Bind(Binder& bind) override;

    Ref<Node> mTrans;

private:
    void OnUpdate(float factor) override;
};

/// Fades all materials of a model.
class SceneObjectTweenAlpha final : public ValueTween<SceneObjectTweenAlpha, float> {
public:
    SceneObjectTweenAlpha() { from = to = 1; }

    using ValueTween::Begin;
    /// Fades the node's widgets, not its materials, from the alpha that they have; without a duration, at once.
    static Ref<TweenAlpha> Begin(Node& go, float duration, float alpha);

    /// That of the first material, or 0 without one.
    float Alpha();
    void SetAlpha(float alpha);
    void Apply(float alpha) { SetAlpha(Clamp(alpha, std::min(from, to), std::max(from, to))); }
    void SetStartToCurrentValue() { from = Alpha(); }
    void SetEndToCurrentValue() { to = Alpha(); }

private:
    const std::vector<Ptr<Material>>& Materials();

    std::optional<std::vector<Ptr<Material>>> cachedMats;
};

/// They ease in and out unless told otherwise. Positions and angles are local.
namespace TSTweenTool {

/// Folds the node flat along x, or unfolds it: half the turn of a card.
Ref<TweenScale> SetTweenScale(Node& obj, float fDelay, float fDuration, bool bIsZoomIn, Vec3 vOriginScale);
Ref<TweenScale> SetTweenScale(Node& obj, float fDelay, float fDuration, Vec3 vFrom, Vec3 vTo,
                              VoidVoidDelegate call = {});
/// Arrives early and bounces once.
Ref<TweenScale> SetTweenScaleCurve(Node& obj, float fDelay, float fDuration, Vec3 vFrom, Vec3 vTo);

Ref<TweenPosition> SetTweenPosition(Node& obj, float fDuration, Vec3 vFrom, Vec3 vTo, VoidVoidDelegate callBack = {});
Ref<TweenPosition> SetTweenPosition(Node& obj, float fDelay, float fDuration, Vec3 vFrom, Vec3 vTo,
                                    Ease method = Ease::InOut, VoidVoidDelegate callback = {});
Ref<TweenRotation> SetTweenRotation(Node& obj, float fDelay, float fDuration, Vec3 vFrom, Vec3 vTo,
                                    Ease method = Ease::InOut, VoidVoidDelegate callback = {});
Ref<TweenAlpha> SetTweenAlpha(Node& obj, float fDelay, float fDuration, float fFrom, float fTo);
Ref<TsTweenFill> SetTweenFill(Node& obj, float fDelay, float fDuration, float fFrom, float fTo);

}  // namespace TSTweenTool
}  // namespace tamsel
