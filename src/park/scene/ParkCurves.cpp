/*
 * Carries dogs along curves onto and off the park's toys. A ParkBazierMover moves its own node
 * through its points and, once stopped, sends one message to its target. The ride components hang
 * the dog under such a mover, switch the mover on and use these messages to take the next step. At
 * the end the dog is set down standing and the caller's callback runs. `_canUse` marks a toy as
 * free, while `target` and `targetOrgParent` remember the rider and where it belongs.
 */
#include "park/scene/ParkCurves.h"

#include <cmath>

#include "common/DebugTool.h"
#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tweens.h"
#include "petai/NAIConst.h"
#include "petai/NNPetAI.h"

namespace tamsel {
namespace {

using namespace NAIActionConst;
using namespace NAIBehaviorConst;
using namespace NAIStateConst;

constexpr std::string_view BehaviorDzAi = "dz_ai";
constexpr Vec3 OnTheSeat{0, -4, 1};

Vec3 Unit(Vec3 v) {
    const float length = glm::length(v);
    // Points that coincide give a zero direction here instead of a division by zero that would
    // spread through the curve.
    return length > 0.00001f ? v / length : Vec3(0);
}

Vec3 Bezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float u) {
    const float v = 1 - u;
    return v * v * v * p0 + 3 * v * v * u * p1 + 3 * v * u * u * p2 + u * u * u * p3;
}

/// Hangs the dog under a node, at its origin.
void HangUnder(const Ref<NNPetAI>& dog, const Ref<Node>& parent) {
    if (!dog || !parent) return;
    dog->GetNode().SetParent(parent, Keep::LocalPose);
    dog->GetNode().SetLocalPosition(Vec3(0));
    dog->GetNode().SetLocalEuler(Vec3(0));
}

// Switching a mover on is also what restarts it, since OnEnable puts its time back to 0 and lets
// it send its message again.
void Switch(const Ref<ParkBazierMover>& mover, bool on) {
    if (!mover) return;
    mover->GetNode().SetActive(on);
    mover->SetEnabled(on);
}

}  // namespace

REGISTER_COMPONENT(ParkBazierMover);
REGISTER_COMPONENT(ParkRandomLRAI);
REGISTER_COMPONENT(ParkJumpAI);
REGISTER_COMPONENT(ParkYouYouAi);

// The curve

void ParkBazierMover::Bind(Binder& bind) {
    BIND_OPTIONAL_FIELDS(bind, points, target);
    BIND_PROPERTIES(bind, tangentLengths, speed, loop, offSet, rotationOffset, functionName);
}

void ParkBazierMover::OnEnable() {
    time = 0;
    stop = false;
    msgSendFlag = false;
}

// The whole part of `t` picks the segment and the rest the place on it: 2.25 is a quarter of the
// way from points[2] to points[3]. Without a loop, a `t` beyond the last segment yields the last
// point and sets `stop`, whichever caller asked.
Vec3 ParkBazierMover::Plot(float t) {
    const int n = static_cast<int>(points.size());
    if (n < 2) {
        stop = true;
        return n == 1 && points[0] ? points[0]->Position() : GetNode().Position();
    }
    int a = static_cast<int>(std::floor(t));
    if (n < a + 2 && !loop) {
        stop = true;
        // With four points, 3.1 falls back to segment 2, where t - a is 1.1 and is clamped to 1,
        // the end of the curve.
        a = n - 2;
    }
    const auto at = [&](int index) {
        // The remainder of a negative index is negative in C++, hence the second one: with four
        // points, -1 becomes 3. An open curve therefore also takes its last point as the neighbour
        // before the first.
        const Ref<Node>& point = points[((index % n) + n) % n];
        return point ? point->Position() : Vec3(0);
    };
    const Vec3 p0 = at(a), p3 = at(a + 1);
    // The direction at a point runs from its previous neighbour towards its next one. The segment
    // before computes the same direction as its `out`, so the two meet without a kink.
    const Vec3 in = Unit(Unit(p3 - p0) - Unit(at(a - 1) - p0));
    const Vec3 out = Unit(Unit(at(a + 2) - p3) - Unit(p0 - p3));
    return Bezier(p0, p0 + in * tangentLengths, p3 - out * tangentLengths, p3, std::clamp(t - a, 0.f, 1.f));
}

