// What the race shows and how its racers come through: the clock and distance texts, an accelerator mark's release,
// the computer racers' rolls, the bet race's plans and its stake, and a logout that forgets the player's races.
#include <gtest/gtest.h>

#include "common/CommonUtils.h"
#include "engine/core/Random.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/start/Wiring.h"
#include "lang/LocalLang.h"
#include "race/Race.h"
#include "race/scene/RaceAIScript.h"
#include "race/scene/RaceItems.h"
#include "race/scene/RaceScene.h"
#include "race/ui/RaceUI.h"
#include "race/ui/RacerItem.h"
#include "tools/drive/Driver.h"
#include "world/user/MoneyData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

TEST(RaceTexts, CutRatherThanRound) {
    EXPECT_EQ(RaceUI::RaceTimeText(65.25f), "1:5:25s");
    EXPECT_EQ(RaceUI::RaceTimeText(0.999f), "0:0:99s");
    EXPECT_EQ(RaceUI::RaceLengthText(150), "150m");
    EXPECT_EQ(RaceUI::RaceLengthText(12.3456f), "12.34m");
    EXPECT_EQ(RaceFrdRankWrapItem::RecordText(12.3456f), "12.345m");
    EXPECT_EQ(RaceFrdRankWrapItem::RecordText(100.5f), "100.5m");
    // What a float holds a little below the number written is still that number.
    EXPECT_EQ(RaceFrdRankWrapItem::RecordText(391.09f), "391.09m");
    EXPECT_EQ(RaceUI::RaceLengthText(0.29f), "0.29m");
    EXPECT_EQ(RaceUI::RaceLengthText(2047.99f), "2047.99m");
}

TEST(RaceMarks, AnEarlyReleaseIsWorthMost) {
    const struct {
        float d;
        int speed;
    } cases[] = {{0, 80}, {23.25f, 80}, {23.5f, 40}, {60.4f, 40}, {61, 20}, {93, 20}, {93.5f, 0}, {-1, 0}};
    for (const auto& [d, speed] : cases) EXPECT_EQ(RaceAccelerator::SpeedOfRelease(d), speed) << d;
}

/// The endless hurdles from the race window: the dog sets off and jumps.
constexpr char StartHurdleRun[] = R"(
tap RaceUI/opt3
tap RaceUI/btnLeft
tap RaceUI/btnReady 0
until visible RaceUI/sprGo
press RaceUI/raceRoot+0,-200
release
wait 1)";

/// A player whose well cared-for dog stands in the race window, with a best of 100 m.
void OpenRaces(drive::Driver& driver) {
    driver.Run("include parts/new-player.drive\nroom lobby\nwait 2\nsandbox race best 100");
    // The dog's level does not matter here: the races open as the sport choice opens them.
    RaceScene::OpenScene();
    driver.Run("until visible RaceUI/options");
    // Before a restart the adopted dog is not chosen yet: it races all the same.
    RaceMgr::i().currentPet = UserMgr::i().MyUserData()->m_MainPetData();
    ASSERT_TRUE(RaceMgr::i().currentPet);
    PetData& dog = *RaceMgr::i().currentPet;
    for (BaseCareState* need : std::initializer_list<BaseCareState*>{&dog.m_eat, &dog.m_drink, &dog.m_clean})
        need->SetValueByStage(BaseCareState::BestStage);
}

