/*
 * Stores what players own as "item" documents and works out kind, stacking, room and wear from
 * each item's catalogue row. Goods enter through Grant or Receive, which add to a stack that can
 * hold them or else have File make an entry. They leave through Take and WearDown, which empty an
 * entry once it is used up. Between the two they are plain values, so a caller can keep what Take
 * returned and pass it to Receive later.
 */
#include "sandbox/modules/bag/Inventory.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr int FirstSlots = 15, SlotsPerExtension = 5, MostSlots = 100;
constexpr char Never[] = "2099-12-31 00:00:00";
constexpr char Origin[] = "(0, 0, 0)";

// Reads the first three characters as hexadecimal: "20100101" gives 0x201, and its top digit, 2,
// is the type. An id that does not parse gives 0, which matches no listed type or kind.
int KindDigits(const std::string& itemId) {
    return static_cast<int>(ParseLong(itemId.substr(0, 3), 16).value_or(0));
}

bool Stacks(const Row& prototype) {
    return prototype.Int("max_num") > 1;
}

std::vector<std::string> TabsOf(const Row& prototype) {
    return Split(prototype.Text("bag_type_sub"), ',');
}

int SlotsOf(User user, const std::string& tab) {
    return Int(TabSlots(user), tab, FirstSlots);
}

/// Files goods as a new entry, in the bag and without a search. Numbers are never reused, whoever the owner; goods
/// that bring a number of their own keep it.
Json& File(User user, Json goods) {
    // Goods from Take still carry their number, while NewGoods leaves it out. It has to be settled
    // here because the key below is built from it.
    const Json idx = goods.contains("idx") ? goods["idx"] : Json(user.world.NextId("bag"));
    // Placement, search and picture start afresh; count, binding, expiry and wear stay as they
    // came.
    goods.update({{"user_id", user.id},
                  {"idx", idx},
                  {"gmt_create", user.world.Date()},
                  {"pets_id", 0},
                  {"location", 0},
                  {"pos", Origin},
                  {"angle", Origin},
                  {"find_id", 0},
                  {"find_end_time", ""},
                  {"find_user_id", ""},
                  {"find_nick_name", ""},
                  {"album_img_path", ""},
                  {"album_img_ver", 0}});
    Json& entry = user.Doc("item", KeyOf(goods));
    return entry = std::move(goods);
}

Json NewGoods(World& world, const Row& prototype, int units, bool bound) {
    return {{"item_id", prototype.Text("item_id")},
            {"num", units},
            {"bind", bound ? 1 : 0},
            {"expire", FreshExpiry(world, prototype)},
            {"ttl_money", 0}};
}

// True means the amount was credited directly, so Grant must make no entry.
bool PayOut(User user, const std::string& itemId, int amount) {
    switch (KindOf(itemId)) {
        case ItemKind::Gold: user.AddGold(amount); return true;
        case ItemKind::Bones: user.AddPaidBones(amount); return true;
        case ItemKind::BoundBones: user.AddBoundBones(amount); return true;
        case ItemKind::Exp: user.AddExp(amount); return true;
        default: return false;
    }
}

}  // namespace

ItemType TypeOf(const std::string& itemId) {
    return static_cast<ItemType>(KindDigits(itemId) >> 8);
}

ItemKind KindOf(const std::string& itemId) {
    return static_cast<ItemKind>(KindDigits(itemId));
}

const Row& Prototype(World& world, const std::string& itemId) {
    const Row* row = world.Table("xml/cfg_item").Find("item_id", itemId);
    if (!row) RefuseBecause(NoItem, "the catalogue has no item " + itemId);
    return *row;
}

Json Grant(User user, const std::string& itemId, int count, bool bound) {
    const Row& prototype = Prototype(user.world, itemId);
    Require(count >= 1);
    Json changed = Json::object();
    if (PayOut(user, itemId, count)) return changed;

    const int perPack = std::max(prototype.Int("buy_add_num"), 1);
    const int perEntry = Stacks(prototype) ? prototype.Int("max_num") : perPack;
    // Works in units, not packs: 12 packs of 10 with a max_num of 99 make 120 units, handed over
    // as 99 and then 21. Goods that don't stack get one entry per pack.
    for (int left = count * perPack; left > 0; left -= perEntry) {
        const Json& entry = Receive(user, NewGoods(user.world, prototype, std::min(left, perEntry), bound));
        changed[KeyOf(entry)] = entry;
    }
    // Counts packs, so the example above adds 12. Money and experience returned earlier and are
    // not counted.
    Add(user.world.Doc("item_count", itemId), "all_cnt", count);
    return changed;
}

Json& GrantPlaced(User user, const std::string& itemId, int location, const std::string& position,
                  const std::string& angles) {
    // Needs an item that becomes an entry: for money or experience Grant returns an empty table,
    // which has no first key.
    Json& entry = HeldEntry(user, Grant(user, itemId, 1, true).begin().key());
    entry.update({{"location", location}, {"pos", position}, {"angle", angles}});
    return entry;
}

