// The market's data: merging, paging, the cursors, the player's own slots and the limits on asking again.
#include <gtest/gtest.h>

#include "client/BaseData.h"
#include "common/JSONObject.h"
#include "store/TradeMgr.h"
#include "store/TradeProtocol.h"
#include "world/items/ItemMgr.h"

namespace tamsel {
namespace {

// Two item ids, of which the fixture's table knows the first.
constexpr char Sweet[] = "20501001", Unknown[] = "20599999";

// Gives each test a market with one known item and a fixed server time. The managers are
// singletons, so the destructor clears them, or trades and refresh times would leak into the next
// test.
class Market : public testing::Test {
protected:
    Market() {
        ItemMgr::i().SetXml(fmt::format("<T><I item_id='{}' max_num='99'/></T>", Sweet));
        // Trades built with the default expiry have a day left at this time.
        BaseData::nowServerDateTime = DateTime(2026, 6, 15, 10);
    }
    ~Market() override {
        TradeMgr::ClearData();
        ItemMgr::Drop();
    }

    // Builds one entry of the trade table, its id as the key in front of the object. The id
    // appears twice, so the key and the field agree.
    static std::string Trade(std::int64_t id, int type = 1, const std::string& item = Sweet,
                             const std::string& expire = "2026-06-16 10:00:00") {
        return fmt::format(R"("{0}":{{"id":{0},"type":{1},"price":30,"price_type":0,"expire":"{3}",)"
                           R"("trade_data_json":{{"des":"","bag_data":{{"item_id":"{2}","idx":7,"num":1}}}}}})",
                           id, type, item, expire);
    }
    // Joins the entries into a server reply and attaches the request it answers, because the
    // manager reads from the sent part which trade or kind was asked about.
    static Ptr<JSONObject> Reply(const std::vector<std::string>& trades, const std::string& sent = "{}") {
        std::string table;
        for (const std::string& trade : trades) table += (table.empty() ? "" : ",") + trade;
        const auto json = JSONObject::Parse(fmt::format(R"({{"trade_data":{{{}}}}})", table));
        json->ParseSendJosn(sent);
        return json;
    }
    static std::vector<std::string> Trades(int count, std::int64_t firstId = 1) {
        std::vector<std::string> trades;
        for (int k = 0; k < count; ++k) trades.push_back(Trade(firstId + k));
        return trades;
    }
    static TradeMgr& Mgr() { return TradeMgr::i(); }
};

TEST_F(Market, TradesComeInPagesOfTwentyNewestFirst) {
    // 41 trades make pages of 20, 20 and 1, numbered from 1. The newest, 41, heads page 1 and the
    // oldest, 1, is alone on page 3.
    Mgr().ParseGetNewMsg(*Reply(Trades(41)));
    const TradeMgr::Pages& pages = Mgr().PagesOf(TradeType::ITEMS);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages.at(1).size(), 20u);
    EXPECT_EQ(pages.at(3).size(), 1u);
    EXPECT_EQ(pages.at(1).front()->id, 41);
    EXPECT_EQ(pages.at(3).front()->id, 1);
    EXPECT_EQ(Mgr().GetTradeMaxId(TradeType::ITEMS), 41);
    EXPECT_EQ(Mgr().GetTradeMinId(TradeType::ITEMS), 1);

