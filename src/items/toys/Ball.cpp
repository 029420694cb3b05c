/*
 * Runs the ball in two states, told apart by `isPlayingBall`. A double tap leads to StartPlay,
 * which sets out pet, ball and view and starts the pet's first action; from then on Header sends
 * the ball toward smaller x, and Throw sends it back and schedules the next action. Touching the
 * floor or a second double tap ends play through EndPlay, which settles the rewards. Out of play,
 * Update brakes a rolling ball and brings it back to where it can be touched. Throw needs `petTf`,
 * so a play's first header must come before its first throw.
 */
#include "items/toys/Ball.h"

#include <algorithm>
#include <cmath>

#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/audio/AudioFactory.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "game/FreeScreen.h"
#include "game/GameHelper.h"
#include "game/GlobalParameters.h"
#include "items/ItemFacts.h"
#include "items/ItemMenu.h"
#include "items/ItemScene.h"
#include "items/pickup/PropManager.h"
#include "items/toys/PlayBallUI.h"
#include "items/toys/ToyParts.h"
#include "petai/NAIConst.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "ui/TSTweenTool.h"
#include "world/Facts.h"
#include "world/items/BagMgr.h"
#include "world/pet/PetCareMgr.h"
#include "world/pet/PetData.h"
#include "world/tasks/TaskConst.h"
#include "world/tasks/UserGuideMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using namespace NAIBehaviorConst;
using namespace NAIStateConst;

// Heights above the floor: where a new ball appears, and where play serves it.
constexpr float DropHeight = 170, ServeHeight = 150;
constexpr float HeaderLift = 70;
/// The least flight of a throw, for a ball that lies straight above the head.
constexpr float MinFlightTime = 0.2f;
// In the guide, the ball stops in the air once it is farther than this from the pet's head.
constexpr float GuideFreezeDistance = 80;
constexpr float YardDepth = 500;
/// Held, the ball moves over the room's depth as far as other items do, a little higher above the floor.
constexpr float DragDepthSpan = 480, HeldClearance = 15;
/// A ball rolling along the floor loses this share of its speed each second, as on a rug: a nudge or a missed header
/// carries it a short way, not across the room and under the buttons at the screen's edge.
constexpr float RollingDrag = 2.5f;
/// Rising or falling slower than this, the ball rolls; the slowest roll that is still slowed.
constexpr float RollingLift = 15, RestSpeed = 0.5f;
/// How fast a ball that stops behind the head-up display, or past the screen's edge, rolls back into the open, and
/// how often a slow ball looks whether it has.
constexpr float RollBackSpeed = 30, ReachCheckSeconds = 0.25f;

bool IsBallGuide() {
    return UserGuideMgr::i().IsDoing(TaskConst::GUIDE_BALL_ID);
}

float Draw(int from, int to) {
    return static_cast<float>(CommonUtils::GetRandomInt(from, to + 1));
}

Vec3 RandomSpin() {
    return {Draw(-5, 4), Draw(-5, 4), Draw(-5, 4)};
}

/// Where the playing pet stands, from the camera's x.
float PlayX(float cameraX, const Scope& scope) {
    // The pet stands 90 to the right of the camera, whose x counts as no less than -10 and no more
    // than 440: a camera at 200 gives 290, one at 600 gives 530, and one at -50 gives 80. The
    // clamp then keeps the pet inside the room, 50 short of its right end.
    const float x = cameraX < -10 ? 80.f : std::min(cameraX, 440.f) + 90;
    return std::clamp(x, static_cast<float>(scope[0]), static_cast<float>(scope[1] - 50));
}

}  // namespace

float Ball::HeaderSpeed(int count, float forceX) {
    const float n = static_cast<float>(count);
    // Each band counts from its own start, with a steeper step. With forceX at 120, 10 throws give
    // 220, 11 give 145, 20 give 370 and 21 give 160.
    const float extra = count <= 10 ? n : count <= 20 ? 2.5f * (n - 10) : 4 * (n - 20);
    return 10 * extra + forceX;
}

