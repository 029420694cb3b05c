// "street": the houses of a block of plates, and the players about the caller, whose dogs walk the street.
#include <cmath>
#include <numbers>

#include "sandbox/Module.h"
#include "sandbox/modules/bag/Inventory.h"
#include "sandbox/modules/pets/Pets.h"
#include "sandbox/modules/street/Population.h"

namespace sandbox {
namespace {

constexpr int BlockPlates = 20;
constexpr int NearCount = 8, OnlineCount = 6;
constexpr int LargestPopulation = 2000;
/// How long ago a near player may have been about; the client leaves out those gone for more than three days.
constexpr Time LongestAway = 5 * Day;
/// "pos_x" and "pos_y" are degrees times this.
constexpr double PositionScale = 100000;

/// The slot of the record's "street" that each kind of outside item fills.
constexpr std::pair<int, const char*> StreetSlots[] = {
    {0x417, "house"}, {0x416, "window"},       {0x415, "door"}, {0x426, "floor"},
    {0x425, "plant"}, {0x41a, "street_plate"}, {0x419, "lamp"}, {0x418, "fence"},
};

const char* SlotOf(const std::string& itemId) {
    const int kind = static_cast<int>(KindOf(itemId));
    for (const auto& [slotKind, slot] : StreetSlots)
        if (slotKind == kind) return slot;
    return nullptr;
}

/// The outside of the house as the player has placed it, and what the main dog wears, for those who see it walk.
void DescribeOutside(User user, Json& record) {
    Json street = Json::object();
    for (const auto& [key, entry] : Entries(user))
        if (const char* slot = SlotOf(Text(entry, "item_id")); slot && Int(entry, "location") == StreetLocation)
            street[slot] = {{"item_id", Text(entry, "item_id")}, {"expire", Text(entry, "expire")}};
    Json& extras = record["user_data_json"];
    extras["street"] = std::move(street);
    extras["main_pets_clothes"] = WornClothes(user, Int(record, "main_pets_id"));
}

/// A device that cannot say where it is sends (0, 0), which leaves the player where the record has him.
void KeepPosition(Request& r) {
    if (r.IntOr("pos_x") != 0 || r.IntOr("pos_y") != 0)
        r.Me().Data().update({{"pos_x", r.IntOr("pos_x")}, {"pos_y", r.IntOr("pos_y")}});
}

void SendBlock(Request& r) {
    const int start = r.Int("start_plate", 0, std::numeric_limits<int>::max() - BlockPlates);
    KeepPosition(r);
    const std::map<int, int> houses = Houses(r);
    Json& block = r.reply["street_data"] = Json::array();
    for (auto house = houses.lower_bound(start); house != houses.end() && house->first < start + BlockPlates; ++house)
        if (const auto owner = r.FindUser(house->second); owner && Int(owner->Data(), "plate") == house->first)
            block.push_back(owner->Record());
    r.reply.update({{"start_plate", start},
                    {"find_rq_cnt", r.IntOr("find_rq_cnt", -1)},
                    {"find_rq_plate", r.IntOr("find_rq_plate", -1)},
                    {"min_plate", houses.empty() ? 0 : houses.begin()->first},
                    {"max_plate", houses.empty() ? 0 : houses.rbegin()->first},
                    {"last_rq_val", 0}});
}

/// A neighbour who has never been seen about is put a few kilometres from the caller, and stays there.
void PlaceNear(Request& r, User neighbour) {
    Json& data = neighbour.Data();
    if (Int(data, "pos_x") != 0 || Int(data, "pos_y") != 0 || !IsInPopulation(r, neighbour.id)) return;
    constexpr double MetresPerDegree = 111320, Radian = std::numbers::pi / 180;
    const double metres = r.Random(1000, 5000), heading = r.Random(0, 359) * Radian;
    double latitude = r.IntOr("pos_x") / PositionScale, longitude = r.IntOr("pos_y") / PositionScale;
    if (std::abs(latitude) > 90 || std::abs(longitude) > 180) latitude = longitude = 0;  // a device that cannot say
    const double north = metres * std::cos(heading) / MetresPerDegree;
    const double east = metres * std::sin(heading) / (MetresPerDegree * std::max(std::cos(latitude * Radian), 0.01));
    data["pos_x"] = std::lround((latitude + north) * PositionScale);
    data["pos_y"] = std::lround((longitude + east) * PositionScale);
}

Json Passer(Request& r, User user) {
    PlaceNear(r, user);
    Json entry = {{"user_data", user.Record()}};
    const int mainPet = Int(user.Data(), "main_pets_id");
    if (r.FindDoc("pet", mainPet)) entry["pets_data"] = Pet(r, mainPet).Record();
    return entry;
}

/// Takes up to `count` of the ids at random out of the list.
std::vector<int> Draw(Request& r, std::vector<int>& ids, int count) {
    std::vector<int> drawn;
    while (!ids.empty() && static_cast<int>(drawn.size()) < count) {
        const auto chosen = ids.begin() + r.Random(0, static_cast<int>(ids.size()) - 1);
        drawn.push_back(*chosen);
        ids.erase(chosen);
    }
    return drawn;
}

/// "near" holds players who were about lately, some longer ago than the client counts; "user_data" others who are
/// online now, the players before the population.
void SendNear(Request& r) {
    KeepPosition(r);
    std::vector<int> everybody;
    for (const auto& [plate, userId] : Houses(r))
        if (userId != r.CallerId() && r.FindUser(userId)) everybody.push_back(userId);

    Json& near = r.reply["near"] = Json::object();
    for (const int id : Draw(r, everybody, NearCount)) {
        const User user = r.GetUser(id);
        Json entry = Passer(r, user);
        entry["gmt_modified"] = user.IsResident() ? r.Date(-r.Random(0, LongestAway)) : FormatDate(user.LastSeen());
        near[std::to_string(id)] = std::move(entry);
    }

    std::vector<int> players, population;
    for (const int id : everybody)
        if (IsInPopulation(r, id))
            population.push_back(id);
        else if (r.GetUser(id).IsOnline())
            players.push_back(id);
    std::vector<int> passers = Draw(r, players, OnlineCount);
    for (const int id : Draw(r, population, OnlineCount - static_cast<int>(passers.size()))) passers.push_back(id);
    Json& online = r.reply["user_data"] = Json::object();
    for (const int id : passers) online[std::to_string(id)] = Passer(r, r.GetUser(id));
}

}  // namespace

void AddStreet(Registry& add) {
    add.Command("street", 1, SendBlock);
    add.Command("street", 2, SendNear);
    add.onStart += ReservePlates;
    add.onNewAccount += AddHouse;
    add.onRecord += DescribeOutside;
    add.Control("street population", "count",
                [](Request& r) { SetPopulation(r, r.Int("count", 0, LargestPopulation)); });
    add.Control("set user plate", "plate", [](Request& r) {
        MoveHouse(r.Me(), r.Int("plate", FirstPlate, std::numeric_limits<int>::max() - BlockPlates));
        r.SendUserData();
    });
}

}  // namespace sandbox