void ParkBazierMover::Update() {
    if (stop) {
        // Sent in an update after the one that stopped the mover, and only once until it is
        // enabled again.
        if (target && !functionName.empty() && !msgSendFlag) {
            msgSendFlag = true;
            target->SendMessage(functionName);
        }
        return;
    }
    const float step = speed * Time::Delta();
    const Vec3 here = GetNode().Position();
    float lo = time, hi = time + 1;
    // Halves the range of one segment to find the time whose point lies one step away from here,
    // so the speed does not depend on how far apart the points are. An offSet of 0.01 takes seven
    // halvings; it must be above 0, or the loop would not end.
    while (hi - lo > offSet) {
        const float mid = (lo + hi) / 2;
        const Vec3 d = Plot(mid) - here;
        if (glm::dot(d, d) > step * step)
            hi = mid;
        else
            lo = mid;
    }
    time = (lo + hi) / 2;
    GetNode().SetPosition(Plot(time));
    // Faces a point a little further along the curve, so the rider turns with it.
    GetNode().LookAt(Plot(time + rotationOffset));
}

// What they have in common

LeftRightDef ParkBaseAI::GetRandomLeftRight() {
    mLRRnd = Random::Range(1, 3) == 1 ? LeftRightDef::Left : LeftRightDef::Right;
    return mLRRnd;
}

Vec3 ParkBaseAI::StartPointOf(const Ref<ParkBazierMover>& mover) {
    const Ref<Node> parent = mover ? mover->GetNode().Parent() : nullptr;
    const Ref<Node> start = parent ? parent->Find("Points/Point1") : nullptr;
    return start ? start->Position() : Vec3(0);
}

void ParkBaseAI::SetDown(const Ref<NNPetAI>& dog, const Ref<Node>& parent, bool level) {
    if (!dog) return;
    Node& node = dog->GetNode();
    // Changes the parent first, as the local height and angles set below are counted in the new
    // parent's space.
    if (parent) node.SetParent(parent, Keep::WorldPose);
    if (level) node.SetLocalPosition({node.LocalPosition().x, 0, node.LocalPosition().z});
    // Keeps only the heading; a tilt picked up on the curve would leave the dog standing aslant.
    node.SetLocalEuler({0, node.LocalEuler().y, 0});
    NAIUtils::SetState(dog, STATE_STAND, BEHAVIOR_STAND_IDLE);
}

// From the left or the right

void ParkRandomLRAI::Bind(Binder& bind) {
    BIND_FIELDS(bind, leftMover, rightMover);
    BIND_MESSAGES(bind, OnAIFinished);
}

Vec3 ParkRandomLRAI::PreStartPosition(Vec3 selfPos) {
    const Vec3 left = StartPointOf(leftMover), right = StartPointOf(rightMover);
    const bool nearerLeft = glm::length(selfPos - left) < glm::length(selfPos - right);
    // Stores the side as well as returning its start: Ride takes this side, so the dog should be
    // asked to walk there before StartAI. At equal distances it is the right.
    mLRRnd = nearerLeft ? LeftRightDef::Left : LeftRightDef::Right;
    return nearerLeft ? left : right;
}

void ParkRandomLRAI::StartAI(Ref<NNPetAI> tar, SimpleCall call) {
    // A refused ride never runs the caller's callback.
    if (!_canUse || !tar) return DebugTool::Log("cant use now");
    Ride(tar, std::move(call));
}

