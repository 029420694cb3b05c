// A whole small journey played on the travel manager against the stand-in server, as the board would submit it: a
// roll, landings answered, refused and picked up, the end and a replay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/models/JourneyHeard.h"
#include "tools/drive/Driver.h"
#include "travel/JourneyModel.h"
#include "travel/TravelConst.h"
#include "travel/TravelMgr.h"
#include "world/items/BagMgr.h"
#include "world/user/MoneyData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

namespace Kind = E_MAP_CHECK_EVENT_TYPE;
using Heard = JourneyHeard;

/// A new player who has entered Egypt for bones, with no board open.
class JourneyPlay : public testing::Test {
protected:
    JourneyPlay() : travel(TravelMgr::i()), journey(travel.journey), heard(journey) {
        driver.Run("include parts/new-player.drive\nsandbox set bones 100\nsandbox set power 20");
        Me().moneyData->SetBone(100);
        Me().SetPower(20);
        travel.InitTravelData();  // as the entry window does
        Enter();
    }
    ~JourneyPlay() override { EXPECT_NO_THROW(driver.CheckFaults()); }

    static UserData& Me() { return *UserMgr::i().MyUserData(); }
    void Enter() {
        ASSERT_EQ(travel.EnterCountry(*travel.GetCountryDataByMapId(E_MAP_TYPE::E_EGYPT), TravelConst::ENTER_BY_MONEY,
                                      [this](BaseDto& reply) { entered = reply.IsSuccess(); }),
                  TravelVerdict::Sent);
        ASSERT_TRUE(driver.WaitUntil([&] { return entered; }, 10));
        entered = false;
    }
    /// Walks the dog `steps` checks on, space by space, as the board does, and stops it.
    void WalkTo(int steps) {
        ASSERT_TRUE(travel.Walk(steps));
        while (journey.NextSpace()) journey.ReachCurrent();
        travel.Arrive();
    }
    /// Walks the dog `steps` checks on and lands it there with the server's answer forced.
    void WalkAndLand(int steps, const std::string& answer) {
        WalkTo(steps);
        driver.Run("sandbox travel next " + answer);
        const int check = journey.Position();
        travel.Land(travel.GetSpaceDataListByType(E_MAP_TYPE::E_EGYPT)->at(check)->eventData);
        ASSERT_TRUE(driver.WaitUntil([&] { return journey.Waiting().empty(); }, 10));
    }

    drive::Driver driver;
    TravelMgr& travel;
    JourneyModel& journey;
    Heard heard;
    bool entered = false;
};

TEST_F(JourneyPlay, ARollLandingsAnsweredRefusedAndPickedUpTheEndAndAReplay) {
    // A roll takes its power and throws one die.
    EXPECT_EQ(travel.Roll(), RollVerdict::One);
    EXPECT_EQ(Me().Power(), 20 - TravelMgr::PowerPerRoll);

    // Sent two checks on: the answer asks the walk, settles the check and ends nothing of the landing yet.
    WalkAndLand(3, std::to_string(Kind::E_SHIFTING_FORWARD) + " 2");
    EXPECT_EQ(heard.Take(), (Events{"thrown 1", "walks on", "arrived 3", "settled 3",
                                    "landed 3 gave " + std::to_string(Kind::E_SHIFTING_FORWARD)}));
    EXPECT_EQ(journey.PendingSteps(), 2);
    EXPECT_TRUE(journey.InLanding());

    // Two dice next, then the roll throws them once.
    journey.EndLanding();
    WalkAndLand(journey.PendingSteps(), std::to_string(Kind::E_DOUBLE_DICE));
    EXPECT_EQ(journey.Position(), 5);
    EXPECT_EQ(journey.PendingSteps(), 0);
    journey.EndLanding();
    heard.Take();
    EXPECT_EQ(travel.Roll(), RollVerdict::Two);
    EXPECT_EQ(travel.Roll(), RollVerdict::No);  // the roll is under way until its walk ends
    EXPECT_EQ(journey.DieShown(1), 0);
    EXPECT_EQ(journey.DieShown(0), 1);

    // A refused landing ends the landing and settles its check.
    driver.Run("sandbox refuse 4 travel 1");
    WalkAndLand(1, std::to_string(Kind::E_NONE));
    EXPECT_EQ(heard.Take(), (Events{"thrown 2", "walks on", "arrived 6", "settled 6"}));
    EXPECT_FALSE(journey.InLanding());
    EXPECT_EQ(travel.Roll(), RollVerdict::One);

    // A souvenir lands in the bag at once, and its check settles only once the board has shown it fly.
    const std::string souvenir = "30101002";
    const int owned = BagMgr::i().GetItemNumByItemId(souvenir);
    WalkAndLand(1, std::to_string(Kind::E_GOOD_ITEM) + " 1 0 " + souvenir);
    EXPECT_EQ(heard.Take(),
              (Events{"thrown 1", "walks on", "arrived 7", "landed 7 gave " + std::to_string(Kind::E_GOOD_ITEM)}));
    EXPECT_EQ(BagMgr::i().GetItemNumByItemId(souvenir), owned + 1);
    EXPECT_FALSE(journey.IsSettled(7));

    // A colour lights, and a card of it is not yet full.
    WalkAndLand(1, std::to_string(Kind::E_COLOR_SIGN) + " 0 " + std::to_string(E_MAP_CHECK_COLOR_TYPE::E_BLUE));
    EXPECT_EQ(journey.LitCount(E_MAP_CHECK_COLOR_TYPE::E_BLUE), 1);

    // The last check: the board is left, then scored, and the completion is paid once. The travel points count at
    // once, for the entry window that opens as the board is left.
    heard.Take();
    const int points = Me().travelExp;
    WalkTo(99);  // as far as the board goes
    EXPECT_TRUE(journey.OnLastCheck());
    EXPECT_EQ(travel.Roll(), RollVerdict::No);
    EXPECT_FALSE(travel.Walk(1));
    ASSERT_TRUE(driver.WaitUntil([&] { return journey.IsCompletionPaid(); }, 10));
    EXPECT_EQ(heard.Take(),
              (Events{"walks on", "arrived " + std::to_string(journey.Position()), "last check", "scored and paid"}));
    driver.Run("expect order \"travel 7\" \"travel 4\"");
    EXPECT_TRUE(journey.IsFinished());
    EXPECT_GT(heard.credit, 0);
    EXPECT_EQ(Me().travelExp, points + heard.credit);
    // Leaving by hand after it is scored again and paid no more; the summary then leaves.
    travel.LeaveByHand();
    ASSERT_TRUE(driver.WaitUntil([&] { return !heard.events.empty(); }, 10));
    EXPECT_EQ(heard.Take(), (Events{"scored"}));
    travel.LeaveAfterSummary();
    EXPECT_EQ(heard.Take(), (Events{"left"}));

    // Played again: a new board, on its first check, with nothing settled, lit or paid.
    Enter();
    EXPECT_EQ(journey.Position(), 0);
    EXPECT_TRUE(journey.Settled().empty());
    EXPECT_TRUE(journey.LitColors().empty());
    EXPECT_FALSE(journey.IsCompletionPaid());
    EXPECT_FALSE(journey.IsFinished());
    EXPECT_EQ(journey.EndReason(), E_TRAVEL_GET_SCORE_TYPE::E_NONE);
}

