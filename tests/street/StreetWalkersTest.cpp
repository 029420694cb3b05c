// The other players' dogs in the street: how fast they go and where they come in, how the player's walk moves them,
// how many there are, a tap on one, what they wear; and the street's lamps, windmills and weather.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Node.h"
#include "street/scene/StreetLight.h"
#include "street/scene/StreetWalkers.h"
#include "street/scene/WindMill.h"
#include "tools/drive/Driver.h"

namespace tamsel {
namespace {

using namespace StreetWalkers;

TEST(StreetWalkerRules, ANewWalkersSpeedComesFromTheDrawnScreenX) {
    // On a screen 1000 wide, x 530 is 0.03 of the width right of the middle.
    const struct {
        int x, standing;
        float speed;
    } cases[] = {{530, 0, 0},    {530, 2, 0.1f},  {520, 1, 0},    {520, 2, 0.1f},  {480, 2, -0.1f},
                 {570, 0, 0.1f}, {430, 0, -0.1f}, {800, 0, 0.3f}, {50, 1, -0.45f}, {500, 0, 0}};
    for (const auto& [x, standing, speed] : cases)
        EXPECT_FLOAT_EQ(PickSpeed(x, 1000, standing), speed) << x << " with " << standing << " standing";
}

TEST(StreetWalkerRules, AWalkerComesInOnTheSideItWalksFrom) {
    EXPECT_FLOAT_EQ(StartX(-0.2f, -100), 600);
    EXPECT_FLOAT_EQ(StartX(-0.2f, 99), 799);
    EXPECT_FLOAT_EQ(StartX(0.2f, 0), -700);
    EXPECT_FLOAT_EQ(StartX(0, 99), -601);
}

TEST(StreetWalkerRules, AStepFollowsTheWalkersSpeedAgainstThePlayers) {
    const struct {
        float pet, mine;
        bool streetMoves;
        float step;
    } cases[] = {
        {0.3f, 0.1f, true, 2},                              // faster than the player: ahead
        {0.3f, 0.4f, true, -1},                             // slower, the same way: behind
        {0.3f, -0.2f, true, 5},                             // the other way
        {0.3f, 0, true, 2.4f},                              // the player stands: a walker walks on
        {-0.3f, 0, true, 2.4f},   {0, 0, true, 0},          // and a standing one stands
        {0, -0.2f, true, -2},                               // the player heads toward higher plates past a standing one
        {0, 0.2f, true, 2},       {0.3f, 0.4f, false, -3},  // the street's end: the walk scrolls nothing
        {-0.5f, -0.2f, false, 5},
    };
    for (const auto& [pet, mine, streetMoves, step] : cases)
        EXPECT_NEAR(Step(pet, mine, streetMoves), step, 1e-5) << pet << " beside " << mine;
}

TEST(StreetWalkerRules, OnlyGarmentsWithAnExpiryStillToComeAreWorn) {
    const DateTime now(2026, 6, 15, 10, 0, 0);
    const struct {
        const char* clothes;
        std::vector<std::string> worn;
    } cases[] = {
        {"", {}},
        {"40a00101_2026-06-16 10:00:00", {"40a00101"}},
        {"40a00101_2026-06-15 09:59:59", {}},
        {"40a00101_2025-01-01 00:00:00_40b00102_2027-01-01 00:00:00", {"40b00102"}},
        {"40a00101_2027-01-01 00:00:00_40b00102", {"40a00101"}},  // a last id without an expiry
        {"_2027-01-01 00:00:00_40b00102_not a date", {}},
    };
    for (const auto& [clothes, worn] : cases) EXPECT_EQ(WornClothes(clothes, now), worn) << clothes;
}

/// A player in the game, for the street's lamps and windmills.
class StreetAmbience : public testing::Test {
protected:
    StreetAmbience() { driver.Run("include parts/new-player.drive"); }

    drive::Driver driver;
};

TEST_F(StreetAmbience, ALampSwitchesOnATapAndLightsAtNight) {
    const Ref<Node> post = Node::Create("streetLight");
    const Ref<Node> bulb = Node::Create("bulb", post);
    const Ref<Node> glow = Node::Create("glow", post);
    post->SetActive(false);
    const Ref<StreetLight> lamp = post->AddComponent<StreetLight>();
    lamp->lights = {bulb, glow};
    post->SetLocalPosition({0, 4, -20});
    post->SetActive(true);
    EXPECT_EQ(post->LocalPosition(), Vec3(120, 4, -20));
    EXPECT_EQ(bulb->LocalPosition(), Vec3(8, 0, 0));
    EXPECT_EQ(glow->LocalPosition(), Vec3(5, 20, 0));
    EXPECT_EQ(glow->LocalScale(), Vec3(0.8f));

    driver.Run("clock 21:30");
    lamp->ChkDay();
    EXPECT_TRUE(lamp->isOn);
    EXPECT_TRUE(bulb->IsActive() && glow->IsActive());
    EXPECT_TRUE(lamp->CallOnTap());
    EXPECT_FALSE(lamp->isOn || bulb->IsActive() || glow->IsActive());
    EXPECT_TRUE(lamp->CallOnTap());
    EXPECT_TRUE(bulb->IsActive());
    driver.Run("clock 10:00");
    lamp->ChkDay();
    EXPECT_FALSE(lamp->isOn || bulb->IsActive());
}

TEST_F(StreetAmbience, WindmillsTurnADegreeAFrame) {
    const Ref<Node> sails = Node::Create("sails");
    const Ref<WindMill> mill = sails->AddComponent<WindMill>();
    driver.Step();
    const float before = sails->LocalEuler().z;
    for (int frame = 0; frame < 10; ++frame) driver.Step();
    const float turned = std::remainder(sails->LocalEuler().z - before, 360.0f);
    EXPECT_NEAR(turned, -10, 0.01);
    mill->isRunning = false;
    driver.Step();
    EXPECT_NEAR(std::remainder(sails->LocalEuler().z - before, 360.0f), -10, 0.01);
}

}  // namespace
}  // namespace tamsel
