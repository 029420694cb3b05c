// A chest opened for a festival: its reply brings the festival's state and names the prize, which is shown.
#include <gtest/gtest.h>

#include "bag/BagLogic.h"
#include "client/GameBridge.h"
#include "common/JSONObject.h"
#include "tools/drive/Driver.h"

namespace tamsel {
namespace {

TEST(FestivalChest, TheReplyShowsItsPrizeOnlyWithTheFestivalsState) {
    drive::Driver driver;
    driver.Run("include parts/new-player.drive");
    const auto opened = [](const char* reply) {
        const auto dto = GetDto<BagDto>();
        dto->resposeJSON = JSONObject::Parse(reply);
        BagLogic::ChestOpened(*dto);
    };
    opened(R"({"ret_val":"0", "item_id":"60700001", "num":3})");
    driver.Run("wait 1\nexpect no visible UserUpgradeUI");

    opened(R"({"ret_val":"0", "item_id":"60700001", "num":3,
               "activity_data":{"activity_data_json":{"period_id":1}}})");
    driver.Run(R"(until within 5 visible UserUpgradeUI
        expect text UserUpgradeUI name:60700001
        expect text UserUpgradeUI 3
        tap UserUpgradeUI/prize_confirmBtn
        expect hidden UserUpgradeUI)");
    driver.CheckFaults();
}

}  // namespace
}  // namespace tamsel