std::optional<std::pair<float, float>> Ball::ThrowArc(Vec3 from, Vec3 to, float forwardSpeed, float gravityY) {
    // Only a forward speed of zero or less has no answer. Points straight above each other get
    // MinFlightTime below, which also keeps the division by t from dividing by zero.
    if (forwardSpeed <= 0) return std::nullopt;
    const float t = std::max(std::abs(to.x - from.x) / forwardSpeed, MinFlightTime);
    // Solves the fall for its starting speed, aiming 5 above `to`. From height 100 to 45, 110
    // apart at speed 110 with gravity -100, t is 1 and the drop is 50; gravity alone covers that
    // 50, so `up` is 0.
    const float up = (-0.5f * gravityY * t * t - std::abs(to.y + 5 - from.y)) / t;
    return std::pair{up, t};
}

void Ball::Start() {
    body = GetNode().GetComponent<Rigidbody>();
    if (body) body->SetFreezeRotation(false);
    // A ball that has its shadow is already set up, and keeps its place.
    if (shadowTrans) return;
    if (ItemScene::IsInYard()) y = 0.3f;
    shadowTrans = ToyParts::MakeShadow(GetNode(), 1);
    const Vec3 at = GetNode().LocalPosition();
    // Only the height is replaced; x and z stay as they were placed.
    GetNode().SetLocalPosition({at.x, GlobalParameters::CurFloorPositionY() + DropHeight, at.z});
    KeepShadow();
    if (!IsBallGuide()) return;
    LetPetsAwayFromBall();
    UserGuideMgr::PointAt(&GetNode(), E_FINGER_DIRECTION::E_UP);
    HideBag();
}

void Ball::OnDestroy() {
    if (shadowTrans) shadowTrans->Destroy();
    if (!isPlayingBall) return;
    // Play stops with its ball, without a reward: nothing was settled.
    isPlayingBall = false;
    // EndPlay is not used here because it would pay out; this only gives back the mode, the pets
    // and the panel.
    play.Leave();
    ToyParts::FreeAllPets();
    PlayBallUI::CloseUI();
}

// Touches

bool Ball::CallOnFingerDown(const FingerEvent&) {
    if (isPlayingBall)
        Throw();
    else if (body)
        body->AddForce(Vec3(0, 0, Draw(-50, -21)), ForceMode::VelocityChange);
    return true;
}

bool Ball::CallOnDoubleTap(Vec3) {
    DebugTool::Log("double click ball !");
    OnDoubleTapImpl();
    return true;
}

bool Ball::CallOnDragStart(const DragGesture& gesture) {
    // During play a drag is swallowed without moving the ball, so that only throws and headers
    // steer it.
    if (isPlayingBall) return true;
    ItemBase::CallOnDragStart(gesture);
    // Keeps the ball from turning in the hand; CallOnDragEnd lets it turn again.
    if (body) body->SetFreezeRotation(true);
    ItemMenu::Close();
    UpdatePosition(gesture);
    return true;
}

bool Ball::CallOnDrag(const DragGesture& gesture, Vec3) {
    if (isPlayingBall) return true;
    isDraged = true;
    UpdatePosition(gesture);
    ItemMenu::ShowBag(IsOverMenuButton());
    return true;
}

bool Ball::CallOnDragEnd() {
    if (body) body->SetFreezeRotation(false);
    if (tarPet) {
        // The command gets its target before SetState switches the pet to the behavior that uses
        // it.
        NAICmdBase& follow = NAICmdMgr::i().GetAICmd(tarPet, BEHAVIOR_FOLLOW_BALL);
        follow.target = Ref<ItemBase>(this);
        follow.targetTf = &GetNode();
        follow.pet = tarPet;
        NAIUtils::SetState(tarPet, STATE_HUMER, BEHAVIOR_FOLLOW_BALL);
    }
    return ItemBase::CallOnDragEnd();
}

void Ball::UpdatePosition(const DragGesture& gesture) {
    Vec3 at = PlaceUnderFinger(gesture.position, DragDepthSpan, false);
    // Indoors the ball is held at least HeldClearance above the floor, however low the finger
    // goes.
    if (ItemScene::InHouse()) at.y = std::max(at.y, ToyParts::FloorY() + HeldClearance);
    GetNode().SetLocalPosition(at);
    KeepShadow();
}

// Play

