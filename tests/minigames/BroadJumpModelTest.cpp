// An attempt at the broad jump without its scene or window: the run up to the line, a foul, a take-off measured once,
// and the window for a second jump near the top.
#include <gtest/gtest.h>

#include <vector>

#include "minigames/BroadJumpModel.h"
#include "minigames/MiniGameMgr.h"

namespace tamsel {
namespace {

class BroadJump : public testing::Test {
protected:
    BroadJump() {
        jump.JumpEnded.Add([this](float length, float delay) { ended.push_back({length, delay}); });
        jump.Measured.Add([this](float length) { measured.push_back(length); });
        jump.Landed.Add([this] { ++landings; });
        jump.SecondJumpOpen.Add([this](bool open) { opened = opened || open; });
        jump.Init();
    }
    ~BroadJump() override { MiniGameMgr::Drop(); }

    /// Steps of a fiftieth of a second, with the energy held, until `done` or ten seconds have passed.
    template <class Done>
    void RunUntil(Done done, int energy = 60) {
        for (int step = 0; step < 500 && !done(); ++step) {
            MiniGameMgr::i().currentEnergy = energy;
            jump.Update(0.02f);
        }
    }

    BroadJumpModel jump;
    std::vector<std::pair<float, float>> ended;
    std::vector<float> measured;
    int landings = 0;
    bool opened = false;
};

TEST_F(BroadJump, AnAttemptStartsWithTheTrackAndTheDogAtTheirStarts) {
    const MiniGameMgr& m = MiniGameMgr::i();
    EXPECT_TRUE(jump.isStart);
    EXPECT_EQ(jump.trackX, m.maxTrackX);
    EXPECT_EQ(jump.petX, m.minPetX);
    EXPECT_FALSE(jump.isJumping);
}

TEST_F(BroadJump, TheDogRunsToTheMiddleAndThenTheTrackScrollsTowardTheLine) {
    const MiniGameMgr& m = MiniGameMgr::i();
    RunUntil([&] { return jump.petX >= m.middleX; });
    EXPECT_TRUE(jump.IsRunning());
    EXPECT_EQ(jump.trackX, m.maxTrackX);
    RunUntil([&] { return jump.trackX < m.maxTrackX - 50; });
    EXPECT_EQ(jump.mover, BroadJumpModel::Mover::Track);
    EXPECT_GE(jump.petX, m.middleX);
}

TEST_F(BroadJump, RunningOverTheLineWithoutATakeOffIsAFoulThatSendsNothing) {
    RunUntil([&] { return !ended.empty(); });
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], (std::pair<float, float>{0, 1}));
    EXPECT_FALSE(jump.isStart);
    EXPECT_TRUE(measured.empty());
}

TEST_F(BroadJump, ATakeOffBeforeTheLineLandsOnceAndIsMeasuredOnce) {
    const MiniGameMgr& m = MiniGameMgr::i();
    RunUntil([&] { return jump.trackX < m.jumpStartX; });
    ASSERT_TRUE(ended.empty());
    jump.PreJump(m.GetMoveSpeed());
    EXPECT_TRUE(jump.isJumping);
    RunUntil([&] { return landings > 0; });
    EXPECT_TRUE(opened) << "the second jump opens near the top";
    EXPECT_FALSE(jump.isJumping);
    EXPECT_TRUE(jump.isInBrake);
    ASSERT_EQ(measured.size(), 1u);
    EXPECT_GT(measured[0], 0);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], (std::pair<float, float>{measured[0], 2}));
    // Running on after the landing measures nothing more.
    jump.EndBrake();
    RunUntil([&] { return !jump.isStart; });
    EXPECT_EQ(measured.size(), 1u);
}

}  // namespace
}  // namespace tamsel
