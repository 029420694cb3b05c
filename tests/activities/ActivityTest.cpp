/*
 * Checks the activity managers and their protocol without starting the game: tables are given as
 * text, replies as JSON objects, and the results are read from the managers. A table has to be set
 * before rows are listed, and a reply has to be read before a panel is updated, because the states
 * of the rows are worked out from both. The managers are shared by the whole process, so the
 * fixture drops them after each test. Other tests cover the keys that a command sends and the
 * clearing of the box flag.
 */
#include <gtest/gtest.h>

#include "activities/Activities.h"
#include "activities/events/SummerActivityMgr.h"
#include "client/BaseData.h"
#include "common/JSONObject.h"

namespace tamsel {
namespace {

// The rows hold the odd cases: an item without a number, one of three parts, a missing period, a
// missing type, and the id 2 twice.
constexpr char Table[] = R"(<T>
  <A id="1" type="1" period_id="1" val="60" item="20100101_5,20601001"/>
  <A id="2" type="1" period_id="2" val="300"/>
  <A id="3" type="1" period_id="0" val="30" bone="5" act_point="10"/>
  <A id="4" type="3" val="10" item="20100101_3_9,20c01001_1"/>
  <A id="5" sub_id="2"/>
  <A id="2" type="1" period_id="2" val="400"/>
</T>)";

class Activity : public testing::Test {
protected:
    Activity() { CommonActivityMgr::SetXml(Table); }
    // The static state would otherwise pass into the next test. SummerActivityMgr is not included,
    // so the test that uses it drops it itself.
    ~Activity() override {
        CommonActivityMgr::Drop();
        ActivityMgr::Drop();
    }

    static std::vector<int> Ids(const ActivityRows& rows) {
        std::vector<int> ids;
        for (const auto& row : rows) ids.push_back(row->id);
        return ids;
    }

