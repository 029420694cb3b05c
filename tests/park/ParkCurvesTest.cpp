// The curve movers and the facilities that ride on them: where an open curve stops and how often it says so, the
// side a dog starts from, and the garden swing's swinging, resting and sending its rider off.
#include <gtest/gtest.h>

#include "engine/scene/Binder.h"
#include "engine/tween/Tweens.h"
#include "park/Park.h"
#include "park/scene/ParkCurves.h"
#include "park/scene/ParkScene.h"
#include "petai/NNPetAI.h"
#include "petai/play/NAIParams.h"
#include "tools/drive/Driver.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using engine::Node;

/// Counts the end messages a mover sends it.
class Arrivals final : public Component {
public:
    // The mover reaches its target by the string in functionName, so Arrived has to be bound under
    // that very name or count stays at 0.
    void Bind(Binder& bind) override { BIND_MESSAGES(bind, Arrived); }
    void Arrived() { ++count; }
    int count = 0;
};

/// A mover on four points 100 apart along x, whose end message goes to `target`.
Ref<ParkBazierMover> MoverOnALine(bool loop, const Ref<Node>& target) {
    const Ref<Node> line = Node::Create("line");
    std::vector<Ref<Node>> points;
    // The points and the rider share one parent, at 0, 100, 200 and 300 along x. An open curve has
    // three spans between them; a closed one needs a fourth to get back to the start.
    for (int place = 0; place < 4; ++place) {
        points.push_back(Node::Create("p" + std::to_string(place), line));
        points.back()->SetPosition(Vec3(100.f * place, 0, 0));
    }
    return Node::Create("rider", line)->AddComponent<ParkBazierMover>([&](ParkBazierMover& mover) {
        mover.points = points;
        mover.speed = 100;
        mover.loop = loop;
        mover.target = target;
        mover.functionName = "Arrived";
    });
}

TEST(ParkCurves, AnOpenCurveStopsHalfwayAlongItsLastSpanAndSaysSoOnceAClosedOneNeverDoes) {
    drive::Driver driver;
    driver.Run("include parts/new-player.drive");
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "closed" : "open");
        const Ref<Arrivals> arrivals = Node::Create("end")->AddComponent<Arrivals>();
        const Ref<ParkBazierMover> mover = MoverOnALine(loop, &arrivals->GetNode());
        // The open curve ends this wait early. The closed one has to use up all six seconds, which
        // shows that no message came and gives it time for more than a lap.
        const bool arrived = driver.WaitUntil([&] { return arrivals->count > 0; }, 6);
        EXPECT_EQ(arrived, !loop);
        if (loop) {
            EXPECT_FALSE(mover->stop);
            EXPECT_GT(mover->time, 4) << "round and on into the second lap";
            continue;
        }
        // The search looks half a span ahead, so the end of the last span is found from its middle.
        EXPECT_NEAR(mover->time, 2.5f, 0.1f);
        // The mover's time counts spans, so 2.5 is the middle of the span from 200 to 300, at x =
        // 250. The margins leave room for the frame in which the stop falls.
        const Vec3 stoppedAt = mover->GetNode().Position();
        EXPECT_NEAR(stoppedAt.x, 250, 15);
        driver.Wait(1);
        // A further second would show up a message sent again on later frames or a rider still
        // creeping, hence the exact count and the exact position.
        EXPECT_EQ(arrivals->count, 1);
        EXPECT_EQ(mover->GetNode().Position(), stoppedAt);

        mover->SetEnabled(false);
        mover->SetEnabled(true);
        EXPECT_TRUE(driver.WaitUntil([&] { return arrivals->count == 2; }, 6)) << "enabled again, it rides again";
    }
    driver.CheckFaults();
}

TEST(ParkCurves, ADogStartsFromTheNearerSideAndFromTheRightWhenBothAreAsNear) {
    drive::Driver driver;
    driver.Run("include parts/new-player.drive");
    // No points are assigned here, unlike in MoverOnALine: the start is given by the node Point1
    // under Points, beside the mover.
    const auto side = [](float x) {
        const Ref<Node> parent = Node::Create("side");
        Node::Create("Point1", Node::Create("Points", parent))->SetPosition(Vec3(x, 0, 0));
        return Node::Create("mover", parent)->AddComponent<ParkBazierMover>();
    };
    const Ref<ParkBazierMover> left = side(-100), right = side(100);
    const Ref<ParkRandomLRAI> ride = Node::Create("slide")->AddComponent<ParkRandomLRAI>([&](ParkRandomLRAI& ai) {
        ai.leftMover = left;
        ai.rightMover = right;
    });
    // From -30 the left start is 70 away along x and the right one 130, so left wins; 30 mirrors
    // it. From 0 both are 100 away and the tie goes right. The z of 40 adds as much to both sides.
    const struct {
        float from;
        LeftRightDef side;
        float startX;
    } cases[] = {{-30, LeftRightDef::Left, -100}, {30, LeftRightDef::Right, 100}, {0, LeftRightDef::Right, 100}};
    for (const auto& each : cases) {
        // PreStartPosition returns the start and also leaves its choice in mLRRnd, so it has to be
        // called before the side is read.
        EXPECT_EQ(ride->PreStartPosition(Vec3(each.from, 0, 40)).x, each.startX) << each.from;
        EXPECT_EQ(ride->mLRRnd, each.side) << each.from;
    }
    driver.CheckFaults();
}

