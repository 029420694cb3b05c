// "bag" 5: what each item does when it is used up.
#include <algorithm>

#include "sandbox/modules/account/Pools.h"
#include "sandbox/modules/activities/Egg.h"
#include "sandbox/modules/bag/Inventory.h"
#include "sandbox/modules/bag/Prices.h"
#include "sandbox/modules/pets/Pets.h"

namespace sandbox {
namespace {

constexpr char StopGrowth[] = "20a01001", ClearSigns[] = "20a01002", ClearGlow[] = "20a01003";
constexpr std::string_view SystemSign = "1f3", DyeSign = "1f7", ChosenDyeSign = "1f8";
constexpr int MostDyes = 2;
constexpr int NapExp = 10, NapCoins = 10;

int MostDogs(User user) {
    const int vip = VipLevel(user);
    return vip >= 8 ? 20 : (user.Level() >= 45 ? 12 : 10) + std::max(vip - 4, 0);
}

/// Adds the item's hours to a period, or starts one.
void Prolong(World& world, Json& record, const char* key, const Row& item) {
    record[key] = FormatDate(std::max(ParseDate(Text(record, key)), world.Now()) + item.Int("hours") * Hour);
}

// On a dog.

void Nap(Request& r, Pet pet) {
    pet.Cure();
    pet.Fill();
    FillExpPools(r, NapExp);
    r.reply.update({{"user_exp", NapExp}, {"game_money", NapCoins}});
}

/// A mark takes the place of a system sign; dyes add up, and one that the dog has is not drawn again.
void AddSign(Pet pet, const Row& item, bool isDye) {
    std::vector<std::string> signs = Split(Text(pet.Skin(), "sign"), '_');
    const auto dyes = std::ranges::count_if(
        signs, [](const std::string& id) { return id.starts_with(DyeSign) || id.starts_with(ChosenDyeSign); });
    Require(isDye ? dyes < MostDyes : Int(pet.Inner(), "hunxue") >= 1);

    std::vector<std::string> choices = Split(item.Text("emboitement"), ',');
    std::erase_if(choices, [&](const std::string& id) { return std::ranges::count(signs, id) > 0; });
    std::erase_if(signs, [](const std::string& id) { return id.starts_with(SystemSign); });
    signs.push_back(pet.world.Pick(choices));
    pet.Skin()["sign"] = Join(signs, "_");
}

void ChangeLooks(Pet pet, const Row& item) {
    const std::string& itemId = item.Text("item_id");
    switch (KindOf(itemId)) {
        case ItemKind::GrowthPill: return pet.SetGrowing(true);
        case ItemKind::PuppyPill:
            pet.SetGrowing(false);  // or its next experience would undo this
            return pet.Inner().update({{"fbx_scale", 1}});
        case ItemKind::StopPill:
            if (itemId == StopGrowth) pet.SetGrowing(false);
            if (itemId == ClearSigns) pet.Skin()["sign"] = "";
            if (itemId == ClearGlow) pet.Skin()["particle"] = "";
            return;
        case ItemKind::Glow: return pet.Skin().update({{"particle", item.Text("emboitement")}, {"particle_color", ""}});
        case ItemKind::Mark:
        case ItemKind::ChosenMark: return AddSign(pet, item, false);
        case ItemKind::Dye:
        case ItemKind::ChosenDye: return AddSign(pet, item, true);
        default: Refuse(BadRequest);
    }
}

/// Anybody may care for a dog, but only its owner may change its looks.
void UseOnDog(Request& r, const Row& item) {
    const Pet pet(r, r.Int("pets_id"));
    switch (KindOf(item.Text("item_id"))) {
        case ItemKind::Medicine:
            pet.Cure();
            pet.Fill();
            break;
        case ItemKind::SleepingDraught: Nap(r, pet); break;
        case ItemKind::SootShampoo:
            // No record goes back: the client washes the model only if its own record still says that it is sooty.
            pet.Inner()["boon_expire"] = "";
            return;
        default: ChangeLooks(OwnPet(r.Me(), pet.id), item);
    }
    r.reply["pets_data"] = pet.Record();
}

// Cards and chests.

void OpenChest(Request& r, const Row& chest) {
    const std::vector<std::string> keys = Split(chest.Text("emboitement"), ',');
    const std::vector<std::string> numbers = Split(r.TextOr("need_item_idx"), '_');
    Require(Split(r.TextOr("need_item_id"), '_') == keys && numbers.size() == keys.size(), NoItem);
    for (size_t i = 0; i < keys.size(); ++i) Take(HeldEntry(r.Me(), keys[i] + "_" + numbers[i]));

    std::vector<const Row*> prizes;
    std::vector<int> weights;
    for (const Row& row : r.Table("xml/cfg_chest")) {
        if (row.Text("chest_item") != chest.Text("item_id")) continue;
        prizes.push_back(&row);
        weights.push_back(row.Int("weight"));
    }
    Require(!prizes.empty(), NoRecord);
    const Row& prize = *prizes[r.Weighted(weights)];
    r.reply["bag_data"] = Grant(r.Me(), prize.Text("item_id"), prize.Int("num"));
}

/// The card's days count from now.
void KeepGuestCard(User user, const Row& item, Json card) {
    card["expire"] = FreshExpiry(user.world, item);
    const std::string key = KeyOf(card);
    user.Extras()["deferred_card"][key] = std::move(card);
}

void UseCard(Request& r, const Row& item, const Json& card) {
    const User me = r.Me();
    switch (KindOf(item.Text("item_id"))) {
        case ItemKind::AdoptCard: return Require(Add(me.Extras(), "max_adopt_num", 1) <= MostDogs(me));
        case ItemKind::GuestCard: return KeepGuestCard(me, item, card);
        case ItemKind::ExpCard: return Prolong(r, me.Extras(), "db_exp_end_tm", item);
        case ItemKind::DepotCard: Add(me.Extras(), "max_depot_num", 1); return;
        case ItemKind::BagCard:
            ExtendTab(me, fmt::format("{}_{}", r.Int("bag_type"), r.Int("bag_sub")));
            r.reply["cell_cnt"] = TabSlots(me);
            return;
        case ItemKind::VipCard: Require(VipLevel(me) >= 1); return Prolong(r, me.Data(), "extreme_card_expire", item);
        case ItemKind::Chest: return OpenChest(r, item);
        case ItemKind::Egg: return OpenEgg(r);
        default: Refuse(BadRequest);
    }
}

/// The reply leaves out the entry that was used. The client has lowered its count itself, perhaps more than once by
/// now.
void Use(Request& r) {
    const std::string itemId = r.Text("item_id");
    const Row& item = Prototype(r, itemId);
    const Json used = Take(HeldEntry(r.Me(), itemId, r.Long("idx")));
    Require(!IsWornOut(r, used));

    if (KindOf(itemId) == ItemKind::Power)
        r.Me().AddPower(item.Int("special_attr"));
    else if (TypeOf(itemId) == ItemType::Consumable)
        UseOnDog(r, item);
    else
        UseCard(r, item, used);
    r.SendUserData();
}

}  // namespace

void AddItemUses(Registry& add) {
    add.Command("bag", 5, Use);
}

}  // namespace sandbox