Json& Receive(User user, Json goods) {
    const std::string itemId = Text(goods, "item_id");
    const Row& prototype = Prototype(user.world, itemId);
    // The whole lot must fit, as it is never split: with a max_num of 99, 10 units don't join a
    // stack of 90. Expiry is compared as text, so items without a term match through their shared
    // date. On joining, the stack keeps its own number and that of the goods is dropped.
    const auto joins = [&](const Json& stack) {
        return Text(stack, "item_id") == itemId && Int(stack, "bind") == Int(goods, "bind") &&
               Text(stack, "expire") == Text(goods, "expire") &&
               Int(stack, "num") + Int(goods, "num") <= prototype.Int("max_num");
    };
    if (Stacks(prototype))
        for (auto [key, stack] : Entries(user)) {
            if (!joins(stack)) continue;
            Add(stack, "num", Int(goods, "num"));
            return stack;
        }
    return File(user, std::move(goods));
}

// Every tab that lists the item must have room. A stacking item needs one free slot or a loose
// stack that can take the whole order; others need a slot per piece, so 14 entries in 15 slots
// leave room for one but not two. The free count may drop below zero, since giving can overfill a
// tab.
void RequireRoom(User user, const std::string& itemId, int count) {
    const Row& prototype = Prototype(user.world, itemId);
    const int units = count * std::max(prototype.Int("buy_add_num"), 1);
    for (const std::string& tab : TabsOf(prototype)) {
        int freeSlots = SlotsOf(user, tab);
        bool joinsStack = false;  // a loose stack of the same item has room for them
        for (const auto& [key, entry] : Entries(user)) {
            // Looked up with Find, because Prototype would refuse the whole request over one held
            // item that the catalogue lacks.
            const Row* held = user.world.Table("xml/cfg_item").Find("item_id", Text(entry, "item_id"));
            if (!held || std::ranges::count(TabsOf(*held), tab) == 0) continue;
            --freeSlots;
            joinsStack |= Text(entry, "item_id") == itemId && Int(entry, "bind") == 0 &&
                          Int(entry, "num") + units <= prototype.Int("max_num");
        }
        Require(Stacks(prototype) ? joinsStack || freeSlots >= 1 : freeSlots >= count, BagFull);
    }
}

Json& HeldEntry(User user, const std::string& key) {
    Json* entry = user.FindDoc("item", key);
    Require(entry != nullptr, NoItem);
    return *entry;
}

Json& HeldEntry(User user, const std::string& itemId, std::int64_t idx) {
    return HeldEntry(user, fmt::format("{}_{}", itemId, idx));
}

Json Take(Json& entry, int units) {
    Require(units >= 1 && units <= Int(entry, "num"), NoItem);
    // Copied before WearDown, which clears the entry when its last unit goes.
    Json goods = entry;
    goods["num"] = units;
    WearDown(entry, Int(entry, "num") - units);
    return goods;
}

void WearDown(Json& entry, int unitsLeft) {
    if (unitsLeft <= 0) return entry.clear();
    entry["num"] = std::min(unitsLeft, Int(entry, "num"));
}

std::string KeyOf(const Json& entry) {
    return Text(entry, "item_id") + "_" + Text(entry, "idx");
}

std::vector<KeyedDoc> Entries(User user) {
    return user.Docs("item");
}

// The date counts only if the catalogue sets a term, and the cap only for furniture. A cap of 500
// is reached when ttl_money is 500; a missing or unreadable cap means no limit.
bool IsWornOut(World& world, const Json& entry) {
    const std::string itemId = Text(entry, "item_id");
    const Row& prototype = Prototype(world, itemId);
    if (prototype.Int("expire") >= 1 && ParseDate(Text(entry, "expire")) <= world.Now()) return true;
    const std::int64_t cap =
        TypeOf(itemId) == ItemType::Furniture ? ParseLong(prototype.Text("emboitement")).value_or(0) : 0;
    return cap >= 1 && Int(entry, "ttl_money") >= cap;
}

std::string FreshExpiry(World& world, const Row& prototype) {
    const int days = prototype.Int("expire");
    return days >= 1 ? world.Date(days * Day) : Never;
}

std::string WornClothes(User owner, int petId) {
    std::vector<std::string> pairs;
    // Entries that no dog wears have pets_id 0, so petId 0 must yield nothing rather than all of
    // them.
    for (const auto& [key, entry] : Entries(owner))
        if (petId != 0 && Int(entry, "pets_id") == petId)
            pairs.push_back(Text(entry, "item_id") + "_" + Text(entry, "expire"));
    return Join(pairs, "_");
}

void Undress(User owner, int petId) {
    for (auto [key, entry] : Entries(owner))
        if (Int(entry, "pets_id") == petId) entry["pets_id"] = 0;
}

Json& TabSlots(User user) {
    return user.Doc("bag_slots");
}

void ExtendTab(User user, const std::string& tab) {
    Require(std::ranges::any_of(user.world.Table("xml/cfg_item"),
                                [&](const Row& row) { return std::ranges::count(TabsOf(row), tab) > 0; }));
    // A tab starts at 15 slots, so it can grow 17 times to reach 100; the next step would ask for
    // 105 and is refused.
    const int slots = SlotsOf(user, tab) + SlotsPerExtension;
    Require(slots <= MostSlots);
    TabSlots(user)[tab] = slots;
}

}  // namespace sandbox
