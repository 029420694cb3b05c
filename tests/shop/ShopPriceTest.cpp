#include <gtest/gtest.h>

#include "sandbox/core/Json.h"
#include "shop/ShopMgr.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Targets.h"
#include "world/user/MoneyPayment.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr char Bones20[] = "60200001", Gold320[] = "404e0078";  // both with a VIP discount

/// What a VIP player sees in the detail window, what a purchase takes from the purse, and what the server charges
/// are one price.
class ShopPrice : public testing::Test {
protected:
    ShopPrice() { driver.Run("include parts/new-player.drive"); }
    ~ShopPrice() override { EXPECT_NO_THROW(driver.CheckFaults()); }

    static MoneyShare Purse() {
        const MoneyData& money = *UserMgr::i().MyUserData()->moneyData;
        return {money.Gold(), money.Bone(), money.BindBone()};
    }
    static MoneyShare Less(const MoneyShare& before, const MoneyShare& after) {
        return {before.gold - after.gold, before.bone - after.bone, before.bindBone - after.bindBone};
    }
    /// The purse as the server holds it.
    MoneyShare ServersPurse() {
        const sandbox::Json money = sandbox::Json::parse(driver.Server().Control({"show", "user"}))["money_data"];
        return {money["game_money"].get<int>(), money["rmb_money"].get<int>(), money["bind_money"].get<int>()};
    }
    /// The price that the detail window shows the player for one.
    std::string Shown(const Ptr<ShopItem>& goods) {
        ShopMgr::i().OpenItemDetailUI(goods, [](int) {});
        driver.Run("until visible ItemDetailUI");
        const bool vip = !drive::FindAll("ItemDetailUI/VipTrans").empty();
        std::string shown =
            drive::TextOf(drive::Find(vip ? "ItemDetailUI/label_VipPrice" : "ItemDetailUI/label_PrePrice"));
        driver.Run("tap ItemDetailUI/@CANCEL");
        return shown;
    }

    drive::Driver driver;
};

TEST_F(ShopPrice, TheDetailWindowThePurseAndTheServerAgree) {
    const struct {
        const char* name;
        const char* item;
        int vip;    // the bones that made the player a VIP; 300 is level 1, 4800 level 3, 35800 level 5
        bool card;  // whether the extreme card lasts
        int boundBones;
        int unitPrice;     // what each of them must show and take
        MoneyShare taken;  // for two
    } cases[] = {
        {"no VIP", Bones20, 0, false, 0, 20, {.bone = 40}},
        {"level 1", Bones20, 300, false, 0, 19, {.bone = 38}},
        {"level 1, bound bones first", Bones20, 300, false, 25, 19, {.bone = 13, .bindBone = 25}},
        {"level 3, bound bones enough", Bones20, 4800, false, 50, 18, {.bindBone = 36}},
        {"level 5 with the card", Bones20, 35800, true, 10, 14, {.bone = 18, .bindBone = 10}},
        {"gold at level 1", Gold320, 300, false, 10, 304, {.gold = 608}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        driver.Run(
            fmt::format("sandbox set user vip {}\n"
                        "sandbox set user extreme_card_expire {}\n"
                        "sandbox set gold 5000\nsandbox set bones 100\nsandbox set bound-bones {}",
                        c.vip, c.card ? "2999-01-01" : "2000-01-01", c.boundBones));
        driver.Quit();  // the player signs in again and finds the purse and the VIP level that the server set
        driver.Run("include parts/entry-news.drive");
        const Ptr<ShopItem> goods = ShopMgr::i().GetData(c.item);
        ASSERT_TRUE(goods);
        EXPECT_EQ(Shown(goods), std::to_string(c.unitPrice));

        const MoneyShare before = Purse();
        bool answered = false;
        ASSERT_EQ(ShopMgr::i().Buy(goods, 2, [&](BaseDto& reply) { answered = reply.IsSuccess(); }),
                  BuyShopItemRetType::Sucess);
        EXPECT_EQ(Less(before, Purse()), c.taken) << "taken ahead";
        ASSERT_TRUE(driver.WaitUntil([&] { return answered; }));
        EXPECT_EQ(Less(before, Purse()), c.taken) << "after the server's reply";
        EXPECT_EQ(ServersPurse(), Purse()) << "the server charged what was taken";
    }
}

}  // namespace
}  // namespace tamsel
