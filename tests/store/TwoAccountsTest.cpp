// Players on one market: the game's player buys from another account while a third competes for the same
// listings. Coins and goods only move between them; none is made or lost, and no listing is sold twice.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "common/Text.h"
#include "sandbox/Sandbox.h"
#include "tools/drive/Driver.h"
#include "world/items/BagMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using nlohmann::json;

constexpr char Sweet[] = "20501001";
constexpr int AlreadySold = 2;

/// The wire writes numbers as numbers or as text.
std::int64_t Number(const json& value) {
    if (value.is_string()) return std::stoll(value.get<std::string>());
    return value.is_number() ? value.get<std::int64_t>() : 0;
}

int Int(const json& object, const char* key) {
    return object.contains(key) ? static_cast<int>(Number(object[key])) : 0;
}

/// Why a request was refused; 0 if it was not.
int RetType(const json& reply) {
    return Int(reply, "ret_val") == 0 ? 0 : Int(reply, "ret_type");
}

class TwoAccounts : public testing::Test {
protected:
    TwoAccounts() {
        driver.Run("include parts/new-player.drive");
        me = UserMgr::i().MyUserId();
    }

    sandbox::Sandbox& Server() { return driver.Server(); }

    json Control(int userId, const std::string& words) {
        std::vector<std::string> line{"as", std::to_string(userId)};
        for (const std::string& word : text::Split(words, ' ')) line.push_back(word);
        return json::parse(Server().Control(line));
    }
    int NewAccount(const std::string& name) { return Int(json::parse(Server().Control({"account", name})), "user_id"); }
    json Call(int userId, const std::string& module, int command, sandbox::Fields fields = {}) {
        return json::parse(Server().Call(userId, module, command, std::move(fields)));
    }

    int Gold(int userId) { return Int(Control(userId, "show user")["money_data"], "game_money"); }
    int Sweets(int userId) {
        int count = 0;
        const json bag = Call(userId, "bag", 1, {{"t_user_id", std::to_string(userId)}});
        for (const auto& entry : bag["bag_data"]["bag_data_json"])
            if (entry.value("item_id", "") == Sweet) count += Int(entry, "num");
        return count;
    }
    /// Sweets still on sale in these listings.
    int SweetsOnSale(const std::vector<std::int64_t>& listings) {
        int count = 0;
        const json page = Call(me, "trade", 1, {{"id", "0"}, {"type", "1"}});
        for (const std::int64_t id : listings) {
            const auto trade = page["trade_data"].find(std::to_string(id));
            if (trade != page["trade_data"].end()) count += Int((*trade)["trade_data_json"]["bag_data"], "num");
        }
        return count;
    }

    /// Lists one sweet of the seller's for `price` coins; `fee` picks the length and cost of the listing.
    std::int64_t List(int seller, const std::string& idx, int price, int fee) {
        const json reply = Call(seller, "trade", 3,
                                {{"id", "0"},
                                 {"item_id", Sweet},
                                 {"idx", idx},
                                 {"type", "1"},
                                 {"price", std::to_string(price)},
                                 {"price_type", "1"},
                                 {"expire", std::to_string(fee)},
                                 {"des", ""}});
        if (RetType(reply) != 0) throw std::runtime_error("the listing was refused: " + reply.dump());
        return Number(reply["trade_data"]["id"]);
    }

    drive::Driver driver;
    int me = 0;
};

TEST_F(TwoAccounts, CoinsAndGoodsAddUpAndNoListingSellsTwice) {
    const int seller = NewAccount("Hazel");
    const json given = Control(seller, fmt::format("give {} 3", Sweet));
    const std::string idx = std::to_string(Number(given["bag_data"].begin().value()["idx"]));
    const std::int64_t cheap = List(seller, idx, 50, 0);
    const std::int64_t dear = List(seller, idx, 60, 1);
    const int rival = NewAccount("Jasper");
    Control(rival, "set gold 500");

    const int myGold = Gold(me), sellerGold = Gold(seller), rivalGold = Gold(rival);
    const int coins = myGold + sellerGold + rivalGold;
    const auto sweets = [&] { return Sweets(me) + Sweets(seller) + Sweets(rival) + SweetsOnSale({cheap, dear}); };
    const int allSweets = sweets();
    EXPECT_EQ(allSweets, 3);
    EXPECT_EQ(Sweets(seller), 1);

    // The player's page shows the newest listing first; the rival buys it before the player does.
    driver.Run("market\nuntil visible MarketUI/tradeItemList\nexpect text MarketUI/lblName[0] is \"Energy Sweet\"");
    EXPECT_EQ(RetType(Call(rival, "trade", 4, {{"id", std::to_string(dear)}})), 0);
    driver.Run("forget\ntap MarketUI/btnBuy\ntap TipUI/btnOK\nexpect request trade 4 id=" + std::to_string(dear) +
               "\nexpect text NoticeUI @TRADE_ALREADY_SALLED");
    EXPECT_EQ(Gold(me), myGold);
    EXPECT_EQ(UserMgr::i().MyUserData()->moneyData->Gold(), myGold);
    EXPECT_EQ(BagMgr::i().GetItemNumByItemId(Sweet), 0);

    // The older listing, next on the page, goes to the player, and then the rival cannot have it too.
    driver.Run("forget\ntap MarketUI/btnBuy[1]\ntap TipUI/btnOK\nexpect request trade 4 id=" + std::to_string(cheap) +
               "\nexpect text NoticeUI @TRADE_SUCC_BUY_ITEM");
    EXPECT_EQ(RetType(Call(rival, "trade", 4, {{"id", std::to_string(cheap)}})), AlreadySold);
    driver.Wait(1);

    EXPECT_EQ(Gold(me), myGold - 50);
    EXPECT_EQ(UserMgr::i().MyUserData()->moneyData->Gold(), myGold - 50);
    EXPECT_EQ(Gold(seller), sellerGold + 110);
    EXPECT_EQ(Gold(rival), rivalGold - 60);
    EXPECT_EQ(Gold(me) + Gold(seller) + Gold(rival), coins);
    EXPECT_EQ(BagMgr::i().GetItemNumByItemId(Sweet), 1);
    EXPECT_EQ(Sweets(me), 1);
    EXPECT_EQ(Sweets(rival), 1);
    EXPECT_EQ(SweetsOnSale({cheap, dear}), 0);
    EXPECT_EQ(sweets(), allSweets);
    driver.CheckFaults();
}

TEST_F(TwoAccounts, APurchaseReachesTheBagAfterTheMarketHasClosed) {
    const int seller = NewAccount("Hazel");
    const json given = Control(seller, fmt::format("give {} 1", Sweet));
    const std::int64_t listing = List(seller, std::to_string(Number(given["bag_data"].begin().value()["idx"])), 50, 0);
    driver.Run(
        "market\nuntil visible MarketUI/tradeItemList\nsandbox delay 3 trade 4\ntap MarketUI/btnBuy\n"
        "tap TipUI/btnOK 0\ntap MarketUI/btnClose 0\nexpect hidden MarketUI\nwait 5");
    EXPECT_EQ(Sweets(me), 1);
    EXPECT_EQ(BagMgr::i().GetItemNumByItemId(Sweet), 1);
    EXPECT_EQ(SweetsOnSale({listing}), 0);
    driver.CheckFaults();
}

}  // namespace
}  // namespace tamsel
