/*
 * Starts tweens on a node with their delay, duration, end values, easing and callback set
 * together, and supplies tweens for a sprite's fill, another node's visibility and a model's
 * materials. The functions in TSTweenTool go through Play, and two of those for scale then put
 * their own keys on the curve. The Begin functions that start from the current value go through
 * FinishedIfInstant instead.
 */
#include "ui/TSTweenTool.h"

#include "engine/render/Renderer.h"
#include "engine/widgets/Sprite.h"

namespace tamsel {
namespace {

constexpr float FoldedScale = 0.01f;

template <class Tween, class Value>
Ref<Tween> Play(Node& node, float delay, float duration, Value from, Value to, Ease ease = Ease::InOut,
                VoidVoidDelegate call = {}) {
    const Ref<Tween> tween = Tween::Begin(node, duration, from, to, ease);
    tween->delay = delay;
    tween->SetOnFinished(std::move(call));
    return tween;
}

template <class Tween>
Ref<Tween> FinishedIfInstant(Ref<Tween> tween) {
    // With no time to run, the tween is put at its end and stopped within this call, rather than
    // left for a later frame.
    if (tween->duration <= 0) {
        tween->SetProgress(1);
        tween->Stop();
    }
    return tween;
}

}  // namespace

REGISTER_COMPONENT(TsTweenFill);
REGISTER_COMPONENT(TsTweenDisplay);
REGISTER_COMPONENT(SceneObjectTweenAlpha);

Ref<TsTweenFill> TsTweenFill::Begin(Node& go, float duration, float to) {
    // The amount is read before the new tween begins, so a fill that was under way goes on from
    // where it stands. The node must have a Sprite.
    return FinishedIfInstant(Begin(go, duration, go.GetComponent<Sprite>()->FillAmount(), to));
}

void TsTweenFill::Apply(float amount) {
    GetNode().GetComponent<Sprite>()->SetFillAmount(amount);
}

void TsTweenDisplay::Bind(Binder& bind) {
    Tweener::Bind(bind);
    BIND_OPTIONAL_FIELDS(bind, mTrans);
}

void TsTweenDisplay::OnUpdate(float factor) {
    // NaN leaves the node as it is; without the test it would hide it, since NaN compares false. A
    // factor of 0.49 hides, 0.5 shows.
    if (!std::isnan(factor)) SetActive(mTrans, factor >= 0.5f);
}

Ref<TweenAlpha> SceneObjectTweenAlpha::Begin(Node& go, float duration, float alpha) {
    return FinishedIfInstant(TweenAlpha::Begin(go, duration, Widget::Of(go).Alpha(), alpha));
}

const std::vector<Ptr<Material>>& SceneObjectTweenAlpha::Materials() {
    // Gathered once, on first use, and kept even when empty: renderers that join the model later
    // are not faded.
    if (cachedMats) return *cachedMats;
    cachedMats.emplace();
    for (const Ref<Renderer>& renderer : GetNode().GetComponentsInChildren<Renderer>(Search::All))
        for (const Ptr<Material>& material : renderer->OwnMaterials())
            if (material) cachedMats->push_back(material);
    return *cachedMats;
}

float SceneObjectTweenAlpha::Alpha() {
    return Materials().empty() ? 0 : Materials().front()->GetColor().a;
}

void SceneObjectTweenAlpha::SetAlpha(float alpha) {
    // Only the alpha changes, and each material keeps its own red, green and blue. After this they
    // all share one alpha, so the first can speak for the rest in Alpha.
    for (const Ptr<Material>& material : Materials()) material->SetColor(material->GetColor().WithAlpha(alpha));
}

namespace TSTweenTool {

Ref<TweenScale> SetTweenScale(Node& obj, float fDelay, float fDuration, bool bIsZoomIn, Vec3 vOriginScale) {
    // Only x shrinks: a scale of {1, 1, 1} folds to {0.01, 1, 1}. bIsZoomIn goes towards this, and
    // its opposite comes back from it.
    const Vec3 folded{FoldedScale, vOriginScale.y, vOriginScale.z};
    const Ref<TweenScale> tween =
        Play<TweenScale>(obj, fDelay, fDuration, bIsZoomIn ? vOriginScale : folded, bIsZoomIn ? folded : vOriginScale);
    const float slow = 0.3f, fast = 3;
    // Folding sets off slowly and ends fast, unfolding sets off fast and ends slowly, so two
    // halves played in turn meet at full speed, where the node is thinnest.
    tween->curve.keys = {{0, 0, 0, bIsZoomIn ? slow : fast}, {1, 1, bIsZoomIn ? fast : slow, 0}};
    return tween;
}

Ref<TweenScale> SetTweenScale(Node& obj, float fDelay, float fDuration, Vec3 vFrom, Vec3 vTo, VoidVoidDelegate call) {
    return Play<TweenScale>(obj, fDelay, fDuration, vFrom, vTo, Ease::InOut, std::move(call));
}

Ref<TweenScale> SetTweenScaleCurve(Node& obj, float fDelay, float fDuration, Vec3 vFrom, Vec3 vTo) {
    const Ref<TweenScale> tween = Play<TweenScale>(obj, fDelay, fDuration, vFrom, vTo);
    // The target is reached at 0.227 of the duration, left again for 0.843 of the way at 0.334,
    // and reached for good at 0.427. The rest of the time nothing moves.
    tween->curve.keys = {{0, 0, 0, 4.405f}, {0.227f, 1, 0, 0}, {0.334f, 0.843f, 0, 0}, {0.427f, 1, 0, 0}, {1, 1, 0, 0}};
    return tween;
}

Ref<TweenPosition> SetTweenPosition(Node& obj, float fDuration, Vec3 vFrom, Vec3 vTo, VoidVoidDelegate callBack) {
    return SetTweenPosition(obj, 0, fDuration, vFrom, vTo, Ease::InOut, std::move(callBack));
}

Ref<TweenPosition> SetTweenPosition(Node& obj, float fDelay, float fDuration, Vec3 vFrom, Vec3 vTo, Ease method,
                                    VoidVoidDelegate callback) {
    return Play<TweenPosition>(obj, fDelay, fDuration, vFrom, vTo, method, std::move(callback));
}

Ref<TweenRotation> SetTweenRotation(Node& obj, float fDelay, float fDuration, Vec3 vFrom, Vec3 vTo, Ease method,
                                    VoidVoidDelegate callback) {
    return Play<TweenRotation>(obj, fDelay, fDuration, vFrom, vTo, method, std::move(callback));
}

Ref<TweenAlpha> SetTweenAlpha(Node& obj, float fDelay, float fDuration, float fFrom, float fTo) {
    return Play<TweenAlpha>(obj, fDelay, fDuration, fFrom, fTo);
}

// Starts at fFrom whatever the sprite shows now, unlike the Begin that takes only a target.
Ref<TsTweenFill> SetTweenFill(Node& obj, float fDelay, float fDuration, float fFrom, float fTo) {
    return Play<TsTweenFill>(obj, fDelay, fDuration, fFrom, fTo);
}

}  // namespace TSTweenTool
}  // namespace tamsel
