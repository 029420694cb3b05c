#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.h"
#include "minigames/Minigames.h"

namespace tamsel {
namespace {

class MiniGameTables : public testing::Test {
protected:
    ~MiniGameTables() override { MiniGameMgr::Drop(); }
    static MiniGameMgr& Mgr() { return MiniGameMgr::i(); }
};

std::map<int, int> Plain(const MiniGameMgr::Weights& weights) {
    return {weights.begin(), weights.end()};
}

TEST_F(MiniGameTables, ReadsEachGameAndKeepsTheFirstOfARepeatedNumber) {
    Mgr().SetXml(R"(<T>
        <G id='1'><R id='1' gold='100' bone='0'/><R id='2' gold='200' bone='1'/></G>
        <G id='2'><R id='5' number='50'/><R id='5' number='99'/><R id='6' number='20'/></G>
        <G id='3'><R id='1' number='3'/></G>
        <G id='4'><R num='1' probality='0.5'/><R num='2' probality='0.29'/><R num='3' probality='.21'/></G>
        <G id='9'><R id='1' number='7'/></G>
        <G><R id='2' number='8'/></G>
    </T>)");
    EXPECT_EQ(Mgr().miniGameDic.at(1).at(2).costGold, 200);
    EXPECT_EQ(Mgr().miniGameDic.at(1).at(2).costBone, 1);
    EXPECT_EQ(Mgr().miniGameDic.size(), 1u);
    EXPECT_EQ(Plain(Mgr().fanfanleNumberDic), (std::map<int, int>{{5, 50}, {6, 20}}));
    EXPECT_EQ(Plain(Mgr().wishNumberDic), (std::map<int, int>{{1, 3}}));
    // 0.29 is 29 hundredths exactly, not the 28 that a product of floats truncates to.
    EXPECT_EQ(Plain(Mgr().luckyNumberProDic), (std::map<int, int>{{1, 50}, {2, 29}, {3, 21}}));
    EXPECT_EQ(Plain(Mgr().unluckyNumberProDic), (std::map<int, int>{{1, 21}, {2, 29}, {3, 50}}));

    Mgr().SetXml("");
    EXPECT_EQ(Mgr().fanfanleNumberDic.size(), 2u) << "an empty text leaves the tables as they were";
    Mgr().SetXml("<T><G id='3'><R id='4' number='1'/></G></T>");
    EXPECT_TRUE(Mgr().fanfanleNumberDic.empty()) << "a new text replaces every table";
}

TEST_F(MiniGameTables, RefusesRowsThatAreNotSound) {
    for (const char* xml : {
             "<T><G id='4'><R num='1' probality='0.295'/></G></T>",
             "<T><G id='4'><R num='1' probality='1/4'/></G></T>",
             "<T><G id='4'><R num='1'/></G></T>",
             "<T><G id='4'><R num='1' probality='0.5'/><R num='1' probality='0.5'/></G></T>",
             "<T><G id='1'><R id='1' gold='1' bone='0'/><R id='1' gold='2' bone='0'/></G></T>",
             "<T><G id='2'><R id='x' number='5'/></G></T>",
         })
        EXPECT_THROW(Mgr().SetXml(xml), Error) << xml;
}

TEST_F(MiniGameTables, KeepsTheLastTravelPrizeOfAnId) {
    Mgr().SetTravelXml(R"(<T>
        <E id='2'><R id='1' item='60a00101' num='999' prop='1'/></E>
        <E id='1'><R id='3' item='60a00101' num='10' prop='1'/><R id='3' item='60c00101' num='20' prop='2'/></E>
    </T>)");
    const TravelMiniGame* prize = Mgr().GetTravelMiniGameItem(3);
    ASSERT_TRUE(prize);
    EXPECT_EQ(prize->itemId, "60c00101");
    EXPECT_EQ(prize->num, 20);
    EXPECT_EQ(Mgr().GetTravelMiniGameItem(1), nullptr) << "only element 1 is read";
}

TEST(RandomResult, LandsOnTheFirstKeyWhoseRunningTotalReachesTheDraw) {
    const MiniGameMgr::Weights weights{{7, 1}, {5, 3}};
    EXPECT_EQ(MiniGameMgr::ResultOf(weights, 1), 7);
    for (const int r : {2, 3, 4}) EXPECT_EQ(MiniGameMgr::ResultOf(weights, r), 5) << r;
    EXPECT_EQ(MiniGameMgr::ResultOf(weights, 5), -1);
    EXPECT_EQ(MiniGameMgr::RandomResult({}), -1);
    EXPECT_EQ(MiniGameMgr::RandomResult({{1, 0}, {2, 0}}), -1);
}

TEST(RandomResult, DrawsInProportionToTheWeightsAndNeverAKeyOfWeightZero) {
    engine::Random::Seed(19);
    const MiniGameMgr::Weights weights{{3, 1}, {1, 0}, {2, 3}};
    std::map<int, int> counts;
    for (int n = 0; n < 4000; ++n) ++counts[MiniGameMgr::RandomResult(weights)];
    EXPECT_FALSE(counts.contains(1));
    EXPECT_NEAR(counts[2] / 4000.0, 0.75, 0.03);
}

}  // namespace
}  // namespace tamsel
