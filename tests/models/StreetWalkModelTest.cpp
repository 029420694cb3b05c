// The player's walk along the street without its scene: where the units stand at a start, which plates they take as
// the walk moves them round, and the ends of the street that stop it one way and not the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "street/StreetWalkModel.h"

namespace tamsel {
namespace {

constexpr int Lowest = 10000, Highest = 10060;

class StreetWalk : public testing::Test {
protected:
    StreetWalk() {
        walk.UnitFilled.Add([this](int unit, bool walking) { fills.emplace_back(unit, walking); });
        walk.EndReached.Add([this](bool highest) { ends.push_back(highest); });
    }

    /// The eight plates, lowest first, which must follow one another.
    std::vector<int> AllPlates() const {
        std::vector<int> plates(walk.UnitPlates(0).begin(), walk.UnitPlates(0).end());
        plates.insert(plates.end(), walk.UnitPlates(1).begin(), walk.UnitPlates(1).end());
        std::ranges::sort(plates);
        for (size_t i = 1; i < plates.size(); ++i) EXPECT_EQ(plates[i], plates[i - 1] + 1) << "place " << i;
        return plates;
    }

    /// Steps while the street moves, up to `most` steps or until `done`.
    template <class Done>
    int WalkUntil(Done done, int most = 20000) {
        int steps = 0;
        for (; steps < most && walk.Moves() && !done(); ++steps) walk.Scroll(walk.Step(), Lowest, Highest);
        return steps;
    }

    StreetWalkModel walk;
    std::vector<std::pair<int, bool>> fills;
    std::vector<bool> ends;
};

TEST_F(StreetWalk, TheStartPlateStandsInItsPlaceWithTheOtherPlatesAroundIt) {
    struct Case {
        int plate, place;
        float unit1, unit2;
    };
    for (const Case& start : {Case{10000, 2, 250, 2750}, Case{10001, 3, 750, -1750}, Case{10002, 0, -750, 1750},
                              Case{10003, 1, -250, 2250}, Case{10239, 1, -250, 2250}}) {
        SCOPED_TRACE(start.plate);
        fills.clear();
        EXPECT_EQ(StreetWalkModel::StartPlace(start.plate), start.place);
        walk.SetStart(start.plate);
        EXPECT_FLOAT_EQ(walk.UnitX(0), start.unit1);
        EXPECT_FLOAT_EQ(walk.UnitX(1), start.unit2);
        EXPECT_EQ(walk.UnitPlates(0)[start.place], start.plate);
        EXPECT_EQ(walk.GetPostCode(start.place + 1), start.plate);
        const std::vector<int> plates = AllPlates();
        EXPECT_TRUE(std::ranges::count(plates, start.plate));
        EXPECT_EQ(fills, (std::vector<std::pair<int, bool>>{{0, false}, {1, false}})) << "both filled, no walk";
    }
    EXPECT_EQ(walk.GetPostCode(0), 0);
    EXPECT_EQ(walk.GetPostCode(9), 0);
}

TEST_F(StreetWalk, AStandingDogMovesNothingAndTheMiddleHeadsRight) {
    walk.SetStart(10025);
    EXPECT_FALSE(walk.Moves());
    walk.StartWalk(0.3f);
    EXPECT_TRUE(walk.Moves());
    EXPECT_FALSE(walk.IsHeadingRight()) << "a positive velocity heads for the lower plates";
    EXPECT_FLOAT_EQ(walk.Step(), 0.3f * StreetWalkModel::StepPerVelocity);
    walk.SetVelocity(0);
    EXPECT_TRUE(walk.IsHeadingRight());
    walk.EndWalk();
    EXPECT_FALSE(walk.Moves());
}

TEST_F(StreetWalk, AWalkRefillsTheUnitsAheadUntilAnEndAndTheOtherWayReopensIt) {
    walk.SetStart(10025);
    fills.clear();
    walk.StartWalk(-0.5f);
    int highest = 0;
    WalkUntil([&] {
        highest = std::max(highest, AllPlates().back());
        return !ends.empty();
    });
    ASSERT_EQ(ends, std::vector<bool>{true}) << "the end of the highest plates, once";
    EXPECT_FALSE(walk.canHeadRight);
    EXPECT_FALSE(walk.Moves());
    highest = std::max(highest, AllPlates().back());
    EXPECT_GE(highest, Highest + StreetWalkModel::EndMargin);
    EXPECT_LT(highest, Highest + StreetWalkModel::EndMargin + StreetWalkModel::UNIT_ZONE_CNT);
    ASSERT_FALSE(fills.empty());
    EXPECT_TRUE(std::ranges::all_of(fills, [](const auto& fill) { return fill.second; })) << "refills of a walk";

    // Standing at the end, the units stay put.
    const float x = walk.UnitX(0);
    WalkUntil([] { return false; }, 10);
    EXPECT_FLOAT_EQ(walk.UnitX(0), x);

    // Turned round, the next refill opens the way right again, and the plates come down.
    walk.SetVelocity(0.5f);
    const size_t before = fills.size();
    WalkUntil([&] { return fills.size() > before; });
    EXPECT_TRUE(walk.canHeadRight);
    EXPECT_LT(AllPlates().back(), highest);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(StreetWalk, TheLowEndStopsAWalkTowardTheFirstPlates) {
    walk.SetStart(Lowest + 2);
    walk.StartWalk(0.5f);
    WalkUntil([&] { return !ends.empty(); });
    ASSERT_EQ(ends, std::vector<bool>{false});
    EXPECT_FALSE(walk.canHeadLeft);
    EXPECT_TRUE(walk.canHeadRight);
    EXPECT_LE(AllPlates().front(), Lowest - StreetWalkModel::EndMargin);
    walk.ResetWalk();
    EXPECT_TRUE(walk.canHeadLeft) << "a new visit opens both ways";
    EXPECT_FALSE(walk.IsWalking());
}

}  // namespace
}  // namespace tamsel
