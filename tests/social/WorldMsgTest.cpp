// The world messages: which of a poll's are queued and in which queue, how a flower message reads, the order in which
// the broadcast line plays them, how long one scrolls, and which gifts rain down the screen.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "client/BaseData.h"
#include "common/Coding.h"
#include "common/JSONObject.h"
#include "engine/device/Device.h"
#include "engine/widgets/Label.h"
#include "game/start/Wiring.h"
#include "social/Social.h"
#include "tools/drive/Driver.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// The server's time for the whole file. The fixture sets the game to it and Msg counts back from
// it, so the age of a message doesn't depend on when the test runs.
constexpr char Now[] = "2026-06-15 10:00:00";

// The content of a flower message, encoded as a whole. The names are encoded once more inside, so
// a bar in a name couldn't be taken for the end of its field.
std::string Flowers(const std::string& itemId, int from, int to) {
    return CommonUtils::Base64Encode(fmt::format("GIFT_SEND_FLOWER|{}|{}|{}|{}|{}", CommonUtils::Base64Encode("Maple"),
                                                 CommonUtils::Base64Encode("Theo"), itemId, from, to));
}

// One message of a poll. The content has to be encoded already, as Flowers gives it; the age is
// turned into a time before Now.
std::string Msg(int id, const std::string& content, int minutesAgo = 1) {
    const DateTime at = CommonUtils::DateParse(Now).AddMinutes(-minutesAgo);
    return fmt::format(R"({{"id": {}, "content": "{}", "gmt_create": "{}"}})", id, content, at.ToString());
}

// A poll's reply with its two lists: the messages to the whole world, and those that concern the
// player. The same message may be put in both, which several tests do on purpose.
JsonTable Poll(const std::vector<std::string>& world, const std::vector<std::string>& mine = {}) {
    const auto join = [](const std::vector<std::string>& msgs) {
        std::string joined;
        for (const std::string& msg : msgs) joined += (joined.empty() ? "" : ",") + msg;
        return joined;
    };
    return JSONObject::Parse(fmt::format(R"({{"world_msg_data": [{}], "wgiftdata": [{}]}})", join(world), join(mine)))
        ->Recd();
}

std::vector<int> Ids(const std::deque<Ptr<WorldMsgData>>& queue) {
    std::vector<int> ids;
    for (const Ptr<WorldMsgData>& msg : queue) ids.push_back(msg->id);
    return ids;
}

class WorldMsgs : public testing::Test {
protected:
    WorldMsgs() {
        driver.Run("include parts/new-player.drive");
        BaseData::nowServerDateTime = CommonUtils::DateParse(Now);
        // The highest id is kept both in the manager and in the preferences, so both have to go.
        // With either left, low ids such as 3 could be turned away as old.
        WorldMsgMng::Drop();
        engine::Device::Prefs().Remove(WorldMsgConst::WORLD_MSG_MAX_ID);
        WorldMsgMng::Arrived.Disconnect();  // the line would take what is queued
    }

    static WorldMsgMng& Mgr() { return WorldMsgMng::i(); }
    drive::Driver driver;
};

TEST_F(WorldMsgs, NewMessagesAreQueuedOnceAndOldOnesOnlyRaiseTheMaximum) {
    // Message 4 is too old to be shown but still counts for the maximum, which goes to 4 and not
    // to 3.
    Mgr().ParseData(Poll({Msg(3, Flowers("42800202", 10001, 10002)), Msg(4, Flowers("42800202", 10001, 10002), 15)}));
    EXPECT_EQ(Ids(Mgr().worldDataList), std::vector<int>{3}) << "fifteen minutes old is too old";
    EXPECT_EQ(Mgr().maxId, 4);
    // Both messages are one minute old now, so age can't be what keeps them out. Their ids are no
    // higher than 4, and the queue stays at the one message it had.
    Mgr().ParseData(Poll({Msg(3, Flowers("42800202", 10001, 10002)), Msg(4, Flowers("42800202", 10001, 10002))}));
    EXPECT_EQ(Mgr().worldDataList.size(), 1u) << "ids up to the maximum held before are old";
    driver.Wait(1);
    EXPECT_EQ(engine::Device::Prefs().GetInt(WorldMsgConst::WORLD_MSG_MAX_ID), 4);
    // The manager is made anew by the next call, and the 4 can then come only from the
    // preferences.
    WorldMsgMng::Drop();
    EXPECT_EQ(Mgr().maxId, 4) << "from the preferences";
}

