/*
 * Runs the three kinds of race through the "race" call and checks limits, prizes and ranks. Every
 * test starts with a fresh dog and 30 power; small helpers fill in the many fields of a result, an
 * endless race or a bet. Controls set the purse and can fix a bet's outcome or the next rank, so
 * that the replies can be compared with exact numbers.
 */
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class Races : public SandboxTest {
protected:
    Races() { Control("set power 30"); }

    std::string AddDog() { return Text(Control(fmt::format("as {} pet add husky", me.id)), "pets_id"); }

    Json Result(int type, int place) {
        return Call("race", 2,
                    {{"user_id", std::to_string(me.id)},
                     {"pets_id", dog},
                     {"race_type", std::to_string(type)},
                     {"race_place", std::to_string(place)}});
    }
    // Coins and bones are what the client claims to have collected; the server decides how much of
    // that it credits.
    Json Hurdles(const std::string& metres, int coins = 0, int bones = 0) {
        return Call("race", 5,
                    {{"pets_id", dog},
                     {"race_type", "6"},
                     {"race_hurdle_best_distance", metres},
                     {"collected_coin_num", std::to_string(coins)},
                     {"collected_bone_num", std::to_string(bones)},
                     {"collected_energy_num", "0"},
                     {"hurdle_random_factor", "3"},
                     {"hurdle_collect_count", "1"}});
    }
    Json Bet(int kind, int amount) {
        return Call("race", 4,
                    {{"race_type", "7"},
                     {"race_bet_pet_idx", "2"},
                     {"race_bet_money_type", std::to_string(kind)},
                     {"race_bet_money_amount", std::to_string(amount)}});
    }
    Json Counts() { return Call("race", 1)["race_data"]["race_data_json"]; }

    // Members are set up before the constructor's body runs, so the dog exists by the time the
    // power is set.
    std::string dog = AddDog();
};

TEST_F(Races, APromotionRaceCountsTakesPowerAndAwardsItsPlace) {
    Control("set gold 0");
    const Json won = Result(2, 1);
    ASSERT_EQ(RetType(won), 0);
    // One race costs 3 of the 30 power.
    EXPECT_EQ(Int(won["user_data"]["user_data_json"], "power"), 27);
    EXPECT_EQ(Int(won["money_data"], "game_money"), 100);  // the primary stage's first place
    Result(3, 4);
    EXPECT_EQ(Int(Counts(), "race_promotion_last_num"), 2);
    // First and fourth place bring 14 points together, and the fifth adds 2 to make 16. The
    // refused fourth race must leave that number alone.
    EXPECT_EQ(Int(Counts(), "race_promotion_point"), 14);
    Result(4, 5);
    EXPECT_EQ(RetType(Result(2, 1)), 1);  // three promotions a day
    EXPECT_EQ(Int(Counts(), "race_promotion_point"), 16);

    // A challenge counts apart and brings no points.
    for (int race = 0; race < 5; ++race) EXPECT_EQ(RetType(Result(1, 2)), 0);
    EXPECT_EQ(RetType(Result(1, 2)), 1);
    EXPECT_EQ(Int(Counts(), "race_promotion_point"), 16);
    EXPECT_EQ(RetType(Call("race", 2, {{"pets_id", "999999"}, {"race_type", "1"}, {"race_place", "1"}})), NoRecord);
}

TEST_F(Races, AnEndlessRaceKeepsTheBestRanksItAndCreditsWhatTheDistanceAllows) {
    Control("set gold 0");
    const Json first = Hurdles("100.5", 20, 1);
    ASSERT_EQ(RetType(first), 0);
    EXPECT_EQ(Int(first["money_data"], "game_money"), 20);
    EXPECT_EQ(Call("race", 1)["race_data"]["race_hurdle_best_distance"].get<double>(), 100.5);

    // Four others have run further: the player is fifth, 0-based 4, among everybody's bests.
    Control("race counts 0 0 0");
    for (int other = 0; other < 4; ++other) Control(fmt::format("as {} race best {}", NewPlayer().id, 5000 + other));
    const Json second = Hurdles("50", 100000, 100);
    EXPECT_EQ(Int(second, "rank"), 4);
    // The claim is 100000 coins, yet the purse, with the 20 from before, stays below 1000. The
    // shorter run does not replace the best of 100.5 either.
    EXPECT_LT(Int(second["money_data"], "game_money"), 1000);  // no more than 50 m can hold
    EXPECT_EQ(Call("race", 1)["race_data"]["race_hurdle_best_distance"].get<double>(), 100.5);
    Control(fmt::format("as {} race rank 7", me.id));  // the next reply's rank, once
    EXPECT_EQ(Int(Hurdles("10"), "rank"), 7);
    EXPECT_EQ(RetType(Hurdles("10")), 1);  // two a day

    const Json all = Call("race", 3, {{"race_rank_type", "2"}})["race_data"];
    // The player and the four others make at least five. The list of type 1 holds only the player
    // himself.
    EXPECT_GE(all.size(), 5u);
    const Json friends = Call("race", 3, {{"race_rank_type", "1"}})["race_data"];
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[std::to_string(me.id)]["race_hurdle_best_distance"].get<double>(), 100.5);
}

TEST_F(Races, ABetTakesTheStakeAndPaysTwiceItOnAWin) {
    Control("set gold 300");
    Control("set bones 0");
    Control("set bound-bones 0");
    Control("race bet place 1");
    const Json won = Bet(1, 100);
    EXPECT_EQ(Int(won, "race_place"), 1);
    // From 300 the stake of 100 leaves 200, and a win pays 200 back, so 400. Losing all 400 at
    // third place then leaves nothing for a bet of 1.
    EXPECT_EQ(Int(won["money_data"], "game_money"), 400);
    Control("race bet place 3");
    EXPECT_EQ(Int(Bet(1, 400)["money_data"], "game_money"), 0);
    EXPECT_EQ(RetType(Bet(1, 1)), NoGold);
    EXPECT_EQ(RetType(Bet(2, 1)), NoBones);
    EXPECT_EQ(RetType(Bet(1, 0)), BadRequest);

    // Left to chance, the racer bet on wins less often than a fair third.
    Control("set gold 99999999");
    int wins = 0;
    // A fair third of 300 would be 100 wins. The place fixed above must not last into these bets,
    // or there would be no win at all.
    for (int bet = 0; bet < 300; ++bet) wins += Int(Bet(1, 1), "race_place") == 1;
    EXPECT_GT(wins, 50);
    EXPECT_LT(wins, 100);
}

}  // namespace
}  // namespace sandbox
