// The journey without a board or a window: what settling, lighting, combining and buying power keep and tell, what a
// new board forgets, the reopening that the board asks for while it is open, the roll and the walk along spaces to
// the last check, where nothing rolls any more; and a whole small journey played on the
// travel manager against the stand-in server, as the board would submit it: a roll, landings answered, refused and
// picked up, the end and a replay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

/// Writes down every event of a journey, in order.
struct Heard {
    std::vector<std::string> events;

    explicit Heard(JourneyModel& journey) {
        journey.CheckSettled.Add([this](int check) { events.push_back("settled " + std::to_string(check)); });
        journey.ColorLit.Add([this](int color, int count) {
            events.push_back("lit " + std::to_string(color) + "x" + std::to_string(count));
        });
        journey.CardCombined.Add([this](int card) { events.push_back("combined " + std::to_string(card)); });
        journey.PowerBought.Add([this](int count) { events.push_back("power " + std::to_string(count)); });
        journey.Landed.Add([this](const TravelLanding& landing) {
            events.push_back("landed " + std::to_string(landing.check) + " gave " + std::to_string(landing.type));
        });
        journey.Scored.Add([this](const TravelScore& score) {
            credit += score.credit;
            events.push_back(std::string("scored") + (score.success ? "" : " refused") +
                             (score.completionPaid ? " and paid" : ""));
        });
        journey.Left.Add([this] { events.push_back("left"); });
        journey.Thrown.Add([this](int dice) { events.push_back("thrown " + std::to_string(dice)); });
        journey.WalkStarted.Add([this](bool forward) { events.push_back(forward ? "walks on" : "walks back"); });
        journey.Arrived.Add([this](const JourneyModel::Space& space) {
            const bool check = space && space->item->IsCheck();
            events.push_back("arrived " +
                             (check ? std::to_string(space->nIdx) : std::string(space ? "between" : "nowhere")));
        });
        journey.LastCheckReached.Add([this] { events.push_back("last check"); });
    }
    /// The travel points that the scores heard gave.
    int credit = 0;
    /// What was heard since last asked.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

TEST(JourneyModel, WhatTheBoardSettlesLightsCombinesAndBuysIsKeptAndTold) {
    JourneyModel journey;
    Heard heard(journey);
    const int blue = E_MAP_CHECK_COLOR_TYPE::E_BLUE, red = E_MAP_CHECK_COLOR_TYPE::E_RED;
    journey.Settle(4);
    journey.LightColor(blue);
    journey.LightColor(blue);
    journey.LightColor(red);
    journey.LightColor(0);  // no colour lights nothing
    journey.CombineCard(3);
    journey.CombineCard(3);  // a card is combined once a board
    EXPECT_TRUE(journey.MayBuyPower());
    journey.CountPowerBought();

    EXPECT_EQ(heard.events, (std::vector<std::string>{"settled 4", "lit " + std::to_string(blue) + "x1",
                                                      "lit " + std::to_string(blue) + "x2",
                                                      "lit " + std::to_string(red) + "x1", "combined 3", "power 1"}));
    EXPECT_TRUE(journey.IsSettled(4));
    EXPECT_FALSE(journey.IsSettled(5));
    EXPECT_EQ(journey.LitCount(blue), 2);
    EXPECT_EQ(journey.LitCount(0), 0);
    EXPECT_TRUE(journey.IsCombined(3));
    EXPECT_FALSE(journey.MayBuyPower());
}

TEST(JourneyModel, ANewBoardForgetsTheOldOnesChecksColoursCardsAndPowerButNotAReopening) {
    JourneyModel journey;
    journey.Settle(2);
    journey.LightColor(E_MAP_CHECK_COLOR_TYPE::E_RED);
    journey.CombineCard(1);
    journey.CountPowerBought();
    journey.AskReopen();
    journey.NewBoard();
    EXPECT_TRUE(journey.Settled().empty());
    EXPECT_TRUE(journey.LitColors().empty());
    EXPECT_FALSE(journey.IsCombined(1));
    EXPECT_TRUE(journey.MayBuyPower());
    EXPECT_TRUE(journey.TakeReopen());
    EXPECT_FALSE(journey.TakeReopen());  // taken once
}

namespace Kind = E_MAP_CHECK_EVENT_TYPE;
namespace Move = E_MAP_CHECK_MOVE_TYPE;
using Events = std::vector<std::string>;

/// A path of seven spaces, by id: the first check, a space between, checks 1 and 2, a space between, check 3 and the
/// last check, 4.
std::vector<JourneyModel::Space> Path() {
    const std::vector<std::pair<int, int>> rows{{Move::E_START_POS, 0}, {Move::E_NONE, 0}, {Move::E_NORMAL, 1},
                                                {Move::E_NORMAL, 2},    {Move::E_NONE, 0}, {Move::E_NORMAL, 3},
                                                {Move::E_END_POS, 4}};
    std::vector<JourneyModel::Space> path;
    for (const auto& [type, check] : rows) {
        auto space = New<TravelSpaceData>();
        space->item->nId = static_cast<int>(path.size());
        space->item->nType = type;
        space->nIdx = check;
        path.push_back(space);
    }
    return path;
}

/// Walks the spaces from `from` to `to` by id, as the board does, and stops.
void WalkAlong(JourneyModel& journey, const std::vector<JourneyModel::Space>& path, int from, int to) {
    JourneyModel::SpaceQueue way;
    for (int id = from;; id += to >= from ? 1 : -1) {
        way.push_back(path[id]);
        if (id == to) break;
    }
    journey.BeginWalk(std::move(way), to >= from);
    while (journey.NextSpace()) journey.ReachCurrent();
    journey.Arrive();
}

TEST(JourneyModel, ARollWalksSpaceBySpaceCountingChecksUntilTheLastCheckWhereNothingRollsOrWalks) {
    JourneyModel journey;
    Heard heard(journey);
    const auto path = Path();
    ASSERT_TRUE(journey.MayRoll());
    EXPECT_EQ(journey.ThrowDice(), 1);
    EXPECT_FALSE(journey.MayRoll());  // the roll is under way
    EXPECT_EQ(journey.DieShown(3), 3);
    journey.AskSteps(3);
    WalkAlong(journey, path, 0, 3);
    EXPECT_EQ(heard.Take(), (Events{"thrown 1", "walks on", "arrived 2"}));
    EXPECT_EQ(journey.Position(), 2);
    EXPECT_EQ(journey.PendingSteps(), 0);
    EXPECT_TRUE(journey.MayRoll());

    // Two dice once a landing gave them: the total comes with the second face, and the next roll throws one.
    journey.Answer({.check = 2, .type = Kind::E_DOUBLE_DICE}, 0);
    heard.Take();
    EXPECT_EQ(journey.ThrowDice(), 2);
    EXPECT_EQ(journey.DieShown(2), 0);
    EXPECT_EQ(journey.DieShown(5), 7);
    EXPECT_EQ(journey.DieShown(5), 0);  // no die is left to show
    WalkAlong(journey, path, 3, 1);     // a walk back: a space between counts as no check
    EXPECT_EQ(heard.Take(), (Events{"thrown 2", "walks back", "arrived between"}));
    EXPECT_EQ(journey.Position(), 1);
    EXPECT_EQ(journey.ThrowDice(), 1);
    journey.DieShown(6);
    WalkAlong(journey, path, 1, 0);  // the first check counts as 0
    EXPECT_EQ(journey.Position(), 0);

    // While a walk or a landing is under way nothing rolls.
    journey.BeginWalk({path[0], path[1]}, true);
    EXPECT_FALSE(journey.MayRoll());
    EXPECT_FALSE(journey.MayWalk());
    while (journey.NextSpace()) journey.ReachCurrent();
    journey.Arrive();
    journey.BeginLanding();
    EXPECT_FALSE(journey.MayRoll());
    journey.EndLanding();

    // The last check ends the journey: the walk asked stays, and neither a roll nor a walk starts again.
    heard.Take();
    journey.AskSteps(-2);
    WalkAlong(journey, path, 1, 6);
    EXPECT_EQ(heard.Take(), (Events{"walks on", "arrived 4", "last check"}));
    EXPECT_TRUE(journey.OnLastCheck());
    EXPECT_EQ(journey.Position(), 4);
    EXPECT_FALSE(journey.MayRoll());
    EXPECT_FALSE(journey.MayWalk());

    // A new board forgets the walk.
    journey.NewBoard();
    EXPECT_FALSE(journey.Current());
    EXPECT_TRUE(journey.MayRoll());
}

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
