// The contest street: where a number puts the dog, the camera and the platforms, which numbers a platform holds
// from where it stands, the entries' dogs made once and frozen, and the end of the row before an empty platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "beauty/Beauty.h"
#include "beauty/scene/BeautyFG.h"
#include "beauty/scene/BeautyScene.h"
#include "beauty/scene/BeautyUnit.h"
#include "beauty/ui/BeautyUI.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/Root.h"
#include "game/StateManager.h"
#include "game/start/Wiring.h"
#include "petai/NNPetAI.h"
#include "tools/drive/Driver.h"

namespace tamsel {
namespace {

/// A new player on the contest street, on a Thursday with a field of 12.
class ContestScene : public testing::Test {
protected:
    // Ready means that the scene has its dog and that entry 12, the last of the field, has come
    // from the server. Tests may then jump to any number without waiting for entries.
    ContestScene() {
        driver.Run(
            "date 2026-06-18\ninclude parts/new-player.drive\nsandbox street population 20\nsandbox bty field 12");
        StateManager::GetInstance()->SetState(StateManager::SceneState::Beauty);
        EXPECT_TRUE(driver.WaitUntil([] { return BeautyScene::i() && BeautyScene::i()->m_curPet; }));
        EXPECT_TRUE(driver.WaitUntil([] { return BeautyMgr::i().GetDataByNo(12) != nullptr; }));
        driver.Wait(1);
        scene = BeautyScene::i();
    }

    float X(int platform) const { return scene->beautyUnitList[platform]->GetNode().LocalPosition().x; }
    // Lists the numbers that a platform's places show at the moment, whether or not an entry
    // stands behind them.
    std::vector<int> Numbers(int platform) const {
        std::vector<int> numbers;
        for (const Ref<BeautyItem>& place : scene->beautyUnitList[platform]->pets) numbers.push_back(place->m_nNo);
        return numbers;
    }