TEST_F(WorldMsgs, AReplysIdsAreForgottenOnceTheMaximumTurnsThemAway) {
    // Fifty replies of twenty messages, with ids running from 1 to 1000: the last is 49 * 20 + 19
    // + 1. The last message of each reply is in both lists, so each reply has a repeated id to
    // catch.
    for (int poll = 0; poll < 50; ++poll) {
        std::vector<std::string> msgs;
        for (int n = 0; n < 20; ++n) msgs.push_back(Msg(poll * 20 + n + 1, Flowers("42800202", 10001, 10002)));
        Mgr().ParseData(Poll(msgs, {msgs.back()}));
        // Empties the queues after each reply; TakeNext gives null when nothing is left.
        while (Mgr().TakeNext(false)) {
        }
    }
    EXPECT_EQ(Mgr().maxId, 1000);
    // The set of ids is needed only within a reply, where the maximum can't yet tell a repeat from
    // a new message. Were it never emptied, it would grow with every poll of a long session.
    EXPECT_TRUE(Mgr().hasAdded.empty()) << "a thousand messages leave " << Mgr().hasAdded.size() << " ids behind";
    Mgr().ParseData(Poll({Msg(999, Flowers("42800202", 10001, 10002)), Msg(1001, Flowers("42800202", 10001, 10002))},
                         {Msg(1001, Flowers("42800202", 10001, 10002))}));
    EXPECT_EQ(Ids(Mgr().worldDataList), std::vector<int>{1001}) << "999 is old, and 1001 came twice in one reply";
}

TEST_F(WorldMsgs, ThePlayersOwnGoFirstThenBigGiftsThenTheRest) {
    // Only the particle counts matter here: 150 sends a gift to the queue of the big ones, while
    // 12 and 0 leave it among the rest.
    GiftMgr::i().SetXml(R"(<Gifts><Gift item_id="42800201" type="1" praticle="150"/>
                           <Gift item_id="42800202" type="1" praticle="12"/>
                           <Gift item_id="42800203" type="1" praticle="0"/></Gifts>)");
    const int me = UserMgr::i().MyUserId();
    // Message 13 is to the player and 14 from him, so both belong in his own queue. 13 stands in
    // the world's list too and must be queued neither twice nor among the others' messages.
    Mgr().ParseData(Poll({Msg(10, Flowers("42800203", 10001, 10002)), Msg(11, Flowers("42800201", 10001, 10002)),
                          Msg(12, Flowers("42800202", 10001, 10002)), Msg(13, Flowers("42800203", 10001, me))},
                         {Msg(14, Flowers("42800203", me, 10002)), Msg(13, Flowers("42800203", 10001, me))}));
    EXPECT_EQ(Ids(Mgr().myWorldDataList), (std::vector<int>{14, 13})) << "13 came twice and is queued once";
    EXPECT_EQ(Ids(Mgr().world100DataList), std::vector<int>{11});
    EXPECT_EQ(Ids(Mgr().worldDataList), (std::vector<int>{12, 10}));
    std::vector<int> order;
    while (const Ptr<WorldMsgData> next = Mgr().TakeNext(false)) order.push_back(next->id);
    EXPECT_EQ(order, (std::vector<int>{14, 13, 11, 12, 10}));
}

TEST_F(WorldMsgs, AFlowerMessageNamesBothPlayersAndTheFlowers) {
    WorldMsgData msg;
    // SetContent takes the text with the outer encoding undone, as the names inside are still
    // encoded.
    msg.SetContent(CommonUtils::Base64Decode(Flowers("42800201", 10001, 10002)));
    EXPECT_EQ(msg.userId, "10001");
    EXPECT_EQ(msg.tUserId, "10002");
    EXPECT_EQ(msg.FormatMsg(), "Maple gave Theo Red Roses! Roses say it best.");
    WorldMsgData shortOne;
    shortOne.SetContent("GIFT_SEND_FLOWER|" + CommonUtils::Base64Encode("Maple"));
    EXPECT_EQ(shortOne.FormatMsg(), "Maple gave  ! ") << "missing parameters are empty";
    WorldMsgData unknown;
    unknown.SetContent("NO_SUCH_TEXT|a");
    EXPECT_EQ(unknown.FormatMsg(), "");
}