    /// A reply around the state object, with more members beside it.
    static JsonTable Reply(JsonTable state, std::initializer_list<JsonTable::Entry> more = {}) {
        JsonTable reply(more);
        reply.Set("activity_data", JsonTable{{"activity_data_json", std::move(state)}});
        return reply;
    }
};

TEST_F(Activity, ReadsRowsOnceEachInTableOrder) {
    const auto& rows = CommonActivityMgr::Rows();
    // Six elements but five ids, as the second row 2 takes the place of the first.
    ASSERT_EQ(rows.size(), 5u);
    const CommonActivityData& first = *rows.at(1);
    EXPECT_EQ(first.itemIdList, (std::vector<std::string>{"20100101", "20601001"}));
    // "20601001" comes without a number and gets 0, so the two lists stay the same length. The
    // single itemId and itemNum repeat the first entry.
    EXPECT_EQ(first.itemNumList, (std::vector<int>{5, 0}));
    EXPECT_EQ(first.itemId, "20100101");
    EXPECT_EQ(first.itemNum, 5);
    EXPECT_EQ(rows.at(2)->val, 400);               // a later row of the same id wins, in its place
    EXPECT_EQ(rows.at(4)->itemIdList.size(), 1u);  // an entry of three parts is passed over
    EXPECT_EQ(rows.at(4)->periodId, 1);            // the default period
    EXPECT_EQ(rows.at(5)->type, 0);
    CommonActivityMgr::SetXml("");
    EXPECT_EQ(CommonActivityMgr::Rows().size(), 5u);  // no text changes nothing
}

TEST_F(Activity, ListsTheRowsOfTheRunningPeriodAndOfEvery) {
    CommonActivityMgr& mgr = CommonActivityMgr::i();
    mgr.currentPeriodID = 2;
    // Row 3 has period 0 and is listed in both periods; rows 1 and 2 appear in their own alone.
    EXPECT_EQ(Ids(mgr.GetActivityDataListByType(1)), (std::vector<int>{2, 3}));
    mgr.currentPeriodID = 1;
    EXPECT_EQ(Ids(mgr.GetActivityDataListByType(1)), (std::vector<int>{1, 3}));
    // Row 4 names no period and is found here because the default, 1, is the running one.
    EXPECT_EQ(Ids(mgr.GetActivityDataListByType(3)), (std::vector<int>{4}));
}

TEST_F(Activity, TakesTheStateOfAReply) {
    CommonActivityMgr& mgr = CommonActivityMgr::i();
    int polls = 0;
    CommonActivityMgr::PollNow.Connect([&polls] { ++polls; });
    // The claimed ids are joined by "_" and the opened boxes by ",". The days and the running
    // issue stand beside the state object, not in it.
    mgr.ParseCommonActivityMsg(Reply({{"pay_point", 120},
                                      {"exchanged", "3_7"},
                                      {"act_point", 42},
                                      {"act_chrise_box", "2,1"},
                                      {"period_id", 3},
                                      {"last_daily_award_time", "2026-06-15 09:00:00"},
                                      {"lz_number", 2},
                                      {"lz_date", 14}},
                                     {{"act_days", 7}, {"act_longzhou_issue", 15}}));
    EXPECT_EQ(mgr.rechargeBones, 120);
    EXPECT_EQ(mgr.awardIdList, (std::vector<std::string>{"3", "7"}));
    EXPECT_TRUE(mgr.IsClaimed(7));
    EXPECT_FALSE(mgr.IsClaimed(1));
    EXPECT_EQ(mgr.actPoints, 42);
    EXPECT_TRUE(mgr.IsChrisBoxOpened(1));
    EXPECT_FALSE(mgr.IsChrisBoxOpened(3));
    EXPECT_EQ(mgr.currentPeriodID, 3);
    EXPECT_EQ(mgr.lastDailyAwardDateTime, DateTime(2026, 6, 15, 9));
    EXPECT_EQ(mgr.myChooseLongZhouId, 2);
    EXPECT_EQ(mgr.myLongZhouIssue, 14);
    EXPECT_EQ(mgr.actLongZhouIssue, 15);
    EXPECT_EQ(polls, 1);

    // What a later reply leaves out is emptied, or kept where it says so.
    mgr.ParseCommonActivityMsg(Reply({{"act_chrise_box", "12"}}));
    EXPECT_TRUE(mgr.awardIdList.empty());
    EXPECT_EQ(mgr.rechargeBones, 0);
    // "12" is one box number. Boxes 1 and 2 stay closed, so whole entries are compared and not
    // parts of the text.
    EXPECT_FALSE(mgr.IsChrisBoxOpened(1));
    EXPECT_FALSE(mgr.IsChrisBoxOpened(2));
    // The period and the chosen boat survive a reply that leaves them out, while the claims, the
    // recharge and the player's issue go back to empty or 0.
    EXPECT_EQ(mgr.currentPeriodID, 3);
    EXPECT_EQ(mgr.myLongZhouIssue, 0);
    EXPECT_EQ(mgr.myChooseLongZhouId, 2);

    // A reply without the state changes nothing, and asks for no poll.
    mgr.ParseCommonActivityMsg(JsonTable{{"act_days", 3}});
    EXPECT_EQ(mgr.actDays, 7);
    // Two of the three replies carried the state, and each of those asked for one poll.
    EXPECT_EQ(polls, 2);
    // The handler refers to the local `polls` and must be gone before that variable is.
    CommonActivityMgr::PollNow.Disconnect();
}

TEST_F(Activity, KeepsTheRaceResultsOfIssuesThatAReplyLeavesOut) {
    CommonActivityMgr& mgr = CommonActivityMgr::i();
    const auto race = [](int minute, int place) {
        return JsonTable{{"1", JsonTable{{"time", minute}, {"rand", place}}}};
    };
    // Issue 4 holds text where an object belongs; it is passed over without harm to the other two.
    mgr.ParseDragonBoatData({{"2", race(30, 1)}, {"3", race(40, 2)}, {"4", "not a race"}});
    mgr.ParseDragonBoatData({{"3", race(50, 4)}});
    ASSERT_NE(mgr.GetDragonBoatData(2), nullptr);
    EXPECT_EQ(mgr.GetDragonBoatData(2)->boatTimeDic.at(1), 30);
    // The second reply replaces issue 3 and says nothing of 2, whose time of 30 remains.
    EXPECT_EQ(mgr.GetDragonBoatData(3)->boatTimeDic.at(1), 50);
    EXPECT_EQ(mgr.GetDragonBoatData(3)->boatPositionDic.at(1), 4);
    EXPECT_EQ(mgr.GetDragonBoatData(4), nullptr);
}

TEST_F(Activity, SendsTheKeysOfEachCommand) {
    const struct {
        const char* cmd;
        bool id, lzNumber, itemId;
    } cases[] = {
        {"3", true, false, false},  {"4", true, false, false},   {"6", false, false, false},
        {"9", false, false, false}, {"14", true, false, true},   {"16", true, false, false},
        {"17", false, true, false}, {"18", false, false, false}, {"", false, false, false},
    };
    for (const auto& [cmd, id, lzNumber, itemId] : cases) {
        ActivityDto dto;
        dto.msg = ActivityConst::MSG_VAL;
        dto.cmd = cmd;
        dto.id = 3;
        // Both `id` and `itemId` are filled for all commands, so a key that is missing from the
        // request was left out because of the command and not for want of a value.
        dto.itemId = "20100101_1,20100101_2";
        const JsonTable sent = dto.GetSendJSONObject()->Sent();
        EXPECT_EQ(sent.Has("id"), id) << cmd;
        EXPECT_EQ(sent.Has("lz_number"), lzNumber) << cmd;
        EXPECT_EQ(sent.Has("item_id"), itemId) << cmd;
    }
}

TEST_F(Activity, AnyEndOfABoxRequestLetsTheBoxesBeTappedAgain) {
    // The three pointers to members set the three ways a request can end. The flag is raised again
    // in each round, so each ending has to clear it by itself.
    for (const auto result : {&BaseDto::SetIsSuccess, &BaseDto::SetIsFail, &BaseDto::SetIsNative}) {
        ActivityAction action;
        ActivityDto dto;
        dto.cmd = ActivityConst::CMD_OPEN_BOX;
        (dto.*result)(true);
        CommonActivityMgr::isSending = true;
        action.DoProcess(dto);
        EXPECT_FALSE(CommonActivityMgr::isSending);
    }
}

TEST_F(Activity, MapsRowTypesToCommands) {
    // The place in the list is the row type: type 0 gives "1", type 6 gives "10". Types 7 and 9
    // have no command here, and a type outside the table gives an empty string too.
    const std::vector<std::string> commands{"1", "4", "7", "3", "8", "11", "10", "", "15", ""};
    for (int type = 0; type < static_cast<int>(commands.size()); ++type)
        EXPECT_EQ(ActivityLogic::CommandOf(type), commands[type]) << type;
    EXPECT_STREQ(ActivityLogic::CommandOf(-1), "");
}

TEST_F(Activity, TheChestsPanelTakesItsStateAndClaims) {
    // Section 1 holds the recharge rows and section 2 the exchange rows. The row in section 4 must
    // not turn up among the exchanges.
    ActivityMgr::SetXml(R"(<T><S id="1"><R id="3" item="20100101" requiredBone="50" num="2"/>
                             <R id="7" requiredBone="500"/><R id="9" requiredBone="10"/></S>
                          <S id="2"><R id="1" item="20100101_20c01001" requiredBone="5"/></S><S id="4"><R id="8"/></S></T>)");
    ActivityMgr& mgr = ActivityMgr::i();
    mgr.ParseActivityData(
        JsonTable{{"activity_data_json",
                   JsonTable{{"act_point", 4}, {"pay_point", 60}, {"exchanged", JsonTable{{"3", 1}, {"7", 1}}}}}});
    // Here "exchanged" is an object, and its keys are strung together with a "_" before each.
    EXPECT_EQ(mgr.exchangeId, "_3_7");
    EXPECT_EQ(mgr.actPoint, 4);
    // The states are worked out by this call from the reply read above, so the order matters.
    mgr.UpdateRechargePanel();
    const auto& records = ActivityMgr::RechargeData();
    EXPECT_EQ(records.at(3)->receivedState, 2);
    // Row 7 asks for 500 and 60 were paid, yet it shows as claimed: a claim already made counts
    // before the price. Row 9 asks for 10 and can be claimed.
    EXPECT_EQ(records.at(7)->receivedState, 2);
    EXPECT_EQ(records.at(9)->receivedState, 1);
    // In this table "_" parts two item ids, whereas in the common table it parts an item from its
    // number.
    EXPECT_EQ(ActivityMgr::ExchangeData().at(1).itemId, (std::vector<std::string>{"20100101", "20c01001"}));
    EXPECT_EQ(ActivityMgr::ExchangeData().size(), 1u);
    mgr.ParseActivityData(JsonTable{{"activity_data_json", JsonTable{{"act_point_today", 2}}}});
    EXPECT_EQ(mgr.exchangeId, "_3_7");  // kept without "exchanged"
    EXPECT_EQ(mgr.actPoint, 4);
}

TEST_F(Activity, TheSummerCalendarShowsTodayAndKeepsTomorrowSecret) {
    SummerActivityMgr::SetXml(R"(<T><A activity_id="1" id="1"/><A activity_id="1" id="2"/><A activity_id="1" id="9"/>
                                 <A activity_id="1" id="3"/><A activity_id="2" id="1" pay_point="100"/></T>)");
    // The start date and the clock are set before the manager is fetched, as startTime is checked
    // straight after.
    BaseData::actStartTime = "2026-07-01";
    BaseData::nowServerDateTime = DateTime(2026, 7, 1, 9);
    SummerActivityMgr& mgr = SummerActivityMgr::i();
    EXPECT_EQ(SummerActivityMgr::startTime, DateTime(2026, 7, 1));
    SummerRows days = mgr.UpdatePanel(SummerActivityMgr::Registration);
    // The list is cut to the number of the day plus one, in table order: 2 rows on the first day,
    // 3 on the second. On the second day these are the ids 1, 2 and 9, and id 3 falls outside.
    ASSERT_EQ(days.size(), 2u);  // today and tomorrow
    EXPECT_EQ(days[0]->receivedState, 1);
    EXPECT_TRUE(days[1]->isHidden);
    EXPECT_EQ(mgr.CurrentPanelIdx(), 1);

    BaseData::nowServerDateTime = DateTime(2026, 7, 2, 9);
    // "1_1" names the same id twice and is kept as one.
    mgr.ParseActivityDataJson({{"exchanged", JsonTable{{"1", "1_1"}, {"2", "1"}}}, {"pay_point", 50}});
    mgr.ParseActivityDataJson({{"exchanged", JsonTable{{"1", "2"}}}});  // a panel already known keeps its ids
    EXPECT_EQ(mgr.exchagedIdDic.at(1), (std::vector<int>{1}));
    days = mgr.UpdatePanel(SummerActivityMgr::Registration);
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[0]->receivedState, 2);
    EXPECT_EQ(days[1]->receivedState, 1);
    EXPECT_FALSE(days[2]->isHidden);  // day 9 keeps its state and is no secret
    EXPECT_EQ(mgr.UpdatePanel(SummerActivityMgr::Recharge)[0]->receivedState, 0);  // 50 of 100 bought
    // A panel number without rows in the table gives an empty list, not an error.
    EXPECT_TRUE(mgr.UpdatePanel(7).empty());
    EXPECT_EQ(mgr.CurrentPanelIdx(), 2);
    SummerActivityMgr::Drop();
}

}  // namespace
}  // namespace tamsel
