/*
 * Throws, drops and pushes rigid bodies through a simulated world and compares the outcome with
 * sums done by hand. The tests set gravity through static calls of Physics, build bodies with the
 * fixture's helpers, then move time on with engine.Step or StepFor before they read a pose, a
 * velocity or a ContactLog. The expected numbers rest on a step of 0.02 s. Loops that build bodies
 * destroy them at the end of a round, so that none meets those of the next.
 */
#include "engine/render/Mesh.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

using PhysicsBody = PhysicsFixture;

// After one second the height is 100 + 70 - 200 / 2 = 70. The turned and doubled parent must
// change neither the ball's place nor its speed in the world.
TEST_F(PhysicsBody, AThrowFollowsItsParabolaUnderAMovedParent) {
    Physics::SetGravity({0, -200, 0});
    const Ref<Node> room = Node::Create("room"), ball = Sphere("ball", {0, 100, 0}, 5);
    room->SetLocalPose({40, 0, 7}, FromEuler({0, 90, 0}), Vec3(2));
    ball->SetParent(room);
    ball->AddComponent<Rigidbody>()->AddForce({120, 70, 0}, ForceMode::VelocityChange);
    engine.StepFor(1);
    EXPECT_CLOSE(ball->Position(), Vec3(120, 70, 0), 1.5f);

    // A first-order integrator misses the height by about 200 * step / 2, which is 0.2 at 0.002 s,
    // hence the tighter tolerance of this second run.
    Physics::SetMaxStep(0.002f);
    ball->SetPosition({0, 100, 0});
    ball->GetComponent<Rigidbody>()->SetVelocity({120, 70, 0});
    engine.StepFor(1);
    EXPECT_CLOSE(ball->Position(), Vec3(120, 70, 0), 0.25f);
}

TEST_F(PhysicsBody, PushesCountByTheirModeAndDragSlows) {
    const auto body = Sphere("balloon", {0, 0, 0}, 15)->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetMass(4);
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.5f},
                                                 {ForceMode::Acceleration, 2},
                                                 {ForceMode::Impulse, 25},
                                                 {ForceMode::VelocityChange, 100}};
    // Mass counts for Force and Impulse only: 100 / 4 = 25. A Force acts for a single step, 25 *
    // 0.02 = 0.5; if it outlived that step, the 0.1 s would bring it to 2.5.
    for (const auto& [mode, speed] : cases) {
        body->SetVelocity(Vec3(0));
        body->AddForce({100, 0, 0}, mode);
        engine.StepFor(0.1);
        EXPECT_NEAR(body->Velocity().x, speed, 1e-3f);
    }
    body->SetDrag(1);
    engine.StepFor(1);
    EXPECT_NEAR(body->Velocity().x, 100 * std::exp(-1.0f), 1);

    body->SetDrag(0);
    body->SetVelocity({1, 0, 0});
    // A push that is not a number has to be dropped: NaN would stay in the velocity and fail the
    // comparison below.
    body->AddForce({NAN, 0, 0});
    engine.StepFor(10);
    EXPECT_NEAR(body->Velocity().x, 1, 1e-3f) << "a slow drift must not fall asleep";
}

TEST_F(PhysicsBody, ABallBouncesByItsBouncinessComesToRestAndWakesWhenTheFloorGoes) {
    for (const float gravity : {-981.0f, -150.0f}) {
        SCOPED_TRACE(gravity);
        Physics::SetGravity({0, gravity, 0});
        const Ref<Node> floor = Floor(), ball = Sphere("ball", {300, 105, 200}, 5, 0.7f);
        const auto body = ball->AddComponent<Rigidbody>();
        const auto log = ball->AddComponent<ContactLog>();
        // The first loop ends when the ball starts to rise, the second at the top of its bounce.
        // Keeping 0.7 of the speed after a fall of 100 gives 100 * 0.7 * 0.7 = 49 under either
        // gravity.
        for (int i = 0; i < 100 && body->Velocity().y <= 0; ++i) engine.Step();
        for (int i = 0; i < 100 && body->Velocity().y > 0; ++i) engine.Step();
        EXPECT_NEAR(ball->Position().y - 5, 49, 4);
        EXPECT_EQ(log->Take(), "+floor -floor");
        EXPECT_CLOSE(log->lastNormal, Axis::Up, 0.01f);

        engine.StepFor(10);
        EXPECT_TRUE(body->IsAsleep());
        EXPECT_CLOSE(ball->Position(), Vec3(300, 5, 200), 0.5f);
        EXPECT_TRUE(log->Take().ends_with("+floor"));

        floor->DestroyNow();
        // Under the weaker gravity a second of falling covers 75 units, from 5 to -70, so the ball
        // passes -50 only if it wakes almost at once.
        engine.StepFor(1);
        EXPECT_LT(ball->Position().y, -50);
        ball->DestroyNow();
    }
}

TEST_F(PhysicsBody, AFastBallRebounds) {
    Physics::SetGravity(Vec3(0));
    Box("thin wall", {300, 0, 0}, {1, 400, 400});
    const Ref<Node> sheet = Node::Create("sheet");
    sheet->SetLocalPose({-300, 0, 0}, FromEuler({0, 90, 0}), Vec3(400));
    sheet->AddComponent<MeshCollider>()->SetMesh(Mesh::Quad());
    const Ref<Node> ball = Sphere("ball", {0, 0, 0}, 4, 0.8f);
    const auto body = ball->AddComponent<Rigidbody>();
    // Nineteen speeds, the fastest covering hundreds of units in a step, so a check of end
    // positions alone would miss both the wall and the sheet, which has no thickness.
    for (float speed = 150; speed < 50000; speed *= 1.37f)
        for (const float side : {1.0f, -1.0f}) {
            ball->SetPosition({0, 30, 70});
            body->SetVelocity({speed * side, 0, 0});
            for (int i = 0; i < 150 && body->Velocity().x * side > 0; ++i) engine.Step();
            ASSERT_LT(std::abs(ball->Position().x), 300) << speed * side;
            if (speed < 5000) {
                EXPECT_NEAR(body->Velocity().x / (speed * side), -0.8f, 0.08f) << speed * side;
            }
        }
}

