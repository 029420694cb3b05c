/*
 * Turns chains of joints towards a point in the world, on top of whatever pose the joints have.
 * CursorHit hands the point over as `target`, and a zero vector means that there is none. Each
 * LateUpdate takes out the last bend, eases two angles per segment towards the target in Aim, and
 * spreads the resulting turn over the chain in Bend. InitSegments must have run first, since it
 * records the reference directions and the chains that these steps use.
 */
#include "petai/body/HeadLookController.h"

#include "engine/scene/Binder.h"

namespace tamsel {
namespace {

// The value of `index` at which Aim ignores the target's height and uses that of the controller's
// own node.
constexpr int LevelLook = 2;
constexpr float UpResponsiveness = 5;
constexpr float StraightEnough = 0.1f;  ///< degrees

// What is left lies in the plane across the axis, whose length doesn't matter: (3, 4, 0) along (0,
// 2, 0) leaves (3, 0, 0).
Vec3 WithoutPartAlong(Vec3 direction, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return direction - unit * glm::dot(direction, unit);
}

/// The shortest turn from one direction towards another, or a share of it.
Quat TurnBetween(Vec3 from, Vec3 to, float share) {
    // Parallel directions, exactly opposite ones and a zero direction give no axis, and so no
    // turn.
    const Vec3 axis = Normalized(glm::cross(from, to));
    return axis == Vec3(0) ? NoRotation : AngleAxis(Angle(from, to) * Clamp01(share), axis);
}

/// How far a segment bends for a target at that angle.
float BendFor(const BendingSegment& segment, float angle) {
    // With a threshold of 30, a multiplier of 0.6, a greatest difference of 55 and a greatest bend
    // of 80, an angle of 50 bends by 20 * 0.6 = 12. At 100 that would be 42, but the gap left may
    // not exceed 55, so it bends by 45. The greatest bend has the last word, and the sign follows
    // the angle.
    const float beyondThreshold = std::max(std::abs(angle) - segment.thresholdAngleDifference, 0.f);
    const float bend =
        std::max(beyondThreshold * std::abs(segment.bendingMultiplier), std::abs(angle) - segment.maxAngleDifference);
    return std::copysign(std::min(bend, segment.maxBendingAngle), angle * segment.bendingMultiplier);
}

/// Takes the last bend out of the joints that no clip has posed since, or it would add up.
void Unbend(const BendingSegment& segment) {
    for (const BendingSegment::Joint& joint : segment.chain)
        if (joint.node->LocalRotation() == joint.bent) joint.node->SetLocalRotation(joint.unbent);
}

Vec3 DirectionOf(const Ref<Node>& joint) {
    return joint->ChildCount() ? joint->Child(0)->Position() - joint->Position() : Vec3(0);
}

}  // namespace

REGISTER_COMPONENT(HeadLookController);
REGISTER_COMPONENT(CursorHit);

void HeadLookController::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, headLookVector, headUpVector, effect, overrideAnimation, index);
    // Just the first segment is open to binding.
    if (segments.empty()) return;
    BendingSegment& segment = segments.front();
    bind.Field("firstTransform", segment.firstTransform);
    bind.Field("lastTransform", segment.lastTransform);
    bind.Property("thresholdAngleDifference", segment.thresholdAngleDifference);
    bind.Property("bendingMultiplier", segment.bendingMultiplier);
    bind.Property("maxAngleDifference", segment.maxAngleDifference);
    bind.Property("maxBendingAngle", segment.maxBendingAngle);
    bind.Property("responsiveness", segment.responsiveness);
}

void HeadLookController::Start() {
    if (!rootNode) rootNode = GetNode();
    InitSegments();
}

void HeadLookController::InitSegments() {
    std::erase_if(segments,
                  [](const BendingSegment& each) { return !each.firstTransform || !each.firstTransform->Parent(); });
    for (BendingSegment& segment : segments) {
        // The directions are kept in the space of the first joint's parent, so they follow the
        // body as it moves and turns.
        const Quat toParent = glm::inverse(segment.firstTransform->Parent()->Rotation()) * rootNode->Rotation();
        segment.referenceLookDir = toParent * Normalized(headLookVector);
        segment.referenceUpDir = toParent * Normalized(headUpVector);

        segment.chain.clear();
        // The chain runs from the last joint up to the first, an order that Bend relies on.
        for (Ref<Node> joint = segment.lastTransform; joint; joint = joint->Parent()) {
            const Quat rest = joint->LocalRotation();
            segment.chain.push_back({joint, rest, rest, rest});
            if (joint == segment.firstTransform) break;
        }
    }
    ReInitRotation();
}

