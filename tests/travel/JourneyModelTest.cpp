// The journey without a board or a window: what settling, lighting, combining and buying power keep and tell, what a
// new board forgets, and the reopening that the board asks for while it is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "travel/JourneyModel.h"
#include "travel/TravelConst.h"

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
    }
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

}  // namespace
}  // namespace tamsel
