// The sign-in: its tables, the state that each record rebuilds, the requests, and the prize strip coming to rest.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "activities/Activities.h"
#include "client/BaseData.h"
#include "common/JSONObject.h"
#include "tools/drive/Driver.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// The clock and the manager are shared by the whole process, while gtest builds this fixture anew
// for each test. The constructor therefore sets the clock to 15 June 2026, a month of 30 days, and
// a test may move it without putting it back for the next test here. The destructor calls `GC` so
// that what one test read does not reach the next.
class Awards : public testing::Test {
protected:
    Awards() { BaseData::nowServerDateTime = DateTime(2026, 6, 15, 10, 0); }
    ~Awards() override { LoginAwardsMgr::GC(); }

    LoginAwardsData& State() { return LoginAwardsMgr::i().data; }
};

TEST_F(Awards, SignedDaysComeFromEachRecordAndPassOverWhatTheMonthLacks) {
    UserData record;
    // The 0 is no day of a month and the trailing underscore leaves an empty piece. Both are
    // passed over, so days 1 and 3 are signed and the first gap is day 2.
    record.dailySignDays = "1_3_0_";
    State().Read(record);
    EXPECT_EQ(State().isSignDaily.size(), 30u) << "June";
    EXPECT_TRUE(State().IsDaySigned(1));
    EXPECT_FALSE(State().IsDaySigned(2));
    EXPECT_TRUE(State().IsDaySigned(3));
    EXPECT_EQ(State().FirstMissedDay(), 2);

    // Of these four only 15 lies within June's 1 to 30, and it is also today by the fixture's
    // clock, which is why `bIsTodaySigned` holds. Day 31 must not be written into a list of 30.
    record.dailySignDays = "15_31_40_-2";
    State().Read(record);
    EXPECT_FALSE(State().IsDaySigned(1)) << "a record says all that is signed; nothing stays from an older one";
    EXPECT_TRUE(LoginAwardsMgr::i().bIsTodaySigned());

    // The clock moves before `Read`, because the length of the list comes from the month of the
    // clock at that moment and not from the record.
    BaseData::nowServerDateTime = DateTime(2026, 7, 1, 9, 0);
    record.dailySignDays.clear();
    State().Read(record);
    EXPECT_EQ(State().isSignDaily.size(), 31u) << "a new month has its own length";
    EXPECT_FALSE(LoginAwardsMgr::i().bIsTodaySigned());
    // 31 - 1 makes this 30 June. The record is read in June and the clock then moves to 31 July
    // without another `Read`, so the question is about day 31 while the list still ends at 30. The
    // answer has to be no, not a look past the end of the list.
    BaseData::nowServerDateTime = DateTime(2026, 6, 31 - 1, 9, 0);
    record.dailySignDays = "30";
    State().Read(record);
    BaseData::nowServerDateTime = DateTime(2026, 7, 31, 9, 0);
    EXPECT_FALSE(LoginAwardsMgr::i().bIsTodaySigned()) << "day 31 of a month read as 30 days long";
}

// Steps are counted from 0, and claiming one needs both enough signed days and no earlier claim.
// The packages are flags in an array of six, indexed by package id.
TEST_F(Awards, StepsAndPackagesFollowTheRecordToo) {
    UserData record;
    record.monthLoginDaysReward = "0_2_7";
    // Ids 1 and 5 fit the six flags, which run from 0 to 5. Ids 6 and 9 lie beyond them and must
    // be dropped instead of written past the array.
    record.strChargeAwardsGotId = "1_5_6_9";
    // 18 days are enough for step 1 but not for step 3, which needs 28. Step 2 is refused for its
    // claim in the record.
    record.nDaiySignDays = 18;
    State().Read(record);
    EXPECT_TRUE(State().IsGetContinuousDaysAwards(0));
    EXPECT_FALSE(State().IsGetContinuousDaysAwards(1));
    EXPECT_TRUE(State().CanGetContinuousDaysAwards(1));
    EXPECT_FALSE(State().CanGetContinuousDaysAwards(2)) << "claimed";
    EXPECT_FALSE(State().CanGetContinuousDaysAwards(3)) << "28 days";
    EXPECT_EQ(State().haveGotChargeGift, (std::array<bool, 6>{false, true, false, false, false, true}));

    record.monthLoginDaysReward.clear();
    State().Read(record);
    EXPECT_FALSE(State().IsGetContinuousDaysAwards(0)) << "a new month's record clears the steps";
}

