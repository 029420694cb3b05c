#include "minigames/scene/BroadJumpScene.h"

#include <cmath>

#include "common/audio/AudioFactory.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Binder.h"
#include "game/BaseCam.h"
#include "game/GlobalParameters.h"
#include "game/StateManager.h"
#include "minigames/MiniGameMgr.h"
#include "minigames/ui/BroadJumpUI.h"
#include "pet/Pet.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "world/pet/PetData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr char Run[] = "yd_run", BrakeStart[] = "yd_brake_start", BrakeLoop[] = "yd_brake_loop",
               BrakeEnd[] = "yd_brake_end";
/// A landing measures only this far past the foul line.
constexpr float MeasuredPast = 10;
constexpr float ShadowY = 0.1f;

MiniGameMgr& Mgr() {
    return MiniGameMgr::i();
}

/// The dog selected, or else the main dog.
Ptr<PetData> JumpingDog() {
    if (const Ptr<PetData> selected = GlobalParameters::CurSelectedMyPetData()) return selected;
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    return me ? me->m_MainPetData() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(BroadJumpScene);

void BroadJumpScene::OpenUI() {
    if (const auto states = StateManager::GetInstance()) states->SetState(StateManager::SceneState::BroadJump);
}

void BroadJumpScene::CloseUI() {
    if (const Ref<BroadJumpScene> scene = instance) scene->GetNode().Destroy();
    instance = nullptr;
}

void BroadJumpScene::Bind(Binder& bind) {
    BIND_FIELDS(bind, mainCamera, petParent, track);
}

void BroadJumpScene::Awake() {
    instance = this;
    Mgr().InitBroadJump();
    if (const Ref<PetAICtrl> pets = PetAICtrl::i()) pets->InitAI(AILocation::Jump, true);
    CreatePet();
    if (const auto parameters = GlobalParameters::Instance(); parameters && mainCamera)
        parameters->SetActCamera(&mainCamera->GetNode());
}

void BroadJumpScene::CreatePet() {
    const Ptr<PetData> pet = JumpingDog();
    if (!pet) return;
    broadJumper = PetFactory::GeneratePetByData(pet, petParent, 1, true, true);
    if (!broadJumper) return;
    broadJumper->SetLocalPose(PetStart, Quat(Vec3(0, glm::radians(90.0f), 0)), Vec3(1));
    petAi = broadJumper->GetComponent<NNPetAI>();
    if (!petAi) return;
    petAi->mIsMyPet = true;
    petAi->ResetAI();
    if (const Ref<PetAICtrl> pets = PetAICtrl::i()) pets->Bind(pet->PetKey(), petAi);
    // The dog does only what the jump plays.
    if (petAi->basePetScript) petAi->basePetScript->SetEnabled(false);
}

void BroadJumpScene::Start() {
    Init();
    BroadJumpUI::OpenUI();
}

void BroadJumpScene::OnDestroy() {
    BroadJumpUI::CloseUI();
    if (instance.Get() == this) instance = nullptr;
}

void BroadJumpScene::Init() {
    secondTimer = 0;
    isGetResult = false;
    isStart = true;
    runSpeed = jumpSpeedX = jumpSpeedY = startJumpSpeedY = maxJumpHeight = 0;
    isJumping = isCanDoubleJump = hasDoubleJumped = false;
    Stand();
    track->SetLocalPosition(Vec3(static_cast<float>(Mgr().maxTrackX), 0, 0));
    if (broadJumper) broadJumper->SetLocalPosition(Vec3(static_cast<float>(Mgr().minPetX), 0, 0));
    if (const Ref<BroadJumpUI> window = BroadJumpUI::i()) window->SetUIJumpBtn(true);
    isInBrake = false;
}

void BroadJumpScene::Stand() {
    if (petAi) NAIUtils::SetState(petAi, "stand", "stand_idle");
}

void BroadJumpScene::Update() {
    if (!isStart || !broadJumper) return;
    const float dt = Time::Delta();
    secondTimer += dt;
    if (secondTimer >= baseInterval) {
        secondTimer = 0;
        UpdatePerSecond();
    }
    Move(dt);
    if (isJumping) Fly(dt);
}

void BroadJumpScene::UpdatePerSecond() {
    Mgr().UpdateEnergy();
    if (const Ref<BroadJumpUI> window = BroadJumpUI::i()) window->ShowEnergy();
}

void BroadJumpScene::SetMoveTarget() {
    const float petX = PetX(), trackX = TrackX();
    if (petX >= Mgr().minPetX && petX < Mgr().middleX)
        moveTarget = broadJumper;
    else if (petX >= Mgr().middleX && trackX > Mgr().minTrackX && trackX <= Mgr().maxTrackX)
        moveTarget = track;
    else if (trackX <= Mgr().maxTrackX && petX < Mgr().maxPetX)
        moveTarget = broadJumper;
    else
        moveTarget = nullptr, isStart = false;
}

void BroadJumpScene::Move(float dt) {
    SetMoveTarget();
    if (!isStart) return Stand();
    if (isJumping) {
        runSpeed = jumpSpeedX;
    } else {
        runSpeed = Mgr().GetMoveSpeed();
        if (runSpeed > 0 && !isInBrake && petAi) NAIUtils::PlayAnim(petAi, Run, Mgr().GetAnimSpeed(), {}, {}, true);
    }
    if (moveTarget == track) runSpeed = -runSpeed;
    const Vec3 place = moveTarget->LocalPosition();
    moveTarget->SetLocalPosition(Vec3(place.x + runSpeed * dt, place.y, place.z));
    if (!isGetResult && moveTarget == track && TrackX() < Mgr().jumpEndX && !isJumping) {
        Debug("broad jump: over the line without a take-off");
        isStart = false;
        DoJumpEnd(0, 1);
    }
}

void BroadJumpScene::Jump() {
    AudioFactory::i()->PlaySound("Audio/Sound/race_jump");
    PreJump(static_cast<float>(Mgr().currentEnergy * 650) / 240);
}

void BroadJumpScene::PreJump(float speedX) {
    jumpSpeedX = speedX * 0.75f;
    const float v = Mgr().GetJumpSpeed();
    const float t = v / std::abs(3 * gravity);
    maxJumpHeight = v * t + 1.5f * gravity * t * t;
    jumpSpeedY = startJumpSpeedY = v;
    isJumping = true;
    Debug("broad jump: the top is {}", maxJumpHeight);
    if (petAi) NAIUtils::PlayAnim(petAi, BrakeStart, 1, Callback(&BroadJumpScene::EndJumpAnim), 2 * t, true);
}

void BroadJumpScene::EndJumpAnim(NAICallbackDelegateParam& param) {
    const float t = std::any_cast<float>(param.param);
    if (petAi && t > 0) NAIUtils::PlayAnim(petAi, BrakeLoop, 1 / t);
}

void BroadJumpScene::EndJumpEndAnim(NAICallbackDelegateParam&) {
    isInBrake = false;
}

void BroadJumpScene::Fly(float dt) {
    const float y = broadJumper->LocalPosition().y;
    jumpSpeedY += 3 * gravity * dt;
    float next = y + jumpSpeedY * dt + 1.5f * gravity * dt * dt;
    if (next >= Mgr().petY) {
        if (!hasDoubleJumped) {
            isCanDoubleJump = next >= 0.85f * maxJumpHeight && next <= maxJumpHeight;
            if (const Ref<BroadJumpUI> window = BroadJumpUI::i()) window->ShowFlag(isCanDoubleJump);
        }
        if (std::abs(TrackX()) > std::abs(static_cast<float>(Mgr().jumpEndX)))
            if (const Ref<BroadJumpUI> window = BroadJumpUI::i()) window->UpdateRuntime(Length());
    } else {
        next = 0;
        Land();
    }
    const Vec3 place = broadJumper->LocalPosition();
    broadJumper->SetLocalPosition(Vec3(place.x, next, place.z));
    UpdatePetShadow();
}

void BroadJumpScene::Land() {
    AudioFactory::i()->PlaySound("Audio/Sound/broadjump_down");
    isJumping = isCanDoubleJump = false;
    const Ref<BroadJumpUI> window = BroadJumpUI::i();
    if (window) window->SetUIJumpBtn(true), window->ShowFlag(false);
    isInBrake = true;
    if (petAi) NAIUtils::PlayAnim(petAi, BrakeEnd, 1, Callback(&BroadJumpScene::EndJumpEndAnim), {}, true);
    if (isGetResult || TrackX() > Mgr().jumpEndX - MeasuredPast) return;
    if (window) window->SetUIJumpBtn(false);
    isGetResult = true;
    const float length = MiniGameMgr::RoundTo2(Length());
    Debug("broad jump: {} m", length);
    if (window) window->UpdateRuntime(length);
    DoJumpEnd(length, 2);
    Mgr().SendJumpMsg(length);
}

float BroadJumpScene::Length() const {
    return (std::abs(TrackX() - Mgr().zeroLengthX) + std::abs(PetX() - Mgr().middleX)) / Mgr().perMeterLengthX;
}

void BroadJumpScene::DoDoubleJump(int yPer, int xPer) {
    Debug("broad jump: a second jump of {} up and {} on", yPer, xPer);
    isCanDoubleJump = false;
    hasDoubleJumped = true;
    jumpSpeedX *= static_cast<float>(xPer) / 100 + 1.5f;
    jumpSpeedY += startJumpSpeedY * (static_cast<float>(yPer) / 100 + 0.8f);
    if (const Ref<BroadJumpUI> window = BroadJumpUI::i()) window->ShowFlag(false);
    const float y = broadJumper->LocalPosition().y;
    const float t = (-jumpSpeedY - std::sqrt(jumpSpeedY * jumpSpeedY - 2 * gravity * y)) / gravity;
    if (petAi) NAIUtils::PlayAnim(petAi, BrakeStart, 1, Callback(&BroadJumpScene::EndJumpAnim), t, true);
}

void BroadJumpScene::DoJumpEnd(float length, float delay) {
    if (!isInBrake) Stand();
    if (const Ref<BroadJumpUI> window = BroadJumpUI::i()) window->DoJumpEnd(length, delay);
}

void BroadJumpScene::UpdatePetShadow() {
    if (!petAi || !petAi->petModeCtrl || !petAi->petModeCtrl->mTfShadow) return;
    const Ref<Node> shadow = petAi->petModeCtrl->mTfShadow;
    const Vec3 place = shadow->Position();
    shadow->SetPosition(Vec3(place.x, ShadowY, place.z));
}

}  // namespace tamsel
