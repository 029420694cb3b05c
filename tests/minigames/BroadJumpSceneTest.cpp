// The broad jump's scene: its music at half volume, a thing placed in a scene that opens the ranks at a tap, and the
// flight's window for a second jump.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/audio/AudioFactory.h"
#include "engine/audio/AudioSource.h"
#include "minigames/Minigames.h"
#include "tools/drive/Driver.h"

namespace tamsel {
namespace {

TEST(BroadJumpScene, PlaysItsMusicAtHalfVolumeAndAnEntryOpensTheRanks) {
    drive::Driver driver;
    driver.Run("include parts/new-player.drive\nbroadjump");
    ASSERT_TRUE(AudioFactory::i() && AudioFactory::i()->loopSrc);
    EXPECT_EQ(AudioFactory::i()->loopSrc->Volume(), 0.5f);

    EXPECT_FALSE(BroadJumpEntryUI::i());
    const Ref<BroadJumpEntry> entry = engine::Node::Create("rankBoard")->AddComponent<BroadJumpEntry>();
    EXPECT_TRUE(entry->CallOnTap()) << "the tap is taken";
    driver.Run("until visible BroadJumpEntryUI\nexpect text BroadJumpEntryUI/lbRank @MY_RANK");
    driver.CheckFaults();
}

TEST(BroadJumpScene, TheSecondJumpIsOpenOnlyNearTheTopOfTheFlight) {
    drive::Driver driver;
    driver.Run("include parts/new-player.drive\nbroadjump");
    const Ref<BroadJumpScene> scene = BroadJumpScene::i();
    ASSERT_TRUE(scene && scene->broadJumper);
    MiniGameMgr::i().currentEnergy = 20;  // a take-off at 81.25, whose top is 81.25 * 81.25 / 240
    const float top = 81.25f * 81.25f / 240;
    scene->Jump();
    EXPECT_TRUE(MiniGameMgr::i().jump.isJumping) << "the scene plays the attempt that the manager keeps";
    float highest = 0, lowestOpen = top, highestOpen = 0;
    bool opened = false;
    for (int frame = 0; frame < 200 && (highest == 0 || scene->broadJumper->LocalPosition().y > 0); ++frame) {
        driver.Run("wait 0.02");
        const float y = scene->broadJumper->LocalPosition().y;
        highest = std::max(highest, y);
        if (!scene->IsCanDoubleJump()) continue;
        opened = true;
        lowestOpen = std::min(lowestOpen, y);
        highestOpen = std::max(highestOpen, y);
    }
    // Frame by frame the flight peaks a little below the top that the take-off works out.
    EXPECT_LE(highest, top);
    EXPECT_GT(highest, 0.9f * top);
    ASSERT_TRUE(opened);
    EXPECT_GE(lowestOpen, 0.85f * top);
    EXPECT_LT(lowestOpen, 0.85f * top + 1.5f) << "it opens as the dog passes 85% of the top";
    EXPECT_LE(highestOpen, top);
    EXPECT_FALSE(scene->IsCanDoubleJump()) << "closed once landed";
    driver.CheckFaults();
}

}  // namespace
}  // namespace tamsel
