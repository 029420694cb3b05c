/*
 * Tests WalkGrid by itself, without a scene: a grid is built, cells are blocked, and FindPath
 * fills a list of corner points and reports a whole, partial or missing way. Small drawn maps pin
 * down exact cases. Two larger tests then try coordinates far from the origin and randomly
 * cluttered floors, where the results are compared with a brute-force search and sampled along
 * their length.
 */
#include "engine/nav/WalkGrid.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <random>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Point = WalkGrid::Point;
using Outcome = WalkGrid::Outcome;

/// Cells of 10 from the origin, one text per row of ascending y; '#' is blocked.
WalkGrid GridOf(const std::vector<std::string>& rows) {
    // The first row sets the width, so the list must not be empty and the rows must be equally
    // long. Cell (x, y) has its centre at (10x + 5, 10y + 5).
    WalkGrid grid({0, 0}, Point(rows[0].size(), rows.size()) * 10.0f, 10);
    for (int y = 0; y < std::ssize(rows); ++y)
        for (int x = 0; x < std::ssize(rows[y]); ++x) grid.SetWalkable({x, y}, rows[y][x] != '#');
    return grid;
}

TEST(WalkGrid, AnOpenFloorIsCrossedInOneLine) {
    WalkGrid grid({-100, -100}, {200, 200}, 10);
    std::vector<Point> way;
    EXPECT_EQ(grid.FindPath({-93, -71}, {88, 12}, way), Outcome::Whole);
    EXPECT_EQ(way, (std::vector<Point>{{-93, -71}, {88, 12}}));
    // Start and goal are both kept even when they coincide. The old content of the list is
    // replaced; appending would give 4 points.
    grid.FindPath({5, 5}, {5, 5}, way);
    EXPECT_EQ(way.size(), 2u);
}

TEST(WalkGrid, AWayBendsOnlyAtTheObstacle) {
    WalkGrid grid = GridOf({"....#....", "....#....", "....#....", ".........", "........."});
    std::vector<Point> way;
    ASSERT_EQ(grid.FindPath({5, 5}, {85, 5}, way), Outcome::Whole);
    EXPECT_LE(way.size(), 4u);
    float length = 0;
    for (size_t i = 1; i < way.size(); ++i) length += glm::distance(way[i - 1], way[i]);
    // Rounding the wall's two lower corners takes 43 + 10 + 43, about 96, which leaves room for a
    // slightly wider bend.
    EXPECT_NEAR(length, 100, 6);
}

TEST(WalkGrid, NoWaySlipsBetweenCellsThatMeetAtACorner) {
    WalkGrid grid = GridOf({"..#.", ".#..", "#..."});
    std::vector<Point> way;
    EXPECT_EQ(grid.FindPath({5, 5}, {25, 25}, way), Outcome::Partial);
    // This line passes exactly through (20, 10), the corner shared by the blocked cells (2, 0) and
    // (1, 1).
    EXPECT_FALSE(grid.IsClear({15, 5}, {25, 15}));

    grid.SetWalkable({1, 1}, true);
    EXPECT_EQ(grid.FindPath({5, 5}, {25, 25}, way), Outcome::Whole);
}

TEST(WalkGrid, BadInputFindsNothing) {
    std::vector<Point> way;
    EXPECT_EQ(GridOf({"##"}).FindPath({5, 5}, {15, 5}, way), Outcome::None);
    // A NaN compares false with everything, so it can slip through a plain range test.
    EXPECT_EQ(GridOf({".."}).FindPath({5, 5}, {NAN, 5}, way), Outcome::None);
    EXPECT_THROW(WalkGrid({0, 0}, {100, 0}, 10), Error);
    EXPECT_THROW(WalkGrid({0, 0}, {100, 100}, 0), Error);
}

