// "bag" 6 to 9: placing furniture, searching it for coins, harvesting them, and repairs.
#include <algorithm>
#include <cmath>

#include "sandbox/modules/bag/Inventory.h"
#include "sandbox/modules/bag/Prices.h"
#include "sandbox/modules/relations/Inter.h"
#include "sandbox/modules/social/Social.h"

namespace sandbox {
namespace {

constexpr int LastLocation = 259;
constexpr int SearchPower = 1, HarvestPower = 1, HelpPower = 2;
constexpr int HelperPercent = 20;   ///< What a visitor gets for harvesting; the owner still gets all.
constexpr int StrangerKeptOut = 2;  ///< A ret_type: the owner's guard robot keeps strangers out.
/// The owner's bonus in percent when the helper's dogs and the owner's are friends (index 3) and closer.
constexpr int RelationBonus[] = {10, 15, 20, 25, 40};
constexpr int FirstBonusIndex = 3;

/// Refuses anything but "(x, y, z)" within reach of the house.
const std::string& CheckedVector(const std::string& text) {
    static constexpr double Reach = 100000;
    Require(text.size() >= 2 && text.size() <= 64 && text.front() == '(' && text.back() == ')');
    std::string numbers = text.substr(1, text.size() - 2);
    std::erase(numbers, ' ');
    const std::vector<std::string> parts = Split(numbers, ',');
    Require(parts.size() == 3 && std::ranges::all_of(parts, [](const std::string& part) {
                return std::abs(ParseNumber(part).value_or(Reach)) < Reach;
            }));
    return text;
}

void EndSearch(Json& piece) {
    piece.update({{"find_id", 0}, {"find_user_id", ""}, {"find_nick_name", ""}});
}

void Place(Request& r) {
    for (const std::string& change : Split(r.TextOr("changed_paints"), ';')) {
        const std::vector<std::string> parts = Split(change, '_');  // item id, idx, position, angles, location
        Require(parts.size() == 5 &&
                (TypeOf(parts[0]) == ItemType::Furniture || KindOf(parts[0]) == ItemKind::Balloon));
        const std::int64_t location = ParseLong(parts[4]).value_or(-1);
        Require(location >= 0 && location <= LastLocation);
        Json* piece = r.Me().FindDoc("item", parts[0] + "_" + parts[1]);
        if (!piece) continue;  // sold while the bag was open
        piece->update({{"pos", CheckedVector(parts[2])}, {"angle", CheckedVector(parts[3])}, {"location", location}});
        if (location == 0) EndSearch(*piece);
    }
}

/// The furniture's "special_attr" opens with "1,option,option" if it can be searched.
bool Offers(const Row& prototype, int option) {
    const std::string& attributes = prototype.Text("special_attr");
    const std::vector<std::string> find = Split(attributes.substr(0, attributes.find('_')), ',');
    return !find.empty() && find[0] == "1" && std::count(find.begin() + 1, find.end(), std::to_string(option)) > 0;
}

const Row& FindOption(World& world, int id) {
    return world.Table("xml/cfg_paint_find").Get("id", id);
}

void Search(Request& r) {
    Json& piece = HeldEntry(r.UserIn("t_user_id"), r.Text("paint_key"));
    const std::string itemId = Text(piece, "item_id");
    const int level = r.Int("find_level");
    Require(TypeOf(itemId) == ItemType::Furniture && Offers(Prototype(r, itemId), level));
    Require(Int(piece, "location") != 0 && Int(piece, "find_id") == 0 && !IsWornOut(r, piece));

    const Row& option = FindOption(r, level);
    r.Me().SpendPower(SearchPower);
    r.Me().PayGold(option.Int("price"));
    piece.update({{"find_id", level}, {"find_end_time", r.Date(option.Int("minutes") * Minute)}});
    r.reply["bag_data"] = piece;
}

/// Whether the owner's guard robot runs and keeps strangers from the furniture's coins.
bool KeepsStrangersOut(World& world, const User& owner) {
    const Json robot = owner.Extras().value("defend_robot", Json::object());
    return (Int(robot, "type") & 1) != 0 && !Text(robot, "expire").empty() &&
           ParseDate(Text(robot, "expire")) >= world.Now();
}

/// A visitor gathers the coins for the owner, who then needs no power to take them.
int HelpHarvest(Request& r, const User& owner, Json& piece, int yield) {
    Require(AreFriends(owner, r.CallerId()) || !KeepsStrangersOut(r, owner), StrangerKeptOut);
    Require(Text(piece, "find_user_id").empty());
    r.Me().SpendPower(HelpPower);
    piece.update({{"find_user_id", std::to_string(r.CallerId())}, {"find_nick_name", ToBase64(r.Me().NickName())}});
    r.reply["bag_data"] = piece;
    return yield * HelperPercent / 100;
}

/// What the owner gets on top for a helper whose dogs are close to the owner's, and how close they are.
void AddRelationBonus(Request& r, const std::string& helper, int& yield) {
    const std::optional<User> other = helper.empty() ? std::nullopt : r.FindUser(std::atoi(helper.c_str()));
    if (!other || other->id == r.CallerId()) return;
    const int index = inter::HighestIndex(r, r.Me(), *other);
    if (index < FirstBonusIndex) return;
    const int bonus =
        yield * RelationBonus[std::min<std::size_t>(index - FirstBonusIndex, std::size(RelationBonus) - 1)] / 100;
    r.reply["inter_level"] = index;
    r.reply["extend_money"] = bonus;
    yield += bonus;
}

int TakeHarvest(Request& r, Json& piece, int yield) {
    const std::string helper = Text(piece, "find_user_id");
    AddRelationBonus(r, helper, yield);
    if (helper.empty()) r.Me().SpendPower(HarvestPower);
    Add(piece, "ttl_money", yield);
    piece["find_id"] = 0;
    r.reply["bag_data"] = piece;  // it still names the helper
    EndSearch(piece);
    return yield;
}

void Harvest(Request& r) {
    const User owner = r.UserIn("t_user_id");
    Json& piece = HeldEntry(owner, r.Text("paint_key"));
    Require(Int(piece, "find_id") != 0 && ParseDate(Text(piece, "find_end_time")) <= r.Now());

    const int yield = FindOption(r, Int(piece, "find_id")).Int("harvest");
    const int coins = owner.id == r.CallerId() ? TakeHarvest(r, piece, yield) : HelpHarvest(r, owner, piece, yield);
    Add(r.Me().Extras(), "settle_coins", coins);  // they are paid as they are picked up
    r.reply["game_money"] = coins;
    r.SendUserData();
}

void Repair(Request& r) {
    const std::string itemId = r.Text("item_id");
    Json& entry = HeldEntry(r.Me(), itemId, r.Long("idx"));
    Require(IsWornOut(r, entry));
    ChargeForRepair(r.Me(), ShopRow(r, itemId));
    entry.update({{"expire", FreshExpiry(r, Prototype(r, itemId))}, {"ttl_money", 0}});
    r.reply["bag_data"] = entry;
}

}  // namespace

void AddFurnishing(Registry& add) {
    add.Command("bag", 6, Place);
    add.Command("bag", 7, Search);
    add.Command("bag", 8, Harvest);
    add.Command("bag", 9, Repair);
}

}  // namespace sandbox