void ParkRandomLRAI::Ride(const Ref<NNPetAI>& tar, SimpleCall call) {
    tar->mIsPlayInPark = true;
    userKey = tar->GetNode().Name();
    target = tar;
    // Read before HangUnder, which replaces the parent with the mover.
    targetOrgParent = tar->GetNode().Parent();
    callBack = std::move(call);
    const bool left = mLRRnd == LeftRightDef::Left;
    Switch(left ? leftMover : rightMover, true);
    Switch(left ? rightMover : leftMover, false);
    HangUnder(tar, left ? Ref<Node>(&leftMover->GetNode()) : Ref<Node>(&rightMover->GetNode()));
    _canUse = false;
}

void ParkRandomLRAI::EndAI() {
    if (target) target->mIsPlayInPark = false;
    userKey.clear();
    Switch(leftMover, false);
    Switch(rightMover, false);
}

void ParkRandomLRAI::OnAIFinished() {
    const Ref<NNPetAI> dog = target;
    // The dog leaves the mover before EndAI switches the mover's node off, so it is not switched
    // off along with it.
    if (dog && targetOrgParent) dog->GetNode().SetParent(targetOrgParent, Keep::WorldPose);
    EndAI();
    SetDown(dog, nullptr, false);
    _canUse = true;
    // The toy is free and the callback slot empty before the call, so the callback may start
    // another ride at once without its own callback being lost.
    if (const SimpleCall call = std::exchange(callBack, nullptr)) call();
}

void ParkJumpAI::StartAI(Ref<NNPetAI> tar, SimpleCall call) {
    DebugTool::Log("ParkJumpAi StartAI");
    if (!_canUse || !tar) return DebugTool::Log("cant use now");
    Ride(tar, std::move(call));
    // Played only after Ride has put the dog under the mover, and so never for a refused ride.
    NAIUtils::PlayAction(tar, ACTION_ZL_JUMP);
}

void ParkJumpAI::EndAI() {
    ParkRandomLRAI::EndAI();
}

void ParkJumpAI::OnJumpFinish() {
    EndAI();
    DebugTool::Log("OnJumpFinish");
    SetDown(target, targetOrgParent, true);
    _canUse = true;
    if (const SimpleCall call = std::exchange(callBack, nullptr)) call();
}

// The swing

void ParkYouYouAi::Bind(Binder& bind) {
    BIND_FIELDS(bind, rotationTweener, beginMover, endMover);
    BIND_PROPERTIES(bind, fromVect, toVect);
    BIND_MESSAGES(bind, OnClick, OnJumpedOnYouYou, OnJumpedOffYouYou);
}

double ParkYouYouAi::Now() {
    return Time::Now();
}

void ParkYouYouAi::Awake() {
    ins = this;
    shkTime = stopShakeTime = Now();
    if (rotationTweener) rotationTweener->SetEnabled(false);
    GetNode().SetLocalEuler(Vec3(0));
}

void ParkYouYouAi::OnDestroy() {
    if (ins.Get() == this) ins = nullptr;
}

Vec3 ParkYouYouAi::PreStartPosition(Vec3 /*selfPos*/) {
    return StartPointOf(beginMover);
}

void ParkYouYouAi::StartAI(Ref<NNPetAI> tar, SimpleCall call) {
    if (!tar) return;
    userKey = tar->GetNode().Name();
    target = tar;
    NAIUtils::PlayAction(tar, ACTION_ZL_JUMP);
    tar->mIsInYouYou = true;
    targetOrgParent = tar->GetNode().Parent();
    Switch(beginMover, true);
    Switch(endMover, false);
    // From here the begin mover carries the dog to the seat. The swing counts as in use only from
    // OnJumpedOnYouYou on.
    HangUnder(tar, beginMover ? Ref<Node>(&beginMover->GetNode()) : nullptr);
    callBack = std::move(call);
}