// A bet's stake leaves the purse with it; a refusal gives it back and the race up, and a stake of nothing sends no bet.
TEST(RaceBetRequest, ARefusalGivesTheStakeBackAndTheRaceUp) {
    drive::Driver driver;
    driver.Run("include parts/new-player.drive\nforget");
    RaceMgr& races = RaceMgr::i();
    const MoneyData& money = *UserMgr::i().MyUserData()->moneyData;
    const int gold = money.Gold();
    races.race.ChooseType(RaceType::BETRACE);
    races.race.ChooseBetSlot(2);
    races.race.PrepareRace();
    EXPECT_EQ(races.SendBetRaceMsg(2, false, 0, {}), RaceVerdict::NoAmount);
    EXPECT_EQ(races.SendBetRaceMsg(0, false, 50, {}), RaceVerdict::NoSlot);
    driver.Run("wait 1\nexpect requests 0 race 4\nsandbox refuse 1 race 4");
    bool refused = false;
    races.SendBetRaceMsg(2, false, 50, [&](BaseDto& reply) { refused = reply.IsFail(); });
    EXPECT_EQ(money.Gold(), gold - 50);
    EXPECT_TRUE(driver.WaitUntil([&] { return refused; }, 5));
    driver.Wait(0.5);
    EXPECT_EQ(money.Gold(), gold);
    EXPECT_EQ(races.race.CurrentRaceType(), RaceType::NONE);
    driver.CheckFaults();
}

// A bet that stands plans the race by the server's place, without a window or a scene, and says so; one that cannot be
// planned (other than three racers) gives the race up.
TEST(RaceBetRequest, ABetThatStandsSetsTheRaceUpByTheServersPlace) {
    drive::Driver driver;
    driver.Run("include parts/new-player.drive\nforget");
    RaceMgr& races = RaceMgr::i();
    std::vector<bool> planned;
    Tracked listener;
    races.race.BetRacePlanned.Add(&listener, [&](bool ok) { planned.push_back(ok); });
    for (const int racers : {3, 2}) {
        SCOPED_TRACE(racers);
        planned.clear();
        races.race.ChooseType(RaceType::BETRACE);
        races.race.ChooseBetSlot(2);
        races.race.PrepareRace();
        races.race.SetRacers(racers);
        ASSERT_EQ(races.SendBetRaceMsg(2, false, 50, {}), RaceVerdict::Go);
        ASSERT_TRUE(driver.WaitUntil([&] { return !planned.empty(); }, 5));
        EXPECT_EQ(planned, std::vector<bool>{racers == 3});
        if (racers == 3) {
            ASSERT_EQ(races.race.betRacersAIDic.size(), 3u);
            EXPECT_EQ(races.race.betRacersAIDic.at(2), races.race.betResult) << "the slot bet on takes the place";
        } else {
            EXPECT_EQ(races.race.CurrentRaceType(), RaceType::NONE);
        }
    }
    driver.CheckFaults();
}

// A new best shows the first place at once, and the server's place replaces it before the panel opens, with the new
// best beside the distance.
TEST(RaceHurdleResult, ANewBestWaitsForTheServersPlace) {
    drive::Driver driver;
    OpenRaces(driver);
    driver.Run(StartHurdleRun);
    driver.Run(R"(
sandbox race rank 4
sandbox delay 3
race-end 100.5
until within 5 request race 5 race_type=6 race_hurdle_best_distance=100.5)");
    const Ref<RaceUI> window = RaceUI::i();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->lblRank->Text(), "NO.1");
    EXPECT_FALSE(window->resultPanel->ActiveSelf());
    driver.Run("until within 5 visible RaceUI/resultPanel");
    EXPECT_EQ(window->lblRank->Text(), "NO.5");
    EXPECT_EQ(window->lblRecord->Text(), "100.5m");  // the best beside the run is the new one
    EXPECT_EQ(window->lblRank->GetNode().LocalPosition().x, 0);
    // The place of the next race stands beside its cup again.
    driver.Run("tap RaceUI/btnResultOK");
    EXPECT_EQ(window->lblRank->GetNode().LocalPosition().x, RaceUI::rankBesideCupX);
    driver.CheckFaults();
}

