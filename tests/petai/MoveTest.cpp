/*
 * Moves a real dog across the bare floor and checks its path, pace, gait clips, callbacks and
 * head. Most moves start through Go, which puts the dog in a state for moving, sets the target and
 * then calls DoMove with a callback that counts arrivals. The tests then let the driver run frames
 * and read the position, the animation or the count. Since `arrivals` adds up over a test, it also
 * shows a callback that came twice or should not have come.
 */
#include "engine/animation/Animation.h"
#include "petai/body/PetAIPath.h"
#include "petai/body/PetModelCtrl.h"
#include "tests/petai/DogFixture.h"

namespace tamsel {
namespace {

class MoveTest : public DogFixture {
protected:
    void Go(Vec3 goal, PetMoveType gait) {
        NAIUtils::SetState(dog, "humer", "run");
        dog->SetTarget(goal);
        dog->DoMove(gait, [this] { ++arrivals; });
    }
    Vec3 Position() const { return dog->GetNode().Position(); }
    // DeltaAngle makes the yaw signed, so 350 degrees reads as -10. The yaw is not relative to the
    // body: a head looking straight ahead on a dog turned by 70 reads about 70.
    float HeadYaw() const { return DeltaAngle(0, dog->petModeCtrl->mTfTurnHead->Euler().y); }

