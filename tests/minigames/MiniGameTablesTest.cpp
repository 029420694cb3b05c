/*
 * Feeds small XML texts to the mini-game manager and compares the tables it builds from them. Each
 * kind of table is filled through its own setter, then read through the manager's public maps or
 * its lookups by id. The manager is one shared object, so the fixture drops it after each test to
 * keep tables from leaking into the next. What matters throughout is how a row is taken: which of
 * two repeated ids wins, which values are read leniently, and which stop the reading with an
 * error.
 */
#include <gtest/gtest.h>

#include <functional>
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

// Copies the pairs into an ordered map, so that a table can be compared with a literal whatever
// its own order.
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
    // The rows under game 9 and under the game without an id do not end up here: only the 3 of
    // game 3 does.
    EXPECT_EQ(Plain(Mgr().wishNumberDic), (std::map<int, int>{{1, 3}}));
    // 0.29 is 29 hundredths exactly, not the 28 that a product of floats truncates to.
    EXPECT_EQ(Plain(Mgr().luckyNumberProDic), (std::map<int, int>{{1, 50}, {2, 29}, {3, 21}}));
    // The same weights handed out in reverse: 1 had 50 and gets 21, 3 had 21 and gets 50.
    EXPECT_EQ(Plain(Mgr().unluckyNumberProDic), (std::map<int, int>{{1, 21}, {2, 29}, {3, 50}}));

    Mgr().SetXml("");
    EXPECT_EQ(Mgr().fanfanleNumberDic.size(), 2u) << "an empty text leaves the tables as they were";
    Mgr().SetXml("<T><G id='3'><R id='4' number='1'/></G></T>");
    EXPECT_TRUE(Mgr().fanfanleNumberDic.empty()) << "a new text replaces every table";
}

TEST_F(MiniGameTables, RefusesRowsThatAreNotSound) {
    // Three decimals, a fraction, a missing weight, a repeated number in game 4 and in game 1, and
    // an id that is no number. Game 2 keeps the first of a repeated id, but that leniency does not
    // extend to games 1 and 4.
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

TEST_F(MiniGameTables, ReadsTheStoryTablesAndStopsAtARowThatIsNotSound) {
    Mgr().SetStoryXml(R"(<T><S id='1' process='101,103' condition='3_x,7' replay='yes'/><S id='2'/></T>)");
    const MiniStoryItem* story = Mgr().GetStoryItem(1);
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->processList, (std::vector<int>{101, 103}));
    // Commas part the groups, which are keyed by position from 0, and underscores part the numbers
    // within a group; x is read as 0.
    EXPECT_EQ(story->conditionDic, (std::map<int, std::vector<int>>{{0, {3, 0}}, {1, {7}}})) << "lenient numbers";
    EXPECT_FALSE(story->canReplay);
    EXPECT_TRUE(Mgr().GetStoryItem(2)->processList.empty());
    EXPECT_TRUE(Mgr().GetStoryItem(2)->conditionDic.empty());
    EXPECT_EQ(Mgr().GetStoryItem(3), nullptr);

    Mgr().SetOptionXml(R"(<T><O id='7' content='Run' next='5_1,6_3' consume='2' award='4'/><O id='8'/></T>)");
    const MiniStoryOptionItem* option = Mgr().GetStoryOptionItem(7);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->next, (std::vector<std::string>{"5_1", "6_3"}));
    EXPECT_EQ(option->consumeList, (std::vector<int>{2}));
    EXPECT_EQ(option->awardList, (std::vector<std::string>{"4"}));
    EXPECT_FALSE(Mgr().GetStoryOptionItem(8)->isEnd) << "a missing attribute keeps the default";

    // Strict numbers: the row that is not sound stops the reading, and the rows before it stay.
    using M = MiniGameMgr;
    const auto aStory = [] { return Mgr().GetStoryItem(1) != nullptr; };
    const auto passage = [] { return Mgr().GetStoryProcessItem(1) != nullptr; };
    const auto choice = [] { return Mgr().GetStoryOptionItem(1) != nullptr; };
    const auto cost = [] { return Mgr().GetStoryConsumeItem(1) != nullptr; };
    // Each case joins a setter, held as a pointer to member, with a text whose first row is sound
    // and whose second is not, and with the probe that looks for that first row.
    const struct {
        void (M::*set)(std::string_view);
        const char* xml;
        std::function<bool()> firstRowKept;
    } broken[] = {
        {&M::SetStoryXml, "<T><S id='1' process='1'/><S id='2' process='1,x'/></T>", aStory},
        {&M::SetProcessXml, "<T><P id='1'/><P id='2' isEnd='yes'/></T>", passage},
        {&M::SetProcessXml, "<T><P id='1'/><P id='2' option='3;4'/></T>", passage},
        {&M::SetOptionXml, "<T><O id='1'/><O id='2' consume='a'/></T>", choice},
        {&M::SetConsumeXml, "<T><C id='1'/><C id='1'/></T>", cost},
        {&M::SetConsumeXml, "<T><C id='1'/><C id='two'/></T>", cost},
    };
    for (const auto& [set, xml, firstRowKept] : broken) {
        EXPECT_THROW((Mgr().*set)(xml), Error) << xml;
        EXPECT_TRUE(firstRowKept()) << xml;
    }
}

TEST_F(MiniGameTables, KeepsTheLastTravelPrizeOfAnId) {
    // Prize 3 stands twice in element 1, so the later item and its 20 replace the earlier 10.
    // Prize 1 stands only under element 2 and must not be found.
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

}  // namespace
}  // namespace tamsel
