// The story when no story may be played: nothing opens, and the street's question mark says that nothing happened.
#include <gtest/gtest.h>

#include "common/JSONObject.h"
#include "minigames/MiniGameMgr.h"
#include "minigames/MiniGameProtocol.h"
#include "minigames/Minigames.h"
#include "tools/drive/Driver.h"
#include "world/items/BagMgr.h"
#include "world/user/UserMgr.h"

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

TEST(MiniStory, AnItemAwardEntersTheBagFromItsReply) {
    drive::Driver driver;
    driver.Run("include parts/new-player.drive");
    const std::string item = "20100101";
    const int before = BagMgr::i().GetItemNumByItemId(item);
    // What the server answers when it hands an item over: the new entry under "bag_data".
    const auto reply = New<MiniGameDto>();
    reply->resposeJSON = JSONObject::Parse(driver.Server().Control({"give", item}));
    ASSERT_TRUE(reply->RecHasKey("bag_data"));
    MiniGameMgr::i().ParseWZYXConsumeMsg(*reply);
    EXPECT_GT(BagMgr::i().GetItemNumByItemId(item), before);
    driver.CheckFaults();
}

}  // namespace
}  // namespace tamsel
