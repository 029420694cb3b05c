// "travel": the journeys of the travel board. The entry pays with the country's tickets or bones and lays an event on
// every check of the board; a landing is answered with what its event gives, once, whatever the client sends again;
// shops sell each row once, power is refilled once a journey, the finds combine, and a journey is scored by how far
// it went and once more when it is complete. The client rolls the dice: the server learns only the checks landed on,
// and takes the roll's power then.
#include <algorithm>
#include <cmath>
#include <optional>

#include "sandbox/Module.h"
#include "sandbox/modules/bag/Inventory.h"
#include "sandbox/modules/pets/Pets.h"

namespace sandbox {
namespace {

constexpr char Module[] = "travel";

// The module's ret_types
constexpr int NoJourney = 1, NoBoard = 2, Locked = 3, OutOfReach = 4, SoldOut = 5, RefilledAlready = 6, NotLit = 7,
              CombinedAlready = 8;

constexpr int ByBones = 1, ByTicket = 2;
constexpr int SouvenirSet = 1, ColourCard = 2;
constexpr int Souvenir = 1, RareGoods = 3, ThemeGoods = 4;
constexpr int GoldCurrency = 0, BoneCurrency = 1;
constexpr int PowerOfARoll = 2;
/// Two dice show twelve at most.
constexpr int FarthestRoll = 12;
constexpr int RefillBones = 4, RefillPower = 5;
constexpr int CompletionGold = 150, CompletionCredit = 20, CompletionPower = 5, CompletionMood = 10;
constexpr char Coins[] = "60a00101", Bones[] = "60b00101", BoundBones[] = "60c00101";
/// A bomb blackens the dog for two hours, as the park's does; mud costs it some cleanliness.
constexpr Time BombLasts = 2 * Hour;
constexpr int MudDirt = 20;

/// The events of a space, as the client numbers them.
enum Event {
    Nothing = 0,
    Goods = 4,
    YellowMark = 5,
    PurpleMark = 6,
    Energy = 7,
    Exp = 8,
    Shop = 9,
    Photo = 10,
    Colour = 11,
    Forward = 12,
    TreasureCase = 13,
    Gold = 14,
    Back = 15,
    BoundBoneMoney = 16,
    BoneMoney = 17,
    MiniGame = 18,
    Bomb = 19,
    NearestColour = 20,
    DoubleDice = 21,
    Dirty = 22,
    LostGoods = 23,
};
constexpr int Colours = 7;

Json& Journey(User user) {
    return user.Doc("travel");
}

/// What a control has fixed for the player's next landing; taken when used.
Json& NextResult(User user) {
    return user.Doc("travel_next");
}

/// What a control has fixed for the player's next journey: an event on every check that a first roll reaches, and
/// shop rows; taken by the next entry.
Json& NextLayout(User user) {
    return user.Doc("travel_lay");
}

/// The checks that one die can reach from the first.
constexpr int FirstRollReach = 6;

const Row& Country(Request& r, int mapId) {
    return r.Table("xml/lan/cn/cfg_travel_country").Get("map_id", mapId);
}

/// The board of a map, or null for a map without one.
const Row* Board(Request& r, int mapId) {
    return r.Table("xml/TravelScenePos").Find("id", mapId);
}

int CheckCount(const Row& board) {
    return static_cast<int>(std::ranges::count_if(board, [](const Row& space) {
        const int type = space.Int("ntype");
        return type != 0 && type != 2;
    }));
}

std::vector<std::string> GoodsOf(Request& r, int mapId, int kind) {
    std::vector<std::string> ids;
    for (const Row& row : r.Table("xml/cfg_travel_item"))
        if (row.Int("map_id") == mapId && row.Int("type") == kind) ids.push_back(row.Text("item_id"));
    return ids;
}

std::vector<int> MarksOf(Request& r, int mapId) {
    std::vector<int> ids;
    for (const Row& row : r.Table("xml/lan/cn/cfg_travel_mark_event_cfg"))
        if (row.Int("map_id") == mapId) ids.push_back(row.Int("event_id"));
    return ids;
}

const Row& MarkRow(Request& r, int mapId, int eventId) {
    for (const Row& row : r.Table("xml/lan/cn/cfg_travel_mark_event_cfg"))
        if (row.Int("map_id") == mapId && row.Int("event_id") == eventId) return row;
    Refuse(NoRecord);
}

// Laying out a journey

Json EventAt(int check, int type, int num = 0, int subType = 0, const std::string& itemId = {}, int eventId = 0) {
    return {{"check_index", check}, {"type", type},      {"sub_type", subType},
            {"num", num},           {"item_id", itemId}, {"event_id", eventId}};
}

/// Every check but the first and the last draws one of these; the rest are blank.
std::vector<Json> DrawEvents(Request& r, int mapId) {
    std::vector<Json> events;
    for (int colour = 1; colour <= Colours; ++colour) events.push_back(EventAt(0, Colour, 0, colour));
    for (const std::string& souvenir : GoodsOf(r, mapId, Souvenir)) events.push_back(EventAt(0, Goods, 1, 0, souvenir));
    const std::vector<int> marks = MarksOf(r, mapId);
    if (!marks.empty()) {
        events.push_back(EventAt(0, YellowMark, 0, 0, {}, r.Pick(marks)));
        events.push_back(EventAt(0, PurpleMark, 0, 0, {}, r.Pick(marks)));
    }
    std::vector<std::string> prizes = GoodsOf(r, mapId, RareGoods);
    prizes.push_back(BoundBones);
    events.push_back(EventAt(0, TreasureCase, 1, 0, r.Pick(prizes)));
    for (int i = 0; i < 2; ++i) {
        events.push_back(EventAt(0, Shop));
        events.push_back(EventAt(0, Forward, r.Random(1, 3)));
        events.push_back(EventAt(0, Back, r.Random(1, 2)));
        events.push_back(EventAt(0, Gold, 10 * r.Random(2, 5)));
        events.push_back(EventAt(0, Energy, r.Random(2, 4)));
    }
    for (const int type : {Exp, Photo, MiniGame, Bomb, NearestColour, DoubleDice, Dirty})
        events.push_back(EventAt(0, type, type == Exp ? 5 * r.Random(2, 4) : 0));
    events.push_back(EventAt(0, BoundBoneMoney, r.Random(1, 2)));
    return events;
}

/// A shop for each shop space: a row of each of the country's rare and theme goods, some at a discount.
Json DrawShops(Request& r, int mapId, int shops) {
    static const std::vector<double> discounts = {1, 1, 0.8, 0.5};
    Json all = Json::object();
    for (int shop = 1; shop <= shops; ++shop) {
        Json& rows = all[std::to_string(shop)] = Json::object();
        int row = 0;
        for (const Row& goods : r.Table("xml/cfg_travel_item")) {
            const int kind = goods.Int("type");
            if (goods.Int("map_id") != mapId || (kind != RareGoods && kind != ThemeGoods)) continue;
            rows[std::to_string(++row)] = {{"item_id", goods.Text("item_id")},
                                           {"price", goods.Int("price")},
                                           {"discount", r.Pick(discounts)},
                                           {"currency_type", goods.Int("currency_type")}};
        }
    }
    return all;
}

/// Lays the events and shop rows that a control fixed for this journey over those drawn.
void LayFixed(Request& r, int mapId, Json& journey) {
    Json& fixed = NextLayout(r.Me());
    if (fixed.contains("event")) {
        const int last = std::min(FirstRollReach, Int(journey, "checks") - 2);
        for (int check = 1; check <= last; ++check) {
            Json event = fixed["event"];
            event["check_index"] = check;
            journey["events"][std::to_string(check)] = event;
        }
        int shops = 0;
        for (const auto& [check, event] : journey["events"].items()) shops += Int(event, "type") == Shop;
        journey["shops"] = DrawShops(r, mapId, shops);
    }
    if (fixed.contains("shops"))
        for (const auto& [shop, rows] : fixed["shops"].items())
            for (const auto& [row, goods] : rows.items()) journey["shops"][shop][row] = goods;
    fixed = Json::object();
}

Json LayOut(Request& r, int mapId, int checks) {
    std::vector<Json> drawn = DrawEvents(r, mapId);
    std::vector<int> places;
    for (int check = 1; check < checks - 1; ++check) places.push_back(check);
    for (int i = static_cast<int>(places.size()) - 1; i > 0; --i) std::swap(places[i], places[r.Random(0, i)]);
    Json events = Json::object();
    for (int check = 0; check < checks; ++check) events[std::to_string(check)] = EventAt(check, Nothing);
    int shops = 0;
    for (std::size_t i = 0; i < drawn.size() && i < places.size(); ++i) {
        drawn[i]["check_index"] = places[i];
        if (Int(drawn[i], "type") == Shop) ++shops;
        events[std::to_string(places[i])] = drawn[i];
    }
    return {{"map_id", mapId},   {"checks", checks},   {"events", events}, {"shops", DrawShops(r, mapId, shops)},
            {"passed_check", 0}, {"is_exit_scene", 0}, {"furthest", 0}};
}

/// The journey as the client reads it.
Json TravelData(const Json& journey) {
    Json shops = Json::object();
    for (const auto& [shop, rows] : journey["shops"].items())
        for (const auto& [row, goods] : rows.items())
            if (!goods.value("sold", false))
                shops[shop][row] = {{"item_id", goods["item_id"]},
                                    {"price", goods["price"]},
                                    {"discount", goods["discount"]},
                                    {"currency_type", goods["currency_type"]}};
    return {{"passed_check", Int(journey, "passed_check")},
            {"is_skip_introduce", 0},
            {"travel_data_json",
             {{"map_id", Int(journey, "map_id")},
              {"is_exit_scene", Int(journey, "is_exit_scene")},
              {"init_data", journey["events"]},
              {"shop_data", shops}}}};
}

// Entering

void RequireOpen(Request& r, const Row& country) {
    const int need = country.Int("special");
    const int type = country.Int("unlock_type");
    if (type == 2) Require(r.Me().Level() >= need, Locked);
    if (type == 4) Require(Int(r.Me().Extras(), "travel_exp") >= need * 20, Locked);
}

void PayEntry(Request& r, const Row& country) {
    if (r.Int("enter_type", ByBones, ByTicket) == ByBones) return r.Me().PayBones(country.Int("bone_count"));
    if (country.Int("ticket_count") <= 0) return;  // a country that asks for no ticket
    Require(r.Text("item_id") == country.Text("ticketid"), NoItem);
    Take(HeldEntry(r.Me(), r.Text("item_id"), r.Long("idx")), country.Int("ticket_count"));
}

void Enter(Request& r) {
    const int mapId = r.Int("map_id");
    const Row& country = Country(r, mapId);
    const Row* board = Board(r, mapId);
    Require(board != nullptr, NoBoard);
    RequireOpen(r, country);
    PayEntry(r, country);
    Json& journey = Journey(r.Me());
    journey = LayOut(r, mapId, CheckCount(*board));
    LayFixed(r, mapId, journey);
    r.reply["travel_data"] = TravelData(journey);
}

void Get(Request& r) {
    const Json& journey = Journey(r.Me());
    if (journey.contains("map_id"))
        r.reply["travel_data"] = TravelData(journey);
    else
        r.reply["travel_data"] = {{"is_skip_introduce", 0}, {"travel_data_json", Json::object()}};
}

/// The journey that is under way; refuses without one.
Json& Current(Request& r) {
    Json& journey = Journey(r.Me());
    Require(journey.contains("map_id") && Int(journey, "is_exit_scene") == 0, NoJourney);
    return journey;
}

// Landing

int LastCheck(const Json& journey) {
    return Int(journey, "checks") - 1;
}

/// The checks from `check` to the nearest colour sign, negative for one behind; a tie goes forward.
int StepsToNearestColour(const Json& journey, int check) {
    int forward = 0, back = 0;
    for (int i = check + 1; i <= LastCheck(journey) && !forward; ++i)
        if (Int(journey["events"][std::to_string(i)], "type") == Colour) forward = i - check;
    for (int i = check - 1; i >= 0 && !back; --i)
        if (Int(journey["events"][std::to_string(i)], "type") == Colour) back = i - check;
    if (forward == 0) return back;
    return back != 0 && forward > -back ? back : forward;
}

/// The dog will walk on from `check` by `steps` without a roll: that landing costs no power.
void MovesOn(Json& journey, int check, int steps) {
    if (steps == 0) return;
    journey["moved_to"] = std::clamp(check + steps, 0, LastCheck(journey));
}

Json Result(int type, int num = 0, int subType = 0, const std::string& itemId = {}, int eventId = 0) {
    return {{"type", type}, {"num", num}, {"sub_type", subType}, {"item_id", itemId}, {"event_id", eventId}};
}

void GiveGoods(Request& r, const std::string& itemId, int count) {
    r.reply["bag_data"] = Grant(r.Me(), itemId, std::max(count, 1));
}

/// What a mark event's row does, once its price is paid.
Json MarkResult(Request& r, const Json& journey, int eventId) {
    const Row& mark = MarkRow(r, Int(journey, "map_id"), eventId);
    User me = r.Me();
    if (mark.Int("notice_type") == 2) me.PayGold(mark.Int("pay_num"));
    if (mark.Int("notice_type") == 3) me.PayBones(mark.Int("pay_num"));
    const std::vector<std::string> souvenirs = GoodsOf(r, Int(journey, "map_id"), Souvenir);
    Json result;
    switch (mark.Int("result_type")) {
        case 1: result = Result(Gold, 10 * r.Random(1, 4)); break;
        case 2: result = Result(Energy, 3); break;
        case 3: result = Result(BoundBoneMoney, 2); break;
        case 4: result = Result(BoneMoney, 1); break;
        case 5:
        case 10:
        case 12: result = Result(Goods, 1, 0, r.Pick(souvenirs)); break;
        case 6:
        case 14: result = Result(Forward, 3); break;
        case 7:
        case 13: result = Result(Back, 2); break;
        case 8: result = Result(NearestColour); break;
        case 9: result = Result(DoubleDice); break;
        case 11: result = Result(Dirty); break;
        default: result = Result(LostGoods); break;
    }
    result["event_id"] = eventId;
    return result;
}

/// The player's dog that the request names, if it is the player's.
std::optional<Pet> MyDog(Request& r) {
    if (!r.Has("pets_id")) return std::nullopt;
    Pet pet(r, r.Int("pets_id"));
    if (pet.Owner().id != r.Me().id) return std::nullopt;
    return pet;
}

/// Gives what a result says, and notes where the dog goes next.
void Apply(Request& r, Json& journey, int check, Json& result) {
    User me = r.Me();
    const int num = Int(result, "num");
    switch (Int(result, "type")) {
        case Bomb:
            if (const auto dog = MyDog(r)) dog->Data()["boon_expire"] = r.Date(BombLasts);
            break;
        case Dirty:
            if (const auto dog = MyDog(r)) dog->Set(Cleanliness, dog->Value(Cleanliness) - MudDirt);
            break;
        case Goods: GiveGoods(r, Text(result, "item_id"), num); break;
        case Energy: me.AddPower(num); break;
        case Exp: me.AddExp(num); break;
        case Colour: Add(journey["lit"], std::to_string(Int(result, "sub_type")), 1); break;
        case Gold: me.AddGold(num); break;
        case BoundBoneMoney:
        case BoneMoney: me.AddBoundBones(num); break;
        case Forward: MovesOn(journey, check, num); break;
        case Back: MovesOn(journey, check, -num); break;
        case NearestColour: MovesOn(journey, check, StepsToNearestColour(journey, check)); break;
        default: break;
    }
}

/// What the event on a check gives the first time.
Json FirstResult(Request& r, Json& journey, int check) {
    Json& next = NextResult(r.Me());
    if (!next.empty()) {
        Json forced = next;
        next.clear();
        return forced;
    }
    const Json& event = journey["events"][std::to_string(check)];
    const int type = Int(event, "type");
    if (type == YellowMark || type == PurpleMark) return MarkResult(r, journey, Int(event, "event_id"));
    if (type == TreasureCase) return Result(Goods, Int(event, "num"), 0, Text(event, "item_id"));
    return Result(type, Int(event, "num"), Int(event, "sub_type"), Text(event, "item_id"));
}

/// A check that the dog can have reached: behind its farthest, a roll beyond it, or where an event sent it.
void RequireReachable(const Json& journey, int check) {
    const bool sent = journey.contains("moved_to") && Int(journey, "moved_to") == check;
    Require(sent || check <= Int(journey, "furthest") + FarthestRoll, OutOfReach);
}

/// A landing by the dice costs the roll's power; one where an event sent the dog costs none.
void PayTheWalk(User me, Json& journey, int check) {
    const bool sent = journey.contains("moved_to") && Int(journey, "moved_to") == check;
    journey.erase("moved_to");
    if (!sent) me.SpendPower(PowerOfARoll);
}

void Trigger(Request& r) {
    Json& journey = Current(r);
    const int check = r.Int("check_index", 0, LastCheck(journey));
    Json& answers = journey["answers"];
    const std::string key = std::to_string(check);
    // The same request again, because its reply was lost: the same answer, and nothing done twice.
    if (r.IntOr("repeat") == 1 && answers.contains(key) && Int(journey, "last_check") == check) {
        r.reply.update(answers[key]);
        r.reply["power"] = r.Me().Power();
        r.SendMoney();
        return r.SendUserData();
    }
    RequireReachable(journey, check);
    PayTheWalk(r.Me(), journey, check);
    Json result = answers.contains(key) ? Result(Nothing) : FirstResult(r, journey, check);
    Apply(r, journey, check, result);
    r.reply.update(result);
    answers[key] = r.reply;
    journey["last_check"] = check;
    journey["furthest"] = std::max(Int(journey, "furthest"), check);
    journey["passed_check"] = Int(journey, "furthest");
    r.reply["power"] = r.Me().Power();
    r.SendMoney();
    r.SendUserData();
}

// The shop, power, combining

void Buy(Request& r) {
    Current(r);
    Json* row = nullptr;
    Json& shops = Journey(r.Me())["shops"];
    const std::string shop = std::to_string(r.Int("shop_id")), index = std::to_string(r.Int("idx"));
    Require(shops.contains(shop) && shops[shop].contains(index), NoRecord);
    row = &shops[shop][index];
    Require(!row->value("sold", false), SoldOut);
    const double discount = (*row)["discount"].get<double>();
    const int price = static_cast<int>(std::floor(Int(*row, "price") * (discount > 0 ? discount : 1)));
    if (Int(*row, "currency_type") == BoneCurrency)
        r.Me().PayBones(price);
    else
        r.Me().PayGold(price);
    GiveGoods(r, Text(*row, "item_id"), 1);
    (*row)["sold"] = true;
    r.reply["item_id"] = Text(*row, "item_id");
    r.SendUserData();
}

void Refill(Request& r) {
    Json& journey = Current(r);
    Require(!journey.value("refilled", false), RefilledAlready);
    r.Me().PayBones(RefillBones);
    r.Me().AddPower(RefillPower);
    journey["refilled"] = true;
    r.SendUserData();
}

struct Ingredient {
    std::string itemId;
    int count = 0;
};

std::vector<Ingredient> Ingredients(const Row& recipe) {
    std::vector<Ingredient> ingredients;
    for (const std::string& part : Split(recipe.Text("item_id"), ',')) {
        const std::vector<std::string> pieces = Split(part, '_');
        if (pieces.size() >= 2) ingredients.push_back({pieces[0], std::stoi(pieces[1])});
    }
    return ingredients;
}

/// Takes the souvenir set's ingredients: money from the purse, items from the bag entries that the client named.
void TakeSet(Request& r, const Row& recipe) {
    const std::vector<std::string> keys = Split(r.TextOr("bag_item_data"), ',');
    for (const auto& [itemId, count] : Ingredients(recipe)) {
        if (itemId == Coins) {
            r.Me().PayGold(count);
            continue;
        }
        if (itemId == Bones || itemId == BoundBones) {
            r.Me().PayBones(count);
            continue;
        }
        const auto named = std::ranges::find_if(keys, [&](const std::string& key) {
            const Json* entry = r.Me().FindDoc("item", key);
            return entry && Text(*entry, "item_id") == itemId;
        });
        Require(named != keys.end(), NoItem);
        Take(HeldEntry(r.Me(), *named), count);
    }
}

/// A colour card needs its colours lit on this journey's board, and combines once a journey.
void TakeCard(Request& r, const Row& recipe) {
    Json& journey = Current(r);
    Require(Int(journey, "map_id") == recipe.Int("map_id"), NoRecord);
    for (const auto& [colour, count] : Ingredients(recipe)) Require(Int(journey["lit"], colour) >= 1, NotLit);
    Json& combined = journey["combined"];
    const std::string id = std::to_string(recipe.Int("id"));
    Require(!combined.contains(id), CombinedAlready);
    combined[id] = true;
}

void Combine(Request& r) {
    const Row& recipe = r.Table("xml/cfg_travel_combine").Get("id", r.Int("id"));
    if (recipe.Int("type") == ColourCard)
        TakeCard(r, recipe);
    else
        TakeSet(r, recipe);
    GiveGoods(r, recipe.Text("finalprop_id"), recipe.Int("num"));
}

// Leaving and the score

void Score(Request& r) {
    Json& journey = Journey(r.Me());
    Require(journey.contains("map_id"), NoJourney);
    User me = r.Me();
    const int furthest = Int(journey, "furthest");
    int credit = furthest - Int(journey, "scored_checks");
    journey["scored_checks"] = furthest;
    int gold = 0, power = 0, mood = 0;
    std::string item;
    if (furthest >= LastCheck(journey) && !journey.value("completion_paid", false)) {
        journey["completion_paid"] = true;
        gold = CompletionGold, power = CompletionPower, mood = CompletionMood;
        credit += CompletionCredit;
        const std::string ticket = Country(r, Int(journey, "map_id")).Text("ticketid");
        r.reply["bag_data"] = Grant(me, ticket, 1);
        item = ticket + "_1";
    }
    Add(me.Extras(), "travel_exp", credit);
    if (gold) me.AddGold(gold);
    if (power) me.AddPower(power);
    if (mood && r.Has("pets_id")) Pet(r, r.Int("pets_id")).Raise(Mood, mood);
    r.reply.update({{"credit", credit},
                    {"game_money", gold},
                    {"energy", power},
                    {"emotion", mood},
                    {"item_id", item},
                    {"act_point", 0}});
    r.SendMoney();
}

void Leave(Request& r) {
    Json& journey = Journey(r.Me());
    Require(journey.contains("map_id"), NoJourney);
    journey["is_exit_scene"] = 1;
    if (r.Has("pets_id")) {
        const Pet pet(r, r.Int("pets_id"));
        Require(pet.Owner().id == r.Me().id, NoRecord);
        r.reply["pets_data"][std::to_string(pet.id)] = pet.Record();
    }
    r.SendUserData();
}

/// The introduction is skipped on the device alone.
void AnswerNothing(Request&) {}

}  // namespace

void AddTravel(Registry& add) {
    add.Command(Module, 1, Trigger);
    add.Command(Module, 2, Enter);
    add.Command(Module, 3, Combine);
    add.Command(Module, 4, Score);
    add.Command(Module, 5, Buy);
    add.Command(Module, 6, Refill);
    add.Command(Module, 7, Leave);
    add.Command(Module, 8, AnswerNothing);
    add.Command(Module, 9, Get);
    add.Control("travel event", "check type [num] [sub] [mark] [item]", [](Request& r) {
        Json& journey = Current(r);
        const int check = r.Int("check", 0, LastCheck(journey));
        journey["events"][std::to_string(check)] =
            EventAt(check, r.Int("type"), r.IntOr("num"), r.IntOr("sub"), r.TextOr("item"), r.IntOr("mark"));
    });
    add.Control("travel next", "type [num] [sub] [item]", [](Request& r) {
        NextResult(r.Me()) = Result(r.Int("type"), r.IntOr("num"), r.IntOr("sub"), r.TextOr("item"));
    });
    add.Control("travel lay", "type [num] [sub] [mark] [item]", [](Request& r) {
        NextLayout(r.Me())["event"] =
            EventAt(0, r.Int("type"), r.IntOr("num"), r.IntOr("sub"), r.TextOr("item"), r.IntOr("mark"));
    });
    add.Control("travel shop", "shop row item price [discount] [currency]", [](Request& r) {
        // Before a journey, the row waits for the next one.
        Json& journey = Journey(r.Me());
        const bool current = journey.contains("map_id") && Int(journey, "is_exit_scene") == 0;
        Json& shops = current ? journey["shops"] : NextLayout(r.Me())["shops"];
        shops[r.Text("shop")][r.Text("row")] = {{"item_id", r.Text("item")},
                                                {"price", r.Int("price")},
                                                {"discount", r.Has("discount") ? r.Number("discount") : 1.0},
                                                {"currency_type", r.IntOr("currency", GoldCurrency)}};
    });
}

}  // namespace sandbox
