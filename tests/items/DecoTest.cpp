/*
 * Checks the arithmetic behind the decorations without starting the driver or loading a model.
 * Time is handed to the seat lights as a plain number and the hop advances one step a call, so the
 * tests can count changes and steps exactly.
 */
#include <gtest/gtest.h>

#include "items/deco/DecoScripts.h"
#include "items/deco/DecoShows.h"
#include "items/deco/TVScript.h"

namespace tamsel {
namespace {

TEST(TsClock, HandsPointAtTheTimeOfDay) {
    // The angles are in degrees for hours, minutes and seconds: 14.5 * 30 = 435, 30 * 6 + 15 * 0.1
    // = 181.5 and 15 * 6 = 90. The hour hand is not wrapped at 360.
    EXPECT_EQ(TsClock::HandAngles(14, 30, 15), Vec3(435, 181.5f, 90));
    EXPECT_EQ(TsClock::HandAngles(0, 0, 0), Vec3(0));
}

TEST(LightScript, NightRunsFromSixInTheEveningToSixInTheMorning) {
    for (const auto& [hour, night] : {std::pair{5, true}, {6, false}, {17, false}, {18, true}, {0, true}})
        EXPECT_EQ(LightScript::IsNightHour(hour), night) << hour;
}

TEST(DecoMotion, APingPongTurnsAtEachBound) {
    // 0.8 + 0.4 stops at 1 instead of reaching 1.2, and the next step goes down from there; at 0
    // it turns the same way.
    PingPong value{0, 1, 0.4f};
    float v = 0;
    for (const float expected : {0.4f, 0.8f, 1.f, 0.6f, 0.2f, 0.f, 0.4f})
        EXPECT_NEAR(v = value.Next(v), expected, 1e-5f);
}

std::vector<int> LitSeats(const SeatLights& lights) {
    std::vector<int> seats;
    for (std::size_t i = 0; i < lights.Lit().size(); ++i)
        if (lights.Lit()[i]) seats.push_back(static_cast<int>(i));
    return seats;
}

TEST(SeatLights, ALightRunsLeftThenTheWholeWheelBlinks) {
    SeatLights lights(8, 0);
    EXPECT_FALSE(lights.Tick(0.5));
    EXPECT_TRUE(lights.Tick(1));
    EXPECT_EQ(LitSeats(lights), std::vector{7});
    EXPECT_TRUE(lights.Tick(1.9));  // each change comes 0.1 s sooner
    EXPECT_EQ(LitSeats(lights), std::vector{6});

    double now = 1.9;
    for (; lights.CurrentType() != SeatLights::LIGHT_TYPE_ALL_LIGHT && now < 60; now += 0.02) lights.Tick(now);
    ASSERT_EQ(lights.CurrentType(), SeatLights::LIGHT_TYPE_ALL_LIGHT);
    const std::vector<int> all{0, 1, 2, 3, 4, 5, 6, 7}, none{}, odd{1, 3, 5, 7}, even{0, 2, 4, 6};
    const std::vector<std::vector<int>> expected{all, none, all, none, all, odd, even, odd, even, odd};
    for (const auto& seats : expected) {
        while (!lights.Tick(now)) now += 0.02;
        EXPECT_EQ(LitSeats(lights), seats) << now;
    }
    EXPECT_EQ(lights.CurrentType(), SeatLights::LIGHT_TYPE_ROTATE_LEFT);
}

TEST(SeatLights, RoundsFillAndEmptyTheWheelSixTimes) {
    SeatLights lights(4, 0);
    double now = 0;
    for (; lights.CurrentType() != SeatLights::LIGHT_TYPE_ROUND_LEFT; now += 0.02) lights.Tick(now);
    const std::vector<int> start = LitSeats(lights);
    ASSERT_EQ(start.size(), 1u);
    int changes = 0;
    // The tick that led into this type was spent in the loop above, so only changes made from here
    // on count: 24 for 4 seats.
    for (; lights.CurrentType() == SeatLights::LIGHT_TYPE_ROUND_LEFT && changes < 100; now += 0.02)
        changes += lights.Tick(now);
    EXPECT_EQ(changes, 6 * 4);
}

TEST(GroupHop, EveryPartComesDownAndStaysThereUntilAllHaveLanded) {
    GroupHop hop = P40500711::Hop();
    std::vector<float> highest(hop.parts.size(), 0);
    int steps = 0;
    bool landed = false;
    for (; !landed && steps < 1000; ++steps) {
        const auto before = hop.parts;
        landed = hop.Next();
        for (std::size_t i = 0; i < hop.parts.size(); ++i) {
            highest[i] = std::max(highest[i], hop.parts[i].y);
            // A part that landed in an earlier step must stay at 0 while others are in the air;
            // the step that lands the last one is judged after the loop.
            if (before[i].landed && !landed) {
                EXPECT_EQ(hop.parts[i].y, 0) << i;
            }
        }
    }
    ASSERT_TRUE(landed);
    for (std::size_t i = 0; i < hop.parts.size(); ++i) {
        EXPECT_GT(highest[i], 10) << i;
        EXPECT_EQ(hop.parts[i].y, 0) << i;
        EXPECT_EQ(hop.parts[i].speed, 1) << i;
    }
    // Starts at 1 because the call that ends the loop is not counted inside it, whereas steps
    // includes it.
    int again = 1;
    while (!hop.Next()) ++again;
    EXPECT_EQ(again, steps);
}

TEST(TVScript, OddValuesTakeThePictureOnTheMainTexture) {
    for (const auto& [value, main] : {std::pair{10000.f, false}, {10001.f, true}, {9999.f, true}, {9998.02f, false}})
        EXPECT_EQ(TVScript::OnMainPicture(value), main) << value;
}

}  // namespace
}  // namespace tamsel
