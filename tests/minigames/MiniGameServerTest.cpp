// The stand-in server's mini-games: it deals, charges and pays within each request, and refuses what was not dealt.
#include <map>

#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

// Each test fixes the server's state through Control, plays through Game, and judges the JSON
// reply or the state that "show user" reports. In the dealt games the commands pair up: 11, 21, 31
// or 41 opens a game, and its neighbour 12, 22, 32 or 42 plays on from that opening.
class MiniGameServer : public SandboxTest {
protected:
    Json Game(int command, Fields fields = {}) { return Call("minigame", command, std::move(fields)); }
    int Gold() { return Int(Control("show user")["money_data"], "game_money"); }
    Json Money(const Json& reply) { return reply.value("money_data", Json::object()); }
};

TEST_F(MiniGameServer, TurnCardsChargeTheCardsSetAsideAndAwardOneOfTheRest) {
    Control("set gold 1000");
    Control("minigame next cards 20100102_20100103_20100104_20100105_20110002_20200102");
    EXPECT_EQ(Text(Game(11, {{"game_id", "1"}}), "all_item"), "20100102_20100103_20100104_20100105_20110002_20200102");
    // In turn a repeated card, a card that was not dealt, words that are no cards, and four of the
    // six cards. None may use up the deal or the gold: the request after the loop still finds the
    // deal open and 1000 gold to charge.
    for (const char* setAside : {"20100102_20100102", "20501002", "a_b_c_d", "20100102_20100103_20100104_20100105"})
        EXPECT_EQ(RetType(Game(12, {{"game_id", "1"}, {"abandon_item", setAside}})), BadRequest) << setAside;

    const Json picked = Game(12, {{"game_id", "1"}, {"abandon_item", "20100103_20100104"}});
    ASSERT_EQ(RetType(picked), 0);
    EXPECT_EQ(Int(Money(picked), "game_money"), 1000 - 100 - 300) << "the rows of the first and the second card";
    const std::string award = Text(picked, "award_item");
    EXPECT_NE(award, "20100103");
    EXPECT_NE(award, "20100104");
    EXPECT_FALSE(picked["bag_data"].empty());
    EXPECT_EQ(RetType(Game(12, {{"game_id", "1"}, {"abandon_item", ""}})), NoRecord) << "one award a deal";
}

TEST_F(MiniGameServer, TurnCardsShortOfGoldChargeNothing) {
    // At the 100 and 300 of the test above, 150 pays for one card but not for two, so the refusal
    // must leave the first card uncharged as well.
    Control("set gold 150");
    Game(11, {{"game_id", "1"}});
    const std::string dealt = Text(Game(11, {{"game_id", "1"}}), "all_item");
    // Cuts the deal before its second underscore: in "a_b_c" the inner find gives 1, the outer one
    // 3, and substr(0, 3) leaves "a_b".
    const std::string twoCards = dealt.substr(0, dealt.find('_', dealt.find('_') + 1));
    EXPECT_EQ(RetType(Game(12, {{"game_id", "1"}, {"abandon_item", twoCards}})), NoGold);
    EXPECT_EQ(Gold(), 150);
}

TEST_F(MiniGameServer, FanFanLePaysADealtTripleOnce) {
    Control("set bones 10");
    Control("minigame next fanfanle 3_3_3_1_1_2_2_4_5");
    const Json start = Game(21, {{"game_id", "2"}});
    EXPECT_EQ(Text(start, "fanfanle_all_numbers"), "3_3_3_1_1_2_2_4_5");
    EXPECT_EQ(Int(Money(start), "rmb_money") + Int(Money(start), "bind_money"), 8) << "2 bones a game";
    const int gold = Gold();
    EXPECT_EQ(Int(Money(Game(22, {{"game_id", "2"}, {"fanfanle_award_number", "3"}})), "game_money"), gold + 50);
    EXPECT_EQ(RetType(Game(22, {{"game_id", "2"}, {"fanfanle_award_number", "3"}})), BadRequest) << "paid already";
    EXPECT_EQ(RetType(Game(22, {{"game_id", "2"}, {"fanfanle_award_number", "1"}})), BadRequest) << "no triple";
}

