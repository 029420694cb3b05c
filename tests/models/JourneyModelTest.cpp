// The journey without a board or a window: what settling, lighting, combining and buying power keep and tell, what a
// new board forgets, the reopening that the board asks for while it is open, the roll and the walk along spaces to
// the last check, where nothing rolls any more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/models/JourneyHeard.h"
#include "travel/JourneyModel.h"
#include "travel/TravelConst.h"

namespace tamsel {
namespace {

using Heard = JourneyHeard;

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

}  // namespace
}  // namespace tamsel