void Ball::OnDoubleTapImpl() {
    if (isPlayingBall) return EndPlay();
    ItemMenu::Close();
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    if (!pets || !pets->MyPetAI() || pets->MyPetAI()->mIsPlayInYard) return;
    const Ptr<PetData> selected = GlobalParameters::CurSelectedMyPetData();
    // The selected pet plays if it has an AI in the scene, otherwise the player's own pet does.
    // StartPlay relies on petAI being set here.
    petAI = selected ? pets->GetBind(selected->PetKey()) : pets->MyPetAI();
    if (!petAI) petAI = pets->MyPetAI();
    StartPlay();
}

void Ball::StartPlay() {
    play = Modes::Enter(Mode::PlayingBall);
    NAIUtils::SetState(petAI, STATE_STAND, BEHAVIOR_PLAY_BALL);

    const Scope& scope = ItemScene::ActScope();
    const Ref<Node> camera = GlobalParameters::Instance() ? GlobalParameters::Instance()->ActCamera() : nullptr;
    const float cameraX = camera ? camera->LocalPosition().x : 0;
    const float floorY = GlobalParameters::CurFloorPositionY();
    const float c = PlayX(cameraX, scope);
    // The middle of the floor's depth, moved farther back in the yard.
    const float z = (scope[2] + scope[3]) / 2.f + (ItemScene::IsInYard() ? YardDepth : 0);

    petAI->GetNode().SetLocalPosition({c, floorY, z});
    petAI->GetNode().SetLocalEuler({0, -90, 0});
    ToyParts::LineUpWatchers(petAI, &GetNode(), c, z);

    const float petScale = petAI->GetNode().LocalScale().x;
    // The ball is served beside the head, on the side the pet will head it to. The gap grows with
    // the pet: at scale 1 it is (200 + 10) / 7 = 30.
    GetNode().SetLocalPosition({c - (200 * petScale + 10) / 7, floorY + ServeHeight, z});
    GetNode().SetLocalEuler(Vec3(0));
    if (body) {
        // Clears what a nudge or a drag left behind, so that the ball drops straight down from its
        // serving height.
        body->SetVelocity(Vec3(0));
        body->SetUseGravity(true);
        body->SetKinematic(false);
    }

    float viewX = cameraX;
    // Inside this range the pet already stands 90 from the camera, unless the room's end held it
    // back, so the view stays. Outside it the view glides there: a camera at 600 puts the pet at
    // 530 and moves to 440.
    if (camera && (cameraX < -10 || cameraX > 440)) {
        const Vec3 from = camera->LocalPosition();
        viewX = c - 90;
        TSTweenTool::SetTweenPosition(*camera, 0.5f, from, {viewX, from.y, from.z});
    }
    // The room's camera takes the view of the play as its own, so that a finger that slips into a drag moves the view
    // from there, rather than sweeping it to the room's middle and the dog out of the picture.
    ItemScene::SetCameraTargetX(viewX);
    Facts::Tell(BallPlayStarted{});

    isPlayingBall = true;
    playCount = 0;
    PlayBallUI::OpenUI();
    petAI->EndEat();
    petAI->EndDrink();
    StartRoutine(WaitPlayBall(1));
}

Routine Ball::WaitPlayBall(float delay) {
    co_await Seconds(delay);
    // Play may have ended or the pet may have gone during the wait, so both are looked at again.
    if (isPlayingBall && petAI) NAIUtils::PlayAction(petAI, NAIActionConst::ACTION_ZL_PLAYBALL);
}

void Ball::LetPetsAwayFromBall() {
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    const Ptr<PetData> selected = GlobalParameters::CurSelectedMyPetData();
    if (!pets || !selected) return;
    petAI = pets->GetBind(selected->PetKey());
    if (!petAI) return;
    // Only places the pets for the lesson; `isPlayingBall` stays false until the player double
    // taps.
    NAIUtils::SetState(petAI, STATE_STAND, BEHAVIOR_PLAY_BALL);
    const Scope& scope = ItemScene::ActScope();
    const Ref<Node> camera = GlobalParameters::Instance() ? GlobalParameters::Instance()->ActCamera() : nullptr;
    const float cameraX = camera ? camera->LocalPosition().x : 0;
    const float x = std::clamp(cameraX, -10.f, 440.f) + 110;
    const float z = (scope[2] + scope[3]) / 2.f;
    petAI->GetNode().SetLocalPosition({x, GlobalParameters::CurFloorPositionY(), z});
    petAI->GetNode().SetLocalEuler({0, -90, 0});
    ToyParts::LineUpWatchers(petAI, &GetNode(), x, z);
}

