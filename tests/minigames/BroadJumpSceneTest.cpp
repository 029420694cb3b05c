// The broad jump's scene: its music at half volume, and a thing placed in a scene that opens the ranks at a tap.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tamsel
