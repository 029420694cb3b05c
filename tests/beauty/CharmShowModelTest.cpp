// The charm show without its stage or window, through its manager: which ranked dog is shown in the place of the
// player's, and a play from its start through the result that the manager's clock brings to its end. Which of the
// player's dogs is on stage is tested with the model alone (tests/models/CharmShowModelTest.cpp).
#include <gtest/gtest.h>

#include <vector>

#include "beauty/Beauty.h"

namespace tamsel {
namespace {

TEST(CharmShow, AGuestDogStandsInUntilTheOwnComesBack) {
    CharmShow show;
    int guests = 0, back = 0;
    show.GuestShown.Add([&](const CharmWrapItemData&) { ++guests; });
    show.OwnDogBack.Add([&] { ++back; });
    show.ShowGuest(nullptr);
    EXPECT_EQ(guests, 0);
    show.ShowGuest(New<CharmWrapItemData>());
    EXPECT_TRUE(show.Guest());
    show.ShowOwnDog();
    EXPECT_FALSE(show.Guest());
    EXPECT_EQ(std::pair(guests, back), std::pair(1, 1));
}

class CharmPlay : public testing::Test {
protected:
    ~CharmPlay() override { PetPrimpMgr::Drop(); }

    PetPrimpMgr& primp = PetPrimpMgr::i();
    CharmShow& show = primp.show;
};

TEST_F(CharmPlay, TheResultComesFifteenSecondsAfterTheStartWithTheLatestRank) {
    std::vector<CharmResult> results;
    int started = 0, ended = 0;
    show.Started.Add([&](const PrimpScores& marks) { started += marks.quality; });
    show.ResultDue.Add([&](const CharmResult& result) { results.push_back(result); });
    show.Ended.Add([&] { ++ended; });
    primp.myRank = primp.myNewRank = 12;
    show.Start({.quality = 40, .match = 2500, .rarity = 1200.5f, .total = 3740.5f});
    EXPECT_TRUE(show.IsShowing());
    EXPECT_EQ(started, 40);
    for (int frame = 0; frame < 745; ++frame) primp.AdvanceShow(0.02f);
    EXPECT_TRUE(results.empty()) << "14.9 s";
    primp.myNewRank = 20;  // the score's reply
    for (int frame = 0; frame < 100; ++frame) primp.AdvanceShow(0.02f);
    ASSERT_EQ(results.size(), 1u) << "once";
    EXPECT_EQ(results[0].score, 3740);
    EXPECT_EQ(std::pair(results[0].oldRank, results[0].newRank), std::pair(12, 20));
    EXPECT_EQ(primp.myRank, 20) << "the result shown is the player's rank now";
    EXPECT_TRUE(show.IsShowing()) << "till the result is closed";
    show.End();
    EXPECT_FALSE(show.IsShowing());
    EXPECT_EQ(ended, 1);
}

TEST_F(CharmPlay, NoResultComesOfAPlayThatEnded) {
    int results = 0;
    show.ResultDue.Add([&](const CharmResult&) { ++results; });
    show.Start({});
    primp.AdvanceShow(5);
    primp.LeaveScene();
    EXPECT_FALSE(show.IsShowing());
    primp.AdvanceShow(20);
    EXPECT_EQ(results, 0);
}

}  // namespace
}  // namespace tamsel