TEST_F(PhysicsBody, ADroppedBowlEntersAThinTriggerAndStandsOnTheFloor) {
    Floor();
    Box("landing", {0, 0.5f, 0}, {2000, 1, 2000}, true);
    const Ref<Node> bowl = Box("bowl", {50, 150, 0}, {30, 8, 30});
    // Lifting the collider by half its height puts the node's origin at the bowl's underside, so a
    // bowl at rest reads 0.
    bowl->GetComponent<Collider>()->SetCenter({0, 4, 0});
    const auto log = bowl->AddComponent<ContactLog>();
    bowl->AddComponent<Rigidbody>()->AddForce({0, -100, 0}, ForceMode::VelocityChange);
    engine.StepFor(4);
    EXPECT_CLOSE(bowl->Position(), Vec3(50, 0, 0), 0.5f);
    EXPECT_LT(Angle(bowl->Up(), Axis::Up), 0.5f);
    // Both surfaces can be met within one step, so either order is right. A rebound would add
    // further entries and match neither string.
    const std::string heard = log->Take();
    EXPECT_TRUE(heard == "+floor t+landing" || heard == "t+landing +floor") << heard;
}

TEST_F(PhysicsBody, EvenATinyHopAfterALandingIsANewContact) {
    Floor();
    for (const float gravity : {-981.0f, -200.0f})
        for (float height = 20; height < 120; height += 7) {
            SCOPED_TRACE(fmt::format("from {} under {}", height, gravity));
            Physics::SetGravity({0, gravity, 0});
            const Ref<Node> coin = Box("coin", {0, height, 0}, Vec3(12));
            coin->SetEuler({0, 40, 0});
            const auto body = coin->AddComponent<Rigidbody>();
            body->SetFreezeRotation(true);
            body->AddForce({40, -60, 70}, ForceMode::Impulse);
            int landings = 0;
            // The first landing throws the coin up at 15, a hop of only 15 * 15 / (2 * 981) = 0.11
            // units under the stronger gravity. The second freezes it where it lands, at half its
            // edge of 12.
            coin->AddComponent<ContactLog>()->onEnter = [&](Collider& other) {
                if (other.IsTrigger() || body->IsKinematic()) return;
                body->SetVelocity({0, 15, 0});
                body->SetKinematic(++landings == 2);
            };
            engine.StepFor(2);
            EXPECT_EQ(landings, 2);
            EXPECT_NEAR(coin->Position().y, 6, 0.7f);
            EXPECT_EQ(coin->LocalEuler(), Vec3(0, 40, 0));
            coin->DestroyNow();
        }
}

TEST_F(PhysicsBody, APawNudgesASleepingBallAsideAndATriggerFallsThrough) {
    Floor();
    const Ref<Node> ball = Sphere("ball", {0, 5, 0}, 5), paw = Box("paw", {-30, 5, 0}, Vec3(10));
    const auto body = ball->AddComponent<Rigidbody>();
    engine.StepFor(3);
    ASSERT_TRUE(body->IsAsleep());
    for (int i = 0; i < 30; ++i) {
        paw->Translate({2, 0, 0});
        engine.Step();
    }
    // The paw ends at -30 + 60 = 30 with its face at 35, so a ball pushed clear of it is centred
    // near 40.
    EXPECT_GT(ball->Position().x, 37);
    EXPECT_LT(glm::length(body->Velocity()), 150);

    body->SetKinematic(true);
    ball->GetComponent<Collider>()->SetTrigger(true);
    engine.StepFor(1);
    EXPECT_NEAR(ball->Position().y, 5, 0.2f);
    body->SetKinematic(false);
    engine.StepFor(1);
    EXPECT_LT(ball->Position().y, -100);
}

TEST(PhysicsReplay, TheSameSceneGivesTheSameRun) {
    // A test class can't be constructed while TestBody is pure virtual, hence the empty override.
    // Nothing here calls SetUp, so the scene must do without it.
    struct Scene : PhysicsFixture {
        void TestBody() override {}
        std::vector<Vec3> Play() {
            Floor();
            std::vector<Ref<Node>> toys;
            for (int i = 0; i < 12; ++i) {
                const Vec3 at(i % 3 * 3, 20 + i * 15, i % 2 * 2);
                toys.push_back(i % 2 ? Sphere("ball", at, 6, 0.5f) : Box("brick", at, {12, 6, 9}));
                toys.back()->AddComponent<Rigidbody>();
            }
            engine.StepFor(3);
            std::vector<Vec3> places;
            for (const Ref<Node>& toy : toys) places.push_back(toy->Position());
            return places;
        }
    };
    // The temporary scene is gone at the end of this line, before the second one is built. The
    // places are compared exactly, without tolerance.
    const std::vector<Vec3> first = Scene().Play();
    EXPECT_EQ(first, Scene().Play());
    for (const Vec3& place : first) EXPECT_GT(place.y, 2);
}

}  // namespace
}  // namespace engine
