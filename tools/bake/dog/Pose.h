// A pose as the few numbers that an animator sets, and the rig that turns them into bones for one build.
#pragma once

#include "tools/bake/dog/Skeleton.h"

namespace bake::dog {

// clang-format off
/// docs/dog.md explains each. A control holds up to three numbers.
enum Control {
    Move, Turn, Spin, Pivot, Sit, Rest, Chest, Hips, Neck, Head, Loose,
    FrontLeft, FrontRight, HindLeft, HindRight,
    FrontLeftPaw, FrontRightPaw, HindLeftPaw, HindRightPaw,
    Tail, Wag, Ears, Wings,
    Jaw, Tongue, Shut, Beam, Lids, Brows, Smile, Wide,
    ControlCount
};
// clang-format on

struct Pose {
    std::array<Vec3, ControlCount> values{};

    Vec3& operator[](int control) { return values[control]; }
    const Vec3& operator[](int control) const { return values[control]; }

    /// The control of that name, if there is one.
    static std::optional<Control> Named(std::string_view name);
    /// Up to three numbers; those left out are 0.
    static Vec3 Numbers(const Element& element, std::string_view attribute);

    /// Takes over the controls that `element` sets, and fails on any other attribute but the `others`.
    void Read(const Element& element, std::string_view others);
    Pose Mirrored() const;
};

/// A <Pose> row; "~name" is its mirror image.
Pose NamedPose(const Sources& sources, const std::string& name, const Element& user);

/// A bone relative to its parent.
struct Placement {
    Vec3 position{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};
};

/// What follows the body a moment late.
struct Sway {
    std::array<Vec3, 3> tail{};  ///< the angles of its joints
    Vec3 headVelocity{0};        ///< in the head's own space, of a point between the ears
};

class Rig {
public:
    explicit Rig(const Skeleton& skeleton);

    /// Planted paws stay where the pose puts them, and nothing sinks into the floor.
    std::vector<Placement> Solve(const Pose& pose, const Sway& sway = {}) const;
    /// A bone's matrix in model space.
    Mat4 World(const std::vector<Placement>& bones, int bone) const;
    Mat4 HeadMatrix(const Pose& pose) const;
    /// A fitted mesh as those bones bend it.
    Mesh Skinned(Mesh mesh, const std::vector<Placement>& bones) const;

    const std::vector<Placement>& RestPose() const { return rest; }
    float LegLength() const { return legLength; }
    /// This build's legs against the standard dog's: the measure of a pose's distances.
    float LegScale() const;

private:
    struct Leg {
        int upper, lower, paw;
        float bend;  ///< the way its middle joint points: 1 ahead, -1 back
    };
    /// A ball that stands for the flesh on a bone.
    struct Bulk {
        int bone;
        Vec3 centre, radii;
    };

    void PoseTrunk(std::vector<Placement>& bones, const Pose& pose) const;
    void Ground(std::vector<Placement>& bones, const Pose& pose) const;
    /// Turns `joint` upward, in at most that many small steps, until `bulk` is clear of the floor.
    void GiveWay(std::vector<Placement>& bones, int joint, const Bulk& bulk, int steps, float share) const;
    void PoseLeg(std::vector<Placement>& bones, const Pose& pose, int index) const;
    void PoseExtremities(std::vector<Placement>& bones, const Pose& pose, const Sway& sway) const;
    void PoseFace(std::vector<Placement>& bones, const Pose& pose) const;
    float Clearance(const std::vector<Placement>& bones, const Bulk& bulk) const;
    Quat WorldRotation(const std::vector<Placement>& bones, int bone) const;
    Placement& Named(std::vector<Placement>& bones, const std::string& name) const;

    const Skeleton& skeleton;
    std::vector<Placement> rest;
    std::array<Leg, 4> legs;
    Bulk rump, chest, skull, muzzle, tailTip;
    float legLength, sitAngle;
};

}  // namespace bake::dog
