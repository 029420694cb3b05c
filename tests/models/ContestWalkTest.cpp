// The walk along the contest street without a scene: where a number puts the dog and the platforms, which numbers a
// platform holds, the platforms going round ahead of the dog, the ends of the row, and the entrants' dogs.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "beauty/ContestWalk.h"

namespace tamsel {
namespace {

/// A walk over a field of `field` entries.
struct Row : ContestWalk {
    explicit Row(int field) {
        Reset();
        SetEntries([field](int no) { return no <= field; });
    }
    std::vector<float> Xs() const { return {At(0).x, At(1).x, At(2).x}; }
    /// Steps of `s` while the dog may go on, up to `most`; how many it took.
    int WalkOn(float s, int most = 2000) {
        int steps = 0;
        while (steps < most && CanMove(s <= 0)) {
            Walk(s);
            ++steps;
        }
        return steps;
    }
};

TEST(ContestWalk, ANumberPutsTheDogInFrontOfItOnTheMiddlePlatform) {
    Row walk(12);
    int placed = 0;
    walk.Placed.Add([&] { ++placed; });
    walk.SetStart(7);
    EXPECT_EQ(placed, 1);
    EXPECT_FLOAT_EQ(walk.DogX(), -800);
    EXPECT_EQ(walk.Xs(), (std::vector<float>{0, 1000, 2000}));
    EXPECT_EQ(walk.At(0).numbers, (ContestWalk::Numbers{1, 2, 3, 4, 5}));
    EXPECT_EQ(walk.At(1).numbers, (ContestWalk::Numbers{6, 7, 8, 9, 10}));
    EXPECT_EQ(walk.At(2).numbers, (ContestWalk::Numbers{11, 12, 13, 14, 15}));
    EXPECT_FALSE(walk.At(2).isEmpty) << "11 and 12 have entries";

    walk.SetStart(1);
    EXPECT_EQ(walk.Xs(), (std::vector<float>{-1000, 0, 1000}));
    EXPECT_EQ(walk.At(0).numbers, (ContestWalk::Numbers{-4, -3, -2, -1, 0}));
    EXPECT_TRUE(walk.At(0).isEmpty);
}

TEST(ContestWalk, APlatformTakesItsNumbersFromWhereItStandsWithHalvesToTheEven) {
    for (const auto& [x, first] : {std::pair{-500.0f, 1}, {1500.0f, 11}, {499.0f, 1}, {2500.0f, 11}, {-1500.f, -9}})
        EXPECT_EQ(ContestWalk::NumbersAt(x).front(), first) << "at " << x;
}

TEST(ContestWalk, PlatformsGoRoundAheadOfTheDogTillTheRowEndsBeforeOneWithoutEntries) {
    Row walk(32);
    std::vector<int> moved;
    walk.PlatformMoved.Add([&](int index) { moved.push_back(index); });
    walk.SetStart(1);
    walk.WalkOn(-20);
    // 31 and 32 stand on the platform of 31 to 35; the next holds none, so the dog stops 100 short of its middle.
    EXPECT_FALSE(walk.canHeadRight);
    EXPECT_NEAR(walk.DogX(), ContestWalk::PetX(38) + ContestWalk::RowEnd, 20);
    EXPECT_EQ(walk.At(1).numbers.front(), 31);
    EXPECT_TRUE(walk.At(2).isEmpty);
    EXPECT_EQ(moved, std::vector<int>(6, 2)) << "six times round, each time to the far end";

    // Back toward number 1: the platforms go round the other way, and the row ends before the one of -4 to 0.
    moved.clear();
    EXPECT_TRUE(walk.CanMove(false));
    walk.WalkOn(20);
    EXPECT_FALSE(walk.canHeadLeft);
    EXPECT_TRUE(walk.canHeadRight) << "the far end is found again only by a step that way";
    EXPECT_NEAR(walk.DogX(), ContestWalk::PetX(-2) - ContestWalk::RowEnd, 20);
    EXPECT_EQ(walk.At(0).numbers.front(), -4);
    EXPECT_EQ(moved, std::vector<int>(6, 0));
}

TEST(ContestWalk, WithoutEntriesNoPlatformGoesRound) {
    Row walk(0);
    int moved = 0;
    walk.PlatformMoved.Add([&](int) { ++moved; });
    walk.SetStart(3);
    EXPECT_GT(walk.WalkOn(-20), 0);
    EXPECT_EQ(moved, 0);
    EXPECT_FLOAT_EQ(walk.DogX(), ContestWalk::PetX(8) + ContestWalk::RowEnd);
}

TEST(ContestWalk, AnEntrantsDogIsMadeOnceUnlessItsNumberChangesHands) {
    Row walk(12);
    EXPECT_TRUE(walk.TakeEntrant(3, 10025));
    EXPECT_FALSE(walk.TakeEntrant(3, 10025));
    EXPECT_TRUE(walk.TakeEntrant(3, 10031));
    EXPECT_FALSE(walk.TakeEntrant(3, 10031));
    EXPECT_EQ(walk.EntrantCount(), 1);
    walk.Reset();
    EXPECT_TRUE(walk.TakeEntrant(3, 10031)) << "a new visit makes every dog anew";
}

}  // namespace
}  // namespace tamsel
