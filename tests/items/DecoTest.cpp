#include <gtest/gtest.h>

#include "items/deco/DecoScripts.h"

namespace tamsel {
namespace {

TEST(TsClock, HandsPointAtTheTimeOfDay) {
    EXPECT_EQ(TsClock::HandAngles(14, 30, 15), Vec3(435, 181.5f, 90));
    EXPECT_EQ(TsClock::HandAngles(0, 0, 0), Vec3(0));
}

TEST(LightScript, NightRunsFromSixInTheEveningToSixInTheMorning) {
    for (const auto& [hour, night] : {std::pair{5, true}, {6, false}, {17, false}, {18, true}, {0, true}})
        EXPECT_EQ(LightScript::IsNightHour(hour), night) << hour;
}

TEST(DecoMotion, APingPongTurnsAtEachBound) {
    PingPong value{0, 1, 0.4f};
    float v = 0;
    for (const float expected : {0.4f, 0.8f, 1.f, 0.6f, 0.2f, 0.f, 0.4f})
        EXPECT_NEAR(v = value.Next(v), expected, 1e-5f);
}

}  // namespace
}  // namespace tamsel
