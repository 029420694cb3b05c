/*
 * PlayAnim starts the tumble and keeps the drawn face and the listener; Update then waits for the
 * tween to stop and reports the face once.
 */
#include "travel/board/RollDiceNum.h"

#include "common/audio/AudioConst.h"
#include "common/audio/AudioFactory.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tweens.h"
#include "travel/TravelConst.h"

namespace tamsel {
namespace {

/// Whole turns about each axis, slowing down, so that it lands square with the face to the camera.
constexpr Vec3 Tumble{720, 720, 360};

}  // namespace

REGISTER_COMPONENT(RollDiceNum);

void RollDiceNum::Bind(Binder& bind) {
    BIND_FIELDS(bind, m_Texture);
}

void RollDiceNum::Awake() {
    GetNode().SetActive(false);
}

void RollDiceNum::PlayAnim(int nSide, std::function<void(int)> callFunc) {
    GetNode().SetActive(true);
    m_nSide = nSide;
    if (const auto audio = AudioFactory::i()) audio->PlaySound(AudioConst::DICE);
    TweenRotation::Begin(GetNode(), RollSeconds, Vec3(0), Tumble, Ease::Out);
    // The face is chosen by shifting the sheet on the die's own material while it tumbles, so it
    // is already right when the turns end.
    if (const Ref<Renderer> face = m_Texture->GetComponent<Renderer>())
        face->OwnMaterial()->SetTextureOffset(TravelConst::SideOffset(nSide));
    playAnimCallFunc = std::move(callFunc);
    bIsInRollState = true;
}

void RollDiceNum::Update() {
    if (!bIsInRollState) return;
    if (const Ref<TweenRotation> roll = GetNode().GetComponent<TweenRotation>(); roll && roll->IsPlaying()) return;
    // The state is cleared and the listener moved out before the call, so a listener may roll this
    // die again at once without its new roll being wiped. Side() already reads 0 by then.
    bIsInRollState = false;
    const int face = m_nSide;
    m_nSide = 0;
    if (auto report = std::move(playAnimCallFunc)) report(face);
}

}  // namespace tamsel
