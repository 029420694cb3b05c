// "shop" and "bag_idx": buying, and the stock of limited goods.
#include "sandbox/modules/bag/Inventory.h"
#include "sandbox/modules/bag/Prices.h"
#include "sandbox/modules/social/Gifts.h"

namespace sandbox {
namespace {

enum ShopRetType { CountTooLow = 2, VipTooLow = 3, BoughtTooMany = 4, InvalidCount = 5, SoldOut = 6, NotInTime = 7 };
enum SaleType { TimeLimited = 4, CountLimited = 8 };

constexpr int MostAtOnce = 999;
constexpr int OfficialId = 10000;

/// A row's "sale_limit": "stock", "start_end" or "stock|start_end".
struct SaleLimit {
    // Tells the parts apart by their underscores: a part without one is the stock, a part with one
    // is the start and end. Whatever the row leaves out stays 0.
    explicit SaleLimit(const Row& goods) {
        for (const std::string& part : Split(goods.Text("sale_limit"), '|')) {
            const std::vector<std::string> ends = Split(part, '_');
            if (ends.size() == 1) stock = ParseLong(part).value_or(0);
            if (ends.size() != 2) continue;
            start = ParseDate(ends[0]);
            end = ParseDate(ends[1]);
        }
    }

    std::int64_t stock = 0;
    Time start = 0, end = 0;
};

// The text pairs levels with counts: for "1_5,2_10", level 2 may buy 10. A level that is not
// listed gets 0, so it can buy no count-limited goods.
int AllowanceOf(User user, const Row& goods) {
    const std::string level = std::to_string(VipLevel(user));
    for (const std::string& pair : Split(goods.Text("vip_max_buy_count"), ','))
        if (const auto halves = Split(pair, '_'); halves.size() == 2 && halves[0] == level)
            return static_cast<int>(ParseLong(halves[1]).value_or(0));
    return 0;
}

Json IndexRecord(World& world, const Row& goods) {
    const Json& counts = world.Doc("item_count", goods.Text("item_id"));
    const Time start = SaleLimit(goods).start;
    return {{"item_id", goods.Text("item_id")},
            {"idx", Int(counts, "all_cnt")},
            {"all_cnt", Int(counts, "all_cnt")},
            {"now_sale_cnt", Int(counts, "now_sale_cnt")},
            {"sale_start_time", start ? FormatDate(start) : ""}};
}

// Settle must have checked that the count is positive, since a negative one would lower the totals
// kept here. Both ends of the sale period still count as open.
void KeepToLimits(User user, const Row& goods, int count) {
    const std::string& itemId = goods.Text("item_id");
    const Row& prototype = Prototype(user.world, itemId);
    Require(VipLevel(user) >= prototype.Int("vip") && SuperVipLevel(user) >= prototype.Int("extreme_vip"), VipTooLow);

    const SaleLimit limit(goods);
    if (goods.Int("sale_type") == TimeLimited)
        Require(limit.start <= user.world.Now() && user.world.Now() <= limit.end, NotInTime);
    if (goods.Int("sale_type") != CountLimited) return;
    // Add returns the new total, so this order is included: with an allowance of 5 and 3 bought
    // before, 3 more make 6 and are refused. The next line does the same for the stock shared by
    // all players.
    Require(Add(user.Doc("bought"), itemId, count) <= AllowanceOf(user, goods), BoughtTooMany);
    Require(Add(user.world.Doc("item_count", itemId), "now_sale_cnt", count) <= limit.stock, SoldOut);
}

struct Order {
    const Row& goods;
    std::string itemId;
    int count;
};

/// Checks the order and takes the money.
Order Settle(Request& r) {
    const Order order{ShopRow(r, r.Text("item_id")), r.Text("item_id"), r.Int("count")};
    Require(order.goods.Int("sale") != 0, NoItem);
    // The range is checked before the limits and the charge, as both multiply or add the count
    // unchecked.
    Require(order.count >= 1, CountTooLow);
    Require(order.count <= MostAtOnce, InvalidCount);
    KeepToLimits(r.Me(), order.goods, order.count);
    ChargeFor(r.Me(), order.goods, order.count);
    return order;
}

void Buy(Request& r) {
    const Order order = Settle(r);
    // These two kinds have commands of their own, BuyDog and BuyCoins, which put nothing in the
    // bag here.
    Require(KindOf(order.itemId) != ItemKind::Breed && KindOf(order.itemId) != ItemKind::CoinPurse, NoItem);
    RequireRoom(r.Me(), order.itemId, order.count);
    r.reply["bag_data"] = Grant(r.Me(), order.itemId, order.count);
    // Read after Grant, so that all_cnt already includes this order.
    r.reply["bag_idx_data"] = IndexRecord(r, order.goods);
}

/// The breed comes as a gift from the official account, which the client brings to the door.
void BuyDog(Request& r) {
    const Order order = Settle(r);
    Require(KindOf(order.itemId) == ItemKind::Breed && order.count == 1, NoItem);
    SendGift(r.GetUser(OfficialId), r.Me(), order.itemId, r.Worded("A new friend for you!", "送你一位新朋友！"));
}

void BuyCoins(Request& r) {
    const Order order = Settle(r);
    Require(KindOf(order.itemId) == ItemKind::CoinPurse, NoItem);
    // Widened before multiplying: 999 purses of 3,000,000 coins make 2,997,000,000, more than a
    // 32-bit int holds.
    r.Me().AddGold(std::int64_t{Prototype(r, order.itemId).Int("coins")} * order.count);
}

void SendIndex(Request& r) {
    Json& index = r.reply["bag_idx_data"] = Json::object();
    // Lists only count-limited goods and clothes; other rows are left out of the reply.
    for (const Row& goods : r.Table("xml/cfg_shop"))
        if (const std::string& itemId = goods.Text("item_id");
            goods.Int("sale_type") == CountLimited || TypeOf(itemId) == ItemType::Cloth)
            index[itemId] = IndexRecord(r, goods);
}

}  // namespace

void AddShop(Registry& add) {
    add.Command("shop", 2, Buy);
    add.Command("shop", 3, BuyDog);
    add.Command("shop", 4, BuyCoins);
    add.Command("bag_idx", 1, SendIndex);
    // Overwrites the total that KeepToLimits compares with the stock: set to 500 of 500, the next
    // order is SoldOut. The players' own "bought" totals are left alone.
    add.Control("set sold", "item count",
                [](Request& r) { r.Doc("item_count", r.Text("item"))["now_sale_cnt"] = r.Int("count", 0); });
}

}  // namespace sandbox