TEST_F(WorldMsgs, TheLineScrollsForItsWidthAndAnOwnMessageCutsIn) {
    const int me = UserMgr::i().MyUserId();
    // The fixture cut this connection so that other tests could look into the queues. Here the
    // line has to take the messages as they come.
    WorldMsgMng::Arrived.Connect(&BrodcastUI::Play);
    Mgr().ParseData(Poll({Msg(20, Flowers("42800202", 10001, 10002)), Msg(21, Flowers("42800202", 10001, 10002))}));
    driver.Run("until visible BrodcastUI/strip");
    const Ref<BrodcastUI> line = BrodcastUI::i();
    ASSERT_TRUE(line);
    // The text of a real message is borrowed, so that the width measured below is one the line
    // meets in play.
    const std::string text = line->Line()->Text();
    EXPECT_NEAR(line->PlayNotice("", 5), 0, 1e-6) << "an empty text plays nothing";
    EXPECT_FALSE(line->IsPlaying());
    // The text starts at x = 180 and runs until it has covered its own width as well, at 0.012
    // seconds for each unit: a width of 300 would take 480 * 0.012 = 5.76 seconds.
    const float time = line->PlayNotice(text, 21);
    const float width = line->Line()->TextSize().x;
    EXPECT_GT(width, 300) << text;
    EXPECT_NEAR(time, (width + 180) * 0.012f, 1e-3);
    EXPECT_NEAR(line->Line()->GetNode().LocalPosition().x, 180, 1e-3);

    // The message is addressed to the player, so it goes to his own queue and must break off
    // number 21 instead of waiting for its end.
    Mgr().ParseData(Poll({}, {Msg(22, Flowers("42800202", 10001, me))}));
    driver.Wait(0.5);
    EXPECT_EQ(line->NowPlayingId(), 22) << "cut in at once";
    // By now the scroll of 21 would have run out. The strip must still be there for the message
    // that took its place, so the end of the broken scroll may not hide it.
    driver.Wait(time - 0.5);
    driver.Run("expect visible BrodcastUI/strip");
    driver.Run("until within 30 hidden BrodcastUI/strip");
}

TEST_F(WorldMsgs, OnlyTheGiversOwnRosesRainButEverybodysTwelveDo) {
    // Three gifts for three ways: 2 rains for the giver alone, 12 rains for everybody, and 5 gives
    // particles and no rain.
    GiftMgr::i().SetXml(R"(<Gifts><Gift item_id="42800201" type="1" praticle="2"/>
                           <Gift item_id="42800202" type="1" praticle="12"/>
                           <Gift item_id="42800203" type="1" praticle="5"/></Gifts>)");
    std::vector<std::string> rained, sparkled;
    // The slots write down what would be played. The number after the colon is the second argument
    // of the rain, not the gift's particle count: it is 2 for the gift with 12 as well.
    BrodcastUI::PlayRain.Connect(
        [&](const std::string& item, int direct) { rained.push_back(fmt::format("{}:{}", item, direct)); });
    BrodcastUI::PlayParticles.Connect([&](const std::string& item) { sparkled.push_back(item); });
    // The first call is for somebody else's gift and must leave no trace, and so must the empty
    // item at the end, although it is marked as the player's own.
    BrodcastUI::PlayTexiao("42800201", false);
    BrodcastUI::PlayTexiao("42800201", true);
    BrodcastUI::PlayTexiao("42800202", false);
    BrodcastUI::PlayTexiao("42800203", false);
    BrodcastUI::PlayTexiao("", true);
    EXPECT_EQ(rained, (std::vector<std::string>{"42800201:2", "42800202:2"}));
    EXPECT_EQ(sparkled, std::vector<std::string>{"42800203"});
    // The slots above write to local variables, so the program's own hooks have to be put back
    // before these go out of scope.
    Wiring::ConnectHooks();
}

}  // namespace
}  // namespace tamsel
