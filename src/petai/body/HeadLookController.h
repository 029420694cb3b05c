// Turns a pet's neck and head towards a point, on top of whatever clip is playing.
#pragma once

#include <vector>

#include "common/Engine.h"
#include "engine/scene/Node.h"

namespace tamsel {

/// A chain of joints that shares a bend evenly. Angles are in degrees.
struct BendingSegment {
    Ref<Node> firstTransform;  ///< the joint nearest the body
    Ref<Node> lastTransform;
    float thresholdAngleDifference = 0;  ///< a target within this is not turned to
    float bendingMultiplier = 0.6f;      ///< the share of the angle that it turns
    float maxAngleDifference = 30;       ///< how far the look may fall short
    float maxBendingAngle = 80;
    float responsiveness = 5;

    float angleH = 0, angleV = 0;
    /// In the space of the first joint's parent.
    Vec3 dirUp{0}, referenceLookDir{0}, referenceUpDir{0};

    struct Joint {
        Ref<Node> node;
        Quat rest, unbent, bent;  ///< local rotations: at the start, and before and after the last bend
    };
    std::vector<Joint> chain;  ///< from the last joint to the first
};

/// A joint that holds its direction while the chains bend; with an `effect` of 1 it follows them.
struct NonAffectedJoints {
    Ref<Node> joint;
    float effect = 0;
};

class HeadLookController final : public Component {
public:
    /// A template gives one segment, by the names of its fields.
    void Bind(Binder& bind) override;

    void InitSegments();
    /// Straightens at once.
    void ReInitRotation();
    /// The signed angle from one direction to another, seen along an axis.
    static float AngleAroundAxis(Vec3 dirA, Vec3 dirB, Vec3 axis);

    Ref<Node> rootNode;
    std::vector<BendingSegment> segments{1};
    std::vector<NonAffectedJoints> nonAffectedJoints;
    Vec3 headLookVector{0, 0, 1}, headUpVector{0, 1, 0};
    Vec3 target{0};  ///< zero for none: the head eases back to its clip
    float effect = 1;
    bool overrideAnimation = false;  ///< bends from the rest pose instead of the clip's
    int index = 0;                   ///< with 2 it looks neither up nor down

private:
    void Start() override;
    void LateUpdate() override;

    void Aim(BendingSegment& segment) const;
    void Bend(BendingSegment& segment) const;

    bool isBent = false;
};

/// The switch through which a pet's mind directs its look.
class CursorHit final : public Component {
public:
    void UpdatePetLook(Vec3 point);
    void ResetPetLook() { UpdatePetLook(Vec3(0)); }

    Ref<HeadLookController> headLook;

private:
    void Awake() override;
};

}  // namespace tamsel