    int arrivals = 0;
};

TEST_F(MoveTest, ItReachesAnyGoalWithoutLeavingTheFloorOrCrossingFurniture) {
    // The second vector is the full size: the table spans x from -50 to 50 and z from -170 to -30,
    // and the floor reaches 300.5 and 200.5 from its centre.
    const Bounds table = Bounds::Around({0, 0, -100}, {100, 10, 140}), floor = Bounds::Around({}, {601, 1, 401});
    for (int move = 1; move <= 40; ++move) {
        // The ranges go past the floor's edges and across the table, so some goals cannot be
        // reached as given.
        Go({Random::Range(-400.f, 400.f), 0, Random::Range(-260.f, 60.f)}, PetMoveType::None);
        bool strayed = false;
        const auto hasArrived = [&] {
            // Kept with |= because the condition is asked repeatedly during the wait, and one bad
            // position must not be forgotten.
            strayed |= table.Contains(Position()) || !floor.Contains(Position());
            return !dog->isMoving();
        };
        ASSERT_TRUE(driver.WaitUntil(hasArrived, 20)) << move;
        ASSERT_FALSE(strayed) << move;
        // Measured to the target the dog really uses, since the goal asked for may lie off the
        // floor.
        EXPECT_LE(Distance(Position(), dog->mMoveTargetTf->Position()), 10);
        EXPECT_EQ(arrivals, move);
    }
}

TEST_F(MoveTest, ItSetsOffAtFullPaceAndSwingsRoundTheFasterTheFurtherItHasToTurn) {
    PetAIPath& path = *dog->GetNode().GetComponent<PetAIPath>();
    const Ref<Node> marker = Node::Create("marker");
    // Clear of the table.
    const Vec3 from{200, 0, 0};
    // Puts the dog back at `from`, facing along +z, and drives the path directly at a speed of
    // 100, without DoMove's choice of gait.
    const auto start = [&](Vec3 goal) {
        dog->GetNode().SetPosition(from);
        dog->GetNode().SetRotation(NoRotation);
        marker->SetPosition(goal);
        path.Move(marker, 100, nullptr);
    };

    // Straight ahead, the first step is already at the full speed.
    start(from + Vec3(0, 0, 200));
    float firstStep = 0;
    // Stops at the first frame with any movement. Dividing that step by the frame's time gives the
    // speed, so a gradual start would show up as less than 100.
    ASSERT_TRUE(driver.WaitUntil([&] { return (firstStep = Distance(Position(), from)) > 0; }, 1));
    EXPECT_NEAR(firstStep / Time::Delta(), 100, 1);

    // Its way behind it, it turns nearly on the spot, a quarter of a turn within a quarter of a second.
    start(from + Vec3(-20, 0, -200));
    driver.Wait(0.25);
    EXPECT_GT(Angle(Axis::Forward, dog->GetNode().Forward()), 80);
    // At full speed it would have covered 25 in this time.
    EXPECT_LT(Distance(Position(), from), 2);
    path.Cancel();
}

TEST_F(MoveTest, AGaitSetsOffFromTheStartOfItsClipAndTakesOverFromAnotherInStep) {
    const Ref<Animation> animation = dog->GetAnimation();
    // A share of the clip, not seconds, so that strides of different lengths can be compared.
    const auto share = [&](std::string_view clip) {
        const AnimationState& state = *animation->State(clip);
        return state.time / state.Length();
    };
    const auto stepThrough = [&](std::string_view clip) {
        // One frame played of its stride at its play speed.
        const AnimationState& state = *animation->State(clip);
        return Time::Delta() * state.speed / state.Length();
    };
    // From standing, whichever gait it is, and again after a while at rest.
    for (const auto& [gait, clip] : {std::pair{PetMoveType::Walk, "yd_walk"}, std::pair{PetMoveType::Run, "yd_run"},
                                     std::pair{PetMoveType::Jog, "yd_jog"}, std::pair{PetMoveType::Walk, "yd_walk"}}) {
        NAIUtils::SetState(dog, "ai", "zl_ai");
        driver.Wait(2);
        // The old gait must have faded out entirely, or the dog would not be starting from rest.
        // The walk comes round twice to show that its clip starts over after earlier use.
        ASSERT_EQ(animation->State(clip)->Weight(), 0) << clip;
        Go({300, 0, 0}, gait);
        driver.Step();
        EXPECT_NEAR(share(clip), stepThrough(clip), 0.001f) << clip;
    }
    // A walk that breaks into a run: the run begins where the walk is in its stride.
    NAIUtils::SetState(dog, "ai", "zl_ai");
    driver.Wait(2);
    Go({-300, 0, 0}, PetMoveType::Walk);
    driver.Wait(0.7);
    const float walked = share("yd_walk");
    // Far enough into the stride that a run starting from zero could not pass for one in step.
    ASSERT_GT(walked, 0.3f);
    Go({-300, 0, 0}, PetMoveType::Run);
    // The run takes over the walk's place within Go itself, before another frame is played.
    EXPECT_NEAR(share("yd_run"), walked, 0.001f);
    driver.Step();
    EXPECT_NEAR(share("yd_run"), walked + stepThrough("yd_run"), 0.001f);
}

TEST_F(MoveTest, ASickDogWalksSadlyWhateverIsAsked) {
    for (const auto& [sick, anim, speed] : {std::tuple{false, "yd_run", 112}, {true, "yd_sadwalk", 48}}) {
        dog->mPetData()->SetSick(sick);
        dog->GetNode().SetPosition({0, 0, 0});
        // Far enough for the whole measurement: a healthy dog covers about 168 in 1.5 seconds at
        // 112.
        Go({0, 0, 190}, PetMoveType::Run);
        driver.Wait(0.5);  // up to speed
        const Vec3 before = Position();
        driver.Wait(1);
        EXPECT_EQ(dog->AnimName(), anim);
        EXPECT_NEAR(Distance(before, Position()), speed, 3);
    }
}

TEST_F(MoveTest, AMoveThatIsCutShortNeitherCallsBackNorSteersTheNext) {
    const Ref<Node> ball = Node::Create("ball");
    ball->SetPosition({250, 0, 100});
    Go(ball->Position(), PetMoveType::Walk);
    dog->ResetTarget(ball, 10);
    driver.Wait(0.5);
    NAIUtils::PlayBehavior(dog, "dz_bark");
    // The ball is about 269 away, too far to reach in these two seconds even at a run, so it is
    // the bark that ends the move.
    EXPECT_TRUE(driver.WaitUntil([&] { return !dog->isMoving(); }, 1.5));
    EXPECT_EQ(arrivals, 0);

    Go(ball->Position(), PetMoveType::Walk);
    dog->ResetTarget(ball, 10);
    Go({-200, 0, 100}, PetMoveType::Run);
    driver.Wait(8);
    // Had the first move's ball still been the target, the dog would be at positive x.
    EXPECT_LT(Position().x, -180);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(MoveTest, ItCirclesEvenFromTheVeryCentre) {
    const Ref<Node> bowl = Node::Create("bowl");
    dog->SetTarget(dog->GetNode(), bowl, 20);
    // Dog and bowl share one spot, so there is no direction between them to go by, yet the target
    // must be 20 away.
    EXPECT_NEAR(Distance(dog->mMoveTargetTf->Position(), Vec3(0)), 20, 1);

    dog->RotateAroundTarget(bowl, [this] { ++arrivals; });
    driver.Wait(2.1);
    EXPECT_NEAR(Distance(Position(), Vec3(0)), 40, 0.1);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(MoveTest, CalledItComesFacesThePlayerAndPaws) {
    dog->GetNode().SetPosition({-200, 0, 0});
    NAIUtils::SetState(dog, "humer", "run");
    dog->GotoScreen({0, 0, 100}, true);
    EXPECT_TRUE(dog->isCalling);
    EXPECT_EQ(AnimsUntil("zl_papingmu_loop"), (Names{"yd_run", "zl_papingmu_start", "zl_papingmu_loop"}));
    EXPECT_NEAR(DeltaAngle(0, dog->GetNode().Euler().y), 0, 0.1);
    EXPECT_TRUE(driver.WaitUntil([&] { return dog->StateName() == "ai" && dog->BehaviorName() == "screen_ai"; }, 10));
    EXPECT_FALSE(dog->isCalling);
}

TEST_F(MoveTest, AnIdleDogLooksAtThePlayerAndEasesBack) {
    dog->GetNode().SetLocalEuler({0, 70, 0});
    NAIUtils::SetState(dog, "ai", "stand_idle");
    driver.Wait(2);
    EXPECT_LT(HeadYaw(), 45);

    NAIUtils::SetState(dog, "stand");
    for (int frame = 0; frame < 100; ++frame) {
        const float before = HeadYaw();
        driver.Step();
        // The head may turn by at most 6 degrees a frame, so snapping back to the front would fail
        // here.
        ASSERT_NEAR(HeadYaw(), before, 6);
    }
    EXPECT_GT(HeadYaw(), 55);
}

}  // namespace
}  // namespace tamsel
