/*
 * Reads an offer table and server replies into the shared `ZExchangeMgr`, then checks the list,
 * the lookup by id and the stored counts. The manager outlives a test, so the fixture drops it
 * after each one.
 */
#include <gtest/gtest.h>

#include "activities/Activities.h"

namespace tamsel {
namespace {

class Exchange : public testing::Test {
protected:
    ~Exchange() override { ZExchangeMgr::Drop(); }

    static std::vector<int> Order() {
        std::vector<int> ids;
        for (const auto& offer : ZExchangeMgr::i().exchangeList) ids.push_back(offer->id);
        return ids;
    }
};

TEST_F(Exchange, ListsNewOffersFirstAndReadsATableAfresh) {
    ZExchangeMgr& mgr = ZExchangeMgr::i();
    const char* table = R"(<T><E id="1" item_id="20100101" need="10"/><E id="2" new="1"/><E id="3"/>
                             <E id="4" new="1" max_cnt="x"/><E id="5" new="true"/></T>)";
    mgr.SetParseXML(table);
    // Offers marked new go to the front as they are read, so 4 ends up before 2, and the others
    // keep the table's order. Only "1" marks an offer as new: 5, with "true", stays last.
    EXPECT_EQ(Order(), (std::vector<int>{4, 2, 1, 3, 5}));
    EXPECT_EQ(mgr.exchangeDict.at(4)->maxCnt, 0);
    EXPECT_EQ(mgr.exchangeDict.at(1)->need, 10);
    mgr.SetParseXML(table);
    EXPECT_EQ(Order().size(), 5u);  // not appended again
}

TEST_F(Exchange, CountsThatAReplyLeavesOutStay) {
    ZExchangeMgr& mgr = ZExchangeMgr::i();
    const auto reply = [](int points, JsonTable counts) {
        return JsonTable{{"ppexc", JsonTable{{"paypoint", points}, {"data", JsonTable{{"data", std::move(counts)}}}}}};
    };
    mgr.ParseGet(reply(500, {{"1", 2}, {"3", 1}}));
    // This reply replaces the points and count 1 but does not name 3, whose count must survive.
    mgr.ParseGet(reply(400, {{"1", 3}}));
    EXPECT_EQ(mgr.data.nowVal, 400);
    EXPECT_EQ(mgr.data.getCnt(1), 3);
    EXPECT_EQ(mgr.data.getCnt(3), 1);
    EXPECT_EQ(mgr.data.getCnt(9), 0);
    mgr.GC();
    EXPECT_EQ(mgr.data.getCnt(1), 0);
    EXPECT_EQ(mgr.data.nowVal, 0);
}

}  // namespace
}  // namespace tamsel
