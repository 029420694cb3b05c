// What a row of the travel shop charges, the discount where it is one, rounded down, what it shows and sends, and
// what a purchase checks and takes ahead.
#include <gtest/gtest.h>

#include "common/JSONObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "tools/drive/Driver.h"
#include "travel/Travel.h"
#include "travel/board/ui/TravelShopUI.h"
#include "world/user/MoneyData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// The discount is a factor on the price, and the result is cut to a whole number: 25 at 0.5 is
// 12.5 and costs 12, 7 at 0.75 is 5.25 and costs 5. Factors of 0 or less mean no discount, while
// 1.5 is applied like any other and makes 15 of 10.
TEST(TravelShopPrice, ADiscountBelowOneCutsThePriceAndNoneOrNothingKeepsIt) {
    const struct {
        int price;
        float discount;
        int paid;
    } cases[] = {{25, 0.5f, 12},  {25, 0.8f, 20}, {30, 1, 30},  {30, 0, 30},
                 {30, -0.5f, 30}, {10, 1.5f, 15}, {7, 0.75f, 5}};
    for (const auto& [price, discount, paid] : cases) {
        TravelShopItem row;
        row.nPrice = price;
        row.fDiscount = discount;
        EXPECT_EQ(TravelMgr::PayPrice(row), paid) << price << " at " << discount;
    }
}

TEST(TravelShopWindow, ShowsTheFirstShopLeftWithItsDiscountAndBuysARowByItsIndex) {
    drive::Driver driver;
    driver.Run("include parts/new-player.drive");
    TravelMgr& travel = TravelMgr::i();
    // The map is set by hand because no journey reply is parsed here, only the shops.
    travel.m_nCurrentMapId = 1;
    travel.ParseShopJson(JSONObject::Parse(R"({"4":{"2":{"item_id":"20501001","price":25,"discount":0.5,
        "currency_type":0},"1":{"item_id":"nothing","price":3,"currency_type":1}}})")
                             ->Recd());
    TravelShopUI::OpenUI();
    driver.Wait(0.5);
    const Ref<TravelShopUI> shop = TravelShopUI::i();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->ShopId(), 4);
    // Widgets follow the order of the reply, so the first one shows the row with index 2.
    const Ref<TravelShopUIWrapItemAttr> row = shop->m_arrShopWrapItem[0];
    EXPECT_EQ(row->m_lblPrice->Text(), "25");
    EXPECT_EQ(row->m_lblDiscountPrice->Text(), "12");
    EXPECT_EQ(row->m_lblDiscount->Text(), "-50%");
    EXPECT_TRUE(row->m_spRedLine->GetNode().IsActive());
    // A row whose item the catalogue lacks, and the rows beyond the shop's, are hidden.
    EXPECT_FALSE(shop->m_arrShopWrapItem[1]->GetNode().IsActive());
    EXPECT_FALSE(shop->m_arrShopWrapItem[2]->GetNode().IsActive());

    // Puts aside the requests recorded so far, so the one awaited below can only come from this
    // click.
    driver.Run("forget");
    row->OnClickItem();
    // The click only asks; the purchase goes out once the dialog is confirmed. It carries the
    // row's index 2 from the reply, not its place 0 in the window.
    driver.Run("until visible TipUI\ntap TipUI/btnOK\nuntil request travel 5 shop_id=4 idx=2");
    // Closing the window gives the shop up: it leaves the manager's dictionary as well.
    shop->OnCloseBtn();
    EXPECT_FALSE(travel.m_travelShopDataDict.contains(4));
}

TEST(TravelShopBuy, APlayerTooPoorSendsNothingAndARefusalGivesThePriceBack) {
    drive::Driver driver;
    driver.Run("include parts/new-player.drive\nforget");
    // A reference to the player's own purse, so later reads show what a purchase took or gave
    // back.
    const MoneyData& money = *UserMgr::i().MyUserData()->moneyData;
    const int gold = money.Gold();
    TravelShopItem row;
    row.itemIdx = 2;
    row.strItemId = "20501001";
    row.nPrice = gold + 1;
    for (const auto& [currency, verdict] : {std::pair(TravelConst::CURRENCY_TYPE_GOLD, TravelVerdict::PoorGold),
                                            std::pair(TravelConst::CURRENCY_TYPE_BONE, TravelVerdict::PoorBones)}) {
        row.currencyType = currency;
        // One more than the player has is the smallest price that must be refused, for coins and
        // for bones alike.
        row.nPrice = currency == TravelConst::CURRENCY_TYPE_GOLD ? gold + 1 : money.TotalBone() + 1;
        EXPECT_EQ(TravelMgr::i().BuyShopItem(4, row, {}), verdict) << currency;
    }
    driver.Run("wait 1\nexpect requests 0 travel 5");

    // A price in neither coins nor bones is left to the server: it is sent unchecked, and nothing is taken ahead.
    row.currencyType = 2;
    // More than coins and bones together, so a check against either purse would refuse it.
    row.nPrice = gold + money.TotalBone() + 1;
    const int bones = money.TotalBone();
    EXPECT_EQ(TravelMgr::i().BuyShopItem(4, row, {}), TravelVerdict::Sent);
    EXPECT_EQ(money.Gold(), gold);
    EXPECT_EQ(money.TotalBone(), bones);
    driver.Run("until request travel 5 shop_id=4 idx=2\nwait 1\nforget");

    row.currencyType = TravelConst::CURRENCY_TYPE_GOLD;
    // 24 at half price is 12, and 12 is what has to leave the purse, not 24.
    row.nPrice = 24;
    row.fDiscount = 0.5f;
    bool heard = false;
    driver.Run("sandbox refuse 4 travel 5");
    EXPECT_EQ(TravelMgr::i().BuyShopItem(4, row, [&](BaseDto& reply) { heard = reply.IsFail(); }), TravelVerdict::Sent);
    // The coins are gone before any reply has come; the refusal, heard later, returns exactly the
    // same 12.
    EXPECT_EQ(money.Gold(), gold - 12);
    EXPECT_TRUE(driver.WaitUntil([&] { return heard; }, 5));
    driver.Wait(0.5);
    EXPECT_EQ(money.Gold(), gold);
}

}  // namespace
}  // namespace tamsel
