// "trade": the market, where players sell items and dogs to one another for coins or bones.
//
// A listing is a shared document "trade" keyed by its id. It holds what was taken from the seller: an entry of the
// bag in "goods", or a dog in "pets_id" that stays the seller's, on the market, until it is sold or taken back.
#include "sandbox/modules/bag/Inventory.h"
#include "sandbox/modules/pets/Pets.h"

namespace sandbox {
namespace {

enum TradeRetType { AlreadyOff = 1, AlreadySold = 2, CannotTrade = 3, TooManyTrades = 4, WrongPassword = 7 };
enum Kind { Items = 1, Dogs = 2, Mine = 3 };
enum PriceType { Coins = 1, Bones = 2 };

constexpr int PageSize = 20;
constexpr int LeastPrice = 2, MostPrice = 9'999'999;
constexpr int Slots = 5;
constexpr int MostWords = 40;
constexpr int FirstOfDayRow = 0;
constexpr Time ResidentListing = 30 * Day;
constexpr int FirstTradeId = 1000;

/// What a resident asks for a thing that the shop sells for `price`: a little less or a little more.
int ResidentPrice(World& world, int price) {
    return std::max(LeastPrice, price * world.Random(60, 120) / 100);
}

Json& Listing(World& world, std::int64_t id) {
    return world.Doc("trade", id);
}

bool IsLive(World& world, const Json& trade) {
    return !trade.empty() && ParseDate(Text(trade, "expire")) > world.Now();
}

/// The listing as the wire has it.
Json Describe(World& world, const Json& trade) {
    const User seller = world.GetUser(Int(trade, "user_id"));
    Json details = {{"des", Text(trade, "des")}, {"user_data", seller.Record()}};
    if (trade.contains("goods")) details["bag_data"] = trade["goods"];
    if (Int(trade, "pets_id") != 0) details["pets_data"] = Pet(world, Int(trade, "pets_id")).Record();
    return {{"id", trade["id"]},
            {"expire", Text(trade, "expire")},
            {"type", Int(trade, "type")},
            {"price_type", Int(trade, "price_type")},
            {"price", Int(trade, "price")},
            {"trade_data_json", details}};
}

void RequirePassword(Request& r) {
    const std::string stored = Text(r.Me().Extras(), "trade_pwd");
    Require(stored.empty() || Md5(r.TextOr("trade_pwd")) == stored, WrongPassword);
}

/// The live listings of a kind, newest first, on the side of `id` that `newer` says.
void SendPage(Request& r, bool newer) {
    const std::int64_t from = r.Long("id");
    const int kind = r.Int("type", Items, Dogs);
    std::vector<Json> found;
    for (const auto& [key, trade] : r.Docs("trade")) {
        const std::int64_t id = trade.value("id", std::int64_t{0});
        if (Int(trade, "type") != kind || !IsLive(r, trade)) continue;
        if (from != 0 && (newer ? id <= from : id >= from)) continue;
        found.push_back(trade);
    }
    std::ranges::sort(found, std::greater{}, [](const Json& trade) { return trade.value("id", std::int64_t{0}); });
    Json& page = r.reply["trade_data"] = Json::object();
    for (size_t k = 0; k < found.size() && k < PageSize; ++k) page[Text(found[k], "id")] = Describe(r, found[k]);
}

int OwnListings(World& world, User user) {
    int count = 0;
    for (const auto& [key, trade] : world.Docs("trade")) count += Int(trade, "user_id") == user.id ? 1 : 0;
    return count;
}

/// Row 0 is the cheap first listing of the day.
const Row& PayFee(Request& r, int row) {
    const Row& fee = r.Table("xml/marketFee").Get("id", row);
    if (row == FirstOfDayRow) {
        Require(Add(r.Me().Daily("trade"), "first", 1) == 1);
        r.Me().Extras()["last_first_trade_time"] = r.Date();
    }
    if (fee.Int("type") == Coins) r.Me().PayGold(fee.Int("count"));
    if (fee.Int("type") == Bones) r.Me().PayPaidBones(fee.Int("count"));
    return fee;
}

/// Takes a piece of a stack, or the whole entry, out of the seller's bag.
Json TakeGoods(Request& r) {
    Json& entry = HeldEntry(r.Me(), r.Text("item_id"), r.Long("idx"));
    const Row& prototype = Prototype(r, r.Text("item_id"));
    Require(prototype.Int("is_tradeable") == 1 && Int(entry, "bind") == 0, CannotTrade);
    Require(Int(entry, "location") == 0 && Int(entry, "pets_id") == 0, CannotTrade);
    return Take(entry, prototype.Int("max_num") > 1 ? 1 : Int(entry, "num"));
}

void List(Request& r) {
    RequirePassword(r);
    const int price = r.Int("price", LeastPrice, MostPrice);
    const int priceType = r.Int("price_type", Coins, Bones);
    const std::int64_t again = r.Long("id");
    r.Typed("des", MostWords);  // refuses a dirty word
    Json listing = {{"user_id", r.CallerId()}, {"price", price}, {"price_type", priceType}, {"des", r.TextOr("des")}};
    if (again != 0) {
        Json& old = Listing(r, again);
        Require(!old.empty() && Int(old, "user_id") == r.CallerId(), AlreadyOff);
        for (const char* kept : {"goods", "pets_id", "type"})
            if (old.contains(kept)) listing[kept] = old[kept];
        old.clear();
    } else if (r.Int("type", Items, Dogs) == Items) {
        Require(OwnListings(r, r.Me()) < Slots, TooManyTrades);
        listing.update({{"type", Items}, {"goods", TakeGoods(r)}});
    } else {
        Require(OwnListings(r, r.Me()) < Slots, TooManyTrades);
        const Pet dog = OwnPet(r.Me(), r.Int("pets_id"));
        Require(dog.FosterId() == 0 && !dog.IsStored() && PetsOf(r.Me()).size() > 1, CannotTrade);
        Undress(r.Me(), dog.id);
        dog.Data()["store"] = Market;
        listing.update({{"type", Dogs}, {"pets_id", dog.id}});
    }
    const Row& fee = PayFee(r, r.Int("expire"));
    const std::int64_t id = r.NextId("trade", FirstTradeId);
    listing.update({{"id", id}, {"expire", r.Date(fee.Int("time") * Hour)}});
    Listing(r, id) = listing;
    r.reply["trade_data"] = Describe(r, listing);
}

/// Hands what a listing holds to `user`, into the reply.
void HandOver(Request& r, const Json& trade, User user) {
    if (trade.contains("goods")) {
        r.reply["bag_data"] = Receive(user, trade["goods"]);
        return;
    }
    const Pet dog(r, Int(trade, "pets_id"));
    if (dog.Owner().id == user.id) {
        dog.Data()["store"] = FirstFloor;
    } else {
        dog.GiveTo(user);
    }
    r.reply["pets_data"] = dog.Record();
}

void Buy(Request& r) {
    RequirePassword(r);
    Json& trade = Listing(r, r.Long("id"));
    Require(!trade.empty(), AlreadySold);
    Require(IsLive(r, trade), AlreadyOff);
    Require(Int(trade, "user_id") != r.CallerId(), CannotTrade);
    const User seller = r.GetUser(Int(trade, "user_id"));
    const int price = Int(trade, "price");
    if (Int(trade, "price_type") == Bones) {
        r.Me().PayPaidBones(price);
        seller.AddPaidBones(price);
    } else {
        r.Me().PayGold(price);
        seller.AddGold(price);
    }
    HandOver(r, trade, r.Me());
    trade.clear();
}

void TakeDown(Request& r) {
    Json& trade = Listing(r, r.Long("id"));
    Require(!trade.empty() && Int(trade, "user_id") == r.CallerId(), AlreadyOff);
    HandOver(r, trade, r.Me());
    trade.clear();
}

void SendMine(Request& r) {
    Json& mine = r.reply["trade_data"] = Json::object();
    for (const auto& [key, trade] : r.Docs("trade"))
        if (Int(trade, "user_id") == r.CallerId()) mine[Text(trade, "id")] = Describe(r, trade);
}

/// The goods that residents sell: what the shop sells for coins and may be traded.
std::vector<const Row*> ResidentGoods(World& world) {
    std::vector<const Row*> goods;
    for (const Row& row : world.Table("xml/cfg_shop")) {
        const Row* prototype = world.Table("xml/cfg_item").Find("item_id", row.Text("item_id"));
        if (row.Int("sale") != 0 && row.Int("currency_type") == 0 && prototype && prototype->Int("is_tradeable") == 1 &&
            (TypeOf(row.Text("item_id")) == ItemType::Cloth || TypeOf(row.Text("item_id")) == ItemType::Consumable))
            goods.push_back(&row);
    }
    return goods;
}

/// Puppies that residents offer on the market, by name in both editions.
constexpr std::pair<const char*, const char*> PuppyNames[] = {
    {"Pip", "豆豆"},    {"Bean", "团团"},   {"Nutmeg", "花生"},  {"Tofu", "豆腐"},
    {"Pepper", "胡椒"}, {"Noodle", "面条"}, {"Pudding", "布丁"}, {"Maple", "枫糖"},
};

/// A resident other than the official account offers a puppy of its first dog's breed.
void ListResidentPuppy(User user, int index) {
    constexpr int PuppyPrice = 800, PriceStep = 100;
    const std::vector<Pet> dogs = PetsOf(user);
    if (index == 0 || dogs.empty()) return;
    World& world = user.world;
    const auto& [english, chinese] = PuppyNames[index % std::size(PuppyNames)];
    const Pet puppy = AddPet(user, Int(dogs.front().Data(), "type"), world.Worded(english, chinese), index % 2);
    puppy.Data()["store"] = Market;
    const std::int64_t id = world.NextId("trade", FirstTradeId);
    Listing(world, id) = {{"id", id},
                          {"user_id", user.id},
                          {"type", Dogs},
                          {"price", PuppyPrice + PriceStep * index},
                          {"price_type", Coins},
                          {"des", ""},
                          {"pets_id", puppy.id},
                          {"expire", world.Date(ResidentListing)}};
}

/// Each resident puts three spare things on the market for a month.
void ListForResident(User user, int index) {
    ListResidentPuppy(user, index);
    constexpr int PerResident = 3;
    World& world = user.world;
    const std::vector<const Row*> goods = ResidentGoods(world);
    for (int k = 0; k < PerResident && !goods.empty(); ++k) {
        const Row& row = *goods[(index * PerResident + k) * 7 % goods.size()];
        const Json granted = Grant(user, row.Text("item_id"), 1);
        Json& entry = HeldEntry(user, granted.begin().key());
        const std::int64_t id = world.NextId("trade", FirstTradeId);
        Listing(world, id) = {{"id", id},
                              {"user_id", user.id},
                              {"type", Items},
                              {"price", ResidentPrice(world, row.Int("price"))},
                              {"price_type", Coins},
                              {"des", ""},
                              {"goods", Take(entry, Int(entry, "num"))},
                              {"expire", world.Date(ResidentListing)}};
    }
}

}  // namespace

void AddTrade(Registry& add) {
    add.Command("trade", 1, [](Request& r) { SendPage(r, true); });
    add.Command("trade", 2, [](Request& r) { SendPage(r, false); });
    add.Command("trade", 3, List);
    add.Command("trade", 4, Buy);
    add.Command("trade", 5, TakeDown);
    add.Command("trade", 6, SendMine);
    add.onResident += ListForResident;
}

}  // namespace sandbox
