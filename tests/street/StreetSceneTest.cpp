/*
 * Runs a live street through the scripted driver and tests which plates stand where, how a walk
 * scrolls them and what a finger does. The fixture sets the plate, switches the game to the street
 * and keeps refs to the parts that then appear. The tests push the shared walk model or the street
 * manager, let the driver pass time, and read positions, animations and plates back. A negative
 * velocity heads right, toward higher plates, while a larger world x lies further left on the
 * screen.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "common/Constants.h"
#include "engine/input/Gestures.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/GlobalParameters.h"
#include "game/StateManager.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "street/StreetMgr.h"
#include "street/scene/StreetCamera.h"
#include "street/scene/StreetFG.h"
#include "street/scene/StreetPet.h"
#include "street/scene/StreetScene.h"
#include "street/scene/ZoneItem.h"
#include "street/scene/ZoneUnit.h"
#include "street/ui/StreetUI.h"
#include "tools/drive/Driver.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr int MyPlate = 10025;

/// A new player in a street of 61 houses, standing at one of them.
class StreetSceneTest : public testing::Test {
protected:
    // The plates are set before the state changes, so that the street opens at them. The members
    // are filled after the wait, since the refs could still be empty earlier. A constructor cannot
    // use the ASSERT macros, so a failed wait is reported and the code goes on.
    StreetSceneTest() {
        driver.Run("include parts/new-player.drive\nsandbox street population 61\nsandbox set user plate 10025");
        UserMgr::i().MyUserData()->nPlate = MyPlate;
        StreetMgr::i()._nStartPlate = MyPlate;
        StateManager::GetInstance()->SetState(StateManager::SceneState::Street);
        EXPECT_TRUE(driver.WaitUntil([] { return StreetScene::i() && StreetScene::i()->m_curAI; }));
        driver.Wait(1);
        scene = StreetScene::i();
        zone = scene->m_zoneUnit;
        fg = StreetFG::i();
        // The street's last plate, as the server says.
        lastPlate = StreetMgr::i().m_nMaxPlate;
        // Together the two bounds accept 10026 to 10124: there is street left to walk, and its end
        // is near enough for the walk test to reach in time.
        EXPECT_GT(lastPlate, MyPlate);
        EXPECT_LT(lastPlate, MyPlate + 100);
    }

    /// The plates of the eight places, from the left of the screen to its right.
    std::vector<int> PlatesLeftToRight() const {
        // Sorts the places of both units by world x, largest first, because x grows toward the
        // left of the screen. The plates then come from the walk model, matched by the index a
        // place has in its own unit, so the list tests whether model and scene agree.
        std::vector<Ref<ZoneItem>> places = zone->house1;
        places.insert(places.end(), zone->house2.begin(), zone->house2.end());
        std::ranges::sort(places, std::greater{},
                          [](const Ref<ZoneItem>& place) { return place->GetNode().Position().x; });
        std::vector<int> plates;
        for (const Ref<ZoneItem>& place : places) {
            const auto at = std::ranges::find(zone->house1, place);
            const int index = static_cast<int>(at - zone->house1.begin());
            plates.push_back(at != zone->house1.end()
                                 ? Walk().UnitPlates(0)[index]
                                 : Walk().UnitPlates(1)[std::ranges::find(zone->house2, place) - zone->house2.begin()]);
        }
        return plates;
    }

    /// The plate of the place in the middle of the screen.
    int PlateInTheMiddle() const {
        // Houses 1 to 4 are in house1 and 5 to 8 in house2: with four to a unit, house 6 is
        // house2[6 - 4 - 1], the second. Viewport x runs from 0 to 1 across the screen, so the
        // middle is 0.5, give or take a hundredth. Gives 0 when no place stands there.
        const Ref<Camera> camera = scene->mainCamera->GetNode().GetComponent<Camera>();
        for (int house = 1; house <= 8; ++house) {
            const Ref<ZoneItem> place =
                house <= 4 ? zone->house1[house - 1] : zone->house2[house - ZoneUnit::UNIT_ZONE_CNT - 1];
            if (std::abs(camera->WorldToViewport(place->GetNode().Position()).x - 0.5f) < 0.01f)
                return zone->GetPostCode(house);
        }
        return 0;
    }

    static StreetWalkModel& Walk() { return StreetMgr::i().walk; }

    static void ExpectConsecutive(const std::vector<int>& plates) {
        for (size_t i = 1; i < plates.size(); ++i) EXPECT_EQ(plates[i], plates[i - 1] + 1) << "place " << i;
    }

    drive::Driver driver;
    Ref<StreetScene> scene;
    Ref<ZoneUnit> zone;
    Ref<StreetFG> fg;
    int lastPlate = 0;
};

TEST_F(StreetSceneTest, TheStartPlateStandsInTheMiddleAndPlatesRiseToTheRight) {
    EXPECT_EQ(PlateInTheMiddle(), MyPlate);
    // Where each start puts the units is the walk's (tests/models/StreetWalkModelTest); the scene puts them there.
    for (const int plate : {10000, 10001, 10002, 10003, 10239}) {
        SCOPED_TRACE(plate);
        // Places the street again without reloading the scene. The first four starts leave the
        // remainders 0 to 3 when divided by 4, so a start is tried at four offsets within a unit.
        zone->SetStart(plate);
        EXPECT_FLOAT_EQ(zone->Unit1->LocalPosition().x, Walk().UnitX(0));
        EXPECT_FLOAT_EQ(zone->Unit2->LocalPosition().x, Walk().UnitX(1));
        EXPECT_EQ(PlateInTheMiddle(), plate);
        ExpectConsecutive(PlatesLeftToRight());
    }
    EXPECT_EQ(zone->GetPostCode(0), 0);
    EXPECT_EQ(zone->GetPostCode(9), 0);
}

TEST_F(StreetSceneTest, AWalkRefillsTheUnitsAheadUntilTheEndOfTheStreet) {
    // A finger at the right edge heads for the higher plates.
    Walk().StartWalk(StreetFG::VelocityAt(Constants::screenWidth() - 10));
    ASSERT_TRUE(Walk().IsHeadingRight());
    int highest = 0;
    // The condition also takes the samples: whenever it is asked, it keeps the highest plate seen
    // at the right, because the last look alone could miss the peak.
    ASSERT_TRUE(driver.WaitUntil(
        [&] {
            const std::vector<int> plates = PlatesLeftToRight();
            highest = std::max(highest, plates.back());
            return !Walk().canHeadRight;
        },
        120));
    ExpectConsecutive(PlatesLeftToRight());
    // A refill brings a whole unit, so the highest plate may pass the mark by up to one unit less
    // one plate. The range is therefore UNIT_ZONE_CNT values wide.
    EXPECT_GE(highest, lastPlate + StreetWalkModel::EndMargin);
    EXPECT_LT(highest, lastPlate + StreetWalkModel::EndMargin + ZoneUnit::UNIT_ZONE_CNT);
    // The dog keeps its speed at the street's end; what stops is the scrolling.
    EXPECT_FLOAT_EQ(scene->m_curPet->m_Speed(), Walk().Velocity());

    // At the end the street stands, and the background with it.
    const float unit = zone->Unit1->LocalPosition().x, hills = zone->mount1->LocalPosition().x;
    driver.Wait(1);
    EXPECT_FLOAT_EQ(zone->Unit1->LocalPosition().x, unit);
    EXPECT_FLOAT_EQ(zone->mount1->LocalPosition().x, hills);

    // The other way it goes on, and the next refill lets it head right again.
    Walk().SetVelocity(StreetFG::VelocityAt(10));
    driver.Wait(0.5);
    EXPECT_LT(zone->mount1->LocalPosition().x, hills);
    EXPECT_TRUE(driver.WaitUntil([&] { return Walk().canHeadRight; }, 30));
    ExpectConsecutive(PlatesLeftToRight());
    Walk().EndWalk();
}

TEST_F(StreetSceneTest, TheBackgroundTilesGoRoundAndTheCloudWraps) {
    const Ref<Node> a = Node::Create("a"), b = Node::Create("b");
    struct Case {
        float a, b, step, movedA, movedB;
    };
    // A tile that was past one width goes round to the far side of the other, without the step.
    for (const Case& move :
         {Case{0, 2500, -10, -10, 2490}, Case{-2505, -5, -10, 2495, -5}, Case{-5, -2505, -10, -5, 2495},
          Case{2505, 5, 10, -2495, 5}, Case{5, 2505, 10, 5, -2495}}) {
        SCOPED_TRACE(move.a);
        a->SetLocalPosition({move.a, 40, -3});
        b->SetLocalPosition({move.b, 0, 0});
        // With a width of 2500, a tile at -2505 beside one at -5 lands at -5 + 2500 = 2495, and
        // the other stays at -5. With neither past the width both take the step: 0 and 2500 become
        // -10 and 2490.
        ZoneUnit::MoveBg(move.step, *a, *b, 2500);
        EXPECT_FLOAT_EQ(a->LocalPosition().x, move.movedA);
        EXPECT_FLOAT_EQ(b->LocalPosition().x, move.movedB);
        // True when either tile went round, since a then misses its step too: in the third case it
        // stays at -5, where a step would give -15.
        if (move.movedA != move.a + move.step) {
            EXPECT_EQ(b->LocalPosition().y, 40) << "both take the first one's height";
        }
    }
    for (const auto& [from, to] : {std::pair{-1000.5f, 999.5f}, std::pair{1000.5f, -999.5f}, std::pair{0.f, -1.f}}) {
        a->SetLocalPosition({from, 7, 0});
        // Past either bound the cloud shifts by the span of 2000 and skips the step: -1000.5 +
        // 2000 = 999.5 and 1000.5 - 2000 = -999.5. Between them it moves by -1.
        ZoneUnit::MoveCloud(-1, *a, 1000, -1000);
        EXPECT_FLOAT_EQ(a->LocalPosition().x, to);
    }
}

TEST_F(StreetSceneTest, TheFingerSetsTheDogsGaitAndFacing) {
    const float width = Constants::screenWidth();
    EXPECT_EQ(StreetFG::VelocityAt(width / 2), 0);
    EXPECT_NEAR(StreetFG::VelocityAt(0), 0.5f, 0.01f);
    EXPECT_NEAR(StreetFG::VelocityAt(width), -0.5f, 0.01f);
    Walk().SetVelocity(0);
    EXPECT_TRUE(Walk().IsHeadingRight()) << "the middle counts as heading right";

    struct Case {
        float speed;
        const char* anim;
        Vec3 facing;
    };
    StreetMgr& street = StreetMgr::i();
    // The sign picks the facing, negative right and positive left; the size picks the gait. 0.05
    // and 0.1 walk, 0.3 and 0.45 run, so the change lies between 0.1 and 0.3.
    for (const Case& gait : {Case{-0.3f, "yd_run", StreetPet::vRight}, Case{0.1f, "yd_walk", StreetPet::vLeft},
                             Case{0.45f, "yd_run", StreetPet::vLeft}, Case{-0.05f, "yd_walk", StreetPet::vRight}}) {
        SCOPED_TRACE(gait.speed);
        street.CallOnStartMove(gait.speed);
        driver.Wait(0.1);
        EXPECT_EQ(scene->m_curAI->AnimName(), gait.anim);
        EXPECT_EQ(scene->m_curPet->m_Speed(), gait.speed);
        const Vec3 facing = scene->m_curPet->GetNode().LocalEuler();
        // Brings a negative angle into the range of the expected one: -90 and 270 are the same
        // facing, and -90 + 360 gives 270.
        EXPECT_NEAR(std::fmod(facing.y + 360, 360), gait.facing.y, 0.5f);
    }
    // Speeding up during a walk breaks into a run; slowing down, into a walk.
    street.CallOnMoving(0.4f);
    driver.Wait(0.1);
    EXPECT_EQ(scene->m_curAI->AnimName(), "yd_run");
    street.CallOnMoving(-0.1f);
    driver.Wait(0.1);
    EXPECT_EQ(scene->m_curAI->AnimName(), "yd_walk");
    EXPECT_NEAR(std::fmod(scene->m_curPet->GetNode().LocalEuler().y + 360, 360), StreetPet::vRight.y, 0.5f);
    // Standing still changes neither.
    street.CallOnStartMove(0);
    driver.Wait(0.1);
    EXPECT_EQ(scene->m_curAI->AnimName(), "yd_walk");
    EXPECT_EQ(scene->m_curPet->m_Speed(), 0);
}

/// A finger that goes down on one thing and up on another, as the touch handler hears it.
void Touch(StreetFG& fg, Vec2 at, const Ref<Node>& down, const Ref<Node>& up) {
    GestureListener& listener = fg;
    FingerEvent event;
    // Start and current position are equal, so the finger taps without dragging. One event serves
    // both calls, with the selection changed in between.
    event.position = event.startPosition = at;
    event.selection = down;
    listener.OnFingerDown(event);
    event.selection = up;
    listener.OnFingerUp(event);
}

TEST_F(StreetSceneTest, AFingerShowsTheCardOfTheHouseThatItWentDownAndUpOn) {
    const Ref<Camera> camera = scene->mainCamera->GetNode().GetComponent<Camera>();
    StreetMgr& street = StreetMgr::i();
    // The middle gives velocity 0. The touched node is handed over in the event, so this position
    // need not lie on the house.
    const Vec2 middle{Constants::screenWidth() / 2, Constants::screenHeight() / 2};
    // The house to the right of the middle one, whose card the tap shows.
    const int next = MyPlate + 1;
    Ref<ZoneItem> right;
    for (int house = 1; house <= 8; ++house)
        if (zone->GetPostCode(house) == next)
            right = house <= 4 ? zone->house1[house - 1] : zone->house2[house - ZoneUnit::UNIT_ZONE_CNT - 1];
    ASSERT_TRUE(right);
    const Ref<Node> place = &right->GetNode();
    ASSERT_EQ(street.m_nCurrPlate, MyPlate);

    Touch(*fg, middle, place, scene->m_tfStreet);
    EXPECT_EQ(street.m_nCurrPlate, MyPlate) << "lifted elsewhere, a finger shows no card";
    EXPECT_FALSE(Walk().IsWalking()) << "the short walk ends as the finger is lifted";
    Touch(*fg, middle, place, place);
    EXPECT_EQ(street.m_nCurrPlate, next);
    EXPECT_GT(camera->WorldToViewport(place->Position()).x, StreetFG::F_SCR_LEFT);
}

TEST_F(StreetSceneTest, TheStreetsCameraIsWhereDogsGatherAndLeavingClearsTheScene) {
    const auto gathering = PetAICtrl::Stage().Ground().GatheringCamera();
    ASSERT_TRUE(gathering);
    EXPECT_EQ(gathering->first.Get(), &scene->mainCamera->GetNode());
    EXPECT_EQ(gathering->second, 0);
    EXPECT_EQ(GlobalParameters::Instance()->ActCamera().Get(), &scene->mainCamera->GetNode());
    EXPECT_EQ(scene->m_curPet->GetNode().Name(), StreetScene::PetName);
    EXPECT_EQ(scene->m_curPet->GetNode().LocalPosition(), StreetScene::PetPosition);

    StreetScene::GC();
    // StreetScene::i() is empty at once, while the parts below are looked at after some time has
    // passed. The refs do not keep their objects alive: zone, taken in the constructor, turns
    // empty when its object is destroyed.
    EXPECT_FALSE(StreetScene::i());
    driver.Wait(0.1);
    EXPECT_FALSE(StreetFG::i());
    EXPECT_FALSE(zone);
    EXPECT_FALSE(StreetUI::i()) << "the panel goes with the scene";
    // What the walk and the start tell the panel, they tell only a panel that is there.
    StreetMgr::i().CallOnStartMove(0.3f);
    StreetMgr::i().StreetSetStart(MyPlate);
    driver.Wait(0.5);
    EXPECT_FALSE(StreetUI::i());
}

}  // namespace
}  // namespace tamsel