    drive::Driver driver;
    Ref<BeautyScene> scene;
};

TEST_F(ContestScene, ANumberPlacesTheDogTheCameraAndThePlatforms) {
    // Five places share a platform and platforms lie 1000 apart, so places are 200 apart. Number 3
    // stands at 0, which puts 7 at 4 x 200 = 800. The dog's x has the opposite sign to the
    // camera's. The platform that holds 7 takes the middle of the three.
    scene->SetStart(7);
    EXPECT_FLOAT_EQ(scene->m_curPet->LocalPosition().x, -800);
    EXPECT_FLOAT_EQ(scene->mainCamera->GetNode().LocalPosition().x, 800);
    EXPECT_FLOAT_EQ(X(0), 0);
    EXPECT_FLOAT_EQ(X(1), 1000);
    EXPECT_FLOAT_EQ(X(2), 2000);
    EXPECT_EQ(Numbers(0), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Numbers(1), (std::vector<int>{6, 7, 8, 9, 10}));
    EXPECT_EQ(Numbers(2), (std::vector<int>{11, 12, 13, 14, 15}));
    // At the start of the row the first platform comes before number 1. Its places get numbers
    // from -4 to 0, for which there are no entries, so it must count as empty.
    scene->SetStart(1);
    EXPECT_EQ(Numbers(0), (std::vector<int>{-4, -3, -2, -1, 0}));
    EXPECT_TRUE(BeautyMgr::i().walk.At(0).isEmpty);
}

TEST_F(ContestScene, EntriesDogsAreMadeOnceAndFrozenWhenNoPlaceShowsThem) {
    scene->SetStart(1);
    scene->SetStart(11);
    // From 1 the platforms show entries 1 to 10 and from 11 they show 6 to 15, of which only 11
    // and 12 are new entries. That makes 12 dogs, not one for each place shown.
    const int made = scene->PetCount();
    EXPECT_EQ(made, 12);
    scene->SetStart(1);
    EXPECT_EQ(scene->PetCount(), made);
    // Gives null both for a dog that was never made and for one without a mind, so the assertion
    // below can stop the test before anything is dereferenced.
    const auto mind = [this](const char* name) {
        const Ref<Node> dog = scene->tfBeautyPets->Find(name);
        return dog ? dog->GetComponent<NNPetAI>() : nullptr;
    };
    const Ref<Node> shown = scene->tfBeautyPets->Find("_3");
    ASSERT_TRUE(shown && mind("_3") && mind("_12"));
    EXPECT_FLOAT_EQ(shown->LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(shown->LocalPosition().z, -320);
    EXPECT_FLOAT_EQ(shown->LocalScale().x, 2.6f);
    EXPECT_TRUE(mind("_3")->Enabled());
    EXPECT_FALSE(mind("_12")->Enabled()) << "11 to 15 stand on no platform now";
    driver.Wait(5);
    EXPECT_FLOAT_EQ(shown->LocalPosition().x, 0) << "a pose keeps the dog on its spot";
}

TEST_F(ContestScene, TheRowEndsBeforeThePlatformWithoutEntries) {
    // Puts 11 to 15 on the middle platform and 16 to 20, which have no entries, on the one after
    // it.
    scene->SetStart(12);
    const Ref<BeautyFG> touch = BeautyFG::i();
    ASSERT_TRUE(touch);
    // Sets the state of a running drag directly instead of sending touches. A negative velocity
    // goes with heading right.
    touch->isMoving = true;
    touch->fVelocity = -20;
    touch->IsHeadingRight = true;
    driver.Wait(10);
    EXPECT_FALSE(BeautyMgr::i().walk.canHeadRight);
    // 11 to 15 hold entries, 16 to 20 none: the dog stops 100 short of that platform's middle, 18.
    const float end = BeautyScene::PetX(18) + BeautyScene::RowEnd;
    // The tolerance of 25 is well below the 100 in question, so a dog that walked on to the middle
    // of the empty platform would still fail.
    EXPECT_NEAR(scene->m_curPet->LocalPosition().x, end, 25);
    // Ends the drag, so that the dog is not still being moved while the fixture is taken down.
    touch->isMoving = false;
}

TEST_F(ContestScene, ALogoutOnTheStreetLeavesNoContestBehindForTheNextPlayer) {
    // The order is the point: the player's data goes first and the scene after it, so the scene's
    // end runs when the contest's manager is already gone. The short wait lets that end happen
    // before the check.
    Wiring::ClearPlayerData();
    BeautyScene::GC();
    driver.Wait(0.1);
    EXPECT_FALSE(BeautyMgr::Exists()) << "the scene's end makes no manager again";
}

TEST_F(ContestScene, TheDogFacesTheWayItSetsOffAndKeepsItsFacingAtAStop) {
    const Ref<Node> dog = scene->m_curPet;
    ASSERT_TRUE(dog);
    // A positive speed turns the dog left and a negative one right. Each 0 follows a movement and
    // must keep the facing of the step before, so the order of the pairs matters.
    for (const auto& [speed, facing] :
         {std::pair{0.5f, WalkFG::vLeft}, {0.f, WalkFG::vLeft}, {-0.1f, WalkFG::vRight}, {0.f, WalkFG::vRight}}) {
        BeautyMgr::i().CallOnStartMove(speed);
        // Adding 360 before taking the remainder brings a negative angle into the range from 0 to
        // 360, for example -90 to 270, so that equal facings compare as equal.
        EXPECT_NEAR(std::fmod(dog->LocalEuler().y + 360, 360), facing.y, 0.5f) << speed;
    }
}

TEST_F(ContestScene, ANotchMovesTheWayBackTheFindButtonAndTheOpenFindPanel) {
    const auto x = [](const Ref<Button>& button) { return button->GetNode().LocalPosition().x; };
    // Taken before the notch exists; the later checks are relative to these places.
    const float find = x(BeautyUI::i()->m_BtnFind), back = x(BeautyUI::i()->mBtnReturn);
    // The window is closed and opened again after this, so that the margin is there when the new
    // window lays itself out.
    Root::NotchMargin.Connect([] { return 60; });
    BeautyUI::CloseUI();
    BeautyUI::OpenUI();
    driver.Wait(0.5);
    const Ref<BeautyUI> window = BeautyUI::i();
    ASSERT_TRUE(window);
    EXPECT_FLOAT_EQ(x(window->m_BtnFind), find + 60);
    EXPECT_FLOAT_EQ(x(window->mBtnReturn), back + 60);
    window->DoOpenFind(true);
    driver.Wait(0.5);
    EXPECT_FLOAT_EQ(window->m_gFind->LocalPosition().x, BeautyUI::vFindEnd.x + 60);
    // Puts the game's own hooks back. The margin belongs to Root and not to the window or the
    // fixture, so it would otherwise carry over into later tests.
    Wiring::ConnectHooks();
}

}  // namespace
}  // namespace tamsel
