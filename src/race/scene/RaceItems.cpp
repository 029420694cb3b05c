/*
 * Decides what happens when a racer runs into something on a lane, or when a finger touches a
 * banana. The trigger handlers find the racer behind the collider and then branch on the race
 * type: the followed racer's hits go to RaceScene or set flags in the touch handler, other racers'
 * hits go to RaceAIScript. A collected item waits under `moveDue`, flies under `isMove` and ends
 * in Land, which adds its award to the race model. Bananas, hurdles and collected items switch
 * their collider off at the hit that counts, so that one pass counts once.
 */
#include "race/scene/RaceItems.h"

#include <cmath>

#include "common/CommonUtils.h"
#include "common/Constants.h"
#include "common/DebugTool.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Template.h"
#include "race/RaceMgr.h"
#include "race/scene/RaceAIScript.h"
#include "race/scene/RaceFG.h"
#include "race/scene/RaceScene.h"
#include "ui/TSTweenTool.h"

namespace tamsel {

REGISTER_COMPONENT(RaceBody);
REGISTER_COMPONENT(RaceBarrier);
REGISTER_COMPONENT(RaceHurdles);
REGISTER_COMPONENT(RaceAccelerator);
REGISTER_COMPONENT(RaceMoney);
REGISTER_COMPONENT(RaceEnergy);
REGISTER_COMPONENT(RaceChest);
REGISTER_COMPONENT(RaceShield);

namespace {

/// The finger is on the course outside the bet race, which takes no touches.
bool TouchCounts() {
    return RaceMgr::i().race.CurrentRaceType() != RaceType::BETRACE;
}

bool InShield() {
    return RaceMgr::i().race.run.isInShield;
}

void SetCanJump(bool on) {
    if (const Ref<RaceFG> touch = RaceFG::i()) touch->isCanJump = on;
}

}  // namespace

// The base

void RaceBaseItem::SetRaceItemType(int k) {
    // Template indexes start at 0 and the kinds at 1: index 0 becomes enum value 1, index 10
    // becomes 11.
    if (k >= 0 && k <= 10) type = static_cast<RaceItem>(k + 1);
}

void RaceBaseItem::SetMoveTime(float delay) {
    // Set before the wait begins, so that Land also counts an item whose delay is still running
    // when the race ends.
    moveDue = true;
    StartRoutine(Move(delay));
}

Routine RaceBaseItem::Move(float delay) {
    co_await Seconds(delay);
    isMove = true;
}

void RaceBaseItem::SetColliderOn(bool on) {
    if (const Ref<BoxCollider> box = Box()) box->SetEnabled(on);
}

Ref<Node> RaceBaseItem::RacerOf(const Collider& other) {
    // The marker is looked up on the collider's own node, so a dog's other colliders give null and
    // the handlers drop them.
    const Ref<RaceBody> body = other.GetNode().GetComponent<RaceBody>();
    return body ? body->racer : nullptr;
}

bool RaceBaseItem::IsFollowed(const Ref<Node>& racer) {
    const Ref<RaceScene> scene = RaceScene::i();
    return racer && scene && scene->RacePet() == racer;
}

RaceType RaceBaseItem::CurrentType() {
    return RaceMgr::i().race.CurrentRaceType();
}

// Bananas

bool RaceBarrier::CallOnFingerDown(const FingerEvent&) {
    if (!TouchCounts()) return false;
    // The jump flag stays off while the finger rests on the peel; CallOnFingerUp turns it on
    // again.
    SetCanJump(false);
    ThrowBarrier();
    return true;
}

bool RaceBarrier::CallOnFingerUp() {
    if (!TouchCounts()) return false;
    SetCanJump(true);
    return true;
}

bool RaceBarrier::CallOnTap() {
    if (!TouchCounts()) return false;
    SetCanJump(false);
    return true;
}

bool RaceBarrier::CallOnDragStart(const DragGesture&) {
    DebugTool::LogError("CallOnDragStart");
    return true;
}

// In the hurdle race a peel concerns the followed dog alone: a shield destroys the peel, and
// without one the race ends. In the other races, bar the bet race, the followed dog stumbles
// through the scene and a computer racer is left to its AI.
void RaceBarrier::OnTriggerEnter(Collider& other) {
    const Ref<Node> racer = RacerOf(other);
    const Ref<RaceScene> scene = RaceScene::i();
    if (!canCollider || !racer || !scene) return;
    const RaceType race = CurrentType();
    if (race == RaceType::HURDlERACE && !IsFollowed(racer)) return;
    SetColliderOn(false);
    canCollider = false;
    if (race == RaceType::HURDlERACE) {
        if (InShield()) return GetNode().Destroy();
        return scene->DoRaceEnd();
    }
    // The bet race's racers meet their rows by their plans.
    if (race == RaceType::BETRACE) return;
    DebugTool::Log("hit banana");
    if (IsFollowed(racer)) return scene->OnRunOnBarrier(*this, type);
    if (const Ref<RaceAIScript> ai = RaceAIScript::i()) ai->DoBarrierAI(*this, racer, type);
}

Routine RaceBarrier::AnimBarrier() {
    SetColliderOn(false);
    const Vec3 from = GetNode().LocalPosition();
    // A peel at or above the third lane's z flies to z 180, one below it to -180, so it leaves by
    // the side it lies nearer to.
    const Vec3 to{from.x + 26, from.y, from.z >= RaceMgr::barrierPositionZ[2] ? 180.0f : -180.0f};
    TSTweenTool::SetTweenPosition(GetNode(), 0, 1, from, to);
    TSTweenTool::SetTweenRotation(GetNode(), 0, 1, Vec3(0), {0, 0, 720});
    co_await Seconds(1);
    GetNode().Destroy();
}

// Hurdles

void RaceHurdles::OnTriggerEnter(Collider& other) {
    const Ref<Node> racer = RacerOf(other);
    const Ref<RaceScene> scene = RaceScene::i();
    if (!canCollider || !racer || !scene) return;
    const RaceType race = CurrentType();
    if (race == RaceType::HURDlERACE && !IsFollowed(racer)) return;
    // This return comes before the collider is switched off, so a hurdle in the bet race stays as
    // it is.
    if (race == RaceType::BETRACE) return;
    SetColliderOn(false);
    canCollider = false;
    if (race == RaceType::HURDlERACE) {
        if (InShield()) return DoAnimHurdles();
        return scene->DoRaceEnd();
    }
    DebugTool::Log("hit hurdles");
    if (IsFollowed(racer)) return scene->OnRunOnBarrier(*this, RaceItem::KUALAN);
    if (const Ref<RaceAIScript> ai = RaceAIScript::i()) ai->DoBarrierAI(*this, racer, RaceItem::KUALAN);
}

// The hurdle tips by 90 degrees and its node is kept, because the hurdle race moves its rows ahead
// and uses them again.
Routine RaceHurdles::AnimHurdles() {
    const Vec3 at = GetNode().LocalPosition(), angles = GetNode().LocalEuler();
    TSTweenTool::SetTweenPosition(GetNode(), 0, 0.3f, at, {at.x - 5, at.y, at.z});
    TSTweenTool::SetTweenRotation(GetNode(), 0, 0.3f, angles, {angles.x, angles.y, 90});
    co_await Seconds(1);
}

// Accelerators

int RaceAccelerator::SpeedOfRelease(float d) {
    // With a length of 93 the bounds lie at 23.25, 60.45 and 93: a release at 20 gives 80, at 40
    // gives 40, at 70 gives 20 and at 100 nothing.
    constexpr float L = length;
    if (d >= 0 && d <= 0.25f * L) return 80;
    if (d > 0.25f * L && d <= 0.65f * L) return 40;
    if (d > 0.65f * L && d <= L) return 20;
    return 0;
}

void RaceAccelerator::OnTriggerEnter(Collider& other) {
    const Ref<Node> racer = RacerOf(other);
    // The first racer holds the item until OnTriggerExit lets go of it; another one that comes in
    // meanwhile is ignored.
    if (!racer || objCollider) return;
    objCollider = racer;
    RaceMgr& races = RaceMgr::i();
    if (races.race.CurrentRaceType() == RaceType::BETRACE) return;
    if (trackId != races.race.palyerTrackId) {
        if (const Ref<RaceAIScript> ai = RaceAIScript::i()) ai->DoAcceleratorAI(trackId);
        return;
    }
    const Ref<RaceFG> touch = RaceFG::i();
    if (!touch) return;
    if (type == RaceItem::JIASUDIAN) {
        touch->isMatTouched = true;
    } else if (!hasAddSpeed) {
        // A mark is armed once: `hasAddSpeed` stays set after the dog has left. The dog's position
        // on entry is kept for AddSpeed to measure from.
        touch->jiasubiao = this;
        touch->isJiasubiaoTouched = true;
        touchPosition = racer->LocalPosition();
        hasAddSpeed = true;
    }
}

void RaceAccelerator::OnTriggerExit(Collider& other) {
    const Ref<Node> racer = RacerOf(other);
    RaceMgr& races = RaceMgr::i();
    if (!racer || racer != objCollider || races.race.CurrentRaceType() == RaceType::BETRACE) return;
    // In the computer racers' lanes the item serves its first racer only.
    if (trackId != races.race.palyerTrackId) return;
    if (const Ref<RaceFG> touch = RaceFG::i()) {
        if (type == RaceItem::JIASUBIAO) touch->isJiasubiaoTouched = false;
        if (type == RaceItem::JIASUDIAN) touch->isMatTouched = false;
    }
    objCollider = nullptr;
}

void RaceAccelerator::AddSpeed() {
    const Ref<RaceScene> scene = RaceScene::i();
    if (!scene || !scene->RacePet()) return;
    // If the dog entered at x 500 and the finger is lifted at 530, the distance is 30 and the gain
    // 40.
    scene->AddSpeed(SpeedOfRelease(scene->RacePet()->LocalPosition().x - touchPosition.x));
}

// Coins, bones and energy

void RaceFlyingItem::OnTriggerEnter(Collider& other) {
    if (!IsFollowed(RacerOf(other)) || isMove) return;
    isMove = true;
    SetColliderOn(false);
    if (AimsAtOnce()) GetSpeed();
}

// Works out the aim once, as a world point at the top left of the screen, at the item's own depth
// before the camera. Without a scene or camera `hasGetSpeed` stays false and Update tries again in
// the next frame.
void RaceFlyingItem::GetSpeed() {
    const Ref<RaceScene> scene = RaceScene::i();
    const Ref<Node> eye = scene ? scene->MainCameraNode() : nullptr;
    const Ref<Camera> camera = eye ? eye->GetComponent<Camera>() : nullptr;
    if (!camera) return;
    hasGetSpeed = true;
    const Vec3 from = GetNode().Position();
    const float depth = glm::dot(from - eye->Position(), eye->Rotation() * Vec3(0, 0, 1));
    targetPos = camera->ScreenToWorld({0, Constants::screenHeight(), depth});
    // The camera moves on during the flight, so the aim lies ahead of the corner: at a run speed
    // of 68, 50 units for money and 90 for energy.
    targetPos.x += AimAhead(RaceMgr::i().race.run.petRunSpeed);
    // This is the whole way, not a unit direction. Update covers three times it per second, so a
    // flight takes about a third of a second from any distance.
    speed = targetPos - from;
}

void RaceFlyingItem::Update() {
    if (!isMove) return;
    if (!hasGetSpeed) GetSpeed();
    if (!hasGetSpeed) return;
    const Vec3 step = speed * Time::Delta() * 3.0f;
    const Vec3 at = GetNode().Position() + step;
    GetNode().SetPosition(at);
    // Arrived, or gone past the aim: a flight that only ever closes in would never end.
    const Vec3 left = targetPos - at;
    if (glm::length(left) > ArriveWithin() && glm::dot(left, speed) > 0) return;
    Land();
}

void RaceFlyingItem::Land() {
    if (!IsOnItsWay()) return;
    // Clearing the flags first makes a second call do nothing, and stopping the routines keeps a
    // pending Move from setting `isMove` again.
    isMove = hasGetSpeed = moveDue = false;
    StopAllRoutines();
    Collect();
    GetNode().Destroy();
}

void RaceMoney::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, moneyType, moneyAmount);
}

