// "bag": fetching a bag, selling, dressing, more slots, and combining blessings.
#include "sandbox/modules/bag/Inventory.h"
#include "sandbox/modules/bag/Prices.h"
#include "sandbox/modules/pets/Pets.h"

namespace sandbox {
namespace {

constexpr int SalePrice = 10;
constexpr char BagCard[] = "60500001";

void GiveStartingBag(User user) {
    for (const Row& row : user.world.Table("xml/cfg_starting_bag"))
        Grant(user, row.Text("item_id"), row.Int("num"), true);
}

/// A visitor sees only what is worn or placed.
void SendBag(Request& r) {
    const User owner = r.UserIn("t_user_id");
    const bool isOwn = owner.id == r.CallerId();
    Json& bag = r.reply["bag_data"] = {{"bag_data_json", Json::object()}};
    if (isOwn) bag["cell_cnt"] = TabSlots(owner);
    for (const auto& [key, entry] : Entries(owner))
        if (isOwn || Int(entry, "location") != 0 || Int(entry, "pets_id") != 0) bag["bag_data_json"][key] = entry;
}

void Sell(Request& r) {
    for (const std::string& key : Split(r.Text("item_id"), ',')) {
        Json* entry = r.Me().FindDoc("item", key);
        if (!entry) continue;  // sold by an earlier try whose reply was lost
        Require(KindOf(Text(*entry, "item_id")) != ItemKind::MessageBoard);
        entry->clear();
        r.Me().AddGold(SalePrice);
    }
}

void Dress(Request& r) {
    Json& changed = r.reply["bag_data"] = Json::object();
    for (const std::string& change : Split(r.Text("cloth_msg"), ',')) {
        const std::vector<std::string> parts = Split(change, '_');  // item id, idx, wearer
        Require(parts.size() == 3 && TypeOf(parts[0]) == ItemType::Cloth && ParseLong(parts[2]));
        const int wearer = static_cast<int>(*ParseLong(parts[2]));
        Json* garment = r.Me().FindDoc("item", parts[0] + "_" + parts[1]);
        if (!garment) continue;  // sold while the bag was open
        if (wearer != 0) Require(!IsWornOut(r, *garment) && Pet(r, wearer).Owner().id == r.CallerId());
        (*garment)["pets_id"] = wearer;
        changed[KeyOf(*garment)] = *garment;
    }
}

void BuySlots(Request& r) {
    ChargeFor(r.Me(), ShopRow(r, BagCard));
    ExtendTab(r.Me(), fmt::format("{}_{}", r.Int("bag_type"), r.Int("bag_sub")));
    r.reply["cell_cnt"] = TabSlots(r.Me());
}

/// The fee of the row of the stage made; stages below 3 pay row 2. Gold for fee type 0, bones for 1.
void PayBlessingFee(User user, const std::string& made) {
    constexpr int LowestRow = 2, Gold = 0, Bones = 1;
    const int stage = static_cast<int>((*ParseLong(made, 16) >> 12) & 0xff);
    const Row& fee = user.world.Table("xml/donate_fee").Get("id", std::max(stage, LowestRow));
    if (fee.Int("feeType") == Gold) user.PayGold(fee.Int("num"));
    if (fee.Int("feeType") == Bones) user.PayBones(fee.Int("num"));
}

/// Two blessings make one of the next stage, as long as the catalogue has one.
void CombineBlessings(Request& r) {
    constexpr int NextStage = 0x1000;
    const std::string itemId = r.Text("item_id");
    Require(KindOf(itemId) == ItemKind::Blessing);
    const Json used = Take(HeldEntry(r.Me(), itemId, r.Long("idx")), 2);
    const std::string made = fmt::format("{:x}", *ParseLong(itemId, 16) + NextStage);
    PayBlessingFee(r.Me(), made);
    r.reply["bag_data"] = Grant(r.Me(), made, 1, Int(used, "bind") == 1);
}

/// Gives each of the player's dogs a new piece of the garment to wear, which may expire that many days from now (or
/// have expired, for a negative number).
void DressEveryDog(Request& r) {
    Json& changed = r.reply["bag_data"] = Json::object();
    Require(TypeOf(r.Text("item")) == ItemType::Cloth);
    for (const Pet& pet : PetsOf(r.Me())) {
        const Json given = Grant(r.Me(), r.Text("item"));
        for (const auto& [key, entry] : given.items()) {
            Json* garment = r.Me().FindDoc("item", key);
            Require(garment != nullptr);
            (*garment)["pets_id"] = pet.id;
            if (r.Has("days")) (*garment)["expire"] = r.Date(r.Int("days", -3650, 3650) * Day);
            changed[key] = *garment;
        }
    }
}

void EmptyBag(Request& r) {
    for (auto [key, entry] : Entries(r.Me()))
        if (Int(entry, "location") == 0) entry.clear();
}

}  // namespace

void AddBag(Registry& add) {
    add.Command("bag", 1, SendBag);
    add.Command("bag", 3, Sell);
    add.Command("bag", 4, Dress);
    add.Command("bag", 10, BuySlots);
    add.Command("bag", 11, CombineBlessings);
    add.onNewAccount += GiveStartingBag;
    add.Control("give", "item [count]",
                [](Request& r) { r.reply["bag_data"] = Grant(r.Me(), r.Text("item"), r.IntOr("count", 1)); });
    add.Control("place", "item location [x] [y] [z] [yaw]", [](Request& r) {
        r.reply["bag_data"] = GrantPlaced(r.Me(), r.Text("item"), r.Int("location"),
                                          fmt::format("({}, {}, {})", r.IntOr("x"), r.IntOr("y"), r.IntOr("z")),
                                          fmt::format("(0, {}, 0)", r.IntOr("yaw")));
    });
    add.Control("dress", "item [days]", DressEveryDog);
    add.Control("empty bag", "", EmptyBag);
}

}  // namespace sandbox
