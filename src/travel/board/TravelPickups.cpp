/*
 * Plays out on the board what a check has paid. Apart from the turning glow, a component starts at
 * its PickUp and then runs by itself: marks and flights frame by frame in Update, behind a flag,
 * goods and the colour's light in routines. The flights share one base, which fixes target and
 * speed at the start and then moves the node. Their notices and sounds wait for the end of the
 * movement, and coins, souvenirs and goods then destroy their own node.
 */
#include "travel/board/TravelPickups.h"

#include <algorithm>

#include "client/resource/EngineTools.h"
#include "common/CommonUtils.h"
#include "common/audio/AudioConst.h"
#include "common/audio/AudioFactory.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Sprite.h"
#include "game/GameTool.h"
#include "game/Hud.h"
#include "items/Items.h"
#include "lang/LocalLang.h"
#include "travel/TravelFacts.h"
#include "travel/board/TravelMapScene.h"
#include "travel/board/ui/TravelMainUI.h"
#include "travel/ui/TravelNoticeUI.h"
#include "world/Facts.h"
#include "world/items/BagMgr.h"
#include "world/items/StdItem.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

void Play(const char* sound) {
    if (const auto audio = AudioFactory::i()) audio->PlaySound(sound);
}

std::string Got(const StdItem& item) {
    return LocalLang::MiniGames::FANFANLE_TIPS_SUCC + item.Name();
}

/// The middle of the player's bar, relative to the screen's centre.
Vec2 PlayerBar() {
    return Hud::PlayerBarCorner() + Vec2(120, -54);
}

/// Where the stars of a payment burst out: beside the player's bar, a little apart each time.
void StarsAtPurse() {
    // With the bar's corner at (-600, 340), PlayerBar gives (-480, 286), and the stars burst
    // around (-360, 166), up to 30 to either side and 10 up or down.
    const float a = static_cast<float>(CommonUtils::GetRandomInt(-30, 30));
    const float b = static_cast<float>(CommonUtils::GetRandomInt(-10, 10));
    const Vec2 bar = PlayerBar();
    Hud::ShowStars(bar.x + 120 + a, bar.y - 120 + b);
}

}  // namespace

REGISTER_COMPONENT(TravelPickedMarkCase);
REGISTER_COMPONENT(TravelCoinPicked);
REGISTER_COMPONENT(TravelPickedSouvenir);
REGISTER_COMPONENT(TravelPickedNormalGoods);
REGISTER_COMPONENT(TravelColorPicked);
REGISTER_COMPONENT(RotateAllAround);

// The marks

void TravelPickedMarkCase::PickUp(std::function<void()> call) {
    callFunc = std::move(call);
    bIsInAnim = bIsInShrink = true;
    bIsInBoost = false;
}

// The step is per frame, not per second, so the length of the pulse follows the frame rate. From a
// scale of 1 it takes about 20 frames down to 0.9 and about 60 more up to 1.2. Only x is compared,
// but the same step goes to all three axes.
void TravelPickedMarkCase::Update() {
    if (!bIsInAnim) return;
    const float x = GetNode().LocalScale().x;
    if (bIsInShrink) {
        if (x - Step > Smallest) return GetNode().SetLocalScale(GetNode().LocalScale() - Vec3(Step));
        bIsInShrink = false;
        bIsInBoost = true;
        return;
    }
    if (x + Step < Largest) return GetNode().SetLocalScale(GetNode().LocalScale() + Vec3(Step));
    bIsInAnim = bIsInBoost = false;
    GetNode().SetActive(false);
    // The flags are cleared and the node is hidden before the call, so the callback sees
    // IsInAnim() as false and may start a new pulse. Moving the function into a local keeps it
    // alive should that PickUp replace callFunc. An empty one is skipped.
    if (auto call = std::move(callFunc)) call();
}

// Flights

void TravelFlight::TakeOff() {
    const Ref<TravelMapScene> board = TravelMapScene::i();
    const Vec3 from = GetNode().Position();
    // Without a board the target is the node's own place and the speed is zero, so the first Fly
    // already reports arrival and the effects still follow.
    target = board ? board->InterfaceToBoard(targetPos, from) : from;
    // The whole distance serves as the speed per second: 300 units away means 300 units a second,
    // so a reach of 50 is met after about 0.83 seconds.
    speed = target - from;
    isMove = true;
}

bool TravelFlight::Fly(float dt, float reach) {
    const Vec3 at = GetNode().Position() + speed * dt;
    GetNode().SetPosition(at);
    return glm::length(target - at) <= reach;
}

TravelCoinPicked::TravelCoinPicked() {
    targetPos = TravelMapScene::PursePoint;
}

void TravelCoinPicked::PickUp(std::string text, std::string iconPath) {
    noticeTxt = std::move(text);
    path = std::move(iconPath);
    TakeOff();
}

void TravelCoinPicked::Update() {
    // The flag is tested first, so Fly does not move the node before TakeOff has set target and
    // speed.
    if (!isMove || !Fly(Time::Delta(), Reach)) return;
    isMove = false;
    StarsAtPurse();
    TravelNoticeUI::Note(noticeTxt, path);
    Play(AudioConst::COIN_1);
    GetNode().Destroy();
}

TravelPickedSouvenir::TravelPickedSouvenir() {
    targetPos = TravelMapScene::HandBookPoint;
}

