// How a pet walks, runs, circles and comes to the player.
#include <optional>

#include "common/CommonUtils.h"
#include "common/audio/AudioFactory.h"
#include "engine/animation/Animation.h"
#include "game/GlobalParameters.h"
#include "petai/NAICmdMgr.h"
#include "petai/NAIConst.h"
#include "petai/NAIUtils.h"
#include "petai/NNPetAI.h"
#include "petai/PetAIFacts.h"
#include "petai/body/PetAIPath.h"
#include "petai/scene/NAICmdGotoScreen.h"
#include "petai/scene/PetAICtrl.h"
#include "ui/TSTweenTool.h"
#include "world/Facts.h"
#include "world/pet/PetData.h"

namespace tamsel {
namespace {

using namespace NAIBehaviorConst;
using namespace NAIStateConst;

constexpr float TurnTime = 0.5f;
constexpr float OrbitRadius = 40, OrbitTime = 2;
constexpr float OrbitStep = 0.04f, OrbitSwing = 1.5f;  ///< each frame: radians round, and units out to the circle
constexpr float RunFrom = 100;                         ///< called from further away, it runs
constexpr double PawingInterval = 180;
constexpr int PawingPercent = 30, SitPercent = 71;

/// The clips are made so that no paw slips at these pairs of speeds. Each is a loop of two strides that begins as a
/// hind paw sets down, so that one gait can take over from another at the same point of the stride.
struct Gait {
    std::string_view anim;
    float playSpeed = 1;
    float factor = 0;  ///< of the base speed
};

Gait GaitOf(PetMoveType type) {
    using namespace NAIAnimConst;
    switch (type) {
        case PetMoveType::Walk: return {ANIM_YD_WALK, 1.3f, 0.8f};
        case PetMoveType::SadWalk: return {ANIM_YD_SADWALK, 1.2f, 0.6f};
        case PetMoveType::Run: return {ANIM_YD_RUN, 1.2f, 1.4f};
        case PetMoveType::Jog: return {ANIM_YD_JOG, 1.3f, 1};
        case PetMoveType::Bite: return {ANIM_YD_BITE_TO, 1, 0.8f};
        default: return {};
    }
}

/// How far through its stride the gait that shows most is, as a share of its clip; none while no gait shows.
std::optional<float> StrideShown(Animation& animation, std::string_view except) {
    using enum PetMoveType;
    const AnimationState* shown = nullptr;
    for (const PetMoveType type : {Walk, SadWalk, Run, Jog}) {
        const AnimationState* state = animation.State(GaitOf(type).anim);
        if (state && GaitOf(type).anim != except && state->Weight() > (shown ? shown->Weight() : 0)) shown = state;
    }
    if (!shown) return std::nullopt;
    return shown->time / shown->Length();
}

/// A gait that sets off from standing starts from the first frame of its clip; one that takes over from another
/// gait starts where that one is in its stride; one still fading out goes on from where it is.
void StartGait(NNPetAI& pet, const Gait& gait) {
    const Ref<Animation> animation = pet.GetAnimation();
    AnimationState* state = animation ? animation->State(gait.anim) : nullptr;
    const bool fromRest = state && state->Weight() == 0;
    const float stride = fromRest ? StrideShown(*animation, gait.anim).value_or(0) : 0;
    NAIUtils::PlayAnim(&pet, gait.anim, gait.playSpeed);
    if (fromRest) state->time = stride * state->Length();
}

std::string_view RunSoundAt(Location location) {
    if (location == Location::Lobby || location == Location::Lobby2) return AudioConst::RUN_ROOM;
    return location == Location::Yard ? AudioConst::RUN_YARD : "";
}

bool Chance(int percent) {
    return CommonUtils::GetRandomInt(0, 100) < percent;
}

}  // namespace

// The marker

void NNPetAI::SetTarget(Vec3 targetV) {
    if (!mMoveTargetTf) GenTargetTf();
    mMoveTargetTf->SetLocalPosition(PetAIPath::NearestGround(targetV));
}

void NNPetAI::SetTarget(Ref<Node> targetT) {
    if (targetT) SetTarget(targetT->LocalPosition());
}

void NNPetAI::SetTarget(Ref<Node> currT, Vec3 pos, float fDistance) {
    Vec3 away = Normalized(currT->LocalPosition() - pos);
    if (away == Vec3(0)) away = -currT->Forward();
    SetTarget(pos + away * Vec3(1, 0, 1) * fDistance);
}

void NNPetAI::SetTarget(Ref<Node> currT, Ref<Node> targetT, float fDistance) {
    if (targetT) SetTarget(currT, targetT->LocalPosition(), fDistance);
}

void NNPetAI::GenTargetTf() {
    ClearMoveTargetTf();
    const Ref<PetAICtrl> scene = PetAICtrl::i();
    mMoveTargetTf = Node::Create("target_" + GetNode().Name(), scene ? scene->mTfThis() : nullptr);
}

void NNPetAI::ClearMoveTargetTf() {
    Destroy(std::exchange(mMoveTargetTf, nullptr));
}

// Following a path

PetMoveType NNPetAI::GetRandMoveType() {
    return Random::Pick(std::array{PetMoveType::Walk, PetMoveType::Jog, PetMoveType::Run});
}

void NNPetAI::DoMove(PetMoveType type, VoidVoidDelegate callback) {
    DoMove(mMoveTargetTf, type, std::move(callback));
}

void NNPetAI::DoMove(Ref<Node> target, PetMoveType type, VoidVoidDelegate callback) {
    if (type == PetMoveType::None) type = GetRandMoveType();
    if (IsSick() && !GiftDog) type = PetMoveType::SadWalk;
    const Gait gait = GaitOf(type);
    const Location location = GlobalParameters::CurLocation();

    if (!gait.anim.empty()) StartGait(*this, gait);
    if (!target) return Log(LogLevel::Error, "mTargetTf is null");
    if (const std::string_view sound = RunSoundAt(location); type == PetMoveType::Run && !sound.empty())
        AudioFactory::i()->StartPlay(sound, GetAudio(), true);

    const Ptr<PetData> data = mPetData();
    const float baseSpeed = PetAICtrl::Stage().Ground().WalkSpeed();
    StartPath(target, (data ? data->FbxScale : 1) * gait.factor * baseSpeed, std::move(callback));
}

void NNPetAI::StartPath(Ref<Node> target, float speed, VoidVoidDelegate callback) {
    // What belonged to an earlier move must not steer this one, or keep the pet from choosing afterwards.
    reaiming.Stop();
    orbit.Stop();
    isCalling = false;

    _isMoving = true;
    m_petAIPath->Move(target, speed, Callback([this, callback = std::move(callback)] { CallOnStop(callback); }));
}

void NNPetAI::CallOnStop(const VoidVoidDelegate& callback) {
    if (const Ref<AudioSource> voice = GetAudio()) voice->Stop();
    _isMoving = false;
    if (callback)
        callback();
    else
        NAIUtils::PlayActionNext(this);
}

void NNPetAI::ForceStop(std::string_view state) {
    isCalling = _isMoving = false;
    if (m_petAIPath) m_petAIPath->Cancel();
    AudioFactory::i()->StopSound();
    NAIUtils::SetState(this, state);
}

void NNPetAI::ResetTarget(Ref<Node> target, float fDistance, std::string_view behavior) {
    reaiming.Stop();
    reaiming = StartRoutine(WaitResetTarget(target, fDistance, std::string(behavior)));
}

Routine NNPetAI::WaitResetTarget(Ref<Node> target, float fDistance, std::string behavior) {
    while (_isMoving) {
        co_await Seconds(1);
        if (!_isMoving || (!behavior.empty() && behavior != BehaviorName())) co_return;
        if (target)
            SetTarget(GetNode(), target, fDistance);
        else
            NAIUtils::SetState(this, STATE_AI);
    }
}

// Turning and circling

void NNPetAI::TurnTo(float yaw) {
    const Vec3 from = GetNode().LocalEuler();
    TSTweenTool::SetTweenRotation(GetNode(), 0, TurnTime, from,
                                  from + Vec3(DeltaAngle(from.x, 0), DeltaAngle(from.y, yaw), DeltaAngle(from.z, 0)));
}

void NNPetAI::RotateAroundTarget(Ref<Node> tf, VoidVoidDelegate callback) {
    RotateAroundTarget(tf, OrbitRadius, OrbitTime, std::move(callback));
}

void NNPetAI::RotateAroundTarget(Ref<Node> tf, float radius, float time, VoidVoidDelegate callback) {
    Vec3 center = tf->Position();
    center.y = GlobalParameters::CurFloorPositionY();
    const Vec3 offset = GetNode().Position() - center;
    orbit.Stop();
    orbit = StartRoutine(StartRotate(center, std::atan2(offset.x, offset.z), radius, time, std::move(callback)));
}

Routine NNPetAI::StartRotate(Vec3 center, float angle, float radius, float time, VoidVoidDelegate callback) {
    const Ptr<NAIBehaviorParam> behavior = _curPetAIParam->curPlayBehavior;
    const double end = Time::Real() + time;
    const auto pointAt = [center](float bearing, float distance) {
        return center + Vec3(std::sin(bearing), 0, std::cos(bearing)) * distance;
    };

    float reach = Distance(GetNode().Position(), center);
    while (Time::Real() < end) {
        reach = MoveTowards(reach, radius, OrbitSwing);
        GetNode().SetPosition(pointAt(angle, reach));
        angle += OrbitStep;
        GetNode().LookAt(pointAt(angle + 1, radius));
        co_await NextFrame();
        if (_curPetAIParam->curPlayBehavior != behavior) co_return;
    }
    orbit = {};
    if (callback) callback();
}

// Coming to the player

Vec3 NNPetAI::ScreenCenter() {
    const Ref<PetAICtrl> scene = PetAICtrl::i();
    return scene ? scene->GetSceenCenterPos() : Vec3(0);
}

void NNPetAI::GotoScreen() {
    GotoScreen(ScreenCenter(), Chance(PawingPercent));
}

void NNPetAI::GotoScreen(Vec3 pos, bool bFirst) {
    if (_isMoving || BehaviorName() == BEHAVIOR_PLAY_BALL || BehaviorName() == BEHAVIOR_VIEW_PLAY_BALL) return;
    if (IsBeingGroomed() || !mPetData()) return;
    SetTarget(pos);
    const bool isFar = Distance(GetNode().LocalPosition(), pos) > RunFrom;
    DoMove(isFar ? PetMoveType::Run : PetMoveType::Walk, [this, bFirst] { ReachScreen(bFirst); });
    isCalling = true;
}

bool NNPetAI::IsBeingGroomed() const {
    const std::string ai = mCurAIKey();
    return ai == NAIConst::KEY_BATH || ai == NAIConst::KEY_DRESS;
}

void NNPetAI::ReachScreen(bool bFirst) {
    isCalling = false;
    if (!IsBeingGroomed()) TurnTo(0);

    if (bFirst || Time::Real() - prePapingmuTime >= PawingInterval) {
        if (!bFirst) prePapingmuTime = Time::Real();
        NAIUtils::PlayBehavior(this, BEHAVIOR_ZL_PAPINGMU, [this](NAICallbackDelegateParam&) { PapingmuEnd(); });
    } else {
        NAIUtils::SetState(this, STATE_AI, Chance(SitPercent) ? BEHAVIOR_SCREEN_AI_DZ : BEHAVIOR_SCREEN_AI);
        gotoScreenTime = Time::Real();
    }
    // Only a whistle's answer counts as a call: not a visit that the dog chose, nor its coming as a room opens.
    auto* called = std::any_cast<ScreenTarget>(&NAICmdMgr::i().GetAICmd(this, BEHAVIOR_GOTO_SCREEN).target);
    if (called && std::exchange(called->called, false)) Facts::Tell(DogCalled{});
}

void NNPetAI::PapingmuEnd() {
    // The end is also reported when the pet has just chosen something else.
    if (BehaviorName() == BEHAVIOR_ZL_PAPINGMU) NAIUtils::SetState(this, STATE_AI, BEHAVIOR_SCREEN_AI);
}

void NNPetAI::CallOnStopAtIA(std::optional<Vec3> angles) {
    ChangeAI(NAIConst::KEY_SPECIAL);
    if (angles) TurnTo(angles->y);
    NAIUtils::SetState(this, STATE_INTER, BEHAVIOR_IA);
}

void NNPetAIUtils::RunToTargetPosition(Ref<NNPetAI> petAI, Vec3 tarPos, VoidVoidDelegate callBack) {
    if (!petAI) return Log(LogLevel::Error, "RunToTargetPosition: there is no pet");
    petAI->SetTarget(Vec3(tarPos.x, petAI->GetNode().LocalPosition().y, tarPos.z));
    NAICmdBase& move = NAICmdMgr::i().GetAICmd(petAI, BEHAVIOR_MOVE);
    move.target = std::move(callBack);
    move.PlayBehvior();
}

}  // namespace tamsel