void Ball::OnCollisionEnter(const Collision& collision) {
    if (!isPlayingBall) return;
    const Node& other = collision.other.GetNode();
    // Only the head's own collider returns the ball. Other parts of a pet, and anything else but
    // the floor, are ignored.
    if (other.Tag() == "dog" && other.Name() == "HeadCube") return Header(collision.other.GetNode());
    if (other.Tag() != "floor") return;
    const int count = playCount;
    EndPlay();
    // Told after EndPlay, so listeners find play already over. A double tap ends play without this
    // fact.
    Facts::Tell(BallGameEnded{count});
}

void Ball::Header(Node& head) {
    // Taken from the first header of a play and kept until EndPlay clears it; it is what Throw
    // aims at.
    if (!petTf) petTf = &head;
    if (!body) return;
    // The fall is wiped out first, so that the header's speed is the whole speed rather than added
    // to it. With no throws yet that is 120 toward smaller x and HeaderLift upward.
    body->SetVelocity(Vec3(0));
    body->SetUseGravity(true);
    forceX = 120;
    body->SetAngularVelocity(RandomSpin());
    body->AddForce(Vec3(-HeaderSpeed(playCount, forceX), HeaderLift, 0), ForceMode::VelocityChange);
    AudioFactory::i()->PlaySound("Audio/Sound/ball");
}

void Ball::Throw() {
    if (!petTf || !body) return;
    body->SetVelocity(Vec3(0));
    forceX = 100 + Draw(-20, 50);
    const Vec3 head = petTf->Position(), ball = GetNode().Position();
    // forceX is drawn from 100 - 20 upward and so stays positive, which is why the result can be
    // used without a check.
    const auto [up, flight] = *ThrowArc(ball, head, forceX, Physics::Gravity().y);
    forceY = up;
    body->SetUseGravity(true);
    body->SetAngularVelocity(RandomSpin());
    body->AddForce(Vec3(forceX, forceY, 0), ForceMode::VelocityChange);
    // The throw has no speed in depth, so the ball is put at the head's depth, or it would fly
    // past in front or behind.
    GetNode().SetPosition({ball.x, ball.y, head.z});
    Facts::Tell(BallThrown{});
    ++playCount;
    if (const auto panel = PlayBallUI::i())
        panel->UpdateBallCount(playCount, UserMgr::i().MyUserData()->maxBallPlayCount);
    // The pet starts its move after 70 percent of the flight, to be up when the ball arrives: a
    // flight of 1 second gives 0.7.
    StartRoutine(WaitPlayBall(0.7f * flight));
}

void Ball::EndPlay() {
    play.Leave();
    const Ptr<PetData> pet = petAI ? petAI->mPetData() : nullptr;
    // The experience does not depend on the count, so a play without a single throw earns it too.
    if (const Ref<PropManager> props = PropManager::i(); props && petAI && pet)
        props->CreatPickedExp(CommonUtils::GetRandomInt(2, 4), &petAI->GetNode(), pet->m_nPetId);
    isPlayingBall = false;
    ToyParts::FreeAllPets();
    petTf = nullptr;
    // Each throw adds 2 to the pet's mood and takes 2 from the ball's number, which stops at 0:
    // after 5 throws, 10 more mood, and a ball at 7 goes to 0.
    if (pet) pet->m_emotion.AddValue(2 * playCount);
    if (mData) mData->SetNum(std::max(mData->Num() - 2 * playCount, 0));

    const Ref<Node> camera = GlobalParameters::Instance() ? GlobalParameters::Instance()->ActCamera() : nullptr;
    // The view's target becomes the spot where the camera stands, so that the view does not jump
    // when play ends.
    if (camera) ItemScene::SetCameraTargetX(camera->LocalPosition().x);
    PlayBallUI::CloseUI();
    // Sent last, when the ball's entry already holds its lowered number.
    if (pet && mData) PetCareMgr::i().SendPetPlayMsg(*pet, mData, playCount);
}

// Frames

