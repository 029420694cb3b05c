// The story when no story may be played: nothing opens, and the street's question mark says that nothing happened.
#include <gtest/gtest.h>

#include "minigames/Minigames.h"
#include "tools/drive/Driver.h"

namespace tamsel {
namespace {

TEST(MiniStory, WithNoStoryToPlayNoWindowOpensAndNothingHappens) {
    drive::Driver driver;
    driver.Run("include parts/new-player.drive");
    MiniGameMgr::i().SetStoryXml(R"(<Stories><Story id="1" process="101" condition="999" replay="1"/></Stories>)");
    driver.Run(R"(forget
ministory
expect requests 1 minigame 62
expect text NoticeUI @NOTHING_HAPPENED
expect no visible MiniStoryUI)");
    driver.CheckFaults();
}

}  // namespace
}  // namespace tamsel