/// Far from the origin a point kept just inside a cell's edge can round into the cell beyond it: there a way to a
/// walled-in goal ended in the wall, and was read back through it from what an earlier search had left.
TEST(WalkGrid, AWayToAWalledInGoalStopsOutsideTheWallEvenFarFromTheOrigin) {
    // The pocket includes its walls, cells 19 and 25, so a corner that rounds into the wall is
    // caught too.
    const auto isInPocket = [](WalkGrid::Cell cell) {
        return glm::all(glm::greaterThanEqual(cell, WalkGrid::Cell(19))) &&
               glm::all(glm::lessThanEqual(cell, WalkGrid::Cell(25)));
    };
    for (int round = 0; round < 40; ++round) {
        // Near 32768 neighbouring floats are 1/256 apart, so a cell of 0.1 is just about 25 steps
        // wide and rounding at its edge matters. The changing offsets try different roundings.
        WalkGrid grid({32768 + round * 13.7f, round * 3.1f}, {3, 3}, 0.1f);
        for (int i = 19; i <= 25; ++i)
            for (int side : {19, 25}) {
                grid.SetWalkable({i, side}, false);
                grid.SetWalkable({side, i}, false);
            }
        // A second wall with a single gap at y = 5 forces the way to bend before it reaches the
        // pocket.
        for (int y = 0; y < 30; ++y) grid.SetWalkable({10, y}, y == 5);
        std::vector<Point> way;
        // The goals share one grid, so the later searches run over what the earlier ones left
        // behind.
        for (WalkGrid::Cell goal : {WalkGrid::Cell(22, 22), WalkGrid::Cell(21, 23), WalkGrid::Cell(23, 20)}) {
            ASSERT_EQ(grid.FindPath(grid.CenterOf({2, 22}), grid.CenterOf(goal), way), Outcome::Partial);
            for (Point corner : way) ASSERT_FALSE(isInPocket(grid.CellAt(corner))) << "round " << round;
            // From the middle cell (22, 22) the nearest free column is 18, four cells or 0.4 away;
            // the other goals are closer to the outside.
            EXPECT_LT(glm::distance(way.back(), grid.CenterOf(goal)), 0.45f);
        }
    }
}

TEST(WalkGrid, OnClutteredFloorsNearestIsNearestAndWaysStayOnWalkableGround) {
    std::mt19937 random(7);
    // Points range from -50 to 350 and from -50 to 250, so some fall outside the grid and must be
    // tolerated as cells to block, as starts and as goals.
    const auto anywhere = [&] { return Point{float(random() % 4000), float(random() % 3000)} / 10.0f - 50.0f; };
    for (int round = 0; round < 200; ++round) {
        WalkGrid grid({0, 0}, {295, 200}, 10);
        for (int i = 0; i < round * 3; ++i) grid.SetWalkable(grid.CellAt(anywhere()), false);

        const Point from = anywhere();
        float closest = 1e9f;
        for (int y = 0; y < grid.Count().y; ++y)
            for (int x = 0; x < grid.Count().x; ++x) {
                // Distance to the cell's square rather than its centre: 12 to the side of the
                // centre leaves a gap of 7, and a negative gap counts as 0 because the point lies
                // within the cell's span.
                const Point gap = glm::abs(grid.CenterOf({x, y}) - from) - grid.CellSize() / 2.0f;
                if (grid.IsWalkable({x, y})) closest = std::min(closest, glm::length(glm::max(gap, 0.0f)));
            }
        ASSERT_NEAR(glm::distance(*grid.Nearest(from), from), closest, 0.2f);

        std::vector<Point> way;
        ASSERT_NE(grid.FindPath(from, anywhere(), way), Outcome::None);
        for (size_t i = 1; i < way.size(); ++i)
            for (float t = 0.003f; t < 1; t += 0.01f)
                ASSERT_TRUE(grid.IsWalkable(grid.CellAt(glm::mix(way[i - 1], way[i], t)))) << "round " << round;
    }
}

}  // namespace
}  // namespace engine
