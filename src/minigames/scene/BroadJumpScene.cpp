/*
 * Drives the attempt kept by the mini-games' manager and draws it. Awake resets the attempt,
 * subscribes to its signals and makes the dog; Start places everything and opens the panel. From
 * then on Update advances the model, plays the run and moves track and dog to where the model has
 * them. Both jumps go into the model, which returns the time that paces their animation, and the
 * landing comes back through the signals.
 */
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

// The reference is cleared at once, so that i() gives no scene from here on, whenever the node
// itself goes.
void BroadJumpScene::CloseUI() {
    if (const Ref<BroadJumpScene> scene = instance) scene->GetNode().Destroy();
    instance = nullptr;
}

BroadJumpModel& BroadJumpScene::Model() {
    return Mgr().jump;
}

void BroadJumpScene::Bind(Binder& bind) {
    BIND_FIELDS(bind, mainCamera, petParent, track);
}

void BroadJumpScene::Awake() {
    instance = this;
    Mgr().InitBroadJump();
    Listen();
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
    // Clears the reference only if it still points here, so a late destruction cannot wipe out a
    // newer scene that has woken meanwhile.
    if (instance.Get() == this) instance = nullptr;
}

// Serves both the first attempt and each further one. The model is reset before Place, which reads
// its positions.
void BroadJumpScene::Init() {
    Model().Init();
    Place();
}

void BroadJumpScene::Listen() {
    Model().Stopped.Add(this, [this] { Stand(); });
    Model().Landed.Add(this, [this] {
        AudioFactory::i()->PlaySound("Audio/Sound/broadjump_down");
        if (petAi) NAIUtils::PlayAnim(petAi, BrakeEnd, 1, Callback(&BroadJumpScene::EndJumpEndAnim), {}, true);
    });
    // An attempt may end while the brake is still under way. Standing now would cut that animation
    // short, so the dog stands here only when there is no brake.
    Model().JumpEnded.Add(this, [this](float, float) {
        if (!Model().isInBrake) Stand();
    });
}

void BroadJumpScene::Stand() {
    if (petAi) NAIUtils::SetState(petAi, "stand", "stand_idle");
}

void BroadJumpScene::Place() {
    track->SetLocalPosition(Vec3(Model().trackX, 0, 0));
    if (broadJumper) broadJumper->SetLocalPosition(Vec3(Model().petX, Model().petY, 0));
    UpdatePetShadow();
}

void BroadJumpScene::Update() {
    // Without a dog the attempt does not advance either, since the model is updated below this
    // check.
    if (!Model().isStart || !broadJumper) return;
    Model().Update(Time::Delta());
    // Played anew each frame of the run, so that the animation follows the manager's current
    // speed.
    if (Model().IsRunning() && petAi) NAIUtils::PlayAnim(petAi, Run, Mgr().GetAnimSpeed(), {}, {}, true);
    Place();
}

void BroadJumpScene::Jump() {
    AudioFactory::i()->PlaySound("Audio/Sound/race_jump");
    // An energy of 60 gives 39000 / 240 = 162.5; the cast comes before the division and keeps the
    // fraction.
    PreJump(static_cast<float>(Mgr().currentEnergy * 650) / 240);
}

// The time the model returns travels as the animation's parameter to EndJumpAnim, which paces the
// loop by it.
void BroadJumpScene::PreJump(float speedX) {
    const float flight = Model().PreJump(speedX);
    if (petAi) NAIUtils::PlayAnim(petAi, BrakeStart, 1, Callback(&BroadJumpScene::EndJumpAnim), flight, true);
}

void BroadJumpScene::EndJumpAnim(NAICallbackDelegateParam& param) {
    // The parameter must be exactly a float, or the cast throws; both jumps pass one. With t = 2
    // the loop plays at speed 0.5, and a t of zero or less plays no loop, which also avoids the
    // division.
    const float t = std::any_cast<float>(param.param);
    if (petAi && t > 0) NAIUtils::PlayAnim(petAi, BrakeLoop, 1 / t);
}

void BroadJumpScene::EndJumpEndAnim(NAICallbackDelegateParam&) {
    Model().EndBrake();
}

void BroadJumpScene::DoDoubleJump(int yPer, int xPer) {
    const float t = Model().DoDoubleJump(yPer, xPer);
    if (petAi) NAIUtils::PlayAnim(petAi, BrakeStart, 1, Callback(&BroadJumpScene::EndJumpAnim), t, true);
}

void BroadJumpScene::UpdatePetShadow() {
    if (!petAi || !petAi->petModeCtrl || !petAi->petModeCtrl->mTfShadow) return;
    const Ref<Node> shadow = petAi->petModeCtrl->mTfShadow;
    const Vec3 place = shadow->Position();
    // Only the height is pinned, so the shadow stays near the ground while the dog rises. Place
    // calls this after moving the dog, so that x and z are this frame's.
    shadow->SetPosition(Vec3(place.x, ShadowY, place.z));
}

}  // namespace tamsel