TEST_F(MiniGameServer, TheFountainChargesEachThrowAndPaysAPairAtItsSecondDraw) {
    Control("set bones 5");
    // One bound and five other bones make 6. After the first throw 0 and 4 remain, so a throw
    // costs 2 and may be split across both kinds.
    Control("set bound-bones 1");
    Control("minigame next xyc 5_5_1_2_3_4_6_7_8");
    Game(31, {{"game_id", "3"}});
    Control("minigame next draw 5");
    const Json first = Game(32, {{"game_id", "3"}});
    EXPECT_EQ(Text(first, "xyc_number"), "5");
    EXPECT_EQ(Int(Money(first), "bind_money"), 0) << "the bound bone first";
    EXPECT_EQ(Int(Money(first), "rmb_money"), 4);
    Control("minigame next draw 5");
    // The throw is charged before its pair is paid: no bound bones were left, so the charge falls
    // on the other kind and the 5 arrive whole.
    EXPECT_EQ(Int(Money(Game(32, {{"game_id", "3"}})), "bind_money"), 5) << "the pair of 5 pays 5 bound bones";
    Control("set bones 100");
    for (int throws = 2; throws < 9; ++throws) EXPECT_EQ(RetType(Game(32, {{"game_id", "3"}})), 0);
    EXPECT_EQ(RetType(Game(32, {{"game_id", "3"}})), NoRecord) << "nine basins";
}

TEST_F(MiniGameServer, LuckyNumbersPayEachDealtPrizeOnceByItsKind) {
    Control("set bones 10");
    Control("minigame next lucky 7 10_20");
    const Json start = Game(41, {{"game_id", "4"}});
    EXPECT_EQ(Text(start, "xysz_my_box_num"), "7");
    EXPECT_EQ(Text(start, "xysz_other_box"), "10_20");
    EXPECT_EQ(RetType(Game(41, {{"game_id", "4"}})), NoBones) << "10 bones a game";
    const int gold = Gold();
    EXPECT_EQ(RetType(Game(42, {{"game_id", "4"}, {"xysz_award", "10"}})), 0);
    EXPECT_EQ(RetType(Game(42, {{"game_id", "4"}, {"xysz_award", "10"}})), BadRequest);
    EXPECT_EQ(RetType(Game(42, {{"game_id", "4"}, {"xysz_award", "500"}})), BadRequest);
    EXPECT_EQ(Gold(), gold + 10);

    Control("minigame next travel 3 1_3");
    EXPECT_EQ(Text(Game(71), "xysz_other_box"), "1_3");
    // The 110 is the 10 won above and 100 for prize 1. Prize 3 pays in bound bones instead, so the
    // kind of the prize decides which money grows.
    EXPECT_EQ(Int(Money(Game(72, {{"xysz_award", "1"}})), "game_money"), gold + 110);
    EXPECT_EQ(Int(Money(Game(72, {{"xysz_award", "3"}})), "bind_money"), 20);
    EXPECT_EQ(RetType(Game(72, {{"xysz_award", "3"}})), BadRequest);
}

TEST_F(MiniGameServer, TheJumpKeepsTheBestLengthWithinTheTrackAndRanksItAmongTheResidents) {
    // Zero, a negative length, one just past the 61.5 that is accepted below, and text.
    for (const char* length : {"0", "-1", "61.6", "x"})
        EXPECT_EQ(RetType(Game(51, {{"game_id", "5"}, {"jump_length", length}})), BadRequest) << length;
    EXPECT_EQ(Game(52)["minigame_data"]["jump_length"], 0.0) << "the record is always sent";
    const Json ranks = Game(51, {{"game_id", "5"}, {"jump_length", "61.5"}});
    // Sent after the best jump, to show that a shorter one does not replace the record.
    Game(51, {{"game_id", "5"}, {"jump_length", "3.25"}});
    EXPECT_EQ(Game(52)["minigame_data"]["jump_length"], 61.5);
    const Json& rows = ranks["rank_data"]["jump_rank_data_json"];
    EXPECT_TRUE(rows.contains(std::to_string(me.id)));
    EXPECT_GE(rows.size(), 9u) << "the player and the eight residents";
    EXPECT_EQ(Game(53)["rank_data"]["jump_rank_data_json"].size(), rows.size());
}

// Plays the branching stories: command 62 opens a play and reports the record, while command 61
// both buys a cost and claims an award, told apart by the consume id.
class MiniStoryServer : public MiniGameServer {
protected:
    int MyPet() { return Int(Control("show user")["user_data"], "main_pets_id"); }
    // A cost is sent with an empty story and path, an award with the story's number and its
    // passages joined by underscores. A pet of 0 stands for the player's main dog, which takes an
    // extra request to look up.
    Json Consume(int consume, const std::string& story, const std::string& path, int pet = 0) {
        return Game(61, {{"game_id", "6"},
                         {"wzyx_consume_id", std::to_string(consume)},
                         {"pets_id", std::to_string(pet ? pet : MyPet())},
                         {"wzyx_game_id", story},
                         {"wzyx_result_id", path}});
    }
};

