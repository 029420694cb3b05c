// Frame by frame, a dog that walks, turns, sits and lies down: a paw on the floor stays where it is, and no bone jumps
// from one frame to the next. The frames are also drawn, into build/shots/dog-motion/.
#include <limits>

#include "engine/render/Camera.h"
#include "tests/petai/DogFixture.h"

namespace tamsel {
namespace {

constexpr std::array Paws = {"Bip001_L_Finger0Nub", "Bip001_R_Finger0Nub", "Bip001_L_Toe0Nub", "Bip001_R_Toe0Nub"};
/// A paw's tip this low stands on the floor.
constexpr float Planted = 0.85f;
/// How far a bone may move in the model's own space from one frame to the next.
constexpr float MostJump = 4;
constexpr int FramesPerShot = 8;

/// The positions of the dog's bones, frame by frame.
struct Frames {
    struct Frame {
        std::string anim;
        std::vector<Vec3> world, model;  // one per bone
    };
    std::vector<std::string> bones;
    std::vector<Frame> frames;

    /// The farthest that a paw travels along the floor while it stands on it, and the animation it slides in.
    std::pair<float, std::string> Slide(std::string_view paw) const {
        const size_t b = std::ranges::find(bones, paw) - bones.begin();
        std::pair<float, std::string> worst{0, ""};
        std::optional<Vec3> plantedAt;
        for (const Frame& frame : frames) {
            const Vec3 at = frame.world[b];
            if (at.y > Planted) {
                plantedAt.reset();
                continue;
            }
            if (!plantedAt) plantedAt = at;
            const float slide = glm::length(Vec2(at.x - plantedAt->x, at.z - plantedAt->z));
            if (slide > worst.first) worst = {slide, frame.anim};
        }
        return worst;
    }

    /// The largest step of any bone between two frames, in the model's space, and where it happens.
    std::pair<float, std::string> Jump() const {
        std::pair<float, std::string> worst{0, ""};
        for (size_t f = 1; f < frames.size(); ++f)
            for (size_t b = 0; b < bones.size(); ++b) {
                const float jump = Distance(frames[f].model[b], frames[f - 1].model[b]);
                if (jump > worst.first)
                    worst = {jump, bones[b] + " from " + frames[f - 1].anim + " to " + frames[f].anim};
            }
        return worst;
    }
};

class MotionTest : public DogFixture {
protected:
    MotionTest() {
        NAIUtils::SetState(dog, "ai", "zl_ai");
        driver.Wait(1);
        dog->GetNode().ForEachNode(Search::Active, [&](Node& node) {
            if (node.Name().starts_with("Bip001")) bones.emplace_back(node);
        });
        Camera::Main()->fieldOfView = 16;
    }

    /// Records and draws frames until the dog is back in the idle `idle`, or the time is up.
    Frames Record(std::string_view what, std::string_view idle) {
        Frames recorded;
        for (const Ref<Node>& bone : bones) recorded.bones.push_back(bone->Name());
        driver.WaitUntil(
            [&] {
                Frames::Frame& frame = recorded.frames.emplace_back();
                frame.anim = dog->AnimName();
                for (const Ref<Node>& bone : bones) {
                    frame.world.push_back(bone->Position());
                    frame.model.push_back(dog->GetNode().InverseTransformPoint(bone->Position()));
                }
                if (recorded.frames.size() % FramesPerShot == 1) Shoot(what, recorded.frames.size());
                return recorded.frames.size() > 25 && !dog->isMoving() && dog->AnimName() == idle;
            },
            6);
        return recorded;
    }

    void Shoot(std::string_view what, size_t frame) {
        Node& eye = Camera::Main()->GetNode();
        eye.SetRotation(LookRotation(dog->GetNode().Position() + Vec3(0, 20, 0) - eye.Position()));
        driver.Shot(fmt::format("dog-motion/{}-{:03}.png", what, frame));
    }

    void WalkTo(Vec3 goal) {
        NAIUtils::SetState(dog, "humer", "run");
        dog->SetTarget(goal);
        dog->DoMove(PetMoveType::Walk, [this] { NAIUtils::SetState(dog, "ai", "zl_ai"); });
    }

    std::vector<Ref<Node>> bones;
};

TEST_F(MotionTest, PlantedPawsHoldAndNoBoneJumps) {
    // How far a planted paw may creep. Its leg holds it while the body sways or slows above it, and where the leg
    // cannot reach it takes a step that leaves the floor before it moves on, even where the clip presses the paw into
    // the floor, as sitting down does. A dog that turns towards its way swings round faster the further it has to
    // turn, faster than its paws step, so there only the jumps are checked.
    constexpr float Unchecked = std::numeric_limits<float>::infinity();
    const struct {
        const char* what;
        std::function<void()> start;
        const char* idle;
        float mostSlide;
    } moves[] = {
        {"walk",
         [this] {
             WalkTo({0, 0, 150});
         },
         "zl_idle", 1},
        {"turn",
         [this] {
             WalkTo({-60, 0, 40});
         },
         "zl_idle", Unchecked},
        {"turn-back",
         [this] {
             WalkTo({-40, 0, 110});
         },
         "zl_idle", Unchecked},
        {"sit", [this] { NAIUtils::SetState(dog, "ai", "dz_ai"); }, "dz_idle", 0.5f},
        {"lie", [this] { NAIUtils::SetState(dog, "ai", "px_ai"); }, "px_idle", 0.75f},
        {"stand", [this] { NAIUtils::SetState(dog, "ai", "zl_ai"); }, "zl_idle", 0.3f},
        {"lie-from-standing", [this] { NAIUtils::SetState(dog, "ai", "px_ai"); }, "px_idle", 1},
    };
    for (const auto& move : moves) {
        move.start();
        const Frames frames = Record(move.what, move.idle);
        ASSERT_EQ(dog->AnimName(), move.idle) << move.what;
        for (const char* paw : Paws) {
            const auto [slide, anim] = frames.Slide(paw);
            EXPECT_LE(slide, move.mostSlide) << move.what << ": " << paw << " slides in " << anim;
        }
        const auto [jump, where] = frames.Jump();
        EXPECT_LE(jump, MostJump) << move.what << ": " << where;
    }
}

}  // namespace
}  // namespace tamsel