// Coins let out of a chest just before a hurdle ends the run are still on their way to the counter: the report of
// the run carries them, and the purse shows no more than the server holds.
TEST(RaceHurdleResult, CoinsInFlightWhenTheRunEndsAreReported) {
    drive::Driver driver;
    OpenRaces(driver);
    driver.Run(StartHurdleRun);
    const Ref<RaceScene> scene = RaceScene::i();
    ASSERT_TRUE(scene);
    const Ref<RaceBaseItem> item = scene->CreateItem(10, {-(scene->RacePet()->LocalPosition().x + 400), 0, 0}, 2);
    const Ref<RaceChest> chest = item ? item->GetNode().GetComponent<RaceChest>() : nullptr;
    ASSERT_TRUE(chest);
    constexpr int GoldTemplate = 4;
    chest->CreatItems(GoldTemplate, 2);
    driver.Run(R"(
race-end 100.5
until within 5 request race 5 race_type=6 collected_coin_num=20
until within 5 visible RaceUI/resultPanel
wait 1)");
    const Ref<RaceUI> window = RaceUI::i();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->lblCoinNum->Text(), CommonUtils::MoneyText(UserMgr::i().MyUserData()->moneyData->Gold()));
    driver.CheckFaults();
}

// The words, the cup or sad face, the place and the award of each place of a primary promotion race.
TEST(RaceFieldResult, EachPlaceHasItsWordsCupAndAward) {
    drive::Driver driver;
    OpenRaces(driver);
    driver.Run("tap RaceUI/opt2\ntap RaceUI/btnStage1\ntap RaceUI/btnRacersOK");
    const Ref<RaceUI> window = RaceUI::i();
    ASSERT_TRUE(window);
    namespace Keys = LocalLang::RACE;
    const std::string name = RaceMgr::i().currentPet->m_NickName, time{window->lblTopState->Text()};
    const struct {
        int place, racers;
        std::string words, cup, gold;
    } cases[] = {
        {1, 3, Keys::RACE_RESULT_TIPS_1(name, time), "award_1", "×100"},
        {2, 3, Keys::RACE_RESULT_TIPS_2(name, time), "award_2", "×60"},
        {3, 5, Keys::RACE_RESULT_TIPS_3(name, time, 2), "award_3", "×30"},
        {3, 3, Keys::RACE_RESULT_TIPS_4(name, time), "", "×30"},
        // The primary stage awards its first three only.
        {4, 5, Keys::RACE_RESULT_TIPS_4(name, time), "", ""},
    };
    for (const auto& [place, racers, words, cup, gold] : cases) {
        RaceMgr::i().race.FieldRaceEnded(place, racers);
        driver.Run("until within 3 visible RaceUI/resultPanel");
        EXPECT_EQ(window->lblReusltDes->Text(), words) << place << " of " << racers;
        EXPECT_EQ(window->sprFail->GetNode().ActiveSelf(), cup.empty()) << place << " of " << racers;
        EXPECT_EQ(window->lblRank->GetNode().ActiveSelf(), !cup.empty()) << place << " of " << racers;
        if (!cup.empty()) {
            EXPECT_EQ(window->sprCup->GetSprite(), cup);
            EXPECT_EQ(window->lblRank->Text(), fmt::format("NO.{}", place));
        }
        EXPECT_EQ(window->awardList->ActiveSelf(), !gold.empty()) << place << " of " << racers;
        if (!gold.empty()) {
            EXPECT_EQ(window->lblGoldAward->Text(), gold);
        }
        window->resultPanel->SetActive(false);
    }
}

TEST(RaceLogout, ForgetsTheCountsRankingsAndOpponentsButNotTheTables) {
    drive::Driver driver;
    driver.setup.launch.scene = "";
    driver.Start();
    RaceMgr::SetXmlAward(R"(<R><G id="2"><P id="1" gold="100"/></G></R>)");
    RaceMgr& races = RaceMgr::i();
    races.raceChallengeNum = 4;
    races.championPoints = 120;
    races.homeDataList.push_back(nullptr);
    races.frdPetDataDic[20001] = New<PetData>();
    Wiring::ClearPlayerData();
    EXPECT_EQ(RaceMgr::i().raceChallengeNum, 0);
    EXPECT_EQ(RaceMgr::i().championPoints, 0);
    EXPECT_TRUE(RaceMgr::i().homeDataList.empty());
    EXPECT_TRUE(RaceMgr::i().frdPetDataDic.empty());
    EXPECT_EQ(RaceMgr::GetRaceAward(2, 1)->gold, 100);
    RaceMgr::Drop();
}

}  // namespace
}  // namespace tamsel