void Ball::Update() {
    KeepShadow();
    GuideFreeze();
    // A ball on its way back into reach is not braked, or it would stop short behind the same
    // button.
    if (!RollIntoReach()) SlowRolling();
    if (!ItemScene::InHouse()) return;
    Vec3 at = GetNode().LocalPosition();
    const float far = static_cast<float>(ItemScene::ActScope()[3]);
    // Indoors the ball cannot go deeper than the room's back edge, whatever pushed it.
    if (at.z > far) GetNode().SetLocalPosition({at.x, at.y, far});
}

void Ball::KeepShadow() {
    if (!shadowTrans) return;
    const Vec3 at = GetNode().LocalPosition();
    shadowTrans->SetLocalPosition({at.x, GlobalParameters::CurFloorPositionY() + y, at.z});
}

bool Ball::RollIntoReach() {
    if (isPlayingBall || isDraged || !body || body->IsKinematic()) return rollingBack = false;
    const Vec3 v = body->Velocity();
    // A falling or fast ball is left alone. The 1 is slack, so that a ball rolling at
    // RollBackSpeed still counts as slow despite rounding.
    if (std::abs(v.y) > RollingLift || glm::length(Vec2(v.x, v.z)) > RollBackSpeed + 1) return rollingBack = false;
    // Between two looks the last decision stands, which keeps SlowRolling off for a ball that is
    // rolling back.
    if ((reachCheck -= Time::Delta()) > 0) return rollingBack;
    reachCheck = ReachCheckSeconds;
    const Ref<Camera> camera = GameUtils::ActiveCamera();
    const std::optional<Rect> shown = camera ? camera->ScreenRectOf(RenderBounds(GetNode())) : std::nullopt;
    const Rect screen = FreeScreen::Whole();
    const auto covers = [&](const Rect& cover) { return !shown->Intersection(cover).IsEmpty(); };
    // In reach means wholly on the screen and under no part of the display. A ball whose screen
    // place is unknown counts as in reach, so it is not pushed blindly.
    const bool inReach =
        !shown || (shown->Intersection(screen) == *shown && std::ranges::none_of(FreeScreen::HudCovered(), covers));
    if (inReach) return rollingBack = false;
    // Along the room toward the middle of the view, and up the floor when it lies below the open band.
    const Vec2 middle = shown->Center();
    const Vec3 at = GetNode().Position();
    // How a world step shows on the screen. The signs below come from it, so they hold whichever
    // way the camera looks along the axes.
    const auto upScreen = [&](Vec3 step) { return camera->WorldToScreen(at + step) - camera->WorldToScreen(at); };
    const float alongX = (upScreen({1, 0, 0}).x > 0) == (middle.x < screen.Center().x) ? 1.f : -1.f;
    const float awayZ = middle.y >= FreeScreen::OpenBand().low ? 0.f : upScreen({0, 0, 1}).y > 0 ? 1.f : -1.f;
    // The vertical speed is passed on unchanged, so gravity goes on as before.
    body->SetVelocity(Vec3(alongX, 0, awayZ) * RollBackSpeed + Vec3(0, v.y, 0));
    return rollingBack = true;
}

void Ball::SlowRolling() {
    if (isPlayingBall || !body || body->IsKinematic()) return;
    const Vec3 v = body->Velocity();
    if (std::abs(v.y) > RollingLift || glm::length(Vec2(v.x, v.z)) < RestSpeed) return;
    // Dividing keeps the factor between 0 and 1 however long the frame: 0.1 seconds gives 1 / 1.25
    // = 0.8. Subtracting the share instead would turn the ball round after a frame longer than 0.4
    // seconds.
    const float keep = 1 / (1 + RollingDrag * Time::Delta());
    body->SetVelocity({v.x * keep, v.y, v.z * keep});
    body->SetAngularVelocity(body->AngularVelocity() * keep);
}

void Ball::GuideFreeze() {
    // Applies between the pet's first header and the player's first throw, and not again once
    // IsPause is set. Throw turns gravity back on.
    if (!isPlayingBall || !IsBallGuide() || IsPause || playCount != 0 || !petTf || !body) return;
    if (glm::distance(GetNode().Position(), petTf->Position()) <= GuideFreezeDistance) return;
    body->SetUseGravity(false);
    body->SetVelocity(Vec3(0));
    GetNode().SetLocalEuler(Vec3(0));
    Facts::Tell(BallStoppedInAir{&GetNode()});
    IsPause = true;
}

REGISTER_COMPONENT(Ball);

}  // namespace tamsel