void RaceEnergy::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, energyAmount);
}

void RaceMoney::Collect() {
    RaceMgr::i().race.AddAward(moneyType, moneyAmount);
}

void RaceEnergy::Collect() {
    // Award kind 3 is energy; money passes its own `moneyType`, 1 or 2.
    RaceMgr::i().race.AddAward(3, energyAmount);
}

// Chests and shields

void RaceChest::OnTriggerEnter(Collider& other) {
    if (!IsFollowed(RacerOf(other))) return;
    SetColliderOn(false);
    // The thresholds are cumulative: 60 gives two Gold, 61 one Bone, and 96 or more five Gold.
    const int r = CommonUtils::GetRandomInt(1, 101);
    constexpr int Energy = 8, Gold = 4, Bone = 7;
    if (r <= 30)
        CreatItems(Energy, 1);
    else if (r <= 60)
        CreatItems(Gold, 2);
    else if (r <= 70)
        CreatItems(Bone, 1);
    else if (r <= 85)
        CreatItems(Gold, 3);
    else if (r <= 95)
        CreatItems(Energy, 2);
    else
        CreatItems(Gold, 5);
    GetNode().Destroy();
}

void RaceChest::CreatItems(int kind, int num) {
    for (int k = 1; k <= num; ++k) {
        // The items hang on the chest's parent, so they outlive the chest, which is destroyed
        // right after.
        const Ref<Node> node = Instantiate(RaceScene::itemTemplates.at(kind), GetNode().Parent());
        node->SetLocalEuler(Vec3(0));
        node->SetLocalPosition(GetNode().LocalPosition());
        const Ref<RaceBaseItem> item = node->GetComponent<RaceBaseItem>();
        // The dog is standing on this spot; with the collider on it would touch the items before
        // their delay is over.
        item->SetColliderOn(false);
        if (const Ref<RaceEnergy> energy = node->GetComponent<RaceEnergy>()) energy->energyAmount = 1;
        // Index 7 is worth one bone, other money ten coins, so a chest with five Gold gives 50.
        if (const Ref<RaceMoney> money = node->GetComponent<RaceMoney>())
            money->SetMoney(kind == 7 ? 2 : 1, kind == 7 ? 1 : 10);
        item->SetMoveTime(0.2f * static_cast<float>(k));
    }
}

void RaceShield::OnTriggerEnter(Collider& other) {
    const Ref<Node> racer = RacerOf(other);
    if (CurrentType() != RaceType::HURDlERACE || !IsFollowed(racer)) return;
    SetColliderOn(false);
    if (const Ref<RaceScene> scene = RaceScene::i()) scene->DoRaceShield();
    GetNode().Destroy();
}

}  // namespace tamsel
