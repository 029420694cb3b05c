/*
 * Runs the shop's managers on small catalogues that the tests write as XML, with no server.
 * ItemMgr holds the items, ShopMgr the goods on sale that refer to them by id, and BagIdxMgr the
 * sold counts that replies bring, which the goods consult when asked what is left. All three are
 * singletons, so the fixture drops them after each test.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "shop/BagIdxMgr.h"
#include "shop/ShopMgr.h"
#include "world/items/ItemMgr.h"

namespace tamsel {
namespace {

class Shop : public testing::Test {
protected:
    // ShowShop is disconnected as well, because a handler may capture a test's local variables by
    // reference and must not outlive them.
    ~Shop() override {
        ShopMgr::Drop();
        BagIdxMgr::Drop();
        ItemMgr::Drop();
        ShopMgr::ShowShop.Disconnect();
    }

    // Replaces both catalogues with a single good, whose id has to stand in each of them. The
    // attributes are spliced into the shop's entry.
    static Ptr<ShopItem> Goods(const std::string& attributes) {
        ItemMgr::i().SetXml("<T><I item_id='20100101'/></T>");
        ShopMgr::i().SetXml(fmt::format("<T><I item_id='20100101' sale='1' {}/></T>", attributes));
        return ShopMgr::i().GetData("20100101");
    }
};

TEST_F(Shop, ReadsSaleLimits) {
    // A limit holds a stock, a period or both: "7|1990-01-01_1991-01-01" gives stock 7 and a
    // period long past. Without a period, type 4 counts as overdue while type 12 does not.
    const struct {
        const char* attributes;
        int stock;
        bool overdue;
    } cases[] = {
        {"sale_type='4'", 0, true},
        {"sale_type='4' sale_limit='5'", 5, true},
        {"sale_type='4' sale_limit='2000-01-01_2999-01-01'", 0, false},
        {"sale_type='4' sale_limit='7|1990-01-01_1991-01-01'", 7, DateTime::Now().Year() > 1991},
        {"sale_type='12' sale_limit='5'", 5, false},
    };
    for (const auto& [attributes, stock, overdue] : cases) {
        EXPECT_EQ(Goods(attributes)->maxSaleCount, stock) << attributes;
        EXPECT_EQ(Goods(attributes)->IsOverdue(), overdue) << attributes;
    }
}

TEST_F(Shop, LimitedGoodsAreSoldOutOnlyByACountThatCame) {
    const auto goods = Goods("sale_type='8' sale_limit='5' vip_max_buy_count='0_2'");
    // Until a count arrives the good is not taken for sold out, although its limit of 5 is known.
    EXPECT_FALSE(goods->IsCountKnown());
    EXPECT_FALSE(goods->IsSaleOut());
    BagIdxMgr::i().FreshData({{"item_id", "20100101"}, {"now_sale_cnt", 3}});
    EXPECT_EQ(goods->LeftCount(), 2);
    // Six sold of five goes past the limit and must still read as sold out.
    BagIdxMgr::i().FreshData({{"item_id", "20100101"}, {"now_sale_cnt", 6}});
    EXPECT_TRUE(goods->IsSaleOut());

    // The entry "0_2" allows two at 0, so three are refused; 1 has no entry and allows not even
    // one.
    EXPECT_TRUE(goods->IsHaveEnoughBuyCount(0, 2));
    EXPECT_FALSE(goods->IsHaveEnoughBuyCount(0, 3));
    EXPECT_FALSE(goods->IsHaveEnoughBuyCount(1, 1));
}

TEST_F(Shop, AFetchOfAllCountsThatLeavesAGoodOutLeavesNoneOfItForSale) {
    const auto goods = Goods("sale_type='8' sale_limit='5'");
    // A null reply lists no goods at all, yet it still counts as an answer about all of them.
    BagIdxMgr::i().ParseALL(nullptr);
    EXPECT_TRUE(goods->IsCountKnown());
    EXPECT_TRUE(goods->IsSaleOut());
}

TEST_F(Shop, ListsOnlyWhatIsOffered) {
    ItemMgr::i().SetXml(R"(<T><I item_id="20100001" shop_type_sub="0_1"/><I item_id="20100002" shop_type_sub="0_1"/>
                              <I item_id="70100001" shop_type_sub="0_1" emboitement="998"/></T>)");
    // 70100001 is left out of the list but can still be looked up, and 2fffffff is on sale without
    // being an item. The higher "hot" comes first, so 20100002 leads.
    ShopMgr::i().SetXml(R"(<T><I item_id="20100001" sale="1" hot="1"/><I item_id="20100002" sale="1" hot="3"/>
                              <I item_id="70100001" sale="1" currency_type="2"/><I item_id="2fffffff" sale="1"/></T>)");
    EXPECT_EQ(ShopMgr::i().GetShopList(0, 1).size(), 2u);
    EXPECT_EQ(ShopMgr::i().GetHotItemList(0).at(0)->sId, "20100002");
    EXPECT_TRUE(ShopMgr::i().GetData("70100001"));
    EXPECT_FALSE(ShopMgr::i().IsCurrentPlatShopItem("2fffffff"));
}

TEST_F(Shop, TheManagerOpensTheShopOnAnItemsTabThroughItsHook) {
    ItemMgr::i().SetXml(R"(<T><I item_id="20100001" shop_type_sub="0_3"/><I item_id="20100002"/></T>)");
    std::vector<ShopPlace> opened;
    ShopMgr::ShowShop.Connect([&](ShopPlace place) { opened.push_back(place); });
    ShopMgr::i().GotoShop("20100001");
    ShopMgr::i().GotoShop("20100002");  // no tab of its own
    ShopMgr::i().GotoShop("2fffffff");  // not in the catalogue
    ShopMgr::i().OpenAdoptCard();
    // Only the first and the last of the four calls reach the hook. The assertion guards the
    // indexing below.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(std::tie(opened[0].index, opened[0].shopType, opened[0].sub), std::tuple(0, 0, 3));
    EXPECT_EQ(std::tie(opened[1].shopType, opened[1].sub), std::tuple(4, 1));
}

}  // namespace
}  // namespace tamsel
