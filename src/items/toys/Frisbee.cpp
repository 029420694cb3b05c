/*
 * Carries the frisbee through being dragged, thrown, caught and dropped. Letting go of a drag runs
 * ThrowFrisbee, which works out a list of points and sends the pet after it; Update then moves the
 * node from point to point and looks for the pet's mouth on each frame of the flight. The flight
 * ends in CatchFrisbee at the mouth or in EndFly on the ground. The flags fly, isInPetMouse,
 * isPlayEnd and isDraged hold the stage, and touches, frames and collisions choose what to do by
 * them.
 */
#include "items/toys/Frisbee.h"

#include <cmath>

#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/audio/AudioFactory.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/GameHelper.h"
#include "game/GlobalParameters.h"
#include "items/ItemFacts.h"
#include "items/ItemManager.h"
#include "items/ItemMenu.h"
#include "items/ItemScene.h"
#include "items/pickup/PropManager.h"
#include "items/toys/ToyParts.h"
#include "petai/NAIConst.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "world/Facts.h"
#include "world/pet/PetCareMgr.h"
#include "world/pet/PetData.h"

namespace tamsel {
namespace {

using namespace NAIBehaviorConst;
using namespace NAIStateConst;

constexpr float CatchReach = 20;
constexpr float WhirrPeriod = 2;
constexpr int Wear = 20, MoodGain = 20;
constexpr float RestHeight = 0.1f;
/// How far into the room a held frisbee goes from the near bound as the finger rises to the top of the screen; unlike
/// other items it is not stopped at the far bound.
constexpr float DragDepthSpan = 400;
const Vec3 HeldTilt{30, 0, 0};

Ref<NNPetAI> CurrentPet() {
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    return pets ? pets->CurrPetAI() : nullptr;
}

}  // namespace

// Between 10 and 80 degrees the swing shrinks in a straight line from 550 to 300, and its sign is
// opposite to the angle's. At 45 degrees the size is 550 - 250 * 35 / 70 = 425, returned as -425.
float Frisbee::SideOffset(float angle) {
    // ComputeAngle divides 0 by 0 for a throw at the very bottom middle; the NaN is taken as
    // straight up.
    if (std::isnan(angle)) angle = 90;
    const float side = angle > 0 ? -1.f : 1.f;
    const float size = std::abs(angle);
    if (size > 80) return 300 * side;
    if (size < 10) return 550 * side;
    return (550 - 250 * (size - 10) / 70) * side;
}

void Frisbee::Start() {
    body = GetNode().GetComponent<Rigidbody>();
    if (shadowTrans) return;
    if (ItemScene::IsInYard()) y = 0.3f;
    shadowTrans = ToyParts::MakeShadow(GetNode(), 0.7f);
    Update();
}

// The shadow is the toy's sibling, not its child, so it has to be destroyed separately.
void Frisbee::OnDestroy() {
    if (shadowTrans) shadowTrans->Destroy();
}

// Touches

bool Frisbee::CallOnFingerDown(const FingerEvent& e) {
    if (!isInPetMouse) return ItemBase::CallOnFingerDown(e);
    ReleaseFrisbeeAnim();
    return true;
}

bool Frisbee::CallOnDragStart(const DragGesture& gesture) {
    if (!isInPetMouse) return ItemBase::CallOnDragStart(gesture);
    ReleaseFrisbeeAnim();
    return true;
}

bool Frisbee::CallOnDrag(const DragGesture& gesture, Vec3) {
    if (fly) return true;
    if (isInPetMouse) {
        ReleaseFrisbeeAnim();
        return true;
    }
    isDraged = true;
    UpdatePosition(gesture);
    ItemMenu::ShowBag(IsOverMenuButton());
    return true;
}

bool Frisbee::CallOnDragEnd() {
    if (fly) return true;
    if (ItemMenu::IsPointerOverMenu()) {
        if (mData) ItemManager::i().RecoverItem(mData, true);
        ItemMenu::ShowBag();
        return true;
    }
    ItemMenu::ShowBag();
    // Only CallOnDrag sets isDraged, so a touch without a drag throws nothing.
    if (isDraged) {
        isDraged = false;
        ThrowFrisbee();
    }
    return true;
}

bool Frisbee::CallOnSwipe(const SwipeGesture&) {
    DebugTool::Log("CallOnSwipe!");
    return true;
}

void Frisbee::UpdatePosition(const DragGesture& gesture) {
    if (const Ref<Camera> camera = GameUtils::ActiveCamera()) {
        // The node keeps its present depth from the camera while the finger sets its place across
        // the screen; in the house the depth is then replaced from the finger's height.
        const float depth = camera->WorldToScreen(GetNode().Position()).z;
        GetNode().SetLocalPosition(camera->ScreenToWorld(Vec3(gesture.position, depth)));
    }
    if (ItemScene::InHouse()) {
        Vec3 at = GetNode().LocalPosition();
        at.z = DepthUnderFinger(gesture.position.y, DragDepthSpan);
        const Ref<Node> floor = ItemScene::CurrentFloor();
        const float floorY = ItemScene::IsInYard() || !floor ? ItemScene::PlayFloorY() : floor->LocalPosition().y;
        at.y = std::max(at.y, floorY + 2);
        GetNode().SetLocalPosition(at);
    }
    GetNode().SetLocalEuler(HeldTilt);
}

// The throw

void Frisbee::ThrowFrisbee() {
    DebugTool::Log("ThrowFrisbee!");
    // Has to be set before InitHash, which reads it through ComputeAngle. isPlayEnd has to be
    // cleared before InitHash too, as MoveTarget starts no stretch while it is set.
    throwPosition = Input::PointerPosition();
    if (body) {
        body->SetUseGravity(false);
        body->SetKinematic(true);
    }
    isPlayEnd = false;
    InitHash();
    fly = true;
    isInPetMouse = false;
    if (const Ref<NNPetAI> pet = CurrentPet(); pet && !pet->mIsPlayInYard) {
        pet->EndEat();
        pet->EndDrink();
    }
    AudioFactory::i()->PlaySound("Audio/Sound/frisbee_start");
    PetFollowFrisbee();
}

void Frisbee::PetFollowFrisbee() {
    petAi = CurrentPet();
    if (!petAi || petAi->mIsPlayInYard) return;
    NAICmdBase& follow = NAICmdMgr::i().GetAICmd(petAi, BEHAVIOR_FOLLOW_FRISBEE);
    follow.target = Ref<Node>(&GetNode());
    follow.targetTf = &GetNode();
    NAIUtils::SetState(petAi, STATE_HUMER, BEHAVIOR_FOLLOW_FRISBEE);
}

float Frisbee::ComputeAngle() const {
    const float half = static_cast<float>(Screen::Width()) / 2;
    // For a point above the bottom edge this is positive right of the middle and negative left of
    // it. On a screen 1080 wide a throw at (940, 400) gives atan(400 / 400), 45 degrees.
    return glm::degrees(std::atan(throwPosition.y / (throwPosition.x - half)));
}

void Frisbee::InitHash() {
    nodes.clear();
    nodeIndex = 0;
    isSelfRotate = true;
    GetNode().SetLocalEuler(HeldTilt);
    startPosition = GetNode().Position();

    const float r1 = static_cast<float>(CommonUtils::GetRandomInt(-100, 100));
    const float r2 = static_cast<float>(CommonUtils::GetRandomInt(-1300, -1100));
    destiPosition = {startPosition.x + r1, 0, r2};
    const Vec3 middle{(startPosition.x + destiPosition.x) / 2, startPosition.y / 2, (startPosition.z + r2) / 2};
    const float side = SideOffset(ComputeAngle());
    randomPosition = {middle.x + side, middle.y + 150, middle.z + 400};
    rotateFlag = randomPosition.x > 0;

    // The two middle arguments are offsets from the ends. From (0, 40, 0) with r1 0, r2 -1200 and
    // side -425, randomPosition is (-425, 170, -200), so the control points are (-425, 210, -200)
    // and (425, 170, -1400): the curve swings to one side and then to the other.
    myBezier.emplace(startPosition, randomPosition, Vec3(r1 - randomPosition.x, randomPosition.y, randomPosition.z),
                     destiPosition);
    // Samples t from 0.025 to 1; the start is left out because the node is already there. The 40
    // stretches of 0.15 s take at least 6 s unless something ends the flight sooner.
    for (int i = 1; i <= NodeCount; ++i) nodes.push_back(myBezier->GetPointAtTime(0.025f * static_cast<float>(i)));
    MoveTarget();
}

void Frisbee::MoveTarget() {
    if (nodeIndex >= static_cast<int>(nodes.size()) || isPlayEnd) {
        stepTime = -1;
        return;
    }
    stepFrom = GetNode().Position();
    stepTime = 0;
    ++nodeIndex;
    // The body turns dynamic as the last stretch begins, with gravity still off since
    // ThrowFrisbee.
    if (nodeIndex == static_cast<int>(nodes.size()) && body) body->SetKinematic(false);
}

void Frisbee::StepAlongCurve(float dt) {
    if (stepTime < 0 || nodeIndex == 0 || isPlayEnd) return;
    // Time beyond the end of a stretch is dropped: a frame of 0.2 s still ends at the current
    // point, not a third of the way to the next.
    stepTime = std::min(stepTime + dt, StepTime);
    GetNode().SetPosition(glm::mix(stepFrom, nodes[static_cast<std::size_t>(nodeIndex - 1)], stepTime / StepTime));
    if (stepTime >= StepTime) MoveTarget();
}

// Frames

void Frisbee::Update() {
    const float dt = Time::Delta();
    if (fly) StepAlongCurve(dt);
    if (shadowTrans) {
        const Vec3 at = GetNode().LocalPosition();
        shadowTrans->SetLocalPosition({at.x, y, at.z});
        shadowTrans->SetActive(!isInPetMouse);
    }
    // World height 0 is the lowest it may sink unless a finger holds it or a pet carries it;
    // sinking below in flight also ends the flight.
    if ((!isDraged || fly) && !isInPetMouse && GetNode().Position().y < 0) {
        Vec3 world = GetNode().Position();
        world.y = 0;
        GetNode().SetPosition(world);
        if (fly) EndFly();
    }
    if (!fly) return;
    if (isSelfRotate) GetNode().Rotate({0, (rotateFlag ? 1.f : -1.f) * dt * rotateSpeed, 0});
    if (!isPlayEnd) CheckPetPosition();
    timer += dt;
    if (timer > WhirrPeriod) {
        timer = 0;
        AudioFactory::i()->PlaySound("Audio/Sound/frisbee_fly");
    }
}

void Frisbee::CheckPetPosition() {
    const Ref<Node> mouth = petAi && petAi->petModeCtrl ? petAi->petModeCtrl->mTfTake : nullptr;
    if (mouth && glm::distance(mouth->Position(), GetNode().Position()) <= CatchReach) EndJump();
}

void Frisbee::EndJump() {
    CatchFrisbee(petAi);
    // CatchFrisbee refuses a pet without a mouth node, so its success is read from the flag it
    // sets.
    if (!isInPetMouse || !petAi) return;
    NAIUtils::HoldFrisbee(petAi);
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    const Vec3 centre = pets ? pets->GetSceenCenterPos() : petAi->GetNode().Position();
    petAi->SetTarget(centre - Vec3(0, 0, 50));
    // A touch may make the pet drop it before the run ends; ReleaseFrisbeeAnim then returns at
    // once.
    petAi->DoMove(PetMoveType::Run, Callback(&Frisbee::ReleaseFrisbeeAnim));
}

// Catch and drop

void Frisbee::CaughtBy(NNPetAI& pet) {
    CatchFrisbee(&pet);
}

void Frisbee::ReleasedBy(NNPetAI& pet) {
    ReleaseFrisbee(&pet);
}

void Frisbee::CatchFrisbee(const Ref<NNPetAI>& pet) {
    if (!pet || !pet->petModeCtrl || !pet->petModeCtrl->mTfTake) return;
    isSelfRotate = false;
    fly = false;
    isPlayEnd = true;
    isInPetMouse = true;
    if (body) body->SetKinematic(true);
    GetNode().SetParent(pet->petModeCtrl->mTfTake, Keep::LocalPose);
    GetNode().SetLocalRotation(NoRotation);
    GetNode().SetLocalPosition({0, 0, 5});
    AudioFactory::i()->PlaySound("Audio/Sound/frisbee_end");
    Facts::Tell(FrisbeeCaught{});
}

void Frisbee::ReleaseFrisbeeAnim() {
    if (!isInPetMouse) return;
    const Ref<NNPetAI> pet = petAi;
    if (pet) NAIUtils::PlayAnim(pet, NAIAnimConst::ANIM_ZL_TAKE_END, 1);
    ReleaseFrisbee(pet);
    if (pet) NAIUtils::SetState(pet, STATE_AI, BEHAVIOR_SCREEN_AI);
}

void Frisbee::ReleaseFrisbee(const Ref<NNPetAI>& pet) {
    if (const Ref<GlobalParameters> global = GlobalParameters::Instance()) GetNode().SetParent(global->itemTier);
    if (body) {
        body->SetKinematic(false);
        body->SetUseGravity(true);
        body->AddForce(Vec3(0, -20, 0), ForceMode::VelocityChange);
    }
    isInPetMouse = false;
    const Ptr<PetData> data = pet ? pet->mPetData() : nullptr;
    // The rewards and the wear need a pet's data; the drop above happens without it.
    if (!data) return;
    if (const Ref<PropManager> props = PropManager::i())
        props->CreatPickedExp(CommonUtils::GetRandomInt(2, 4), &pet->GetNode(), data->m_nPetId);
    data->m_emotion.AddValue(MoodGain);
    if (!mData) return;
    // Wear stops at 0: 50 becomes 30, and 15 becomes 0. The message goes out after the number has
    // been lowered.
    mData->SetNum(std::max(mData->Num() - Wear, 0));
    PetCareMgr::i().SendPetPlayMsg(*data, mData, 0);
}

// Landing

bool Frisbee::IsYardFloor(const Node& other) const {
    return ItemScene::IsYardFloor(other);
}

void Frisbee::EndFly() {
    fly = false;
    if (body) body->SetKinematic(true);
    const Vec3 at = GetNode().LocalPosition();
    GetNode().SetLocalPosition({at.x, RestHeight, at.z});
    GetNode().SetLocalRotation(NoRotation);
    AudioFactory::i()->PlaySound("Audio/Sound/frisbee_end");
}

void Frisbee::OnCollisionEnter(const Collision& collision) {
    if (!IsYardFloor(collision.other.GetNode()) || isInPetMouse) return;
    if (fly) return EndFly();
    // Not in flight, as after a pet's release: it comes to the same rest but without the sound.
    if (body) body->SetKinematic(true);
    const Vec3 at = GetNode().LocalPosition();
    GetNode().SetLocalPosition({at.x, RestHeight, at.z});
    GetNode().SetLocalRotation(NoRotation);
}

REGISTER_COMPONENT(Frisbee);

}  // namespace tamsel
