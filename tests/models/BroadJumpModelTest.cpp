// An attempt at the broad jump without its scene, window or manager: the run up to the line, a foul, a take-off
// measured once, the window for a second jump near the top, and the energy's loss each second.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "minigames/BroadJumpModel.h"

namespace tamsel {
namespace {

/// The energy held at 60 of 100, with the speeds that the mini-games' rules give it there.
struct HeldEnergy final : JumpEnergy {
    void UpdateEnergy() override { ++losses; }
    float GetMoveSpeed() const override { return 60.f * 650 / 240; }
    float GetJumpSpeed() const override { return 113.75f; }

    int losses = 0;
};

class BroadJump : public testing::Test {
protected:
    BroadJump() {
        jump.JumpEnded.Add([this](float length, float delay) { ended.push_back({length, delay}); });
        jump.Measured.Add([this](float length) { measured.push_back(length); });
        jump.Landed.Add([this] { ++landings; });
        jump.SecondJumpOpen.Add([this](bool open) { opened = opened || open; });
        jump.SecondPassed.Add([this] { ++seconds; });
        jump.Init();
    }

    /// Steps of a fiftieth of a second until `done` or ten seconds have passed.
    template <class Done>
    void RunUntil(Done done) {
        for (int step = 0; step < 500 && !done(); ++step) jump.Update(0.02f);
    }

    HeldEnergy energy;
    BroadJumpModel jump{energy};
    const BroadJumpTrack& track = jump.track;
    std::vector<std::pair<float, float>> ended;
    std::vector<float> measured;
    int landings = 0, seconds = 0;
    bool opened = false;
};

TEST_F(BroadJump, AnAttemptStartsWithTheTrackAndTheDogAtTheirStarts) {
    EXPECT_TRUE(jump.isStart);
    EXPECT_EQ(jump.trackX, track.maxTrackX);
    EXPECT_EQ(jump.petX, track.minPetX);
    EXPECT_FALSE(jump.isJumping);
}

TEST_F(BroadJump, TheDogRunsToTheMiddleAndThenTheTrackScrollsTowardTheLine) {
    RunUntil([&] { return jump.petX >= track.middleX; });
    EXPECT_TRUE(jump.IsRunning());
    EXPECT_EQ(jump.trackX, track.maxTrackX);
    RunUntil([&] { return jump.trackX < track.maxTrackX - 50; });
    EXPECT_EQ(jump.mover, BroadJumpModel::Mover::Track);
    EXPECT_GE(jump.petX, track.middleX);
}

TEST_F(BroadJump, EachSecondOfTheAttemptCostsEnergyOnce) {
    RunUntil([&] { return seconds == 3; });
    EXPECT_EQ(std::pair(seconds, energy.losses), std::pair(3, 3));
}

TEST_F(BroadJump, RunningOverTheLineWithoutATakeOffIsAFoulThatSendsNothing) {
    RunUntil([&] { return !ended.empty(); });
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], (std::pair<float, float>{0, 1}));
    EXPECT_FALSE(jump.isStart);
    EXPECT_TRUE(measured.empty());
}

TEST_F(BroadJump, ATakeOffBeforeTheLineLandsOnceAndIsMeasuredOnce) {
    RunUntil([&] { return jump.trackX < track.jumpStartX; });
    ASSERT_TRUE(ended.empty());
    jump.PreJump(energy.GetMoveSpeed());
    EXPECT_TRUE(jump.isJumping);
    RunUntil([&] { return landings > 0; });
    EXPECT_TRUE(opened) << "the second jump opens near the top";
    EXPECT_FALSE(jump.isJumping);
    EXPECT_TRUE(jump.isInBrake);
    ASSERT_EQ(measured.size(), 1u);
    EXPECT_GT(measured[0], 0);
    EXPECT_FLOAT_EQ(measured[0], BroadJumpModel::RoundTo2(measured[0])) << "to the centimetre";
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], (std::pair<float, float>{measured[0], 2}));
    // Running on after the landing measures nothing more.
    jump.EndBrake();
    RunUntil([&] { return !jump.isStart; });
    EXPECT_EQ(measured.size(), 1u);
}

}  // namespace
}  // namespace tamsel