class GardenSwing : public testing::Test {
protected:
    GardenSwing() {
        // The player is let into the park by the level it had when the game started.
        {
            // Both drivers take the same setup and so the same data folder. This one is gone at
            // the closing brace, before the member driver runs its first line.
            drive::Driver before(setup);
            before.Run(R"(include parts/register.drive
sandbox task skip-guide
sandbox task done-up-to 100021
include parts/adopt.drive
sandbox set level 10
sandbox park residents off)");
        }
        driver.Run(R"(include parts/enter.drive
if visible CommonTextAreaUI then tap CommonTextAreaUI/btnOk
wait 2
tap MainUI/gotoButton
tap @HUD_TO_STREET
until visible StreetUI
wait 2
if visible TaskNoticeUI then tap TaskNoticeUI/btnOK
tap MainUI/gotoButton
tap @HUD_TO_PARK
until visible ParkLobbyUI
tap ParkLobbyUI/btnQuickEnter
until within 20 hidden ParkLobbyUI
until hidden WaitUI
wait 1)");
        swing = Node::FindInScene("gardenSwing")->GetComponent<ParkYouYouAi>();
        seat = Node::FindInScene("gardenSeat");
    }

    // The angles are compared exactly with zero, so a swing that stops merely close to its rest
    // does not count.
    bool AtRest() const { return seat->LocalEuler() == Vec3(0); }

    // Members are initialised in the order they are declared: setup reads data.path and driver is
    // built from setup, so these three must keep this order.
    const drive::ScratchFolder data;
    const drive::Setup setup{.launch = {.data = data.path, .lang = "en", .seed = 1, .dateMs = drive::UsualDateMs}};
    drive::Driver driver{setup};
    Ref<ParkYouYouAi> swing;
    Ref<Node> seat;
};

TEST_F(GardenSwing, ATapSetsItSwingingAndItComesToRestByItselfOrAtTheNextPassAfterASecondTap) {
    ASSERT_TRUE(swing && seat);
    swing->OnClick();
    driver.Wait(9);
    EXPECT_TRUE(swing->IsShaking()) << "it swings for ten seconds";
    EXPECT_TRUE(driver.WaitUntil([&] { return !swing->IsShaking(); }, 3));
    EXPECT_TRUE(AtRest());

    swing->OnClick();
    driver.Wait(0.3);
    swing->OnClick();
    driver.Step();
    EXPECT_TRUE(swing->IsShaking()) << "a second tap waits for the seat to pass its rest";
    // Two seconds are far fewer than the ten it swings untouched, so a stop within them is the
    // second tap's doing.
    EXPECT_TRUE(driver.WaitUntil([&] { return !swing->IsShaking(); }, 2));
    EXPECT_TRUE(AtRest());
    driver.CheckFaults();
}

TEST_F(GardenSwing, ARiderThatHasRestedTenSecondsJumpsOffOnceAndIsHandedBack) {
    ASSERT_TRUE(swing && seat);
    const Ref<NNPetAI> dog = Park::i()->GetUserDogAi(UserMgr::i().strMyUserId());
    ASSERT_TRUE(dog);
    const Ref<Node> parent = dog->GetNode().Parent();
    int handedBack = 0;
    swing->StartAI(dog, [&] { ++handedBack; });
    ASSERT_TRUE(driver.WaitUntil([&] { return swing->IsShaking(); }, 5)) << "on the seat, it swings";
    EXPECT_TRUE(ParkYouYouAi::IsInYouYouState(dog->GetNode()));
    EXPECT_TRUE(driver.WaitUntil([&] { return !swing->IsShaking(); }, 12));
    // Half a second short of the ten the dog must still be seated; the wait of one second below
    // then allows the jump up to about 10.5.
    driver.Wait(9.5);
    EXPECT_TRUE(ParkYouYouAi::IsInYouYouState(dog->GetNode())) << "it rests for ten seconds first";

    ASSERT_TRUE(driver.WaitUntil([&] { return !dog->mIsInYouYou; }, 1));
    // The jump off is asked for once, not again on each frame of the ride down.
    const Ptr<NAICallbackDelegateParam> jump = dog->curPetAIParam()->naiCallbackParam;
    driver.Step();
    driver.Step();
    // A repeated request would show as another parameter object, so the pointers are compared.
    // Once the dog is handed back its parameter may belong to something else, and the check is
    // skipped.
    if (handedBack == 0) {
        EXPECT_EQ(dog->curPetAIParam()->naiCallbackParam, jump);
    }
    EXPECT_TRUE(driver.WaitUntil([&] { return handedBack > 0; }, 5));
    driver.Wait(1);
    EXPECT_EQ(handedBack, 1);
    EXPECT_EQ(dog->GetNode().Parent(), parent);
    EXPECT_TRUE(swing->CanUse());
    driver.CheckFaults();
}

}  // namespace
}  // namespace tamsel
