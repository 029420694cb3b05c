// Keeps a walking model's feet where they touch the ground while the body above them turns, sways or slows down.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace engine {

/// Runs after the clips have posed the bones. A foot that its clip holds near the model's ground stays where it
/// touched down, and its leg bends to reach it; when the clip lifts it, it eases back to the clip in the air. A foot
/// that the body has left too far behind, or that its leg could no longer reach, takes a little step of its own to
/// where the clip would have it, so that a model can turn on the spot with a clip that stands still.
///
/// A foot is named by its tip; the three joints above it (hip, knee and ankle) make its leg. Feet are given in pairs,
/// left and right, from front to back. A foot that only trails steps while neither the other foot of its pair nor the
/// one beside it in the next pair is in the air; one that its leg can no longer reach steps at once.
///
/// In a template: `<With.FootLock feet="LeftFrontToe RightFrontToe LeftHindToe RightHindToe"/>`. Lengths are in the
/// model's own units.
class FootLock final : public Component {
public:
    void Bind(Binder& bind) override;

    std::vector<Ref<Node>> feet;
    float groundHeight = 1.2f;    ///< a tip held at most this high touches the ground
    float stride = 2.6f;          ///< how far a planted foot may trail its clip before it steps
    float stepHeight = 2.2f;      ///< how high a step lifts the foot
    float stepSeconds = 0.16f;    ///< how long a step takes
    float releaseSeconds = 0.2f;  ///< how long a lifted foot takes to join its clip
    float fastestTurn = 240;      ///< degrees a second: while the body turns faster, feet turn with it

private:
    enum class Phase { Free, Planted, Stepping };
    /// How the body has moved since the last frame: calmly, too fast for its feet to keep up, or somewhere else.
    enum class Motion { Steady, Hasty, Moved };
    struct Leg {
        Ref<Node> hip, knee, ankle, tip;
        Vec3 hinge{0};  ///< in the knee's space
        Phase phase = Phase::Free;
        Vec3 at{0};      ///< where it stands, or where a step began
        Vec3 offset{0};  ///< from the clip, while it eases back to it
        float progress = 0;

        void Reset() { phase = Phase::Free, offset = Vec3(0), progress = 0; }
    };

    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

    Motion BodyMotion();
    /// Moves one foot on by a frame, and poses its leg.
    void Advance(size_t index, Motion motion, Vec3 clipTip, const std::vector<Vec3>& clipLocals);
    // A clip's tip is where the clip puts the foot, in the world; a local point is in the model's space.
    /// Whether a planted foot takes a step now: it trails too far and its neighbours stand, or its leg is stretched.
    bool MustStep(size_t leg, Vec3 clipTip, const std::vector<Vec3>& clipLocals) const;
    bool MayStep(size_t leg, const std::vector<Vec3>& clipLocals) const;
    Vec3 StepGoal(const Leg& leg, Vec3 clipTip, Vec3 clipLocal) const;
    /// Where the foot goes in this frame.
    Vec3 Shown(const Leg& leg, Vec3 clipTip, Vec3 clipLocal) const;
    /// How far from its hip the leg may put its ankle.
    static float Span(const Leg& leg);
    bool CanReach(const Leg& leg, Vec3 tipGoal, Vec3 clipTip) const;
    /// Lets the foot go where it is now shown.
    void Free(Leg& leg, Vec3 shownLocal, Vec3 clipTip);
    /// Bends the leg so that its tip reaches a point.
    void Pose(const Leg& leg, Vec3 shownLocal, Vec3 clipTip);
    /// Brings the ankle nearer to a point.
    static void Bend(const Leg& leg, Vec3 goal);

    std::vector<Leg> legs;
    /// Where the clip puts each foot in this frame, in the world and in the body; kept to spare a frame's allocations.
    std::vector<Vec3> frameTips, frameLocals;
    Vec3 lastPosition{0};
    Quat lastRotation = NoRotation;
    bool hasLast = false;
};

}  // namespace engine