TEST_F(MiniStoryServer, ACostIsTakenOnceForAChoiceWithinReachOfTheOpenPlay) {
    Control("set gold 100");
    EXPECT_EQ(RetType(Consume(1, "", "")), BadRequest) << "no play opened";
    Game(62);
    // This refusal and the next leave the open play and the gold as they were: cost 1 succeeds
    // right after them and takes 20 of the full 100.
    EXPECT_EQ(RetType(Consume(4, "", "")), BadRequest) << "an award is no cost";
    EXPECT_EQ(RetType(Consume(1, "", "", 99999)), NoRecord) << "another's dog, or none";
    const Json cost = Consume(1, "", "");
    ASSERT_EQ(RetType(cost), 0);
    EXPECT_EQ(Int(Money(cost), "game_money"), 80);
    EXPECT_TRUE(cost.contains("user_data"));
    EXPECT_TRUE(cost.contains("pets_data"));
    EXPECT_EQ(RetType(Consume(1, "", "")), BadRequest) << "the lead is bought once: the player is past it";
    EXPECT_EQ(RetType(Consume(7, "", "")), BadRequest) << "the rainy walk is out of reach now";

    Game(62);
    EXPECT_EQ(RetType(Consume(7, "", "")), 0) << "the puddles, at the rainy walk's start";
    EXPECT_EQ(RetType(Consume(7, "", "")), BadRequest) << "not a second time";
    EXPECT_EQ(RetType(Consume(8, "2", "201_202")), 0);
    EXPECT_EQ(RetType(Consume(8, "2", "201_202")), BadRequest) << "the play is closed";
}

TEST_F(MiniStoryServer, AnAwardMustEndAPathOfTheTablesThatThePlayReached) {
    Game(62);
    EXPECT_EQ(RetType(Consume(4, "1", "101_103_110")), BadRequest) << "110 was reached through the lead's cost";
    ASSERT_EQ(RetType(Consume(1, "", "")), 0);
    // The path accepted below is 101_103_110. These miss its start, leave out 103, stop early, run
    // past the end, are empty, or hold a passage that is no number.
    for (const char* path : {"103_110", "101_110", "101_103", "101_103_110_111", "", "101_x_110", "101__110x"})
        EXPECT_EQ(RetType(Consume(4, "1", path)), BadRequest) << path;
    EXPECT_EQ(RetType(Consume(6, "1", "101_103_110")), BadRequest) << "110 offers 4 or 5, not 6";
    EXPECT_EQ(RetType(Consume(4, "3", "301")), BadRequest) << "story 3 needs 110 or 111 played";
    EXPECT_EQ(RetType(Game(61, {{"game_id", "6"}, {"wzyx_consume_id", "4x"}, {"pets_id", std::to_string(MyPet())}})),
              BadRequest);

    ASSERT_EQ(RetType(Consume(4, "1", "101_103_110")), 0);
    // This call also opens a new play, so the refusal of cost 1 that follows is due to the
    // finished story and not to a closed play.
    EXPECT_EQ(Game(62)["wzyx_record"], (Json{{"1", "101_103_110"}}));
    EXPECT_EQ(RetType(Consume(1, "", "")), BadRequest) << "story 1 is played once";
    EXPECT_EQ(RetType(Consume(10, "3", "301_302")), 0) << "now that 110 was played";
    Game(62);
    EXPECT_EQ(RetType(Consume(8, "2", "201_203_202")), BadRequest) << "203 does not lead to 202";
    EXPECT_EQ(RetType(Consume(9, "2", "201_203_204")), 0) << "story 2 may be played again, without a cost";
}

TEST_F(MiniStoryServer, TheServerDrawsAWeightedAwardAndSaysWhichItGave) {
    std::map<int, int> given;
    for (int play = 0; play < 40; ++play) {
        // Story 1 can be finished once, so each round must forget it before it can be played
        // again.
        Control("minigame forget stories");
        Game(62);
        Consume(1, "", "");
        const Json award = Consume(4, "1", "101_103_110");
        ASSERT_EQ(RetType(award), 0);
        ++given[Int(award, "wzyx_consume_id")];
    }
    // At weights of 3 to 1, about 30 of the 40 awards are 4 and 10 are 5. The chance that 5 never
    // comes is 0.75 to the 40th power, about one in 100,000.
    EXPECT_EQ(given.size(), 2u) << "4 or 5, whatever the client claims";
    EXPECT_GT(given[4], given[5]) << "4 weighs three times as much";

    Control("minigame forget stories");
    // Earlier rounds may have paid bones, so the count starts from 0 and the 3 can come from this
    // award alone.
    Control("set bound-bones 0");
    Control("minigame next story-award 5");
    Game(62);
    Consume(1, "", "");
    const Json award = Consume(4, "1", "101_103_110");
    EXPECT_EQ(Int(award, "wzyx_consume_id"), 5);
    EXPECT_EQ(Int(Money(award), "bind_money"), 3) << "the 3 bones of award 5";
}

}  // namespace
}  // namespace sandbox