TEST_F(JourneyPlay, WithoutPowerItIsOfferedOnceAndThenTheJourneyEndsScored) {
    Me().SetPower(1);
    EXPECT_EQ(travel.Roll(), RollVerdict::OfferPower);
    journey.CountPowerBought();
    EXPECT_EQ(travel.Roll(), RollVerdict::OutOfPower);
    EXPECT_EQ(journey.EndReason(), E_TRAVEL_GET_SCORE_TYPE::E_NO_ENERGY);
    ASSERT_TRUE(driver.WaitUntil([&] { return heard.events.size() >= 2; }, 10));
    EXPECT_EQ(heard.Take(), (Events{"power 1", "scored"}));
    driver.Run("expect order \"travel 7\" \"travel 4\"");
}

TEST_F(JourneyPlay, TheDiceStayTakenWhileALandingWaitsForItsAnswerUntilItIsAnsweredOrRefused) {
    const struct {
        const char* server;
        bool resent;
    } cases[] = {{"sandbox drop travel 1", true}, {"sandbox refuse 4 travel 1", false}};
    int check = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.server);
        driver.Run(std::string(c.server) + "\nsandbox travel next 0");
        journey.Reach(++check);
        travel.Land(travel.GetSpaceDataListByType(E_MAP_TYPE::E_EGYPT)->at(check)->eventData);
        journey.EndLanding();  // its notices have been shown
        ASSERT_EQ(journey.Waiting().size(), 1u);
        EXPECT_EQ(travel.Roll(), RollVerdict::No);
        if (c.resent) {
            driver.Wait(2);
            EXPECT_EQ(travel.Roll(), RollVerdict::No) << "the answer was lost, and none has come yet";
            travel.ResendLandings(TravelMgr::ResendSeconds);
            travel.ResendLandings(0);
        }
        ASSERT_TRUE(driver.WaitUntil([&] { return journey.Waiting().empty(); }, 10));
        EXPECT_EQ(travel.Roll(), RollVerdict::One);
        journey.NewBoard();  // the roll's walk is not taken here
    }
}

TEST_F(JourneyPlay, ALandingWithoutAnAnswerIsSentAgainOnceItHasWaitedItsTime) {
    driver.Run("sandbox drop travel 1\nsandbox travel next 0");
    journey.Reach(1);
    travel.Land(travel.GetSpaceDataListByType(E_MAP_TYPE::E_EGYPT)->at(1)->eventData);
    ASSERT_EQ(journey.Waiting().size(), 1u);
    travel.ResendLandings(TravelMgr::ResendSeconds - 1);
    travel.ResendLandings(0.5f);
    driver.Wait(2);
    EXPECT_EQ(journey.Waiting().size(), 1u);  // not yet its time
    travel.ResendLandings(1);
    travel.ResendLandings(0);
    ASSERT_TRUE(driver.WaitUntil([&] { return journey.Waiting().empty(); }, 10));
    EXPECT_EQ(heard.Take(), (Events{"settled 1", "landed 1 gave 0"}));
}

}  // namespace
}  // namespace tamsel
