/*
 * Plays two effects: numbers that sink and fade beside the power counter, and stars that scatter
 * from a point. Numbers wait in a static queue, which can be filled before the panel exists;
 * Update takes one when the last has finished, and OnFinish frees the panel for the next. Stars
 * are driven by hand, frame by frame: ExpEffectUI places one reusable ExpEffectConductor, whose
 * MoveAnim restarts the burst and whose Update moves it until its timer ends.
 */
#include "hud/DecreaseFloatTextUI.h"

#include "client/resource/EngineTools.h"
#include "common/CommonUtils.h"
#include "engine/core/Screen.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/widgets/Canvas.h"
#include "hud/MainUI.h"
#include "ui/WindowKit.h"

namespace tamsel {
namespace {

constexpr float FloatSeconds = 2.5f, FloatDrop = 50;
/// Where a number starts, from the power counter: right of it and just under the bar.
constexpr Vec3 EnergyStart{51, -38, 0};
constexpr char ExpStarsTemplate[] = "Template/expStars";

}  // namespace

REGISTER_COMPONENT(DecreaseFloatTextUI);
REGISTER_COMPONENT(ExpEffectConductor);
REGISTER_COMPONENT(ExpEffectUI);

// The numbers.

void DecreaseFloatTextUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, m_icon, m_lblNum, m_obj);
}

void DecreaseFloatTextUI::FreshLanguage() {}

void DecreaseFloatTextUI::Awake() {
    _ins = this;
    m_vEnergyPos = EnergyStart;
    m_obj->SetLocalPosition(m_vEnergyPos);
    m_obj->SetActive(false);
}

void DecreaseFloatTextUI::Update() {
    if (!isFinish || m_queueFloatParam.empty()) return;
    // Cleared before the tween begins, so that later frames leave the queue alone until OnFinish
    // sets it again.
    isFinish = false;
    // A copy, since pop_front destroys the element that front refers to.
    const DecreaseFloatParam next = m_queueFloatParam.front();
    m_queueFloatParam.pop_front();
    FloatUI(next);
}

void DecreaseFloatTextUI::FloatUI(const DecreaseFloatParam& param) {
    // Other types keep the icon that is already there.
    if (param.nType == 1) m_icon->SetSprite("nengliang");
    m_lblNum->SetText(std::to_string(param.nNum));
    AddTweenAnim();
}

void DecreaseFloatTextUI::AddTweenAnim() {
    // Moves the panel under the power counter once; later calls find it there already. Without a
    // HUD it plays where it is.
    if (const auto hud = MainUI::i(); hud && hud->m_powerObj && GetNode().Parent() != hud->m_powerObj) {
        GetNode().SetParent(hud->m_powerObj, Keep::LocalPose);
        GetNode().SetLocalPosition({});
    }
    m_obj->SetActive(true);
    // From (51, -38) down to (51, -88).
    const Vec3 to = m_vEnergyPos - Vec3(0, FloatDrop, 0);
    // Only the position tween reports the end; the fade has the same length, so one signal serves
    // for both.
    TweenPosition::Begin(*m_obj, FloatSeconds, m_vEnergyPos, to)
        ->SetOnFinished(Callback(&DecreaseFloatTextUI::OnFinish));
    TweenAlpha::Begin(*m_obj, FloatSeconds, 1, 0);
}

// Stops both tweens before it restores place and opacity, so that neither can overwrite them. The
// fade ends at 0, and without the reset the next number would begin invisible.
void DecreaseFloatTextUI::OnFinish() {
    for (const Ref<Tweener> tween :
         {Ref<Tweener>(m_obj->GetComponent<TweenPosition>()), Ref<Tweener>(m_obj->GetComponent<TweenAlpha>())})
        if (tween) tween->Stop();
    m_obj->SetLocalPosition(m_vEnergyPos);
    Widget::Of(*m_obj).SetAlpha(1);
    isFinish = true;
    m_obj->SetActive(false);
}

// The stars.

void ExpEffectConductor::Bind(Binder& bind) {
    BIND_FIELDS(bind, sprList);
}

// Restarts the burst even while one is flying: all stars return to the centre with new targets and
// a full half second. isStart goes up last, once everything is in place.
void ExpEffectConductor::MoveAnim() {
    isStart = false;
    SetAllStarsState(false);
    InitDestPos();
    SetAllStarsState(true);
    for (const Ref<Node>& star : sprList) star->SetLocalPosition({});
    ResetTimer();
    isStart = true;
}

void ExpEffectConductor::SetAllStarsState(bool isShow) {
    for (const Ref<Node>& star : sprList) star->SetActive(isShow);
}

// Picks one random point for each star, measured from the screen's centre: with a width of 1000, k
// = 75 gives -500 + 750 = 250.
void ExpEffectConductor::InitDestPos() {
    destPosList.clear();
    const float width = Screen::Width(), height = Screen::Height();
    for (std::size_t i = 0; i < sprList.size(); ++i) {
        const int k = CommonUtils::GetRandomInt(0, 100), m = CommonUtils::GetRandomInt(0, 100);
        destPosList.emplace_back(-width / 2 + width * k / 100, -height / 2 + height * m / 100);
    }
}

void ExpEffectConductor::Update() {
    if (!isStart) return;
    const float step = Time::Delta();
    timer -= step;
    if (timer <= 0) {
        SetAllStarsState(false);
        isStart = false;
    }
    // A star flies along its own axes, in units of half the screen's height: far enough to scatter over the screen.
    const float unit = Canvas::ScreenSize().y / 2;
    for (std::size_t i = 0; i < sprList.size() && i < destPosList.size(); ++i) {
        const Vec2 toward = destPosList[i];
        Node& star = *sprList[i];
        // The target sets direction and speed, not an end point. A target x of 512 gives 512 /
        // 1024 * 6 = 3 units a second, so about 1.5 units in the half second.
        const Vec3 own(toward.x / 1024 * step * 6, toward.y / 768 * step * 6, 0);
        star.SetLocalPosition(star.LocalPosition() + star.LocalRotation() * own * unit);
    }
}

Ref<ExpEffectUI> ExpEffectUI::Get() {
    return i() ? i() : AddUI();
}

void ExpEffectUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, starParent);
}

void ExpEffectUI::ShowExpEffect(float pos_x, float pos_y, float pos_z) {
    // The stars are loaded once and reused. If the template is missing, nothing is shown and the
    // next call tries again.
    if (!effectConductor) {
        const Ref<Node> stars = EngineTools::GetResources<Node>(ExpStarsTemplate);
        if (!stars) return;
        effectConductor = stars->GetComponent<ExpEffectConductor>();
    }
    Node& node = effectConductor->GetNode();
    node.SetParent(starParent, Keep::LocalPose);
    node.SetLocalPosition({pos_x, pos_y, pos_z});
    // Resets the scale after the change of parent, so each burst has the same size within
    // starParent.
    node.SetLocalScale(Vec3(1));
    effectConductor->MoveAnim();
}

}  // namespace tamsel