    Mgr().OnTab(TradeType::ITEMS);
    EXPECT_EQ(Mgr().GetCurrentTradeMaxPage(), 3);
    // A page beyond the end becomes the last one, 3, while page 0 leaves the current page as it
    // was.
    Mgr().JumpToPage(9);
    EXPECT_EQ(Mgr().CurrentPage(), 3);
    Mgr().JumpToPage(0);
    EXPECT_EQ(Mgr().CurrentPage(), 3);
    Mgr().GoToNextPage();
    EXPECT_EQ(Mgr().CurrentPage(), 3);
    // Goes back towards the first page, from 3 to 2.
    Mgr().GoToForwardPage();
    EXPECT_EQ(Mgr().CurrentPage(), 2);
}

TEST_F(Market, AKindWithoutTradesHasOnePageAndNoCursors) {
    Mgr().OnTab(TradeType::PETS);
    // An empty kind still counts one page, and its cursors stay at 0 even after an empty reply.
    EXPECT_EQ(Mgr().GetCurrentTradeMaxPage(), 1);
    EXPECT_EQ(Mgr().GetTradeMaxId(TradeType::PETS), 0);
    Mgr().ParseGetNewMsg(*Reply({}));
    EXPECT_EQ(Mgr().GetTradeMinId(TradeType::PETS), 0);
}

TEST_F(Market, OnlyLiveTradesOfKnownItemsAreKeptUnderTheKindTheyName) {
    // Trade 2 expired an hour ago and trade 3 has an unknown item, so both are dropped. Trade 4
    // goes to the pets because it says type 2, although its item is the same.
    Mgr().ParseGetNewMsg(
        *Reply({Trade(1), Trade(2, 1, Sweet, "2026-06-15 09:00:00"), Trade(3, 1, Unknown), Trade(4, 2), Trade(5, 0)}));
    EXPECT_EQ(Mgr().Sorted(TradeType::ITEMS).size(), 2u);  // 1, and 5 whose item makes it one
    EXPECT_EQ(Mgr().Sorted(TradeType::PETS).size(), 1u);
    // An id that is already held is merged and not added again.
    Mgr().ParseGetNewMsg(*Reply({Trade(1)}));
    EXPECT_EQ(Mgr().Sorted(TradeType::ITEMS).size(), 2u);

    // Past the expiry of the earlier trades, which the next merge throws out, leaving 9.
    BaseData::nowServerDateTime = DateTime(2026, 6, 17);
    Mgr().ParseGetNewMsg(*Reply({Trade(9, 1, Sweet, "2026-06-18 00:00:00")}));
    EXPECT_EQ(Mgr().Sorted(TradeType::ITEMS).size(), 1u);
}

TEST_F(Market, IdsKeepAllSixtyFourBits) {
    // Five billion is above the 32-bit limit of 4,294,967,295, so a narrowed id would come back
    // changed.
    Mgr().ParseGetNewMsg(*Reply({Trade(5'000'000'001)}));
    EXPECT_EQ(Mgr().GetTradeMaxId(TradeType::ITEMS), 5'000'000'001);
}

TEST_F(Market, ABuyRemovesTheTradeThatWasSentNotTheOneSelectedSince) {
    Mgr().ParseGetNewMsg(*Reply(Trades(3)));
    const auto trades = Mgr().Sorted(TradeType::ITEMS);
    Mgr().BuyItem(trades[0]);  // id 3
    // Moves the selection to trade 2 while the purchase of 3 is still unanswered. The id sent with
    // the request decides, so 2 and 1 remain.
    Mgr().ShowChoicePanel(trades[1]);
    Mgr().ParseBuyItemMsg(*Reply({}, R"({"id":3})"));
    const auto left = Mgr().Sorted(TradeType::ITEMS);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0]->id, 2);
    EXPECT_EQ(Mgr().GetTradeMaxId(TradeType::ITEMS), 3);  // only browsing moves the cursors
}

TEST_F(Market, OwnTradesFillTwoSlotsARowWithOnePlaceSpare) {
    // The ids come unordered and are laid out rising: 3 and 5, then 8 and 9. The third row begins
    // with an empty place.
    Mgr().ParseGetMyDataMsg(*Reply({Trade(8), Trade(3), Trade(5), Trade(9)}));
    EXPECT_EQ(Mgr().MaxMyItemNum(), TradeConst::LEAST_ITEM_CAPACITY);
    EXPECT_EQ(Mgr().CurrentMyItemNum(), 4);
    const auto& rows = Mgr().MyWrapRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->myDataList[0]->id, 3);
    EXPECT_EQ(rows[1]->myDataList[1]->id, 9);
    EXPECT_EQ(rows[2]->myDataList[0], nullptr);
}

TEST_F(Market, ListingAgainReplacesTheOldTrade) {
    Mgr().ParseGetMyDataMsg(*Reply({Trade(4)}));
    Mgr().ParseGetNewMsg(*Reply({Trade(4)}));
    // Marks trade 4 as the one being listed again, so the reply removes it from the market and
    // from the player's own list.
    Mgr().SetAddedDataId(4);
    // substr(4) cuts off the four characters of the key and its colon, leaving the bare object
    // that this reply carries. It fits one-digit ids.
    const auto json = JSONObject::Parse(fmt::format(R"({{"trade_data":{}}})", Trade(6).substr(4)));
    json->ParseSendJosn(R"({"expire":2})");
    Mgr().ParseAddItemMsg(*json);
    ASSERT_EQ(Mgr().Sorted(TradeType::ITEMS).size(), 1u);
    EXPECT_EQ(Mgr().Sorted(TradeType::ITEMS)[0]->id, 6);
    EXPECT_EQ(Mgr().CurrentMyItemNum(), 1);
}

// A successful question starts the wait for its own kind and control, so pets and the button are
// free while the items tab is held. After 150 seconds the tab is still refused; at exactly 180 it
// is allowed.
TEST_F(Market, AskingAgainWaitsThreeMinutesPerKindAndPerControl) {
    EXPECT_TRUE(Mgr().CanDoTabRefresh(TradeType::ITEMS));
    EXPECT_FALSE(Mgr().CanDoTabRefresh(TradeType::ITEMS));
    EXPECT_TRUE(Mgr().CanDoTabRefresh(TradeType::PETS));
    EXPECT_TRUE(Mgr().CanDoBtnRefresh(TradeType::ITEMS));
    BaseData::nowServerDateTime = BaseData::nowServerDateTime + TimeSpan{150 * TimeSpan::Second};
    EXPECT_FALSE(Mgr().CanDoTabRefresh(TradeType::ITEMS));
    BaseData::nowServerDateTime = BaseData::nowServerDateTime + TimeSpan{30 * TimeSpan::Second};
    EXPECT_TRUE(Mgr().CanDoTabRefresh(TradeType::ITEMS));
    // Clearing forgets the waiting times too, so a new session may ask at once.
    TradeMgr::ClearData();
    EXPECT_TRUE(Mgr().CanDoTabRefresh(TradeType::ITEMS));
}

// A list that never came must not read as empty, and a failed fetch may be asked for again at once.
TEST_F(Market, AKindIsFetchedOnlyOnceAReplyToItsOwnFetchHasCome) {
    using enum TradeFetch;
    EXPECT_EQ(Mgr().FetchOf(TradeType::ITEMS), Pending);
    ASSERT_TRUE(Mgr().CanDoTabRefresh(TradeType::ITEMS));
    // A failure lifts the three-minute wait that the successful question above had begun.
    Mgr().FetchFailed(TradeType::ITEMS);
    EXPECT_EQ(Mgr().FetchOf(TradeType::ITEMS), Failed);
    EXPECT_TRUE(Mgr().CanDoTabRefresh(TradeType::ITEMS));
    Mgr().Asked(TradeType::ITEMS);
    EXPECT_EQ(Mgr().FetchOf(TradeType::ITEMS), Pending);

    // The type in the sent part says whose fetch this answers. The list is empty, yet items count
    // as fetched, and the other kinds stay pending.
    Mgr().ParseGetNewMsg(*Reply({}, R"({"type":1})"));
    EXPECT_EQ(Mgr().FetchOf(TradeType::ITEMS), Fetched);
    EXPECT_EQ(Mgr().FetchOf(TradeType::PETS), Pending);
    EXPECT_EQ(Mgr().FetchOf(TradeType::MYITEM), Pending);
    // What came stays known when a later fetch fails or goes out.
    Mgr().FetchFailed(TradeType::ITEMS);
    Mgr().Asked(TradeType::ITEMS);
    EXPECT_EQ(Mgr().FetchOf(TradeType::ITEMS), Fetched);

    Mgr().ParseGetMyDataMsg(*Reply({}, R"({"type":3})"));
    EXPECT_EQ(Mgr().FetchOf(TradeType::MYITEM), Fetched);
    TradeMgr::ClearData();
    EXPECT_EQ(Mgr().FetchOf(TradeType::ITEMS), Pending);
}

TEST_F(Market, TheFeeTableIsReadByRow) {
    TradeMgr::SetXml(R"(<F><R id="0" time="24" type="1" count="0"/><R id="1" time="24" type="2" count="5"/></F>)");
    ASSERT_NE(TradeMgr::GetFeeData(1), nullptr);
    EXPECT_EQ(TradeMgr::GetFeeData(1)->feeType, 2);
    // Rows are found by their id, and one that is not in the table gives null, so callers must
    // check.
    EXPECT_EQ(TradeMgr::GetFeeData(2), nullptr);
    EXPECT_EQ(TradeMgr::GetFeeDataMaxIdx(), 1);
    TradeMgr::SetXml("");
    EXPECT_EQ(TradeMgr::GetFeeDataMaxIdx(), 1);
}

// petId goes out as pets_id, and the id keeps its 64 bits. The password key belongs to CMD_ADD and
// is left out for CMD_OFF, though the same object builds both requests.
TEST_F(Market, TheRequestsCarryTheirKeysInOrder) {
    const auto dto = New<TradeDto>();
    dto->cmd = TradeConst::CMD_ADD;
    dto->petId = 12;
    dto->id = 5'000'000'001;
    const auto json = dto->GetSendJSONObject();
    EXPECT_EQ(json->Sent().Text("item_id"), "");
    EXPECT_EQ(json->Sent().Int("pets_id"), 12);
    EXPECT_EQ(json->Sent().Long("id"), 5'000'000'001);
    EXPECT_TRUE(json->Sent().Has("trade_pwd"));
    dto->cmd = TradeConst::CMD_OFF;
    EXPECT_FALSE(dto->GetSendJSONObject()->Sent().Has("trade_pwd"));
}

}  // namespace
}  // namespace tamsel
