/*
 * Poses a one-legged body with a clip and checks where FootLock leaves the tip of the leg when the
 * body moves. The constructor builds the chain from hip to tip, gives the tip to the lock and
 * steps the engine once, so a test begins with a planted foot. Tests then move the body through
 * Carry or play the other clip, and compare the tip with ClipTip, the place the standing clip
 * alone would give it.
 */
#include "engine/animation/FootLock.h"

#include "engine/animation/Animation.h"
#include "tests/engine/scene/SceneFixture.h"

namespace engine {
namespace {

/// A body with one bent leg, off its centre, whose clip stands the foot on the ground or lifts it.
class FootLockTest : public SceneFixture {
protected:
    FootLockTest() {
        hip->SetLocalPosition({6, 10, 8});
        knee->SetLocalPosition({0, -5, 1});
        ankle->SetLocalPosition({0, -4, -1});
        AddClip("stand", 0.5f);
        AddClip("lift", 3.5f);
        animation->Play("stand");
        lock->feet = {tip};
        engine.Step();
    }

    // Hip, knee and ankle add up to a height of 10 - 5 - 4 = 1, so an offset of tipHeight - 1 puts
    // the foot at tipHeight: 0.5 for "stand", 3.5 for "lift". Two equal keys hold the pose still
    // through the loop.
    void AddClip(std::string name, float tipHeight) {
        const auto clip = New<AnimationClip>(AnimationClip{.name = std::move(name), .wrap = WrapMode::Loop});
        for (const char* bone : {"hip", "knee", "ankle"})
            clip->Track(bone).rotation = {{0, 1}, {NoRotation, NoRotation}};
        clip->Track("tip").position = {{0, 1}, {{0, tipHeight - 1, 0.5f}, {0, tipHeight - 1, 0.5f}}};
        clip->Finish();
        animation->AddClip(clip);
    }

    /// Where the clip puts the foot.
    Vec3 ClipTip() const { return body->TransformPoint({6, 0.5f, 8.5f}); }

    /// Moves and turns the body evenly over some frames, and returns where the foot stood in each.
    std::vector<Vec3> Carry(Vec3 by, float degrees, int frames) {
        std::vector<Vec3> tips;
        const Vec3 from = body->Position();
        const Quat turned = body->Rotation();
        // Counts from 1 so that the last share is exactly 1 and the body ends at from + by.
        for (int frame = 1; frame <= frames; ++frame) {
            const float share = float(frame) / float(frames);
            body->SetPosition(from + by * share);
            body->SetRotation(AngleAxis(degrees * share, Axis::Up) * turned);
            engine.Step();
            tips.push_back(tip->Position());
        }
        return tips;
    }

    // Members are built in this order, so a parent must stand before its child.
    Ref<Node> body = Node::Create("body"), hip = Node::Create("hip", body), knee = Node::Create("knee", hip),
              ankle = Node::Create("ankle", knee), tip = Node::Create("tip", ankle);
    Ref<Animation> animation = body->AddComponent<Animation>();
    Ref<FootLock> lock = body->AddComponent<FootLock>();
};

TEST_F(FootLockTest, APlantedFootStaysWhileTheBodyTurnsAndSways) {
    const Vec3 planted = tip->Position();
    for (const Vec3 tipAt : Carry({0.4f, 0, -0.3f}, 4, 25)) EXPECT_LT(Distance(tipAt, planted), 0.01f);
    // The foot is 10.4 units from the axis, so 4 degrees carry it about 0.73; the sway adds 0.5 in
    // nearly the same direction.
    EXPECT_GT(Distance(ClipTip(), planted), 1) << "the clip alone would have dragged it";
    // The leg may bend but not stretch to reach the planted foot.
    EXPECT_NEAR(Distance(hip->Position(), knee->Position()), Distance(Vec3(0), Vec3(0, -5, 1)), 1e-3f);
}

TEST_F(FootLockTest, AFootLeftBehindStepsOverTheGroundToItsClip) {
    const std::vector<Vec3> tips = Carry({0, 0, 8}, 0, 50);
    // On the ground it stands still; it moves only in the air.
    for (size_t frame = 1; frame < tips.size(); ++frame) {
        const bool onGround = tips[frame].y < 1 && tips[frame - 1].y < 1;
        EXPECT_TRUE(!onGround || Distance(tips[frame], tips[frame - 1]) < 0.01f) << frame;
    }
    EXPECT_GT(std::ranges::max(tips, {}, [](Vec3 at) { return at.y; }).y, 2) << "it lifts its foot";
    engine.StepFor(0.5);
    // A foot may stay planted a little off its clip, so it need only be within a stride.
    EXPECT_LT(Distance(tip->Position(), ClipTip()), lock->stride);
}

TEST_F(FootLockTest, AFootThatItsClipLiftsJoinsTheClipInTheAir) {
    Carry({0.8f, 0, 0}, 0, 10);
    animation->Play("lift");
    engine.Step();
    // The lifting clip holds the foot 3 units above the standing one that ClipTip describes.
    EXPECT_GT(Distance(tip->Position(), ClipTip() + Vec3(0, 3, 0)), 0.5f) << "it eases there";
    engine.StepFor(lock->releaseSeconds);
    EXPECT_LT(Distance(tip->Position(), ClipTip() + Vec3(0, 3, 0)), 0.01f);
}

TEST_F(FootLockTest, FeetGoAlongWithABodyThatIsTurnedFastOrPutElsewhere) {
    const struct {
        Vec3 by;
        float degrees;
        int frames;
    } cases[] = {{{0, 0, 0}, 90, 10}, {{0, 6, 0}, 0, 10}, {{50, 0, 0}, 0, 1}};
    // The cases share one body, so each starts where the one before it ended.
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Carry(c.by, c.degrees, c.frames);
        engine.StepFor(lock->releaseSeconds);
        EXPECT_LT(Distance(tip->Position(), ClipTip()), 0.01f);
    }
}

}  // namespace
}  // namespace engine