void TravelPickedSouvenir::PickUp(Ptr<StdItem> item) {
    m_stdItem = std::move(item);
    oldTt = GetNode().GetComponent<Picture>();
    // The glow is a child of the souvenir, so it travels and shrinks along with it without any
    // code of its own.
    const Ref<Node> glow = Node::Create("glow", &GetNode());
    newTt = glow->AddComponent<Picture>();
    newTt->SetTexture(EngineTools::GetResources<Texture>(ICON_PATH));
    newTt->SetSize(Vec2(GlowSize));
    glow->AddComponent<RotateAllAround>();
    glow->SetLocalPosition(Vec3(0, oldTt ? static_cast<int>(oldTt->Size().y / 2) : 0, 0));
    if (oldTt) newTt->SetDepth(oldTt->Depth() - 5);
    StartRoutine(Lift());
}

Routine TravelPickedSouvenir::Lift() {
    co_await Seconds(LiftSeconds);
    // The position tween has to go before TakeOff, or it and Fly would both write the node's
    // position.
    if (const Ref<TweenPosition> bob = GetNode().GetComponent<TweenPosition>()) bob->RemoveNow();
    if (oldTt) oldTt->SetDepth(2100);
    if (newTt) newTt->SetDepth(2099);
    TakeOff();
}

void TravelPickedSouvenir::Update() {
    if (!isMove) return;
    const float dt = Time::Delta();
    // The scale loses 1 per second, the pace of the flight itself: halfway there a souvenir of
    // scale 1 is at 0.5. The clamp stops it at 0, since a negative scale would mirror the picture.
    GetNode().SetLocalScale(glm::clamp(GetNode().LocalScale() - Vec3(dt), Vec3(0), Vec3(1)));
    if (Fly(dt, Reach)) Arrived();
}

void TravelPickedSouvenir::Arrived() {
    isMove = false;
    if (const auto main = TravelMainUI::i()) main->ShowHandBookBlink();
    if (m_stdItem) TravelNoticeUI::Note(Got(*m_stdItem), GameTool::GetIcon(m_stdItem->sId));
    Play(AudioConst::SOUVENIR);
    // Counts what the bag holds at the moment of landing; the souvenir is not added to the bag
    // here.
    const int souvenirs =
        static_cast<int>(BagMgr::i().GetItemsByType(UserMgr::i().strMyUserId(), ItemTypes::Collects).size());
    Facts::Tell(SouvenirPicked{souvenirs});
    GetNode().Destroy();
}

// Goods

void TravelPickedNormalGoods::PickUp(Ptr<StdItem> item) {
    m_stdItem = std::move(item);
    ItemManager::i().ShakeItem(&GetNode(), PaintItemShakeType::ST_AXIS_Z);
    StartRoutine(Vanish());
}

Routine TravelPickedNormalGoods::Vanish() {
    co_await Seconds(ShakeSeconds);
    // Without an item there is no notice and no sound, but the node is destroyed all the same.
    if (m_stdItem) {
        TravelNoticeUI::Note(Got(*m_stdItem), GameTool::GetIcon(m_stdItem->sId));
        Play(AudioConst::COIN_1);
    }
    GetNode().Destroy();
}

// Colours

void TravelColorPicked::PickUp(int type) {
    colorType = type;
    const Ref<TravelMapScene> board = TravelMapScene::i();
    if (!board) return;
    m_currentPet = board->Pet();
    if (const auto main = TravelMainUI::i()) main->OnClickOpenColorBg();
    const std::string light = board->ColorParticle(type);
    if (light.empty() || !m_currentPet) return;
    const Ref<Node> particle = Instantiate(light, m_currentPet);
    // The light hangs on the pet, so the opposite yaw cancels the pet's turn: with the pet at 90
    // degrees the light gets -90 and looks the same whichever way the pet faces.
    particle->SetLocalPose(Vec3(0), FromEuler(Vec3(0, -m_currentPet->LocalEuler().y, 0)), Vec3(1));
    StartRoutine(StartFly(particle));
}

Routine TravelColorPicked::StartFly(Ref<Node> particle) {
    co_await Seconds(WaitSeconds);
    // The board is looked up again because it, like the light, may have gone during the wait.
    const Ref<TravelMapScene> board = TravelMapScene::i();
    if (!board || !particle) co_return;
    const Vec2 corner(Screen::Width() - 100.f, Screen::Height() - 100.f);
    const Vec3 to = board->ScreenToBoard(corner, particle->Position());
    const Ref<TweenPosition> flight = TweenPosition::Begin(*particle, FlySeconds, particle->Position(), to);
    flight->space = TweenPosition::Space::World;
    // Begin does not wait for the tween, so this covers the 0.7 seconds of flight plus 0.5 of
    // rest. The cards are marked about 1.7 seconds after the start.
    co_await Seconds(FlySeconds + WaitSeconds);
    if (const auto main = TravelMainUI::i()) main->GetColor(colorType);
    Play(AudioConst::ON_COLOR);
    Destroy(particle);
}

void RotateAllAround::FixedUpdate() {
    Vec3 angles = GetNode().LocalEuler();
    angles.z += StepDegrees;
    GetNode().SetLocalEuler(angles);
}

}  // namespace tamsel
