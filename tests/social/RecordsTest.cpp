// The records about other players: their texts from message ids, their times, the news merged by id, when the news
// are asked for again, and how the poll's system messages are dealt.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "common/Coding.h"
#include "common/JSONObject.h"
#include "lang/LocalLang.h"
#include "social/Social.h"
#include "tools/drive/Driver.h"
#include "ui/TipMgr.h"
#include "world/user/UserData.h"

namespace tamsel {
namespace {

JsonTable Table(const std::string& json) {
    return JSONObject::Parse(json)->Recd();
}

// A record as the server sends it, read by the class's own Parse. Parameters and name travel in
// Base64, so the bars between the parameters need no care in the JSON. The date lies far in the
// past, so a record made here is never one of today.
Ptr<FreshNewsData> News(const std::string& msgId, const std::string& params, int id = 1, int type = 2) {
    auto news = New<FreshNewsData>();
    news->Parse(
        Table(fmt::format(R"({{"id": {}, "type": {}, "msg_id": "{}", "param": "{}", "user_id": 10001,
                                     "nick_name": "{}", "gmt_create": "2020-01-02 03:04:05"}})",
                          id, type, msgId, CommonUtils::Base64Encode(params), CommonUtils::Base64Encode("Maple"))));
    return news;
}

class Records : public testing::Test {
protected:
    Records() { driver.Run("include parts/new-player.drive"); }
    drive::Driver driver;
};

TEST_F(Records, ATextIsItsIdsFilledWithItsParameters) {
    const Ptr<FreshNewsData> visit = News("10001", "Maple");
    EXPECT_EQ(visit->paramArr, std::vector<std::string>{"Maple"});
    EXPECT_EQ(visit->GetContent(), "Maple came to visit your house.");
    EXPECT_EQ(visit->userData->m_NickName, "Maple");
    // With no parameters the placeholder {0} is left in the text, while an id without a text, as
    // in the next line, gives an empty string.
    EXPECT_EQ(News("10001", "")->GetContent(), "{0} came to visit your house.") << "no parameters: as it stands";
    EXPECT_EQ(News("99999", "x")->GetContent(), "");
    // The empty parameter in the middle is kept. Dropping it would move "b" from place 2 to place
    // 1, and the text would fill the wrong placeholder.
    EXPECT_EQ(News("10002", "a||b")->paramArr, (std::vector<std::string>{"a", "", "b"}));

    EXPECT_EQ(News("10010", "a|b|c")->GetContent(), "") << "a birth request needs four parameters";
    // The fourth parameter is not shown as it comes: a 4 ends the text with the words of
    // THEIR_PRIORITY.
    const std::string birth = News("10010", "a|b|c|4")->GetContent();
    EXPECT_TRUE(birth.ends_with(LocalLang::THEIR_PRIORITY())) << birth;
}

TEST_F(Records, ATimeShowsItsDateUnlessItIsToday) {
    FreshNewsData record;
    EXPECT_EQ(record.DisplayPublishTime(), "");
    record.publishTime = "2020-01-02 03:04:05";
    EXPECT_EQ(record.DisplayPublishTime(), "20/01/02 03:04:05");
    // One hour after today's midnight, so the expected text is the same whatever time the test
    // runs at.
    record.publishTime = DateTime::Now().Date().AddHours(1).ToString();
    EXPECT_EQ(record.DisplayPublishTime(), "01:00:00");
}

TEST_F(Records, APaymentNamesItsGoodsAndAsksForThePurse) {
    int asked = 0;
    // The signal is static and outlives this test, while the slot counts in a local variable,
    // hence the Disconnect at the end.
    FreshNewsData::PaymentReported.Connect([&] { ++asked; });
    // Five parameters come in and three remain: the first, the third, and the last put into words
    // as an amount of bones. Reading the record is also what raises the signal.
    const Ptr<FreshNewsData> paid = News("10022", "order7|2|Starter pack|2|300");
    driver.Wait(0.1);
    EXPECT_EQ(paid->paramArr,
              (std::vector<std::string>{"order7", "Starter pack", LocalLang::MiniGames::SOME_BONES("300")}));
    EXPECT_EQ(asked, 1);
    FreshNewsData::PaymentReported.Disconnect();
}

