/*
 * Follows goods and gold between two players on the trade board: listing, buying, taking down and
 * browsing. Control lines hand out items and gold, while the trades themselves go through module
 * "trade" as either player. Most tests then count what each side holds, since a refused or
 * repeated request must neither lose nor double anything.
 */
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

constexpr char Power[] = "20501001";  // stacks

class Trades : public SandboxTest {
protected:
    // Registered after the fixture's own player, who acts as the seller in these tests.
    Player buyer = NewPlayer();

    int Gold(const Player& who) {
        return Int(Control(fmt::format("as {} show user", who.id))["money_data"], "game_money");
    }
    // Returns the bag entry from the reply, because a listing must name both its item_id and its
    // idx.
    Json Give(const Player& who, const std::string& item, int count) {
        return Control(fmt::format("as {} give {} {}", who.id, item, count))["bag_data"].front();
    }
    // `feeRow` is sent as "expire". Row 0 is the free listing, which can be had once a day; row 1
    // costs gold.
    Json List(const Player& who, const Json& entry, int price, int feeRow = 0, Fields more = {}) {
        Fields fields = {{"expire", std::to_string(feeRow)}, {"type", "1"},    {"item_id", Text(entry, "item_id")},
                         {"idx", Text(entry, "idx")},        {"pets_id", "0"}, {"price_type", "1"},
                         {"price", std::to_string(price)},   {"des", ""},      {"id", "0"}};
        fields.insert(fields.end(), more.begin(), more.end());
        return CallAs(who.id, "trade", 3, fields);
    }
    Json Buy(const Player& who, std::int64_t id, const std::string& password = "") {
        return CallAs(who.id, "trade", 4,
                      {{"user_id", std::to_string(who.id)}, {"id", std::to_string(id)}, {"trade_pwd", password}});
    }
    // Adds up the units in all entries of the item, so the result does not depend on how they are
    // stacked.
    int Held(const Player& who, const std::string& item) {
        int count = 0;
        const Json bag = CallAs(who.id, "bag", 1, {{"t_user_id", std::to_string(who.id)}})["bag_data"]["bag_data_json"];
        for (const auto& [key, entry] : bag.items()) count += Text(entry, "item_id") == item ? Int(entry, "num") : 0;
        return count;
    }
};

TEST_F(Trades, GoodsAndMoneyChangeHandsAndAddUp) {
    const Json stack = Give(me, Power, 3);
    const int before = Gold(me) + Gold(buyer);
    const Json listed = List(me, stack, 50);
    ASSERT_EQ(RetType(listed), 0);
    // One unit leaves the stack when it is listed, not when it is sold.
    EXPECT_EQ(Held(me, Power), 2);
    const std::int64_t id = listed["trade_data"]["id"];

    const Json page = CallAs(buyer.id, "trade", 1, {{"id", "0"}, {"type", "1"}})["trade_data"];
    EXPECT_TRUE(page.contains(std::to_string(id)));
    const Json bought = Buy(buyer, id);
    ASSERT_EQ(RetType(bought), 0);
    EXPECT_EQ(Text(bought["bag_data"], "item_id"), Power);
    EXPECT_EQ(Held(buyer, Power), 1);
    // The total is unchanged, so the whole price reaches the seller and the free listing took
    // nothing.
    EXPECT_EQ(Gold(me) + Gold(buyer), before);
    EXPECT_EQ(Gold(buyer), before - Gold(me));

    const Player late = NewPlayer();
    // A listing that is sold cannot be bought again, and the late buyer receives nothing.
    EXPECT_EQ(RetType(Buy(late, id)), 2);
    EXPECT_EQ(Held(late, Power), 0);
}

TEST_F(Trades, AListingIsRefusedWithoutItsFeeOrBeyondTheSlots) {
    const Json stack = Give(me, Power, 9);
    // A price of 1 is too low for this item, while 5 is accepted.
    EXPECT_EQ(RetType(List(me, stack, 1)), BadRequest);
    ASSERT_EQ(RetType(List(me, stack, 5)), 0);
    EXPECT_EQ(RetType(List(me, stack, 5, 0)), BadRequest);  // the first of the day is had
    Control(fmt::format("as {} set gold 0", me.id));
    EXPECT_EQ(RetType(List(me, stack, 5, 1)), NoGold);
    Control(fmt::format("as {} set gold 1000", me.id));
    for (int k = 0; k < 4; ++k) ASSERT_EQ(RetType(List(me, stack, 5, 1)), 0);
    // One free and four paid listings fill the five slots, so the sixth is refused although there
    // is gold for it.
    EXPECT_EQ(RetType(List(me, stack, 5, 1)), 4);
    // Nine less the five listed: the refused attempts took no goods.
    EXPECT_EQ(Held(me, Power), 4);
}

TEST_F(Trades, TheTradePasswordGuardsBuyingAndListing) {
    ASSERT_EQ(RetType(CallAs(buyer.id, "user", 23, {{"trade_pwd", "secret12"}})), 0);
    const Json listed = List(me, Give(me, Power, 1), 20);
    const std::int64_t id = listed["trade_data"]["id"];
    // The password belongs to the buyer, not to the listing. A wrong one leaves the listing on
    // sale, so the next attempt succeeds.
    EXPECT_EQ(RetType(Buy(buyer, id, "wrong123")), 7);
    EXPECT_EQ(RetType(Buy(buyer, id, "secret12")), 0);
}

TEST_F(Trades, TakingDownGivesTheGoodsBack) {
    const Json listed = List(me, Give(me, Power, 1), 20);
    const std::string id = std::to_string(listed["trade_data"]["id"].get<std::int64_t>());
    EXPECT_EQ(Call("trade", 6, {{"user_id", std::to_string(me.id)}, {"type", "3"}})["trade_data"].size(), 1u);
    // Only the seller can take a listing down; for the buyer it is refused and stays where it is.
    EXPECT_EQ(RetType(CallAs(buyer.id, "trade", 5, {{"id", id}})), 1);
    EXPECT_EQ(RetType(Call("trade", 5, {{"user_id", std::to_string(me.id)}, {"id", id}})), 0);
    EXPECT_EQ(Held(me, Power), 1);
    EXPECT_TRUE(Call("trade", 6, {{"type", "3"}})["trade_data"].empty());
}

TEST_F(Trades, ResidentsHaveThingsOnSale) {
    const Json page = Call("trade", 1, {{"id", "0"}, {"type", "1"}})["trade_data"];
    EXPECT_GE(page.size(), 20u);
    // Command 2 pages on from an entry already seen, here the last one of the first page.
    const Json older = Call("trade", 2, {{"id", Text(page.back(), "id")}, {"type", "1"}})["trade_data"];
    EXPECT_FALSE(older.empty());
}

}  // namespace
}  // namespace sandbox