void ParkYouYouAi::OnJumpedOnYouYou() {
    if (!target || !rotationTweener) return;
    target->GetNode().SetParent(&rotationTweener->GetNode(), Keep::LocalPose);
    target->GetNode().SetLocalEuler(Vec3(0));
    // Local to the swinging node, so the dog moves with the seat.
    target->GetNode().SetLocalPosition(OnTheSeat);
    NAIUtils::SetState(target, STATE_AI, BehaviorDzAi);
    Shake();
    _canUse = false;
}

void ParkYouYouAi::Shake() {
    DebugTool::Log("[Qiuqian.Shake] start.");
    // Forgets an earlier click, which would otherwise end the new swinging at its first pass
    // through rest.
    shakingClick = false;
    isShaking = true;
    shkTime = Now();
    if (!rotationTweener) return;
    rotationTweener->from = fromVect;
    rotationTweener->to = toVect;
    rotationTweener->style = TweenStyle::PingPong;
    rotationTweener->SetEnabled(true);
}

void ParkYouYouAi::Update() {
    const double now = Now();
    if (isShaking && rotationTweener) {
        const float x = rotationTweener->GetNode().LocalEuler().x;
        const float angle = std::fmod(x + 360.f, 360.f);
        // Within about a degree of upright, on either side: -0.5 is read as 359.5. The swing stops
        // only while passing here, so it does not snap from a slant and may run a little beyond
        // its time.
        const bool atRest = angle > 359 || angle <= 1;
        if ((now - shkTime > ShakeSeconds || shakingClick) && atRest) {
            rotationTweener->GetNode().SetLocalEuler(Vec3(0));
            rotationTweener->SetEnabled(false);
            isShaking = false;
            stopShakeTime = now;
            shakingClick = false;
        }
    } else if (!isShaking && !_canUse && !userKey.empty() && now - stopShakeTime > RestSeconds) {
        EndAI();  // once: the swing stays in use until the rider has jumped off
    }
}

// A click during the swinging asks for a stop at the next pass through rest. One during the pause
// starts it again, which puts off the rider's leaving.
void ParkYouYouAi::OnClick() {
    DebugTool::Log("[Qiuqian.FingerTouchEnd] start.");
    if (!isShaking)
        Shake();
    else
        shakingClick = true;
}

void ParkYouYouAi::EndAI() {
    // Update tests this name, so clearing it keeps the end from being started again while the dog
    // is still jumping off. `target` stays set, as OnJumpedOffYouYou needs it.
    userKey.clear();
    Switch(beginMover, false);
    Switch(endMover, true);
    HangUnder(target, endMover ? Ref<Node>(&endMover->GetNode()) : nullptr);
    isShaking = shakingClick = false;
    if (target) {
        NAIUtils::PlayAction(target, ACTION_ZL_JUMP);
        target->mIsInYouYou = false;
    }
}

void ParkYouYouAi::OnJumpedOffYouYou() {
    SetDown(target, targetOrgParent, false);
    if (rotationTweener) {
        rotationTweener->SetEnabled(false);
        rotationTweener->GetNode().SetLocalEuler(Vec3(0));
    }
    if (const SimpleCall call = std::exchange(callBack, nullptr)) call();
    // Runs after the ride's own callback; both slots are emptied first, so neither call is
    // repeated.
    if (const SimpleCall call = std::exchange(quitCall, nullptr)) call();
    _canUse = true;
    Switch(endMover, false);
}

bool ParkYouYouAi::IsInYouYouState(const Node& tf) {
    // True from sitting down until the jump off has finished. Dogs are told apart by node name.
    return ins && !ins->_canUse && ins->target && ins->target->GetNode().Name() == tf.Name();
}

void ParkYouYouAi::QuitAIState(SimpleCall call) {
    if (!ins) return;
    ins->EndAI();
    // Kept until the dog has landed, as EndAI only starts the jump off. Without a swing in the
    // scene the call is dropped.
    ins->quitCall = std::move(call);
}

}  // namespace tamsel
