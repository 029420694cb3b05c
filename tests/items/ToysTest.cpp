/*
 * Checks the sums and small states behind placed items, fed with plain numbers and no driver:
 * scales, speeds, arcs, curves and a shaker stepped by hand. The dropping store is reached through
 * one shared instance, so its test relies on house 7 not having been loaded before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "items/ItemShaker.h"
#include "items/bowls/Bowl.h"
#include "items/shit/ShitMgr.h"
#include "items/toys/Ball.h"
#include "items/toys/Bezier.h"
#include "items/toys/Frisbee.h"

namespace tamsel {
namespace {

TEST(Bowl, TheContentsShrinkInTenthsAsTheyAreEaten) {
    struct Case {
        int num, pack;
        float scale;
    };
    // The last two arguments are the scales when empty and when full: 100 of 400 gives 0.6 + 0.4 *
    // 0.25 = 0.7, and 900 of 400 is held at 1.
    for (const Case c : {Case{400, 400, 1}, {100, 400, 0.7f}, {0, 400, 0.6f}, {900, 400, 1}, {200, 400, 0.8f}})
        EXPECT_FLOAT_EQ(Bowl::FillScale(c.num, c.pack, 0.6f, 1), c.scale) << c.num << " of " << c.pack;
}

TEST(Ball, HeadersGetFasterInThreeSteps) {
    // Each band counts from its own start, so the speed falls back as a band begins: 10 gives 120
    // + 10 * 10 = 220, 11 gives 120 + 25 = 145, and 21 gives 120 + 40 = 160.
    for (const auto& [count, speed] :
         {std::pair{0, 120.f}, {10, 220.f}, {11, 145.f}, {20, 370.f}, {21, 160.f}, {30, 520.f}})
        EXPECT_FLOAT_EQ(Ball::HeaderSpeed(count, 120), speed) << count;
}

TEST(Ball, AThrowComesDownOnTheHead) {
    const float g = -200;
    const Vec3 ball{0, 60, 0}, head{150, 40, 0};
    // The head is 150 away at a speed of 150, hence one second; the rise must then be 85, as 60 +
    // 85 - 100 = 45, which is 5 above the head.
    const auto [up, t] = *Ball::ThrowArc(ball, head, 150, g);
    EXPECT_FLOAT_EQ(t, 1);
    EXPECT_NEAR(ball.y + up * t + 0.5f * g * t * t, head.y + 5, 1e-3) << "it meets the head as it arrives";

    const auto above = Ball::ThrowArc({head.x, 90, 0}, head, 150, g);
    ASSERT_TRUE(above);
    EXPECT_TRUE(std::isfinite(above->first)) << "a ball straight above the head still gets a throw";
    EXPECT_GT(above->second, 0);
}

TEST(Frisbee, TheCurveSwingsOutLessTheSteeperTheThrow) {
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_FLOAT_EQ(Frisbee::SideOffset(glm::degrees(std::atan(inf))), -300);
    // The offset is held below 10 and above 80 degrees; 45 is halfway between them and gives -425,
    // halfway from -550 to -300. A negative angle flips the sign.
    for (const auto& [angle, offset] :
         {std::pair{45.f, -425.f}, {-45.f, 425.f}, {10.f, -550.f}, {80.f, -300.f}, {5.f, -550.f}, {-85.f, 300.f}})
        EXPECT_FLOAT_EQ(Frisbee::SideOffset(angle), offset) << angle;
}

TEST(Bezier, RunsFromItsStartToItsEndThroughTheHandles) {
    Bezier curve({0, 0, 0}, {0, 30, 0}, {0, 30, 0}, {90, 0, 0});
    EXPECT_EQ(curve.GetPointAtTime(0), Vec3(0));
    EXPECT_EQ(curve.GetPointAtTime(1), Vec3(90, 0, 0));
    // Halfway along, each handle weighs 3/8, so two handles of 30 lift the curve to 22.5.
    EXPECT_FLOAT_EQ(curve.GetPointAtTime(0.5f).y, 22.5f);
    curve.p3 = {0, 0, 60};
    EXPECT_EQ(curve.GetPointAtTime(1), Vec3(0, 0, 60)) << "a moved end is noticed";
}

TEST(ItemShaker, SwingsOutAndComesToRest) {
    ItemShaker shaker(10, 2, 3, 100, ShakeDampingType::SDT_LINER);
    EXPECT_EQ(shaker.GetCurShakeAngle(0.02f), 0) << "idle until started";
    shaker.Start();
    float widest = 0;
    // The limit of 500 frames makes a shaker that keeps swinging fail the state check below
    // instead of hanging the test.
    for (int frame = 0; frame < 500 && shaker.State() == ShakerState::Started; ++frame)
        widest = std::max(widest, std::abs(shaker.GetCurShakeAngle(0.02f)));
    EXPECT_FLOAT_EQ(widest, 10);
    EXPECT_EQ(shaker.State(), ShakerState::Stoped);
    EXPECT_GE(shaker.GetShakeTimes(), 2);
}

TEST(ShitMgr, PositionsReadAsThreeNumbersOrAsNothing) {
    EXPECT_EQ(ShitMgr::ParsePos("(12.5, 0, -30)"), Vec3(12.5f, 0, -30));
    EXPECT_EQ(ShitMgr::ParsePos(ShitMgr::FormatPos({-1.25f, 2, 3})), Vec3(-1.25f, 2, 3));
    for (const char* text : {"", "(1, 2)", "(1, x, 3)", "1, 2, 3, 4"})
        EXPECT_EQ(ShitMgr::ParsePos(text), Vec3(0)) << text;
}

TEST(ShitMgr, AHouseShowsFifteenFromTheServerAndMoreThatAreNew) {
    ShitMgr& store = ShitMgr::i();
    JsonTable records;
    for (int id = 1; id <= 20; ++id) records.Set(std::to_string(id), JsonTable{{"id", id}, {"pos", "(1, 0, 2)"}});
    EXPECT_FALSE(store.GetShitDict(7));
    store.ParseShit(7, JsonTable{{"shit_data_json", records}});
    EXPECT_EQ(store.GetShitDict(7)->size(), 15u);

    // The limit of fifteen applies to what the server's reply loads, so a single new one still
    // goes in as the sixteenth.
    store.AddShitData(7, New<ShitData>(ShitData{.shitId = 99}));
    EXPECT_EQ(store.GetShitDict(7)->size(), 16u);
    store.RemoveShit(7, 99);
    EXPECT_FALSE(store.GetShitData(7, 99));

    store.ParseShit(8, JsonTable{});
    EXPECT_TRUE(store.GetShitDict(8)) << "a house without droppings counts as loaded";
    EXPECT_TRUE(store.GetShitDict(8)->empty());
}

}  // namespace
}  // namespace tamsel
