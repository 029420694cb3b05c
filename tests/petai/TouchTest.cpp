/*
 * Plays finger gestures on the colliders of a dog and checks how it answers. Most tests bring the
 * dog into a posture with Idle, find a collider's PetFG with Part and call its gesture methods
 * directly, then read the behaviour, animation or state that follows while the driver runs the
 * game's time. In the lifting and stroking tests the calls keep a finger's order: down, drag
 * start, any drag steps, drag end. Two further tests cast rays through the main camera at models
 * of several breeds, to see which collider a finger would reach.
 */
#include "engine/input/Gestures.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "petai/scene/BaseAI.h"
#include "petai/touch/PetFG.h"
#include "tests/petai/DogFixture.h"

namespace tamsel {
namespace {

class TouchTest : public DogFixture {
protected:
    TouchTest() {
        dog->SetCurAI(AIFactory::i().GetAIByKey("room"));
        driver.Wait(1);
    }

    // Neither lookup is checked, so the name must be that of a descendant that carries a PetFG.
    Ref<PetFG> Part(std::string_view collider) const {
        return dog->GetNode().FindDescendant(collider)->GetComponent<PetFG>();
    }
    /// Puts the dog into an idle of that posture and waits until it holds it.
    void Idle(std::string_view idle, std::string_view anim) {
        NAIUtils::SetState(dog, "ai", idle);
        // The behaviour may be set before its animation plays, so the wait goes by the animation.
        // A timeout ends only this helper, as gtest's ASSERT returns from the function it stands
        // in; the calling test goes on.
        ASSERT_TRUE(driver.WaitUntil([&] { return dog->AnimName() == anim; }, 5)) << idle;
    }
    static DragGesture Drag(Vec2 move, Vec2 at = {512, 300}) {
        DragGesture drag;
        // The gesture ends at `at` and starts `move` before it: Drag({0, 80}) runs from (512, 220)
        // to (512, 300), which is upward.
        drag.startPosition = at - move;
        drag.position = at;
        return drag;
    }
    /// The behaviours that `dog` goes through until the time is up.
    Names BehaviorsFor(double seconds) {
        Names seen = {dog->BehaviorName()};
        // The condition never holds, so the wait lasts the full time and serves to sample the
        // behaviour. A name is added only when it differs from the last one.
        driver.WaitUntil(
            [&] {
                if (dog->BehaviorName() != seen.back()) seen.push_back(dog->BehaviorName());
                return false;
            },
            seconds);
        return seen;
    }
};

TEST_F(TouchTest, ATapGetsTheReactionOfThePartAndPosture) {
    const struct {
        const char *idle, *anim, *part;
        Names then;
    } cases[] = {
        {"zl_ai", "zl_idle", "Tail", {"zl_zhuiweiba", "zl_ai"}},
        {"zl_ai", "zl_idle", "Hip", {"zl_shakehip", "zl_ai"}},
        {"zl_ai", "zl_idle", "HeadL", {"zl_mohead_r", "zl_ai"}},
        {"dz_ai", "dz_idle", "Nose", {"dz_dapenti", "zl_ai"}},  // a sneeze brings it to its feet
        {"dz_ai", "dz_idle", "LegL", {"dz_taishou_l", "dz_ai"}},
        {"px_ai", "px_idle", "HeadCube", {"px_tianpingmu", "px_idle"}},
    };
    for (const auto& c : cases) {
        Idle(c.idle, c.anim);
        EXPECT_TRUE(Part(c.part)->CallOnTap());
        EXPECT_EQ(dog->StateName(), "humer_opt") << c.part;
        const Names seen = BehaviorsFor(6);
        // Only the first two behaviours are compared. The min keeps the range within a shorter
        // list, so a dog that never reacts fails the check instead of the test reading past the
        // end.
        EXPECT_EQ(Names(seen.begin(), seen.begin() + std::min<size_t>(seen.size(), 2)), c.then) << c.part;
        EXPECT_EQ(dog->StateName(), "ai") << c.part;
    }
}

TEST_F(TouchTest, SomePartsDoNotAnswerInSomePostures) {
    for (const auto& [idle, anim, part] : {std::tuple{"px_ai", "px_idle", "Tail"}, {"dz_ai", "dz_idle", "EarL"}}) {
        Idle(idle, anim);
        Part(part)->CallOnTap();
        EXPECT_EQ(dog->BehaviorName(), idle) << part;
    }
}

TEST_F(TouchTest, ADoubleTapOnTheHeadIsABackflipAndOnAMovingDogAStop) {
    Idle("zl_ai", "zl_idle");
    Part("HeadCube")->CallOnDoubleTap({});
    EXPECT_EQ(AnimsUntil("zl_idle", 5), (Names{"zl_houkongfan", "zl_idle"}));
    EXPECT_EQ(dog->BehaviorName(), "zl_ai");

    NAIUtils::SetState(dog, "humer", "run");
    dog->SetTarget(Vec3(250, 0, 0));
    dog->DoMove(PetMoveType::Walk);
    driver.Wait(0.5);
    Part("HeadCube")->CallOnDoubleTap({});
    EXPECT_FALSE(dog->isMoving());
    EXPECT_NE(dog->AnimName(), "zl_houkongfan");
}

TEST_F(TouchTest, AnUpwardDragLiftsTheDogAndItStaysWhereItIsPutDown) {
    Idle("zl_ai", "zl_idle");
    const Ref<PetFG> body = Part("Body");
    body->CallOnFingerDown({});
    const DragGesture up = Drag({0, 80}, {700, 300});
    body->CallOnDragStart(up);
    EXPECT_EQ(dog->BehaviorName(), "pick_up");
    ASSERT_TRUE(driver.WaitUntil([&] { return dog->AnimName() == "zl_linqi_loop"; }, 3));
    const Vec3 before = dog->GetNode().Position();
    // Thirty steps of 0.02 s make 0.6 s with the same gesture: the finger rests at x 700, and the
    // dog must still be carried sideways by more than 30.
    for (int i = 0; i < 30; ++i) body->CallOnDrag(up, {}), driver.Wait(0.02);
    const Vec3 carried = dog->GetNode().Position();
    EXPECT_LT(carried.x, before.x - 30) << "the camera looks along -z, so the right of the screen is -x";
    EXPECT_EQ(carried.y, 0);

    body->CallOnDragEnd();
    EXPECT_EQ(AnimsUntil("zl_idle", 3), (Names{"zl_linqi_end", "zl_idle"}));
    EXPECT_EQ(dog->StateName(), "ai");
    EXPECT_NEAR(Distance(dog->GetNode().Position(), carried), 0, 1);
}

TEST_F(TouchTest, ADragStrokesTheDogOrTurnsItByItsDirection) {
    const struct {
        const char *idle, *anim, *part;
        Vec2 move;
        const char* then;
    } cases[] = {
        {"zl_ai", "zl_idle", "LegL", {0, 80}, "zl_ai"},  // a paw lifted from a standing dog does nothing
        {"zl_ai", "zl_idle", "Body", {80, 0}, "touch"},
        {"px_ai", "px_idle", "Body", {80, 0}, "ct_idle_l"},  // rolled onto its side, it stays there
        {"dz_ai", "dz_idle", "Body", {0, -80}, "px_ai"},
        {"px_ai", "px_idle", "LegR", {0, 80}, "touch"},
    };
    for (const auto& c : cases) {
        Idle(c.idle, c.anim);
        Part(c.part)->CallOnFingerDown({});
        Part(c.part)->CallOnDragStart(Drag(c.move));
        EXPECT_EQ(dog->BehaviorName(), c.then) << c.part;
        driver.Wait(1);
        // No drag step comes in between, so the answer to the start must last by itself while the
        // finger rests.
        EXPECT_EQ(dog->BehaviorName(), c.then) << c.part;
        Part(c.part)->CallOnDragEnd();
        EXPECT_NE(dog->BehaviorName(), "touch") << c.part;
    }
}

/// The collider that a finger on this point of the world reaches, through the main camera.
std::string ReachedAt(Vec3 point) {
    const Ref<Camera> camera = Camera::Main();
    const Vec2 screen(camera->WorldToScreen(point));
    // The mask keeps only layers that are in both the camera's set and the rays' set, so a
    // collider outside either one cannot be the answer.
    const auto hit = Physics::Raycast(camera->ScreenRay(screen), Physics::Far, camera->layers & Physics::RayLayers());
    return hit && hit->node ? hit->node->Name() : "nothing";
}

TEST_F(TouchTest, ATailIsReachedFromEverySideButTheFrontWhereverItIsTouched) {
    Node& eye = Camera::Main()->GetNode();
    // Moves the fixture's own dog out of the way, so that the rays meet the model alone.
    dog->GetNode().SetPosition({400, 0, 0});
    for (const int breed : {1, 4, 20}) {  // a curled tail, a plume over the back, a fan
        const Ref<Node> model = PetFactory::GeneratePetByType(breed, nullptr, false);
        const auto tail = model->FindDescendant("tail")->GetComponent<SkinnedMeshRenderer>();
        for (const float pitch : {20.f, 40.f}) {
            const float rad = glm::radians(pitch);
            // The eye circles the point (0, 20, 0) at a distance of 330: a pitch of 20 puts it at
            // about y 133 and z 310, a pitch of 40 at about y 232 and z 253. The rotation below
            // uses the same pitch, so the eye keeps looking at that point.
            eye.SetPosition({0, 20 + 330 * std::sin(rad), 330 * std::cos(rad)});
            eye.SetRotation(glm::quat(glm::radians(Vec3{pitch, 180, 0})));
            // Nine turns from 60 to 300 degrees. The front, 0 and 30 degrees to either side of it,
            // is left out.
            for (int turn = 60; turn <= 300; turn += 30) {
                model->SetRotation(glm::quat(glm::radians(Vec3{0, static_cast<float>(turn), 0})));
                // The colliders and the tail's bounds need a moment of game time to follow the new
                // rotation before they are read.
                driver.Wait(0.02);
                const Bounds bounds = tail->WorldBounds();
                // A point 1.5 below the top of the tail's bounds, at their middle in x and z; the
                // bone below covers the tail's other end.
                const Vec3 tip{bounds.Center().x, bounds.max.y - 1.5f, bounds.Center().z};
                for (const Vec3 point : {model->FindDescendant("Bip001_Tail1")->Position(), tip})
                    EXPECT_EQ(ReachedAt(point), "Tail") << "breed " << breed << " seen from " << pitch << " deg above, "
                                                        << "turned " << turn;
            }
        }
        Destroy(model);
    }
}

TEST_F(TouchTest, TheMiddleOfTheHeadIsTheHeadFromEverySide) {
    Node& eye = Camera::Main()->GetNode();
    eye.SetPosition({0, 20 + 330 * std::sin(glm::radians(20.f)), 330 * std::cos(glm::radians(20.f))});
    eye.SetRotation(glm::quat(glm::radians(Vec3{20, 180, 0})));
    dog->GetNode().SetPosition({400, 0, 0});
    for (const int breed : {1, 8, 20}) {  // prick ears, long ears, a ruff
        const Ref<Node> model = PetFactory::GeneratePetByType(breed, nullptr, false);
        for (int turn = 0; turn < 360; turn += 30) {
            model->SetRotation(glm::quat(glm::radians(Vec3{0, static_cast<float>(turn), 0})));
            driver.Wait(0.02);
            EXPECT_EQ(ReachedAt(model->FindDescendant("mTfHead")->Position()), "HeadCube")
                << "breed " << breed << " turned " << turn;
        }
        Destroy(model);
    }
}

TEST_F(TouchTest, AGiftDogAndADogInTrainingTakeNoTouch) {
    Idle("zl_ai", "zl_idle");
    dog->GiftDog = true;
    EXPECT_FALSE(Part("Tail")->CallOnTap());
    dog->GiftDog = false;

    ModeHold training = Modes::Enter(Mode::Training);
    // In training the tap still counts as taken, unlike the gift dog's, but must leave the dog's
    // behaviour alone. The drag is the upward one that lifts a standing dog at other times. The
    // check comes after the mode is left, so nothing may have been put off until then either.
    EXPECT_TRUE(Part("Tail")->CallOnTap());
    Part("Body")->CallOnDragStart(Drag({0, 80}));
    training.Leave();
    EXPECT_EQ(dog->BehaviorName(), "zl_ai");
}

}  // namespace
}  // namespace tamsel
