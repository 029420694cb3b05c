/*
 * Checks how items move between the bag and the rooms, by driving the game with script lines and
 * calling ItemManager and ItemBase directly. A bag entry and its scene node are separate things:
 * Entry finds the first, GetItemTf leads from it to the second, and the entry's location names its
 * room, or None once it is back in the bag. The fixture's tests start from a stocked living room.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "game/GlobalParameters.h"
#include "house/House.h"
#include "items/ItemBase.h"
#include "items/ItemManager.h"
#include "tools/drive/Driver.h"
#include "world/items/BagMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// The bowl's id is also written out in the script that drags it to the bag button, so a change
// here has to be made there too.
constexpr char BallId[] = "20c01001", BowlId[] = "20100101", BalloonId[] = "20f01001";

/// A player with a dog, a ball, a food bowl and a balloon in the bag, in the living room.
class SceneItems : public testing::Test {
protected:
    void SetUp() override {
        driver.Run(
            fmt::format("include parts/register.drive\nsandbox task finish-all\nsandbox give {}\nsandbox give {}\n"
                        "sandbox give {}\ninclude parts/adopt.drive\nroom lobby\nwait 2",
                        BallId, BowlId, BalloonId));
    }
    void TearDown() override { driver.CheckFaults(); }

    // Takes the first entry with that id; SetUp gives each id once. The result is null when the
    // bag has none, so callers that dereference it pass only ids given in SetUp.
    static Ptr<BagItem> Entry(const std::string& itemId) {
        const BagItems entries = BagMgr::i().GetItemListByItemId(UserMgr::i().strMyUserId(), itemId);
        return entries.empty() ? nullptr : entries.front();
    }

    Ref<Node> Put(const std::string& itemId) {
        driver.Run("put " + itemId + "\nwait 2");
        return ItemManager::i().GetItemTf(*Entry(itemId));
    }

    drive::Driver driver;
};

TEST_F(SceneItems, TakingAnItemOutAgainLiftsItAboveTheFloorInsteadOfMakingAnother) {
    const struct {
        const char* room;
        float floor;
    } rooms[] = {{"lobby", 0}, {"upstairs", 200}};
    for (const auto& [room, floor] : rooms) {
        SCOPED_TRACE(room);
        driver.Run(fmt::format("room {}\nwait 1", room));
        for (const auto& [itemId, lift] : {std::pair{BallId, 170.f}, std::pair{BowlId, 50.f}}) {
            const Ref<Node> first = Put(itemId);
            ASSERT_TRUE(first) << itemId;
            // Asks for a place 40 away in z, yet must keep the same node and set its height to the
            // room's floor plus the item's lift: a ball upstairs ends at 200 + 170 = 370.
            ItemManager::i().CreateItem(Entry(itemId), first->LocalPosition() + Vec3(0, 0, -40));
            EXPECT_EQ(ItemManager::i().GetItemTf(*Entry(itemId)), first) << itemId;
            EXPECT_FLOAT_EQ(first->LocalPosition().y, floor + lift) << itemId;
            ItemManager::i().RecoverItem(Entry(itemId), true);
            driver.Wait(0.1);
        }
    }
}

TEST_F(SceneItems, ABalloonLeftBehindComesBackToItsRoomUnlessThePlayerTookItBack) {
    ASSERT_TRUE(Put(BalloonId));
    const Ptr<BagItem> balloon = Entry(BalloonId);
    ASSERT_EQ(balloon->GetLocation(), Location::Lobby);

    driver.Run("room bedroom\nwait 1");
    // With false the entry keeps the room it was left in, which brings the balloon back on the
    // next visit. With true, further down, the location becomes None and the next visit leaves the
    // room without it.
    ItemManager::i().RecoverItem(balloon, false);
    EXPECT_EQ(balloon->GetLocation(), Location::Lobby);
    driver.Run("room lobby\nwait 2");
    EXPECT_TRUE(ItemManager::i().GetItemTf(*balloon));

    ItemManager::i().RecoverItem(balloon, true);
    EXPECT_EQ(balloon->GetLocation(), Location::None);
    driver.Run("room bedroom\nwait 1\nroom lobby\nwait 2");
    EXPECT_FALSE(ItemManager::i().GetItemTf(*balloon));
}

TEST_F(SceneItems, APetLooksForAFreeBallOrBowlOfThisRoom) {
    // The order counts: the ball goes in first, and both searches below meet it before the bowl.
    const Ref<Node> ball = Put(BallId), bowl = Put(BowlId);
    ASSERT_TRUE(ball && bowl);
    const Ref<ItemBase> ballItem = ball->GetComponent<ItemBase>();
    EXPECT_EQ(ItemManager::i().GetBallInScene(), ballItem);

    // A ball of another room is passed over, and what comes next is answered whatever it is.
    Entry(BallId)->SetLocation(Location::BedRoom);
    EXPECT_EQ(ItemManager::i().GetBallInScene(), bowl->GetComponent<ItemBase>());
    Entry(BallId)->SetLocation(Location::Lobby);

    // The bowl is answered for a meal only once the ball, which came first, is taken out.
    EXPECT_EQ(ItemManager::i().GetPotInScene(), ballItem);
    ItemManager::i().RecoverItem(Entry(BallId), true);
    EXPECT_EQ(ItemManager::i().GetPotInScene(), bowl->GetComponent<ItemBase>());
    Entry(BowlId)->SetLocation(Location::BedRoom);
    EXPECT_FALSE(ItemManager::i().GetPotInScene());
}

TEST_F(SceneItems, AShakeSwingsOutLessEachTimeAndLeavesTheObjectAsItWas) {
    const Ref<Node> vase = Node::Create("vase", GlobalParameters::Instance()->itemTier);
    // A starting turn other than zero tells a vase put back as it was from one merely reset to no
    // rotation.
    vase->SetEuler({0, 30, 0});
    const Vec3 start = vase->Euler();
    const auto atStart = [&] { return glm::distance(vase->Euler(), start) < 1e-3f; };
    driver.Run("hush");
    ItemManager::i().ShakeItem(vase, PaintItemShakeType::ST_AXIS_Z);
    // A second shake right after the first must neither widen the swing nor change the pose to
    // which the vase returns.
    ItemManager::i().ShakeItem(vase, PaintItemShakeType::ST_AXIS_Z);
    driver.Run("expect sound catapult");

    // Five degrees at most, and a frame's turn past it before it turns back.
    float widest = 0;
    for (int frame = 0; frame < 4 * 50; ++frame) {
        driver.Wait(0.02);
        // Folds 355 degrees to -5, so that swings to both sides are measured alike.
        widest = std::max(widest, std::abs(std::remainder(vase->Euler().z, 360.f)));
    }
    EXPECT_GT(widest, 4.f);
    // One radian a second turns 0.02 radians in a 0.02 s frame, about 1.15 degrees, which puts the
    // limit near 6.25.
    EXPECT_LT(widest, 5 + glm::degrees(0.02f) + 0.1f);
    EXPECT_TRUE(atStart()) << "the vase ends at " << vase->Euler().z;

    // About the up axis it only sounds.
    driver.Run("hush");
    ItemManager::i().ShakeItem(vase, PaintItemShakeType::ST_AXIS_Y);
    driver.Run("expect sound catapult\nwait 1");
    EXPECT_TRUE(atStart());
}

TEST_F(SceneItems, ADraggedItemStaysWithinTheRoomsDepthAndAboveItsFloor) {
    driver.Run("room upstairs\nwait 1");
    const Ref<Node> bowl = Put(BowlId);
    ASSERT_TRUE(bowl);
    ItemBase& item = *bowl->GetComponent<ItemBase>();
    const Scope& scope = House::GetActScope(Location::Lobby2);
    const float height = static_cast<float>(Screen::Height()), width = static_cast<float>(Screen::Width());
    const struct {
        float screenY, z;
    } cases[] = {{0, static_cast<float>(scope[3])},
                 {height / 2, static_cast<float>(scope[3]) - 240},
                 {height, static_cast<float>(scope[2])}};
    // The higher the finger, the further away the item: from scope[3] at the bottom edge to
    // scope[2] at the top, with the middle 240 beyond the near bound. The floor here is at 200, so
    // 202 keeps the item just above it.
    for (const auto& [screenY, z] : cases) {
        DragGesture drag;
        drag.position = {width / 2, screenY};
        item.UpdatePosition(drag);
        EXPECT_NEAR(bowl->LocalPosition().z, z, 0.01f) << "a finger at " << screenY;
        EXPECT_GE(bowl->LocalPosition().y, 202.f) << "a finger at " << screenY;
    }
    // Below the bottom edge only the finger's own variant goes nearer than the room's near bound.
    DragGesture below;
    below.position = {width / 2, -height / 4};
    item.UpdatePosition(below);
    EXPECT_FLOAT_EQ(bowl->LocalPosition().z, static_cast<float>(scope[3]));
    item.UpdatePosition(width / 2, -height / 4);
    EXPECT_GT(bowl->LocalPosition().z, static_cast<float>(scope[3]));
}

TEST_F(SceneItems, ABowlDroppedOnTheBagButtonGoesBackIntoTheBag) {
    ASSERT_TRUE(Put(BowlId));
    driver.Run("drag item:20100101 MenuUI/btnMain 0.6\nwait 0.5");
    const Ptr<BagItem> bowl = Entry(BowlId);
    EXPECT_EQ(bowl->GetLocation(), Location::None);
    EXPECT_FALSE(ItemManager::i().GetItemTf(*bowl));
    // The bag entry lives on; what goes is its node in the scene and its record in itemsDic.
    EXPECT_FALSE(ItemManager::i().itemsDic.contains(bowl->key));
}

TEST(BagDrop, WhatTheOpenBagPutsDownLandsInTheViewItLeavesFree) {
    for (const unsigned seed : {2u, 4u, 8u, 10u}) {
        SCOPED_TRACE(seed);
        // Built anew for each seed, which has to be set before Run. There is no fixture here to
        // call CheckFaults, so the loop does it.
        drive::Driver driver;
        driver.setup.launch.seed = seed;
        driver.Run(
            "include parts/register.drive\nsandbox task finish-all\nsandbox give 20100101\n"
            "include parts/adopt.drive\nroom lobby\nwait 2\nbag 0 0\ntap item:20100101\nwait 1\n"
            "expect reachable 20100101");
        driver.CheckFaults();
    }
}

}  // namespace
}  // namespace tamsel