// Walks through the verdicts in turn: too little credit, already claimed, then sent. The two
// refusals must not reach the server, which is why requests are checked as well as verdicts.
TEST(AwardCharge, AFirstPurchasePackageIsClaimedOnceAndOnlyWithItsCredit) {
    drive::Driver driver;
    driver.Run("include parts/new-player.drive\nforget");
    UserData& me = *UserMgr::i().MyUserData();
    LoginAwardsMgr& awards = LoginAwardsMgr::i();
    using Verdict = LoginAwardsMgr::ChargeGiftVerdict;
    const ChargeAwardsProp gift{.id = 2, .nCredit = 300};
    // One short of the 300 that the gift asks for, so this tests the edge. With exactly 300,
    // further down, credit no longer stands in the way.
    me.SetVIPBoneNum(299);
    EXPECT_EQ(awards.ClaimChargeGift(gift, {}), Verdict::ShortOfCredit);
    awards.data.haveGotChargeGift[2] = true;
    me.SetVIPBoneNum(300);
    EXPECT_EQ(awards.ClaimChargeGift(gift, {}), Verdict::Claimed);
    // Gives a wrongly sent request time to go out. Without the wait the check for no request could
    // pass too early.
    driver.Wait(1);
    driver.Run("expect no request login_reward 3");
    // Taking the flag back leaves nothing in the way, so the same gift and the same credit now
    // send one request.
    awards.data.haveGotChargeGift[2] = false;
    EXPECT_EQ(awards.ClaimChargeGift(gift, {}), Verdict::Sent);
    driver.Wait(1);
    driver.Run("expect requests 1 login_reward 3");
    driver.CheckFaults();
}

// The cost that is checked for n earlier re-signs equals the cost shown for n - 1. With 4 re-signs
// the check asks for 20, which is `ShownResignCost(3)`. Both stop rising at 70: the check from 7
// re-signs on, the shown cost from 6.
TEST_F(Awards, ResignChecksOnePlaceBehindTheCostShown) {
    // No driver runs here, so the player is made by hand and registered under the same id that the
    // data carries. `Drop` at the end takes this player away again, since the user manager is
    // shared with other tests.
    const Ptr<UserData> me = New<UserData>();
    me->userId = 7;
    UserMgr::i().SetMyUserId(7);
    UserMgr::i().SetMyUserData(me);
    const std::pair<int, int> checks[] = {{0, 0},  {1, 0},  {2, 5},  {3, 10}, {4, 20},
                                          {5, 35}, {6, 55}, {7, 70}, {12, 70}};
    for (const auto& [times, check] : checks) {
        me->loginAwardsResignTimes = times;
        EXPECT_EQ(LoginAwardsMgr::i().GetResignCostBoneNum(), check) << times;
    }
    const std::pair<int, int> shown[] = {{0, 0}, {1, 5}, {2, 10}, {3, 20}, {6, 70}, {9, 70}};
    for (const auto& [times, cost] : shown) EXPECT_EQ(LoginAwardsMgr::ShownResignCost(times), cost) << times;
    UserMgr::Drop();
}

