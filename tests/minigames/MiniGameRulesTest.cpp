/*
 * Feeds the mini-game manager small tables and hand-made replies, then checks the rules it
 * applies: prices, pairs, lucky boxes, energy, lengths, ranks and stories. A test usually parses a
 * start reply first, because the later calls work on the lists that reply fills. The state lives
 * in one shared manager, which the fixture fills before a test and drops after it. Where chance
 * plays a part, the tests compare without order or allow a tolerance.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "engine/core/Random.h"
#include "minigames/Minigames.h"

namespace tamsel {
namespace {

// Dropping the manager in the destructor makes the next test begin with a new one, so lists,
// counts and listeners do not carry over.
class MiniGameRules : public testing::Test {
protected:
    MiniGameRules() {
        // A fixed seed makes the random draws repeat from run to run, so a failure can be
        // reproduced.
        engine::Random::Seed(7);
        Mgr().SetXml(R"(<T>
            <G id='1'><R id='1' gold='100' bone='0'/><R id='2' gold='300' bone='1'/><R id='3' gold='600' bone='2'/></G>
            <G id='2'><R id='1' number='10'/><R id='2' number='20'/><R id='3' number='50'/></G>
            <G id='3'><R id='1' number='1'/><R id='2' number='2'/><R id='3' number='3'/></G>
            <G id='4'><R num='10' probality='0.6'/><R num='20' probality='0.4'/></G>
        </T>)");
        // The prize ids here are 1 and 3 only, which decides what a travel start may name in the
        // lucky number cases below.
        Mgr().SetTravelXml(
            "<T><E id='1'><R id='1' item='60a00101' num='100'/><R id='3' item='60c00101' num='20'/></E></T>");
    }
    ~MiniGameRules() override { MiniGameMgr::Drop(); }
    static MiniGameMgr& Mgr() { return MiniGameMgr::i(); }
};

TEST_F(MiniGameRules, TurnCardsPriceTheCardsSetAsideByTheirCountAndKeepAtLeastThree) {
    ASSERT_TRUE(Mgr().ParseGetItem({{"all_item", "a_b_c_d_e_f"}}));
    EXPECT_TRUE(Mgr().DoAbandon("c"));
    EXPECT_TRUE(Mgr().DoAbandon("a"));
    // The price adds up one row for each card set aside: two cards cost 100 + 300 gold and 0 + 1
    // bones, three cost 1000 gold and 3 bones. Which cards they are makes no difference.
    EXPECT_EQ(std::pair(Mgr().costGold, Mgr().costBone), std::pair(400, 1));
    EXPECT_TRUE(Mgr().DoAbandon("f"));
    EXPECT_EQ(std::pair(Mgr().costGold, Mgr().costBone), std::pair(1000, 3));
    Mgr().DoRecover("a");
    EXPECT_EQ(Mgr().AbandonItems(), "c_f") << "the order of setting aside, without the card taken back";
    EXPECT_EQ(Mgr().costGold, 400);
    // Only two cards are set aside at this point and a third was accepted earlier, so the refusal
    // is about the card and not about a limit.
    EXPECT_FALSE(Mgr().DoAbandon("x")) << "a card that was not dealt";

    // A deal must have exactly six cards. A refused one also empties the list, so the six dealt
    // above are gone afterwards.
    for (const char* dealt : {"a_b_c_d_e", "a_b_c_d_e_f_g", ""})
        EXPECT_FALSE(Mgr().ParseGetItem({{"all_item", dealt}})) << dealt;
    EXPECT_TRUE(Mgr().itemList.empty());
}

TEST_F(MiniGameRules, TheCardWonLeavesThePlayAndTheRestAreDrawnOnce) {
    ASSERT_TRUE(Mgr().ParseGetItem({{"all_item", "a_b_c_d_e_f"}}));
    Mgr().DoAbandon("b");
    // Set by hand here in place of a reply; TakeAward then removes this card from the ones left to
    // draw.
    Mgr().awardItemId = "d";
    Mgr().TakeAward();
    // The order of the draws is left open, hence a multiset. The loop ends only because a draw
    // removes its card from the list; a card drawn twice would show up as an extra entry.
    std::multiset<std::string> rest;
    while (!Mgr().itemList.empty()) rest.insert(Mgr().DrawRemaining());
    EXPECT_EQ(rest, (std::multiset<std::string>{"a", "c", "e", "f"}));
    EXPECT_EQ(Mgr().DrawRemaining(), "");
}

TEST_F(MiniGameRules, FanFanLeWinsAThirdPotOfANumberAndCountsAgainAfterIt) {
    EXPECT_FALSE(Mgr().ParseFanFanLeInit({{"fanfanle_all_numbers", "3_3_3_1_1_2_2_1"}})) << "eight pots";
    EXPECT_FALSE(Mgr().ParseFanFanLeInit({{"fanfanle_all_numbers", "3_3_3_1_1_2_2_1_9"}})) << "an id not in the table";
    ASSERT_TRUE(Mgr().ParseFanFanLeInit({{"fanfanle_all_numbers", "3_3__3_1_1_2_2_1_3"}})) << "an empty id is skipped";
    // The reply carries ids and the list holds the numbers they stand for in the second table, so
    // 3 becomes 50 and 1 becomes 10. Skipping the empty id leaves exactly nine.
    EXPECT_EQ(Mgr().numberList, (std::vector<int>{50, 50, 50, 10, 10, 20, 20, 10, 50}));

    Mgr().AddNumber(50);
    Mgr().AddNumber(50);
    EXPECT_TRUE(Mgr().CheckFanFanLeNumber().empty());
    Mgr().AddNumber(50);
    EXPECT_EQ(Mgr().CheckFanFanLeNumber(), std::vector<int>{50});
    Mgr().AddNumber(50);
    EXPECT_TRUE(Mgr().CheckFanFanLeNumber().empty()) << "a fourth pot starts again at one";
    // The way back from number to id; a number that is not in the table gives 0.
    EXPECT_EQ(Mgr().GetFanFanLeNumberId(50), 3);
    EXPECT_EQ(Mgr().GetFanFanLeNumberId(70), 0);
}

TEST_F(MiniGameRules, TheFountainPaysAPairOnceAndShowsANumberTwiceOnlyIfItWasDealtTwice) {
    // Without ids in the reply a start depends on those of an earlier game, and a new manager has
    // none. The last check of this test is the other half of the rule.
    EXPECT_FALSE(Mgr().ParseWishFountainStart({})) << "a first game without ids";
    ASSERT_TRUE(Mgr().ParseWishFountainStart({{"xyc_number", "1_1_2_3"}}));
    EXPECT_TRUE(Mgr().CheckIfCanShow(1));
    EXPECT_FALSE(Mgr().CheckIfCanShow(2));
    // The basins show a number the first time, and a second time only if it was dealt twice.
    for (const auto& [number, shown] : {std::pair{1, 1}, {1, 1}, {2, 2}, {2, 0}, {0, 0}})
        EXPECT_EQ(Mgr().ShowWishNumber(number), shown) << number;

    // The basins have already shown both 1s, yet the throw still has to count, so shown numbers
    // and drawn numbers must be tallied apart.
    Mgr().ParseWishFountain({{"xyc_number", "1"}});
    EXPECT_EQ(Mgr().currentNumber, 1);
    EXPECT_TRUE(Mgr().CheckWishFountainNumber().empty());
    Mgr().ParseWishFountain({{"xyc_number", "1"}});
    EXPECT_EQ(Mgr().CheckWishFountainNumber(), std::vector<int>{1});
    // The third table pays 1 bone for the number 1. The same total is checked again further down,
    // so the pair must not be paid a second time.
    EXPECT_EQ(Mgr().winBones, 1);
    Mgr().ParseWishFountain({{"xyc_number", "1"}});
    EXPECT_EQ(Mgr().currentNumber, 0) << "no third 1 was dealt";
    // The 2 was dealt once, so the first of these draws counts and the second does not, which
    // leaves it without a pair.
    Mgr().ParseWishFountain({{"xyc_number", "2"}});
    Mgr().ParseWishFountain({{"xyc_number", "2"}});
    EXPECT_TRUE(Mgr().CheckWishFountainNumber().empty()) << "draws that do not count make no pair";
    EXPECT_EQ(Mgr().winBones, 1);

    EXPECT_TRUE(Mgr().ParseWishFountainStart({})) << "a later game keeps the ids it had";
}

TEST_F(MiniGameRules, LuckyNumbersRefuseAStartThatCannotBePlayed) {
    // The own number has to be from 1 to 9, so 0, 10 and x are refused. There are four boxes, so
    // five prizes cannot be placed, while no prizes at all is a valid start.
    const struct {
        const char *own, *prizes;
        bool street, travel;
    } cases[] = {
        {"7", "10_20", true, false},  // the travel table has no 10 or 20
        {"7", "1_3", true, true},         {"7", "", true, true},   {"0", "", false, false}, {"10", "", false, false},
        {"7", "1_1_1_1_1", false, false}, {"x", "", false, false},
    };
    for (const auto& [own, prizes, street, travel] : cases) {
        const JsonTable start{{"xysz_my_box_num", own}, {"xysz_other_box", prizes}};
        // Both parsers get the same reply; the results differ only for 10_20, because the travel
        // board also looks its prizes up in its own table.
        EXPECT_EQ(Mgr().ParseLuckyNumberInit(start), street) << own << " " << prizes;
        EXPECT_EQ(Mgr().ParseTravelLuckyNumberInit(start), travel) << own << " " << prizes;
    }
}

TEST_F(MiniGameRules, LuckyBoxesShowTheOwnNumberExactlyOnTheLuckyOnes) {
    // The other boxes get chance numbers, so one round could pass by luck; twenty make a stray 7
    // on an unlucky box likely to show.
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(Mgr().ParseLuckyNumberInit({{"xysz_my_box_num", "7"}, {"xysz_other_box", "10_20"}}));
        std::multiset<int> luckyPrizes;
        int lucky = 0;
        while (const auto box = Mgr().ShowBox()) {
            EXPECT_EQ(box->lucky, box->number == 7);
            EXPECT_GE(box->number, 1);
            EXPECT_LE(box->number, 9);
            if (box->lucky) ++lucky, luckyPrizes.insert(box->prize);
        }
        // One lucky box for each prize named: two prizes make two lucky boxes out of four.
        EXPECT_EQ(lucky, 2);
        EXPECT_EQ(luckyPrizes, (std::multiset<int>{10, 20}));
        EXPECT_TRUE(Mgr().AllBoxesOpened());
        EXPECT_FALSE(Mgr().ShowBox()) << "a fifth box opens nothing";
    }
}

TEST_F(MiniGameRules, EnergyGrowsByAlternateTapsAndDrainsTowardsAFifth) {
    std::vector<int> energies;
    // The gain depends on the energy before the tap: at 20 a tap still adds 4, at 24 only 2.
    for (int tap = 0; tap < 7; ++tap) Mgr().AddEnergy(), energies.push_back(Mgr().currentEnergy);
    EXPECT_EQ(energies, (std::vector<int>{4, 8, 12, 16, 20, 24, 26}));
    // The values sit on the edges of the bands: 20 and 21, or 60 and 61, fall on different sides,
    // so an upper edge belongs to the lower band. At 20 the loss is 0, which is where the draining
    // stops.
    const struct {
        int energy, loss;
        float takeOff, anim;
    } bands[] = {{20, 0, 81.25f, 1.0f},   {21, 1, 89.375f, 1.2f},  {60, 4, 113.75f, 1.8f},
                 {61, 5, 121.875f, 2.2f}, {81, 8, 138.125f, 2.8f}, {91, 10, 146.25f, 3.0f}};
    for (const auto& [energy, loss, takeOff, anim] : bands) {
        Mgr().currentEnergy = energy;
        EXPECT_EQ(Mgr().GetReduceEnergy(), loss) << energy;
        EXPECT_FLOAT_EQ(Mgr().GetJumpSpeed(), takeOff) << energy;
        EXPECT_FLOAT_EQ(Mgr().GetAnimSpeed(), anim) << energy;
    }
    Mgr().currentEnergy = 99;
    Mgr().AddEnergy();
    Mgr().AddEnergy();
    EXPECT_EQ(Mgr().currentEnergy, 100);
    // At 100 the top band applies, so one update takes 10.
    Mgr().UpdateEnergy();
    EXPECT_EQ(Mgr().currentEnergy, 90);
    Mgr().currentEnergy = 20;
    // 54.17 is two thirds of 81.25, the take-off speed at the same energy.
    EXPECT_NEAR(Mgr().GetMoveSpeed(), 54.17f, 0.01f);
}

TEST_F(MiniGameRules, TheSecondJumpsAngleSharesHeightAndDistance) {
    // For an angle above 0 and up to 90 the two shares add up to 40, the first growing with the
    // angle: 35.9 gives 12 and 28, 36 gives 16 and 24. Outside that range both are 0, and so they
    // must be for NaN, which fails every comparison.
    const std::pair<double, std::pair<int, int>> cases[] = {
        {5, {0, 40}},   {9, {4, 36}},     {35.9, {12, 28}},      {36, {16, 24}}, {44, {20, 20}},
        {46, {20, 20}}, {46.1, {24, 16}}, {54, {24, 16}},        {63, {28, 12}}, {90, {40, 0}},
        {0, {0, 0}},    {90.5, {0, 0}},   {std::nan(""), {0, 0}}};
    for (const auto& [angle, shares] : cases) EXPECT_EQ(MiniGameMgr::DoubleJumpShares(angle), shares) << angle;
}

TEST_F(MiniGameRules, LengthsRoundHalvesAwayAndTextsTruncate) {
    // 2.125 is exact in binary, so this is a true half; rounding halves to even would give 2.12.
    EXPECT_FLOAT_EQ(MiniGameMgr::RoundTo2(2.125f), 2.13f);
    EXPECT_FLOAT_EQ(MiniGameMgr::RoundTo2(2.124f), 2.12f);
    // 5.678 separates cutting from rounding, which would give 5.68. Zeros at the end are dropped,
    // along with the point for a whole number.
    const std::pair<float, const char*> texts[] = {
        {5.678f, "5.67"}, {0, "0"}, {2.13f, "2.13"}, {7, "7"}, {3.1f, "3.1"}};
    for (const auto& [metres, text] : texts) EXPECT_EQ(MiniGameMgr::LengthText(metres), text) << metres;
}

TEST_F(MiniGameRules, TheRankListIsBestFirstAndARecordReplyReplacesTheRecord) {
    Mgr().ParseJumpRankData(
        {{"rank_data",
          JsonTable{{"jump_rank_data_json", JsonTable{{"1", JsonTable{{"user_id", 5}, {"jump_length", 2.124}}},
                                                      {"2", JsonTable{{"user_id", 6}, {"jump_length", 2.125}}}}}}}});
    ASSERT_EQ(Mgr().jumpRankDataLst.size(), 2u);
    // User 6 came in the second row but jumped further, so position and rank follow the length and
    // not the keys of the reply.
    EXPECT_EQ(Mgr().jumpRankDataLst[0]->userId, 6);
    EXPECT_FLOAT_EQ(Mgr().jumpRankDataLst[0]->score, 2.13f);
    EXPECT_EQ(Mgr().jumpRankDataLst[1]->rank, 2);
    Mgr().ParseJumpRankData({});
    EXPECT_EQ(Mgr().jumpRankDataLst.size(), 2u) << "a reply without rows keeps the list";

    // Starting above the reply's 4.5 shows that the reply replaces the record even when that
    // lowers it.
    Mgr().jumpRecord = 9;
    Mgr().ParseJumpRecord({{"minigame_data", JsonTable{{"jump_length", 4.5}}}});
    EXPECT_FLOAT_EQ(Mgr().jumpRecord, 4.5f);

    // A jump beyond the record raises it at once and tells the window; one short of it changes nothing.
    int told = 0;
    Mgr().JumpRecordRaised.Add([&told] { ++told; });
    // The last value is a running total. An equal jump of 4.5 does not tell the window; only a
    // longer one does.
    for (const auto& [jump, record, tells] : {std::tuple{4.5f, 4.5f, 0}, {3.f, 4.5f, 0}, {6.25f, 6.25f, 1}}) {
        Mgr().RaiseJumpRecord(jump);
        EXPECT_FLOAT_EQ(Mgr().jumpRecord, record) << jump;
        EXPECT_EQ(told, tells) << jump;
    }
}

TEST_F(MiniGameRules, AStoryIsPlayedOnlyOnceUnlessReplayableAndOnlyWhenItsConditionsAreMet) {
    Mgr().SetProcessXml("<T><P id='1' content='a'/><P id='2' content='b'/><P id='3' content='c'/></T>");
    // In a condition the comma joins demands that must all be met and the underscore lists
    // alternatives, so 3_4,7 asks for 7 and for either 3 or 4.
    Mgr().SetStoryXml(R"(<T><S id='1' process='1' replay='0'/><S id='2' process='2' replay='1'/>
                          <S id='3' process='3' condition='3_4,7'/></T>)");
    EXPECT_EQ(Mgr().GetMiniStoryNum(), 3);
    EXPECT_FALSE(Mgr().CheckIsValid(3));

    // The keys are the games played and the values their processes, either joined by underscores
    // or a plain number; both forms must be read.
    Mgr().ParseWZYXInitMsg({{"wzyx_record", JsonTable{{"1", "2_5_7"}, {"4", 4}}}});
    EXPECT_EQ(Mgr().playedGameIdList, (std::vector<int>{1, 4}));
    EXPECT_EQ(Mgr().playedProcessList, (std::vector<int>{2, 5, 7, 4}));
    EXPECT_FALSE(Mgr().CheckIsValid(1)) << "played, and not to be played again";
    EXPECT_TRUE(Mgr().CheckIsValid(2));
    // The 7 is in the list of processes and not in the list of games, so it is the processes that
    // a condition is checked against.
    EXPECT_TRUE(Mgr().CheckIsValid(3)) << "7, and 4 of 3_4";
    EXPECT_NE(Mgr().GetMiniStoryId(), 1);

    Mgr().ParseWZYXInitMsg({});
    EXPECT_EQ(Mgr().playedGameIdList.size(), 2u) << "a reply without the record keeps the lists";
    // An empty record is an answer and clears the lists, unlike the reply above that had no
    // record.
    Mgr().ParseWZYXInitMsg({{"wzyx_record", JsonTable()}});
    EXPECT_TRUE(Mgr().playedGameIdList.empty());

    // A second load has to replace the stories: if story 2 were still there, it could be drawn
    // below and the result would not be 0.
    Mgr().SetStoryXml("<T><S id='1' process='1' replay='0'/></T>");
    Mgr().ParseWZYXInitMsg({{"wzyx_record", JsonTable{{"1", "1"}}}});
    EXPECT_EQ(Mgr().GetMiniStoryId(), 0) << "no story is left to play";
    EXPECT_THROW(Mgr().SetStoryXml("<T><S id='1' process='1'/><S id='1' process='2'/></T>"), Error);
}

TEST_F(MiniGameRules, AWeightedEntryCountsTheFirstWeightOfAnId) {
    EXPECT_EQ(MiniGameMgr::DrawEntry({"0"}), 0);
    EXPECT_EQ(MiniGameMgr::DrawEntry({"12"}), 12);
    EXPECT_EQ(MiniGameMgr::DrawEntry({}), 0);
    std::map<int, int> drawn;
    // The weights that count are 1 for 5 and 3 for 6, so 5 comes up in 1 of 4 draws. Using its
    // second weight would give 9 of 12, adding both 10 of 13, each far outside the tolerance.
    for (int n = 0; n < 2000; ++n) ++drawn[MiniGameMgr::DrawEntry({"5_1", "5_9", "6_3"})];
    EXPECT_NEAR(drawn[5] / 2000.0, 0.25, 0.04);
    EXPECT_EQ(drawn.size(), 2u);
}

}  // namespace
}  // namespace tamsel
