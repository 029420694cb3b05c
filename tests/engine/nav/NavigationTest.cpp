/*
 * Checks the Navigation queries against two walkable floors, at heights 0 and 200, with boxes
 * standing in the way. The fixture builds the floors before a test adds its boxes. Boxes present
 * at the first query count at once, while later ones need Update followed by Flush or a step, or a
 * Rescan. PathSeeker requests are answered during engine steps through callbacks.
 */
#include "engine/nav/Navigation.h"

#include "engine/nav/NavGrid.h"
#include "engine/scene/Template.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

class NavigationTest : public PhysicsFixture {
protected:
    static Ref<Node> Obstacle(Vec3 position, Vec3 size, bool trigger = false) {
        const Ref<Node> node = Box("obstacle", position, size, trigger);
        node->SetLayer(Layers::Index("Obstacle"));
        return node;
    }
    static Bounds BoundsOf(const Ref<Node>& node) { return node->GetComponent<Collider>()->WorldBounds(); }

    // A floor reaches from -400 to 400 in x and from -200 to 200 in z. The clearance widens what
    // blocks: a box face at x = 50 keeps walkers out up to x = 65.
    Ref<Node> house = Template::FromBytes(R"(<Node>
        <NavGrid size="800 400" clearance="15" obstacles="Obstacle"/>
        <NavGrid size="800 400" clearance="15" obstacles="Obstacle" position="0 200 0"/></Node>)",
                                          "test")
                          ->Instantiate();
};

TEST_F(NavigationTest, OnlyWhatStandsInAWalkersWayBlocksAndOnlyOnItsFloor) {
    Obstacle({0, 20, 0}, {100, 40, 100}, true);
    // It spans heights 95 to 105, clear of a walker on either floor. The next box is a sheet 1
    // thick at floor level, and the last one lacks the obstacle layer.
    Obstacle({200, 100, 0}, {50, 10, 50});
    Obstacle({300, 0, 0}, {50, 1, 50});
    Box("not an obstacle", {-200, 20, 0}, Vec3(50));
    for (const float x : {200.0f, 300.0f, -200.0f}) EXPECT_TRUE(Navigation::IsWalkable({x, 0, 0})) << x;

    EXPECT_CLOSE(Navigation::NearestWalkable({40, 30, 3}), Vec3(65, 0, 3), 5.2f);
    // Height picks the floor: 180 is nearer to 200 than to 0, and the box below does not matter up
    // there.
    EXPECT_EQ(Navigation::NearestWalkable({40, 180, 3}), Vec3(40, 200, 3));
    EXPECT_CLOSE(Navigation::NearestWalkable({9000, 0, 3}), Vec3(400, 0, 3), 0.2f);
    EXPECT_TRUE(Navigation::FindPath({-300, 0, 0}, {300, 200, 0}).IsError());

    // Without a grid a point comes back unchanged, but a path is an error.
    house->DestroyNow();
    EXPECT_EQ(Navigation::NearestWalkable({1, 2, 3}), Vec3(1, 2, 3));
    EXPECT_TRUE(Navigation::FindPath({0, 0, 0}, {10, 0, 0}).IsError());
}

TEST_F(NavigationTest, APathKeepsClearOfATurnedSofaAndEndsAtAThinWall) {
    const Ref<Node> sofa = Obstacle({0, 20, 0}, {40, 40, 200});
    sofa->SetEuler({0, 30, 0});
    // The wall is 500 long on a floor 400 deep, so no way leads round it. The path ends near 300 -
    // 0.25 - 15 = 284.75.
    Obstacle({300, 20, 0}, {0.5f, 40, 500});
    const Path path = Navigation::FindPath({-200, 0, 0}, {380, 0, 0});
    EXPECT_TRUE(path.isPartial);
    EXPECT_LE(path.points.size(), 5u);
    EXPECT_CLOSE(path.points.back(), Vec3(285, 0, 0), 5.2f);
    for (size_t i = 1; i < path.points.size(); ++i)
        for (float t = 0; t < 1; t += 0.01f) {
            // In the sofa's own space its half sizes are 20 and 100, so a point is outside the
            // footprint once either axis exceeds its half.
            const Vec3 local = glm::abs(sofa->InverseTransformPoint(Lerp(path.points[i - 1], path.points[i], t)));
            ASSERT_GT(std::max(local.x - 20, local.z - 100), 5);
        }
}

TEST_F(NavigationTest, UpdatesFollowFurnitureAndLeaveNoTrail) {
    Obstacle({75, 20, 0}, Vec3(40));
    ASSERT_TRUE(Navigation::IsWalkable({0, 0, 0}));
    const Ref<Node> sofa = Obstacle({0, 20, 0}, Vec3(100));
    EXPECT_TRUE(Navigation::IsWalkable({0, 0, 0}));
    Navigation::Update(BoundsOf(sofa));
    Navigation::Flush();
    EXPECT_FALSE(Navigation::IsWalkable({0, 0, 0}));

    sofa->SetPosition({-300, 20, 0});
    // Just the new bounds are passed, yet the place the sofa left must become free as well.
    Navigation::Update(BoundsOf(sofa));
    engine.Step();
    EXPECT_TRUE(Navigation::IsWalkable({0, 0, 0}));
    // The neighbour starts at x = 55 and blocks from 40 on, so clearing the sofa's cells must not
    // clear those they share.
    EXPECT_FALSE(Navigation::IsWalkable({48, 0, 0})) << "the neighbour still blocks";
    EXPECT_FALSE(Navigation::IsWalkable({-300, 0, 0}));

    // The bounds have to be taken while the sofa still exists; the step then destroys it and
    // refreshes the grid.
    Navigation::Update(BoundsOf(sofa));
    sofa->Destroy();
    engine.Step();
    EXPECT_TRUE(Navigation::IsWalkable({-300, 0, 0}));

    Obstacle({-300, 20, 0}, Vec3(40));
    Navigation::Rescan();
    EXPECT_FALSE(Navigation::IsWalkable({-300, 0, 0}));
}

TEST_F(NavigationTest, SeekersAreAnsweredLaterInTurnAndOnlyWhileTheyWantIt) {
    std::vector<Ref<PathSeeker>> seekers;
    std::vector<int> answers;
    const auto note = [&](const Path& path) { answers.push_back(RoundToInt(path.points.back().x)); };
    for (int i = 0; i < 10; ++i) {
        seekers.push_back(Node::Create("dog")->AddComponent<PathSeeker>());
        seekers.back()->Request({0, 0, 50}, {i, 0, 0}, note);
    }
    seekers[1]->Cancel();
    seekers[2]->GetNode().DestroyNow();
    // A second request replaces the first but keeps its turn, so 33 comes right after 0. The one
    // made inside the callback joins the end of the queue, so 99 comes last.
    seekers[3]->Request({0, 0, 50}, {33, 0, 0}, [&](const Path& path) {
        note(path);
        EXPECT_FALSE(seekers[3]->IsBusy());
        seekers[3]->Request({0, 0, 50}, {99, 0, 0}, note);
    });
    EXPECT_TRUE(seekers[0]->IsBusy());
    EXPECT_TRUE(answers.empty());
    engine.StepFor(0.1);
    EXPECT_EQ(answers, (std::vector{0, 33, 4, 5, 6, 7, 8, 9, 99}));
}

}  // namespace
}  // namespace engine