TEST_F(Awards, TablesReadTheirRows) {
    LoginAwardsMgr& awards = LoginAwardsMgr::i();
    // The lookup takes the day first and the month second. Month 1 has a row for day 3 alone,
    // month 3 has rows for days 3 and 15, and month 5 has none. Asking for day 3 of month 5 thus
    // falls back to month 3 and finds row 3, while day 15 of month 1 finds nothing although month
    // 3 has such a row.
    awards.SetXmlContinueAwards(R"(<a><r id="1" item_id="A,B" num="2" day="3" month="1"/>
        <r id="2" item_id="C" num="1" day="15" month="3"/><r id="3" item_id="D" num="1" day="3" month="3"/></a>)");
    ASSERT_TRUE(awards.GetContinueLoginAwardsItem(3, 1));
    EXPECT_EQ(awards.GetContinueLoginAwardsItem(3, 1)->item_id, "A") << "the first of a list";
    EXPECT_EQ(awards.GetContinueLoginAwardsItem(3, 5)->id, 3) << "a month without rows takes the latest month's";
    EXPECT_EQ(awards.GetContinueLoginAwardsItem(15, 1), nullptr) << "a month with rows is not left";
    EXPECT_EQ(awards.GetContinueAwardsItemById(2)->item_id, "C");

    // In `awards`, "a_2" gives a count of 2, "b" has no count and is left out, and "c_x" stays
    // with a count of 0 because x is no number. A bad `num` is treated more strictly and costs the
    // whole row.
    awards.SetChargeXML(R"(<a><p id="1" item_id="X" num="3" credit="60" awards="a_2,b,c_x" name="Pack"/>
        <p id="2" num="three"/></a>)");
    ASSERT_TRUE(awards.GetChargeProp(1));
    EXPECT_EQ(awards.GetChargeProp(1)->awardsIdNum, (std::map<std::string, int>{{"a", 2}, {"c", 0}}));
    EXPECT_EQ(awards.GetChargeProp(1)->nCredit, 60);
    EXPECT_EQ(awards.GetChargeProp(2), nullptr) << "a count that is no whole number leaves the row out";

    awards.SetInviteXML(R"(<a><i id="1" level="5" item_id="X" num="1"/><i id="2" level="ten" num="1"/></a>)");
    EXPECT_EQ(awards.GetInviteProp(1)->level, 5);
    EXPECT_EQ(awards.GetInviteProp(2), nullptr);
}

/// The keys that a command sends after "msg", "cmd" and "user_id", with their values.
std::vector<std::pair<std::string, std::string>> Sent(const LoginAwardsDto& made, const char* command) {
    // The command is set on a copy, so one filled object can serve all the commands in turn.
    LoginAwardsDto dto = made;
    dto.cmd = command;
    std::vector<std::pair<std::string, std::string>> keys;
    // The entries are collected into a vector and not a map, so comparing the result also checks
    // the order in which the keys are sent. `ToString` keeps the quotes of a text, which tells
    // "12" the number from "\"20004\"" the text.
    for (const auto& [key, value] : dto.GetSendJSONObject()->Sent().Entries())
        if (key != "msg" && key != "cmd" && key != "user_id") keys.emplace_back(key, JSONObject::ToString(value));
    return keys;
}

TEST(AwardRequests, EachCommandCarriesItsOwnKeysInOrder) {
    using Keys = std::vector<std::pair<std::string, std::string>>;
    // Every field that a command below may carry is filled first, so a field that slips into the
    // wrong command shows up as an extra key. `monthRewarIdx` serves two commands under different
    // keys, and the key `index` carries `inviteIndex` in command 4 but `superAwardIndex` in
    // command 6.
    LoginAwardsDto dto;
    dto.resignDays = 12;
    dto.monthRewarIdx = 4;
    dto.nAwardsId = 22;
    dto.inviteIndex = 3;
    dto.inviteUserAccont = "Ab_c.9";
    dto.awardUserId = "20004";
    dto.superAwardIndex = 2;
    for (const char* bare : {"1", "2", "7", "8", "11"}) EXPECT_EQ(Sent(dto, bare), Keys()) << bare;
    EXPECT_EQ(Sent(dto, "9"), (Keys{{"daily_sign_days", "12"}})) << "a number, not a text";
    EXPECT_EQ(Sent(dto, "3"), (Keys{{"first_charge_pack_ids", "4"}}));
    EXPECT_EQ(Sent(dto, "4"), (Keys{{"index", "3"}, {"invite_user_accont", "\"Ab_c.9\""}}));
    EXPECT_EQ(Sent(dto, "5"), (Keys{{"t_user_id", "\"20004\""}}));
    EXPECT_EQ(Sent(dto, "6"), (Keys{{"index", "2"}}));
    EXPECT_EQ(Sent(dto, "10"), (Keys{{"mon_reward_idx", "4"}, {"month_awards_id", "22"}}));
}