void HeadLookController::ReInitRotation() {
    for (BendingSegment& segment : segments) {
        segment.angleH = segment.angleV = 0;
        segment.dirUp = segment.referenceUpDir;
    }
}

// The angle is signed: from +z to +x about +y it is 90, and the other way round -90.
float HeadLookController::AngleAroundAxis(Vec3 dirA, Vec3 dirB, Vec3 axis) {
    const Vec3 a = WithoutPartAlong(dirA, axis), b = WithoutPartAlong(dirB, axis);
    return glm::dot(glm::cross(a, b), axis) < 0 ? -Angle(a, b) : Angle(a, b);
}

void HeadLookController::LateUpdate() {
    const bool hasTarget = target != Vec3(0);
    if (!hasTarget && !isBent) return;
    std::ranges::for_each(segments, Unbend);

    // After the target is gone, bending goes on until the angles have eased to within this limit,
    // so the head doesn't snap back.
    isBent = hasTarget || std::ranges::any_of(segments, [](const BendingSegment& segment) {
                 return std::abs(segment.angleH) + std::abs(segment.angleV) > StraightEnough;
             });
    if (!isBent) return ReInitRotation();

    // Measured after the old bend is out and before the new one goes in, so these are the
    // directions of the unbent pose.
    std::vector<Vec3> held;
    for (const NonAffectedJoints& each : nonAffectedJoints) held.push_back(DirectionOf(each.joint));
    for (BendingSegment& segment : segments) {
        Aim(segment);
        Bend(segment);
    }
    for (size_t i = 0; i < held.size(); ++i) {
        // A share of 0 turns the joint fully back to its held direction; a share of 1 lets it go
        // along with the bend.
        const auto& [joint, share] = nonAffectedJoints[i];
        joint->SetRotation(TurnBetween(DirectionOf(joint), held[i], 1 - share) * joint->Rotation());
    }
}

void HeadLookController::Aim(BendingSegment& segment) const {
    // Without a target both goals stay 0, which eases the segment back to straight ahead.
    float horizontal = 0, vertical = 0;
    if (target != Vec3(0)) {
        const Vec3 point(target.x, index == LevelLook ? GetNode().Position().y : target.y, target.z);
        const Quat toParent = glm::inverse(segment.firstTransform->Parent()->Rotation());
        const Vec3 goal = toParent * Normalized(point - segment.lastTransform->Position());
        const Vec3 up = segment.referenceUpDir;
        horizontal = BendFor(segment, AngleAroundAxis(segment.referenceLookDir, goal, up));
        vertical = BendFor(segment, AngleAroundAxis(WithoutPartAlong(goal, up), goal, glm::cross(up, goal)));
    }
    const float share = Time::Delta() * segment.responsiveness;
    segment.angleH = Lerp(segment.angleH, horizontal, share);
    segment.angleV = Lerp(segment.angleV, vertical, share);
}

void HeadLookController::Bend(BendingSegment& segment) const {
    const Vec3 ahead = segment.referenceLookDir, up = segment.referenceUpDir;
    // The vertical turn is applied first, then the horizontal one about the up axis.
    const Vec3 look = AngleAxis(segment.angleH, up) * AngleAxis(segment.angleV, glm::cross(up, ahead)) * ahead;
    const Quat righting = TurnBetween(segment.dirUp, WithoutPartAlong(up, look), Time::Delta() * UpResponsiveness);
    segment.dirUp = Normalized(WithoutPartAlong(righting * segment.dirUp, look));

    const Quat parent = segment.firstTransform->Parent()->Rotation();
    // The world rotation that carries the reference pose to the wanted look.
    const Quat whole = parent * LookRotation(look, segment.dirUp) * glm::inverse(parent * LookRotation(ahead, up));
    const Quat each = Slerp(NoRotation, whole, effect / static_cast<float>(segment.chain.size()));

    // All joints are reset before one is turned, because a joint's world rotation depends on its
    // parents' poses.
    for (BendingSegment::Joint& joint : segment.chain) {
        joint.unbent = joint.node->LocalRotation();
        if (overrideAnimation) joint.node->SetLocalRotation(joint.rest);
    }
    // Turning a parent later carries its children along, so the shares add up towards the tip:
    // three joints sharing 30 degrees at full effect turn by 10, 20 and 30 from first to last.
    for (BendingSegment::Joint& joint : segment.chain) {
        joint.node->SetRotation(each * joint.node->Rotation());
        joint.bent = joint.node->LocalRotation();
    }
}

void CursorHit::Awake() {
    headLook = GetNode().GetComponent<HeadLookController>();
}

// Passing a zero vector lets the head ease back.
void CursorHit::UpdatePetLook(Vec3 point) {
    if (headLook) headLook->target = point;
}

}  // namespace tamsel