TEST_F(Records, NewsAreMergedByIdNewestFirstAndKeepTwoHundred) {
    std::vector<Ptr<FreshNewsData>> list;
    // The records come as an object with the ids for keys, in rising order, so the list has to be
    // turned round to begin with 200.
    std::string records;
    for (int id = 1; id <= 200; ++id)
        records += fmt::format(R"({}"{}": {{"id": {}, "msg_id": "10001"}})", id > 1 ? "," : "", id, id);
    FreshNewsMgr::ParseDatas(Table("{" + records + "}"), list);
    ASSERT_EQ(list.size(), 200u);
    EXPECT_EQ(list.front()->id, 200);
    // One id that is held and one that is new. The list is full at 200, so taking in 201 pushes
    // out 1, while 150 must not count as an addition, or 2 would go as well.
    FreshNewsMgr::ParseDatas(Table(R"({"150": {"id": 150, "msg_id": "10004"}, "201": {"id": 201}})"), list);
    EXPECT_EQ(list.size(), 200u);
    EXPECT_EQ(list.front()->id, 201);
    EXPECT_EQ(list.back()->id, 2) << "the lowest id went";
    // With 201 at index 0 and no gaps, an id stands at 201 minus itself, so 150 is at 51.
    EXPECT_EQ(list[51]->msgId, "10004") << "an equal id takes the held record's place";
}

TEST_F(Records, NewsAreAskedForAgainByTheMinutesOfTheHour) {
    // The record under -1 is the one NeedUpdateUI looks at, so setting its time is enough to lead
    // the answer.
    FreshNewsRecord& record = FreshNewsMgr::i().GetRecord(-1);
    EXPECT_TRUE(FreshNewsMgr::i().NeedUpdateUI()) << "never filled";
    // Only the minutes left over from whole hours count: 63 minutes are one hour and 3, which asks
    // no more than 3 does, and 66 are one hour and 6, which asks. The limit lies above 3 and no
    // higher than 6.
    const std::pair<int, bool> cases[] = {{3, false}, {7, true}, {63, false}, {66, true}};
    for (const auto& [minutes, asks] : cases) {
        record.lastFreshTime = DateTime::Now().AddMinutes(-minutes);
        EXPECT_EQ(FreshNewsMgr::i().NeedUpdateUI(), asks) << minutes;
    }
}

TEST_F(Records, OnlyTheKindsThatAreDealtAreDealt) {
    driver.Run("forget");
    MsgMgr& mgr = MsgMgr::i();
    // The same message id is dealt with further down, where it comes with type 3; the type decides
    // together with the id.
    mgr.CheckMsgList(News("10003", "Maple", 1, 2));  // an accepted request of kind 2 is not one
    mgr.CheckMsgList(News("10004", "Maple", 2, 3));  // Maple is no friend: nothing to delete
    EXPECT_FALSE(FrdMgr::i().ContainsFrd(10001));
    // Time for a tip to come up, so that finding none means none was made.
    driver.Wait(1);
    EXPECT_EQ(TipMgr::i().Current(), nullptr);

    auto reply = New<BaseDto>();
    // Message 1 is of a kind that is not dealt with, message 2 makes player 10001 a friend; its
    // parameter is "Maple" in Base64 and fills the tip. Both have to leave the list, or the one
    // that isn't dealt with would stay in it.
    reply->resposeJSON = JSONObject::Parse(R"({"msg_data": {"1": {"id": 1, "type": 1, "msg_id": "10001"},
        "2": {"id": 2, "type": 3, "msg_id": "10003", "param": "TWFwbGU=", "user_id": 10001}}})");
    mgr.ParseMsgData(*reply);
    driver.Wait(0.5);
    EXPECT_TRUE(mgr.msgList.empty());
    EXPECT_TRUE(FrdMgr::i().ContainsFrd(10001));
    ASSERT_NE(TipMgr::i().Current(), nullptr);
    EXPECT_EQ(TipMgr::i().Current()->m_strText, "Maple is now your friend.");
}

}  // namespace
}  // namespace tamsel