TEST(AwardStrip, ComesToRestOnThePrizeDrawn) {
    drive::Driver driver;
    driver.Run(R"(include parts/new-player.drive
sandbox login_reward draws 2
open LoginAwardsUI
tap LoginAwardsUI/signBtn
until text NoticeUI @SIGN_SUCCESS)");
    // Slowing begins at 10020, over slot 13: the run-out of 5500 and 242 a slot up to the prize, round the strip.
    const std::pair<int, float> rests[] = {{3, 10020 + 5500 + 242 * (3 - 13 + 14)}, {13, 10020 + 5500}};
    // Prize 3 lies four slots past slot 13 on the strip of 14 (0, 1, 2, 3), so it rests at 10020 +
    // 5500 + 242 * 4 = 16488. Prize 13 is the slot where slowing begins and adds no slots: 15520.
    // The 14 in the first sum turns 3 - 13 into a forward distance.
    for (const auto& [prize, rest] : rests) {
        // The clock skips an hour because a draw is refused within 60 minutes of the last one.
        // `forget` drops the first round's request, so that the count of one holds for this draw
        // alone.
        driver.Run(fmt::format(R"(skip 60m
wait 70
sandbox login_reward next prize {}
forget
tap LoginAwardsUI/startRandBtn
expect requests 1 login_reward 1
until within 30 text NoticeUI @TIP_GET_LOGIN_AWARDS)",
                               prize));
        const Ref<LoginAwardsUI> window = LoginAwardsUI::i();
        ASSERT_TRUE(window);
        EXPECT_FALSE(window->IsStripMoving()) << prize;
        // The offset does not add up over draws: the second round expects 15520, not 15520 on top
        // of the first round's 16488.
        EXPECT_FLOAT_EQ(window->StripOffset(), rest) << prize;
    }
    driver.CheckFaults();
}

/// The charge panel, which only a caller of `OpenUI` reaches: its texts, a claim of package 0 that the server refuses
/// without a word, the way back to the awards, and the recharge page, whose closing brings the sign-in back.
TEST(AwardCharge, ThePanelClaimsGoesBackAndLeadsToTheRechargePage) {
    drive::Driver driver;
    driver.Run("include parts/new-player.drive");
    // The window is opened from code in its charge state, as no tap in this script leads there.
    LoginAwardsUI::OpenUI(LoginAwardsUI::State::Charge);
    // The wait of 2 leaves room for the refusal to arrive before the script checks that no success
    // notice came up.
    driver.Run(R"(until visible LoginAwardsUI/chargePanel
expect hidden LoginAwardsUI/awardPanel
expect text LoginAwardsUI/chargeTitle @FIRST_CHARGE_GIVE_BIG_GIFT
expect text LoginAwardsUI/chargeBtnName @QUICK_RECHARGE
forget
tap "LoginAwardsUI/chargePanel/=@VIP_GET_ENERGY"
expect requests 1 login_reward 3 first_charge_pack_ids=0
wait 2
expect no text NoticeUI @TIP_GET_CHARGE_AWARDS
tap "LoginAwardsUI/chargePanel/=@BACK"
expect visible LoginAwardsUI/awardPanel
expect hidden LoginAwardsUI/chargePanel
tap LoginAwardsUI/btnClose
until no visible LoginAwardsUI)");
    // The window was closed above, so this is a fresh opening. After the recharge page closes, the
    // sign-in must come back on its award panel, not on the charge panel it was left from.
    LoginAwardsUI::OpenUI(LoginAwardsUI::State::Charge);
    driver.Run(R"(until visible LoginAwardsUI/chargePanel
tap LoginAwardsUI/chargeBtnName
until visible ShopUI
expect no visible LoginAwardsUI
tap ShopUI/btnClose
until visible LoginAwardsUI/awardPanel)");
    driver.CheckFaults();
}

}  // namespace
}  // namespace tamsel
