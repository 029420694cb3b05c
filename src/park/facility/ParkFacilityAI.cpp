/*
 * Moves a dog through a facility as a chain of call-backs, each step starting the next when its
 * run or tween is over. StartPlay brings the dog to the start and turns it, the kind's Play does
 * its part and closes with CallBackEnd, and PrepareAfterStartAi hands the dog back and reports the
 * end. A kind that did not reach CallBackEnd would leave the facility taken until Stop. petAI
 * holds the chain together: once it is null, the steps that need the dog return at once. Places
 * and angles are local to the dog's ordinary parent, except while it sits on the swing.
 */
#include "park/facility/ParkFacilityAI.h"

#include <algorithm>

#include "common/DebugTool.h"
#include "engine/tween/Tweens.h"
#include "park/facility/ParkFacility.h"
#include "petai/NAIConst.h"
#include "petai/NNPetAI.h"
#include "ui/TSTweenTool.h"

namespace tamsel {
namespace {

using namespace NAIActionConst;
using namespace NAIBehaviorConst;
using namespace NAIStateConst;

constexpr std::string_view ActionJumpPark = "yd_jump_park", BehaviorPa = "park_pa", BehaviorZlIdle = "zl_idle";
constexpr float MaxMoveTime = 2.5f;
/// Two points that are closer than this are the same.
constexpr float SamePlace = 1e-10f;
/// The swing: its three steps' times, where the dog sits, and how it swings.
constexpr float HopOnTime = 0.5f, HopOffTime = 1;
constexpr Vec3 SeatEuler{90, 0, 0}, SeatPlace{0, 0, -110};
// Has to be odd: the first half swing goes forward, so after the fifth the tween stands at its
// forward end, from where the last reverse lets it settle.
constexpr int HalfSwings = 5;
constexpr float SettleTime = 2;
constexpr Vec3 SettleFrom{-90, 0, 0};

// Compares the squared distance, so the limit means about 0.00001 units. It also serves for
// angles, where 0 and 360 count as different.
bool Same(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return glm::dot(d, d) < SamePlace;
}

}  // namespace

// The frame of every use

void ParkFacilityBaseAI::StartPlay(Ref<NNPetAI> pet, EndCall end, ParkFacilityController& controller) {
    if (!pet) return DebugTool::LogError("[ParkFacilityBaseAI.StartPlay] the dog is gone");
    Reset();
    petAI = pet;
    callBack = std::move(end);
    facilityController = &controller;
    InitPosition(controller);
    NNPetAIUtils::RunToTargetPosition(petAI, vec3Start, Callback(&ParkFacilityBaseAI::CallBackRunToTarget));
}

// The use works on its own copy, so a change to the controller's geometry midway does not alter a
// route already begun.
void ParkFacilityBaseAI::InitPosition(const ParkFacilityController& controller) {
    vec3Start = controller.vec3Start;
    vec3End = controller.vec3End;
    vec3StartRorate = controller.vec3StartRorate;
    vec3EndRorate = controller.vec3EndRorate;
    points = controller.points;
    rotateVec = controller.rotateVec;
}

Node* ParkFacilityBaseAI::Dog() const {
    return petAI ? &petAI->GetNode() : nullptr;
}

void ParkFacilityBaseAI::CallBackRunToTarget() {
    Node* dog = Dog();
    if (!dog) return;
    // A dog that the run leaves slightly off glides the rest, so the kind's part begins exactly at
    // vec3Start.
    if (Same(dog->LocalPosition(), vec3Start)) return CallBackStartAI();
    TSTweenTool::SetTweenPosition(*dog, 0, DEFAULT_RORATE_TIME, dog->LocalPosition(), vec3Start, Ease::InOut,
                                  Callback(&ParkFacilityBaseAI::CallBackStartAI));
}

void ParkFacilityBaseAI::CallBackStartAI() {
    Node* dog = Dog();
    if (!dog) return;
    NAIUtils::SetState(petAI, STATE_HUMER, BehaviorZlIdle);
    TSTweenTool::SetTweenRotation(*dog, 0, DEFAULT_RORATE_TIME, dog->LocalEuler(), vec3StartRorate, Ease::InOut,
                                  Callback([this] { Play(); }));
}

void ParkFacilityBaseAI::CallBackEnd() {
    if (!petAI) return;
    NNPetAIUtils::RunToTargetPosition(petAI, vec3End, Callback(&ParkFacilityBaseAI::CallbackEndMove));
}

void ParkFacilityBaseAI::CallbackEndMove() {
    Node* dog = Dog();
    if (!dog) return;
    TSTweenTool::SetTweenRotation(*dog, 0, DEFAULT_RORATE_TIME, dog->LocalEuler(), vec3EndRorate, Ease::InOut,
                                  Callback(&ParkFacilityBaseAI::PrepareAfterStartAi));
}

void ParkFacilityBaseAI::Stop() {
    Node* dog = Dog();
    if (!dog) return;
    for (const Ref<Tweener> tween :
         {Ref<Tweener>(dog->GetComponent<TweenPosition>()), Ref<Tweener>(dog->GetComponent<TweenRotation>())})
        if (tween) tween->Stop();
    // Comes after the tweens are halted and before the position is read: the place set below is
    // local to the parent, and vec3End belongs to the ordinary one, not to the seat.
    LetGo(*dog);
    const Vec3 at = dog->LocalPosition();
    // Only the height is taken from the end point: a dog stopped at (30, 85, 10) with the end at
    // height 0 stands at (30, 0, 10).
    dog->SetLocalPosition({at.x, vec3End.y, at.z});
    dog->SetLocalEuler(vec3EndRorate);
    // Let go first, so that whatever the change of state ends finds nothing more to do.
    const Ref<NNPetAI> pet = std::exchange(petAI, nullptr);
    callBack = nullptr;
    EndAI();
    NAIUtils::SetState(pet, STATE_AI, BEHAVIOR_SIMPLE_ZL_AI);
}

void ParkFacilityBaseAI::PrepareAfterStartAi() {
    if (!petAI) return;
    EndAI();
    NAIUtils::SetState(petAI, STATE_AI, BEHAVIOR_SIMPLE_ZL_AI);
    // Cleared before the call-back, so a Stop that comes from there finds no dog and does nothing.
    petAI = nullptr;
    // The call-back may free the facility, and with it this object.
    if (const EndCall end = std::exchange(callBack, nullptr)) end();
}

// Walking the points

void ParkFacilityMoveAI::Reset() {
    // Play raises index before using it, so -1 makes point 0 the first step.
    index = -1;
    rotateTime = 0.5f;
    moveTime = 2;
}

std::string_view ParkFacilityMoveAI::GetActionStr(int /*step*/) const {
    return ACTION_YD_RUN;
}

// The base rate is 60 units in 2 s. Anything quicker than 2 s takes rotateTime instead, and
// anything slower is capped: 30 units give 1 s and so 0.5, 66 give 2.2, and 90 give 3 and so 2.5.
float ParkFacilityMoveAI::GetMoveTime(float distance) const {
    const float time = distance / GetRelativeDis() * moveTime;
    if (time < rotateTime || time < GetLimitTime()) return rotateTime;
    return std::min(time, MaxMoveTime);
}

// Zero means that the dog is already on the point. Otherwise even steps take rotateTime and odd
// ones go by distance after the dog's scale: 140 units at scale 0.5 count as 70, about 2.33 s.
float ParkFacilityMoveAI::GetTime(int step) const {
    Node* dog = Dog();
    if (step < std::ssize(points) && dog && Same(dog->LocalPosition(), points[step])) return 0;
    if (step % 2 == 0) return rotateTime;
    if (step >= std::ssize(points) || !dog) return rotateTime;
    const float distance = glm::length((points[step] - dog->LocalPosition()) * dog->LocalScale());
    DebugTool::Log("[ParkFacilityMoveAI.GetMoveTime] step {} distance {}", step, distance);
    return GetMoveTime(distance);
}

void ParkFacilityMoveAI::Play() {
    // Steps that take no time follow one another at once.
    while (++index < std::ssize(points)) {
        // A timed step returns once its tween has started, and the tween's call-back enters Play
        // again. With no points the loop would end without CallBackEnd, which is why CanPlay asks
        // for at least one.
        Node* dog = Dog();
        if (!dog) return;
        const bool last = index + 1 == std::ssize(points);
        const Vec3 target = points[index];
        const float time = GetTime(index);
        NAIUtils::PlayAction(petAI, GetActionStr(index));
        // Facings run one ahead of points: on the way to points[0] the dog turns from rotateVec[0]
        // to rotateVec[1].
        const Vec3 to = index + 1 < std::ssize(rotateVec) ? rotateVec[index + 1] : dog->LocalEuler();
        if (time == 0) {
            dog->SetLocalPosition(target);
            dog->SetLocalEuler(to);
            if (last) return CallBackEnd();
            continue;
        }
        TSTweenTool::SetTweenPosition(*dog, 0, time, dog->LocalPosition(), target, Ease::Linear,
                                      Callback([this, last] { last ? CallBackEnd() : Play(); }));
        const Vec3 from = index < std::ssize(rotateVec) ? rotateVec[index] : to;
        // The turn runs beside the move and has no call-back; the move alone carries the chain on.
        if (!Same(from, to)) TSTweenTool::SetTweenRotation(*dog, 0, rotateTime, from, to, Ease::Out);
        return;
    }
}

std::string_view ParkFacilityJumpAI::GetActionStr(int step) const {
    return step == 0 ? ACTION_ZL_BLSFRL_START : ACTION_YD_RUN;
}

// With three points the dog leaps to the first in 1.5 s; Play then sets it on the second and third
// within one call and goes to CallBackEnd.
float ParkFacilityJumpAI::GetTime(int step) const {
    return step == 0 ? 1.5f : 0;
}

// Through the hoops, and the climb

void ParkFacilityJumpQuanquanAI::Play() {
    Node* dog = Dog();
    if (!dog || points.size() < 2) return;
    NAIUtils::PlayAction(petAI, ActionJumpPark);
    // Starts from points[0], not from where the dog stands, and lasts as long as the clip, so both
    // end together.
    TSTweenTool::SetTweenPosition(*dog, 0, petAI->GetAnimTime(ActionJumpPark), points[0], points[1], Ease::Linear,
                                  Callback([this] { CallBackEnd(); }));
}

void ParkFacilityPaAI::Play() {
    // Reads no points; the behaviour's own call-back ends the climb.
    NAIUtils::SetState(petAI, STATE_HUMER, BehaviorPa, Callback([this](NAICallbackDelegateParam&) { CallBackEnd(); }));
}

// The swing

void ParkFacilityYouyouAI::Reset() {
    index = -1;
    rotateTime = 0.01f;
    count = 0;
}

void ParkFacilityYouyouAI::Play() {
    Node* dog = Dog();
    if (!dog) return;
    tfTarParent = dog->Parent();
    // With any other controller tr and tsSwing stay null, and ToPlaceYouyou goes straight to the
    // end.
    if (auto* swing = dynamic_cast<ParkFacilityControllerYouyou*>(facilityController.Get())) {
        tr = swing->tr;
        tsSwing = swing->tsSwing;
    }
    PlayNext();
}

// Step 0 hops on, step 1 sits down, step 2 hops off. Steps 0 and 1 follow one another; step 2
// waits for YouyouFinish.
void ParkFacilityYouyouAI::PlayNext() {
    Node* dog = Dog();
    if (!dog) return;
    if (++index >= std::ssize(points))
        return DebugTool::LogError("[ParkFacilityYouyouAI.PlayNext] step {} has no point", index);
    const Vec3 target = points[index];
    float time = index == 0 ? HopOnTime : index == 1 ? rotateTime : HopOffTime;
    // The turn then lasts as long as the hop off, 1 s instead of 0.01; Reset puts the short time
    // back.
    if (index == 2) rotateTime = time;
    if (Same(dog->LocalPosition(), target)) time = 0;
    NAIUtils::PlayAction(petAI, index == 1 ? ACTION_ZL_BANDUN : ACTION_ZL_BLSFRL_START);
    DebugTool::Log("[ParkFacilityYouyouAI.PlayNext] step {} in {} s", index, time);
    // A copy, because index may have moved on by the time a call-back of this step runs.
    const int step = index;
    const auto next = [this, step] {
        if (step == 0)
            PlayNext();
        else if (step == 1)
            ToPlaceYouyou();
        else
            CallBackEnd();
    };
    if (index + 1 < std::ssize(rotateVec) && !Same(rotateVec[index], rotateVec[index + 1]))
        TSTweenTool::SetTweenRotation(*dog, 0, rotateTime, rotateVec[index], rotateVec[index + 1], Ease::Out,
                                      Callback([this, step] {
                                          // The turn may end after the move has already seated the
                                          // dog; seating it again replaces the turn's last angle
                                          // with the seat's.
                                          if (step == 1) Seat();
                                      }));
    if (time == 0) {
        dog->SetLocalPosition(target);
        return next();
    }
    TSTweenTool::SetTweenPosition(*dog, 0, time, dog->LocalPosition(), target, Ease::Out, Callback(next));
}

// Acts only on a seated dog; before the swing and after the hop off it already has its ordinary
// parent.
void ParkFacilityYouyouAI::LetGo(Node& dog) {
    if (tsSwing && dog.Parent() == tsSwing && tfTarParent) dog.SetParent(tfTarParent, Keep::WorldPose);
}

void ParkFacilityYouyouAI::Seat() {
    Node* dog = Dog();
    if (!dog || !tsSwing) return;
    // The parent changes first, since the angle and place that follow are local to the seat.
    dog->SetParent(tsSwing);
    dog->SetLocalEuler(SeatEuler);
    dog->SetLocalPosition(SeatPlace);
}

void ParkFacilityYouyouAI::ToPlaceYouyou() {
    if (!tr) return CallBackEnd();
    tr->SetOnFinished(Callback(&ParkFacilityYouyouAI::YouyouFinish));
    Seat();
    tr->PlayForward();
}

void ParkFacilityYouyouAI::YouyouFinish() {
    if (!tr) return;
    ++count;
    // Counts 1 and 3 send the swing back, 2 and 4 forward again, and the fifth falls through to
    // the hop off.
    if (count < HalfSwings) return count % 2 == 1 ? tr->PlayReverse() : tr->PlayForward();
    // The settling movement also finishes here, as the sixth, and must start nothing more.
    if (count > HalfSwings) return;
    tr->duration = SettleTime;
    tr->from = SettleFrom;
    // Has to precede PlayNext, whose points are in the ordinary parent's space; keeping the world
    // pose stops the dog from jumping.
    if (Node* dog = Dog(); dog && tfTarParent) dog->SetParent(tfTarParent, Keep::WorldPose);
    PlayNext();
    tr->PlayReverse();
}

}  // namespace tamsel
