/*
 * Plays the older activity panel through scripts: a recharge prize that is refused and then
 * granted, the cells of the exchange page, and the points label. The panel is opened from code,
 * and its tables are replaced through SetXml before the page that shows them is built or updated.
 */
#include <gtest/gtest.h>

#include "activities/Activities.h"
#include "activities/events/ui/ActivityUI.h"
#include "tools/drive/Driver.h"

namespace tamsel {
namespace {

/// The older panel, which no button opens, in a player's game.
class ActivityPanel : public testing::Test {
protected:
    ActivityPanel() {
        driver.Run("include parts/new-player.drive\nsandbox activity paid 60");
        ActivityUI::OpenUI();
        // Opening the panel sends this request; the tests start once it has gone out and its reply
        // has had a second to arrive.
        driver.Run("until request activity 1\nwait 1");
    }
    ~ActivityPanel() override { driver.CheckFaults(); }

    drive::Driver driver;
};

TEST_F(ActivityPanel, ARefusedClaimReadsAsItWas) {
    // The 60 paid just reach the offer of 60. The ordered refusal meets one claim, so the second
    // tap on the same button succeeds.
    driver.Run(R"(tap ActivityUI/btnRecharge
expect sprite ActivityUI/sprRecharge ActivityUI/3
expect sprite ActivityUI/sprActivity ActivityUI/4
expect text ActivityUI/lblMyPayPoint 60
forget
sandbox fail activity 4
tap "ActivityUI/=Buy 60 bones"/../btnReceive
until request activity 4 id=121
wait 2
expect hidden "ActivityUI/=Buy 60 bones"/../objReceivedFlag
tap "ActivityUI/=Buy 60 bones"/../btnReceive
expect text NoticeUI @SUCCESS_GET_RECHARGE
expect visible "ActivityUI/=Buy 60 bones"/../objReceivedFlag)");
}

TEST_F(ActivityPanel, CellsPastTheLastRowShowTheFirstAgain) {
    CommonActivityMgr::SetXml(R"(<T><A id="301" type="3" period_id="0" val="10" item="20100101_3"/>
                                 <A id="302" type="3" period_id="0" val="30" item="20c01001_1"/></T>)");
    // Two rows fill four cells as 10, 30, 10, 10. Were the rows repeated in turn, both numbers
    // would be counted twice.
    driver.Run(R"(tap ActivityUI/btnExchange
expect text ActivityUI/cells/ActivityExchangeItem/lblRequiredBone is 10
expect count "ActivityUI/=10" 3
expect count "ActivityUI/=30" 1
forget
tap "ActivityUI/=30"
expect text TipUI @NOT_ENOUGH_ACT_POINT
expect no request activity 3)");
}

TEST_F(ActivityPanel, ListingTheExchangeRecordsShowsThePointsThatTheChestsReported) {
    driver.Run("tap ActivityUI/btnExchange\nexpect text ActivityUI/lblMyActPoint is 0");
    ActivityMgr::i().ParseActivityData(JsonTable{{"activity_data_json", JsonTable{{"act_point", 7}}}});
    ActivityMgr::SetXml(R"(<T><S id="2"><R id="5" item="20100101_20c01001" requiredBone="3"/></S></T>)");
    // Reading the reply does not touch the label; this call brings the 7 to the screen.
    ASSERT_EQ(ActivityMgr::i().UpdateExchangePanel().size(), 1u);
    driver.Run("expect text ActivityUI/lblMyActPoint is 7");
    ActivityMgr::GC();
}

}  // namespace
}  // namespace tamsel
