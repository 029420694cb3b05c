#include "engine/animation/FootLock.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Binder.h"

namespace engine {
namespace {

/// A planted foot lets go only once its clip has lifted it this much higher than the ground, so that a clip that
/// hovers at the edge does not make it flicker.
constexpr float LiftMargin = 0.3f;
/// The share of the stride by which a step overshoots the clip, so that the next one is a whole stride away.
constexpr float Lead = 0.5f;
/// A leg may stretch to this share of its length, or as far as its clip stretches it: a straight one has no way
/// left to bend.
constexpr float Reach = 0.995f;
/// The sine of the angle under which a leg counts as straight, and bends about its knee's own axis.
constexpr float StraightLeg = 0.17f;
/// The share of a step in which the foot only rises, so that it leaves the ground before it is carried on.
constexpr float LiftShare = 0.15f;
/// Model units a second upward or downward: a body lifted or dropped faster carries its feet along.
constexpr float SteepestRise = 5;
/// Model units in one frame, several times what a run covers: a body moved farther was put somewhere else, and its
/// feet go with it at once.
constexpr float Jump = 8;

float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

Vec2 Flat(Vec3 v) {
    return {v.x, v.z};
}

/// The shortest turn that brings one direction to another.
Quat Between(Vec3 from, Vec3 to) {
    from = Normalized(from), to = Normalized(to);
    const float cosine = glm::dot(from, to);
    if (cosine < -0.99999f) {
        const Vec3 side = std::abs(from.x) < 0.9f ? Axis::Right : Axis::Up;
        return glm::angleAxis(Pi, Normalized(glm::cross(from, side)));
    }
    const Vec3 axis = glm::cross(from, to);
    return glm::normalize(Quat(1 + cosine, axis.x, axis.y, axis.z));
}

}  // namespace

REGISTER_COMPONENT(FootLock);

void FootLock::Bind(Binder& bind) {
    bind.Field("feet", feet);
    bind.Property("groundHeight", groundHeight);
    bind.Property("stride", stride);
    bind.Property("stepHeight", stepHeight);
    bind.Property("stepSeconds", stepSeconds);
    bind.Property("releaseSeconds", releaseSeconds);
    bind.Property("fastestTurn", fastestTurn);
}

void FootLock::Start() {
    legs.clear();
    for (const Ref<Node>& tip : feet) {
        const Ref<Node> ankle = tip ? tip->Parent() : nullptr;
        const Ref<Node> knee = ankle ? ankle->Parent() : nullptr;
        const Ref<Node> hip = knee ? knee->Parent() : nullptr;
        if (!hip) continue;
        // The axis about which the knee bends, in its own space, for when a clip straightens the leg.
        const Vec3 bend = glm::cross(hip->Position() - knee->Position(), ankle->Position() - knee->Position());
        const Vec3 hinge = glm::length(bend) > 1e-4f ? glm::inverse(knee->Rotation()) * Normalized(bend) : Axis::Right;
        legs.push_back({.hip = hip, .knee = knee, .ankle = ankle, .tip = tip, .hinge = hinge});
    }
}

void FootLock::OnEnable() {
    for (Leg& leg : legs) leg.Reset();
    hasLast = false;
}

void FootLock::LateUpdate() {
    if (legs.empty()) return;
    const Motion motion = BodyMotion();
    Node& body = GetNode();
    frameTips.clear();
    frameLocals.clear();
    for (const Leg& leg : legs) {
        if (!leg.tip || !leg.hip) return;
        frameTips.push_back(leg.tip->Position());
        frameLocals.push_back(body.InverseTransformPoint(frameTips.back()));
    }
    for (size_t i = 0; i < legs.size(); ++i) Advance(i, motion, frameTips[i], frameLocals);
}

void FootLock::Advance(size_t index, Motion motion, Vec3 clipTip, const std::vector<Vec3>& clipLocals) {
    Leg& leg = legs[index];
    const Vec3 clipLocal = clipLocals[index];
    if (motion == Motion::Moved) leg.Reset();
    if (leg.phase != Phase::Free && (motion != Motion::Steady || clipLocal.y > groundHeight + LiftMargin))
        Free(leg, Shown(leg, clipTip, clipLocal), clipTip);
    if (leg.phase == Phase::Free && motion == Motion::Steady && clipLocal.y <= groundHeight) {
        leg.phase = Phase::Planted;
        leg.at = clipTip + leg.offset * (1 - SmoothStep(leg.progress));
    }
    if (leg.phase == Phase::Planted && MustStep(index, clipTip, clipLocals)) {
        leg.phase = Phase::Stepping;
        leg.progress = 0;
    }
    if (leg.phase == Phase::Stepping && (leg.progress += Time::Delta() / stepSeconds) >= 1) {
        leg.phase = Phase::Planted;
        leg.at = GetNode().TransformPoint(StepGoal(leg, clipTip, clipLocal));
    }
    if (leg.phase == Phase::Free) leg.progress += Time::Delta() / releaseSeconds;
    Pose(leg, Shown(leg, clipTip, clipLocal), clipTip);
    // A foot that its leg cannot reach in this frame is taken along until its step lifts it.
    if (leg.phase == Phase::Planted) leg.at = leg.tip->Position();
}

FootLock::Motion FootLock::BodyMotion() {
    const Node& body = GetNode();
    const Vec3 position = body.Position();
    const Quat rotation = body.Rotation();
    const float seconds = Time::Delta();
    Motion motion = Motion::Steady;
    if (hasLast && seconds > 0) {
        const Vec3 moved = body.InverseTransformPoint(lastPosition);  // the body's origin is at zero
        const float turned = Angle(lastRotation, rotation);
        if (glm::length(moved) > Jump)
            motion = Motion::Moved;
        else if (std::abs(moved.y) > SteepestRise * seconds || turned > fastestTurn * seconds)
            motion = Motion::Hasty;
    }
    lastPosition = position, lastRotation = rotation, hasLast = true;
    return motion;
}

bool FootLock::MustStep(size_t index, Vec3 clipTip, const std::vector<Vec3>& clipLocals) const {
    const Leg& leg = legs[index];
    const Vec3 clipLocal = clipLocals[index];
    // A leg that can no longer reach its foot would drag it along the ground: it steps at once, whatever the others
    // are doing, as a dog getting up from the floor brings both front paws in.
    if (!CanReach(leg, GetNode().TransformPoint(Shown(leg, clipTip, clipLocal)), clipTip)) return true;
    const Vec3 standing = GetNode().InverseTransformPoint(leg.at);
    return glm::length(Flat(clipLocal) - Flat(standing)) > stride && MayStep(index, clipLocals);
}

bool FootLock::MayStep(size_t index, const std::vector<Vec3>& clipLocals) const {
    const auto isInAir = [&](size_t other) {
        if (other >= legs.size()) return false;
        const Leg& leg = legs[other];
        return leg.phase == Phase::Stepping || (leg.phase == Phase::Free && clipLocals[other].y > groundHeight);
    };
    return !isInAir(index ^ 1) && !isInAir(index + 2) && !(index >= 2 && isInAir(index - 2));
}

Vec3 FootLock::StepGoal(const Leg& leg, Vec3 clipTip, Vec3 clipLocal) const {
    const Node& body = GetNode();
    const Vec3 from = body.InverseTransformPoint(leg.at);
    const Vec2 trail = Flat(clipLocal) - Flat(from);
    const float length = glm::length(trail);
    if (length < 1e-4f) return clipLocal;
    const Vec2 ahead = trail * (stride * Lead / length);
    const Vec3 goal = clipLocal + Vec3(ahead.x, 0, ahead.y);
    return CanReach(leg, body.TransformPoint(goal), clipTip) ? goal : clipLocal;
}

Vec3 FootLock::Shown(const Leg& leg, Vec3 clipTip, Vec3 clipLocal) const {
    const Node& body = GetNode();
    switch (leg.phase) {
        case Phase::Free:
            return clipLocal +
                   body.InverseTransformPoint(body.Position() + leg.offset) * (1 - SmoothStep(leg.progress));
        case Phase::Planted: {
            const Vec3 standing = body.InverseTransformPoint(leg.at);
            return {standing.x, clipLocal.y, standing.z};
        }
        case Phase::Stepping: {
            const Vec3 from = body.InverseTransformPoint(leg.at);
            const float carried = SmoothStep((leg.progress - LiftShare) / (1 - LiftShare));
            Vec3 at = Lerp(Vec3(from.x, clipLocal.y, from.z), StepGoal(leg, clipTip, clipLocal), carried);
            // A clip may press a foot below the ground, as in sitting down: the step still lifts it off the ground.
            at.y = std::max(at.y, 0.f) + stepHeight * std::sin(Pi * Clamp01(leg.progress));
            return at;
        }
    }
    return clipLocal;
}

void FootLock::Free(Leg& leg, Vec3 shownLocal, Vec3 clipTip) {
    leg.phase = Phase::Free;
    leg.offset = GetNode().TransformPoint(shownLocal) - clipTip;
    leg.progress = 0;
}

float FootLock::Span(const Leg& leg) {
    const Vec3 hip = leg.hip->Position(), knee = leg.knee->Position(), ankle = leg.ankle->Position();
    return std::max(Reach * (Distance(hip, knee) + Distance(knee, ankle)), Distance(hip, ankle));
}

bool FootLock::CanReach(const Leg& leg, Vec3 tipGoal, Vec3 clipTip) const {
    return Distance(leg.hip->Position(), tipGoal - (clipTip - leg.ankle->Position())) <= Span(leg);
}

void FootLock::Pose(const Leg& leg, Vec3 shownLocal, Vec3 clipTip) {
    const Vec3 tipGoal = GetNode().TransformPoint(shownLocal);
    if (Distance(tipGoal, clipTip) < 1e-4f) return;
    Node& ankle = *leg.ankle;
    const Quat ankleTurn = ankle.Rotation();
    const Vec3 goal = tipGoal - (clipTip - ankle.Position());
    // A knee that bends about an axis a little askew of the leg's plane leaves the ankle short: a second pass mends it.
    for (int pass = 0; pass < 2; ++pass) Bend(leg, goal);
    ankle.SetRotation(ankleTurn);
}

void FootLock::Bend(const Leg& leg, Vec3 goal) {
    // First the knee opens or closes until hip and ankle lie as far apart as hip and goal, in the plane in which
    // the clip bends the leg; then the hip swings the leg round onto the goal.
    Node &hip = *leg.hip, &knee = *leg.knee, &ankle = *leg.ankle;
    const Vec3 a = hip.Position(), b = knee.Position(), c = ankle.Position();
    const float upper = Distance(a, b), lower = Distance(b, c);
    const float wanted = Clamp(Distance(a, goal), std::abs(upper - lower) + 1e-3f, Span(leg));
    const Vec3 bend = glm::cross(a - b, c - b);
    const bool isStraight = glm::length(bend) < StraightLeg * upper * lower;
    const Vec3 axis = isStraight ? knee.Rotation() * leg.hinge : Normalized(bend);
    const float now = std::acos(Clamp(glm::dot(Normalized(a - b), Normalized(c - b)), -1, 1));
    const float then = std::acos(Clamp((upper * upper + lower * lower - wanted * wanted) / (2 * upper * lower), -1, 1));
    knee.SetRotation(glm::angleAxis(then - now, axis) * knee.Rotation());
    hip.SetRotation(Between(ankle.Position() - a, goal - a) * hip.Rotation());
}

}  // namespace engine
