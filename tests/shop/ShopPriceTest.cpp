#include <gtest/gtest.h>

#include <ostream>

#include "sandbox/core/Json.h"
#include "shop/ShopMgr.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Targets.h"
#include "world/user/MoneyPayment.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// With a VIP discount: Bones20, Gold320, and Bones10, which comes to 8.5 with the card at level 3. Without: Gold12, and
// PaidBones100, which takes no bound bones.
constexpr char Bones20[] = "60200001", Bones10[] = "60600001", Gold320[] = "404e0078", Gold12[] = "20501001",
               PaidBones100[] = "60e00101";

/// What a price reads in each place that shows it.
struct Shown {
    std::string card;  ///< On the goods' card in the shop, the list price.
    std::string list;  ///< The detail window's list price.
    std::string vip;   ///< The detail window's VIP price, empty where it is not shown.
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* out) {
    *out << "card " << shown.card << ", list " << shown.list << ", VIP " << (shown.vip.empty() ? "-" : shown.vip);
}

/// What the goods' card and the detail window show a VIP player, what a purchase takes from the purse, and what the
/// server charges are one price.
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
    /// The prices that the shop's card of the goods and their detail window show.
    Shown Prices(const Ptr<ShopItem>& goods) {
        Shown shown;
        ShopMgr::i().GotoShop(goods->sId);
        driver.Run(fmt::format("until visible ShopUI/{}", goods->sId));
        shown.card = drive::TextOf(drive::Find(fmt::format("ShopUI/{}/priceButton", goods->sId)));
        driver.Run(fmt::format("tap ShopUI/{}\nuntil visible ItemDetailUI", goods->sId));
        shown.list = drive::TextOf(drive::Find("ItemDetailUI/label_PrePrice"));
        if (!drive::FindAll("ItemDetailUI/VipTrans").empty())
            shown.vip = drive::TextOf(drive::Find("ItemDetailUI/label_VipPrice"));
        driver.Run("tap ItemDetailUI/@CANCEL\ntap ShopUI/btnClose\nuntil hidden ShopUI");
        return shown;
    }

    drive::Driver driver;
};

TEST_F(ShopPrice, TheCardTheDetailWindowThePurseAndTheServerAgree) {
    const struct {
        const char* name;
        const char* item;
        int vip;    // the bones that made the player a VIP; 300 is level 1, 4800 level 3, 35800 level 5
        bool card;  // whether the extreme card lasts
        int boundBones;
        Shown shown;
        MoneyShare taken;  // for two
    } cases[] = {
        {"no VIP", Bones20, 0, false, 0, {"20", "20", ""}, {.bone = 40}},
        {"level 1", Bones20, 300, false, 0, {"20", "20", "19"}, {.bone = 38}},
        {"level 1, bound bones first", Bones20, 300, false, 25, {"20", "20", "19"}, {.bone = 13, .bindBone = 25}},
        {"level 3, bound bones enough", Bones20, 4800, false, 50, {"20", "20", "18"}, {.bindBone = 36}},
        {"level 5 with the card", Bones20, 35800, true, 10, {"20", "20", "14"}, {.bone = 18, .bindBone = 10}},
        {"level 3 with the card, 8.5 to the even", Bones10, 4800, true, 0, {"10", "10", "8"}, {.bone = 16}},
        {"gold at level 1", Gold320, 300, false, 10, {"320", "320", "304"}, {.gold = 608}},
        {"gold without a VIP discount", Gold12, 4800, true, 0, {"12", "12", "12"}, {.gold = 24}},
        {"paid bones only, bound ones kept", PaidBones100, 300, false, 25, {"100", "100", "100"}, {.bone = 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        driver.Run(
            fmt::format("sandbox set user vip {}\n"
                        "sandbox set user extreme_card_expire {}\n"
                        "sandbox set gold 5000\nsandbox set bones 300\nsandbox set bound-bones {}",
                        c.vip, c.card ? "2999-01-01" : "2000-01-01", c.boundBones));
        driver.Quit();  // the player signs in again and finds the purse and the VIP level that the server set
        driver.Run("include parts/entry-news.drive");
        const Ptr<ShopItem> goods = ShopMgr::i().GetData(c.item);
        ASSERT_TRUE(goods);
        EXPECT_EQ(Prices(goods), c.shown);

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
