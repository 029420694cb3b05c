// "inter": the relations between players' dogs. A change of value costs the power of the menu action that gives it;
// a request for the next stage goes with a gift, and a resident answers it a minute later in the minute poll. A
// relation between two dogs is one record that both owners see.
#include <algorithm>
#include <cmath>

#include "sandbox/Module.h"
#include "sandbox/modules/bag/Inventory.h"
#include "sandbox/modules/bag/Prices.h"
#include "sandbox/modules/relations/Inter.h"
#include "sandbox/modules/social/Gifts.h"
#include "sandbox/modules/social/Social.h"

namespace sandbox::inter {
namespace {

constexpr char Pairs[] = "inter";
constexpr char PairsOf[] = "inter_of";
constexpr char Requests[] = "inter_request";
constexpr char News[] = "inter_news";
constexpr char Settings[] = "inter_settings";
constexpr char RelationEnded[] = "10017";
constexpr int GreetingPower = 4;
constexpr char GreetingGift[] = "61500101";
constexpr char Envelope[] = "61100001";
constexpr int GiftAsksLa = 101, GiftAsksLove = 110;
constexpr Time AnswerDelay = Minute;
/// What a first report may carry beyond the plain band's top.
constexpr int PlainTop = 14;
constexpr int LowestValue = -100, HighestValue = 999;
constexpr int LastStageLevel = 25;

int Swapped(int value, std::initializer_list<std::pair<int, int>> swaps) {
    for (const auto& [a, b] : swaps) {
        if (value == a) return b;
        if (value == b) return a;
    }
    return value;
}
int TurnState(int state) {
    return Swapped(state, {{1, 2}, {4, 5}});
}
int TurnBaby(int baby) {
    return Swapped(baby, {{2, 5}, {3, 4}, {6, 7}, {8, 9}});
}

int Sex(World& world, int petId) {
    return Int(Pet(world, petId).Data(), "pets_sex");
}

/// The values a row of cfg_inter may add: all but the last of its list, or the only one.
std::vector<int> Offered(const Row& row) {
    std::vector<int> values = row.Ints("val");
    if (values.size() > 1) values.pop_back();
    return values;
}

/// The power of the cheapest action at this index that adds `value`; none if no action does.
std::optional<int> PowerFor(World& world, int index, int value) {
    std::optional<int> cheapest;
    for (const Row& row : world.Table("xml/cfg_inter")) {
        const std::vector<int> values = Offered(row);
        if (row.Int("lvl") > index || std::ranges::find(values, value) == values.end()) continue;
        cheapest = std::min(cheapest.value_or(row.Int("power")), row.Int("power"));
    }
    return cheapest;
}

/// What a first report of a gathered value costs: the steps of the cheapest friendly action that make it up.
std::optional<int> PowerForGathered(World& world, int value) {
    std::optional<int> cost;
    for (const Row& row : world.Table("xml/cfg_inter")) {
        const std::vector<int> values = Offered(row);
        const int step = values.empty() ? 0 : *std::ranges::max_element(values);
        if (row.Int("lvl") > PlainIndex || step <= 0 || value > PlainTop + step) continue;
        const int steps = (value + step - 1) / step;
        cost = std::min(cost.value_or(steps * row.Int("power")), steps * row.Int("power"));
    }
    return cost;
}

/// The player's own dog and somebody else's.
std::pair<Pet, Pet> Dogs(Request& r) {
    const Pet mine = OwnPet(r.Me(), r.Int("pets_id"));
    const Pet other(r, r.Int("t_pets_id"));
    Require(other.Owner().id != r.Me().id);
    return {mine, other};
}

void ReplyWith(Request& r, int petId) {
    r.reply["inter_data"] = PetTable(r, petId);
}

void Get(Request& r) {
    r.reply["inter_data"] = AllTables(r, r.Me());
}

void Update(Request& r) {
    const auto [mine, other] = Dogs(r);
    Pair pair(r, mine.id, other.id);
    const int value = r.Int("val", -1000, 1000);
    const bool known = pair.Exists();
    std::optional<int> power = PowerFor(r, pair.RealIndex(), value);
    if (!known && !power && value > 0) power = PowerForGathered(r, value);
    Require(power.has_value());
    if (!known) {
        Require(RelationCount(r, mine.id) <= MaxRelations, TooManyRelations);
        pair.Create();
    }
    r.Me().SpendPower(*power);
    pair.SetValue(std::clamp((known ? pair.Value() : 0) + value, LowestValue, HighestValue));
    Touch(other.Owner());
    ReplyWith(r, mine.id);
    r.SendUserData();
}

/// The other owner's game drops the pair when the next poll brings the message.
void TellEnded(Request& r, const Pet& mine, const Pet& other) {
    const std::string pet = FromBase64(Text(mine.Data(), "pets_name")).value_or("");
    SendMessage(other.Owner(), r.Me(), RelationEnded, Dealt,
                {r.Me().NickName(), pet, std::to_string(other.id), Dump(Json{{"pets_id", mine.id}})});
}

void Delete(Request& r) {
    const auto [mine, other] = Dogs(r);
    Pair(r, mine.id, other.id).Remove();
    TellEnded(r, mine, other);
    ReplyWith(r, mine.id);
}

/// "inter" 16: lovers and LA pairs start again from nothing.
void End(Request& r) {
    const auto [mine, other] = Dogs(r);
    Pair pair(r, mine.id, other.id);
    Require(pair.Exists(), NoLove);
    pair.SetValue(0);
    pair.SetState(None);
    pair.SetBabyState(BabyNone);
    TellEnded(r, mine, other);
    Touch(other.Owner());
    ReplyWith(r, mine.id);
}

/// The state that a request of this command asks from, and whether the pair may ask it.
void RequireMayAsk(const Pair& pair, bool love) {
    const int index = IndexOfValue(pair.Value());
    if (!love) {
        Require(!pair.SameSex(), SameSex);
        Require(index >= 6, ValueTooLow);
        Require(pair.State() == None, StateError);
        return;
    }
    Require(index == 7, ValueTooLow);
    Require(pair.State() == (pair.SameSex() ? None : La) || (pair.SameSex() && pair.State() == La), StateError);
}

/// The gift that carries a request reaches another player's gifts, in an envelope if it came without one; residents
/// answer by themselves. Gives the request's id, which is the gift's.
int DeliverRequest(Request& r, const Pet& mine, const Pet& other, bool love, const std::string& item,
                   const std::string& word) {
    if (other.Owner().IsResident()) return r.NextId("gift");
    const std::string param =
        fmt::format("{}|{}|{}|{}", mine.id, other.id, Text(mine.Data(), "pets_name"), Text(other.Data(), "pets_name"));
    return SendRequestGift(r.Me(), other.Owner(), item.empty() ? Envelope : item, word,
                           love ? GiftAsksLove : GiftAsksLa, param);
}

/// A request for the next stage, which a gift of `item` carries, if any. The other owner answers it with 5, 6, 8 or 9.
void AskFor(Request& r, const Pet& mine, const Pet& other, bool love, const std::string& item,
            const std::string& word) {
    Pair pair(r, mine.id, other.id);
    RequireMayAsk(pair, love);
    if (love) Require(mine.Level() >= LastStageLevel && other.Level() >= LastStageLevel, StateError);
    if (!item.empty()) ChargeFor(r.Me(), ShopRow(r, item));
    if (!pair.Exists()) pair.Create();
    const int id = DeliverRequest(r, mine, other, love, item, word);
    r.Doc(Requests, id) = {
        {"pair", pair.Key()}, {"from", mine.id},           {"to", other.id},         {"love", love},
        {"item_id", item},    {"content", ToBase64(word)}, {"before", pair.State()}, {"due", r.Now() + AnswerDelay}};
    pair.SetState(love ? AskedLove : AskedLa);
    pair.Doc()["gift_id"] = id;
    Touch(other.Owner());
}

/// "inter" 4 and 7.
void Ask(Request& r, bool love) {
    const auto [mine, other] = Dogs(r);
    AskFor(r, mine, other, love, r.Text("item_id"), r.Has("content") ? r.Typed("content", 100) : "");
    ReplyWith(r, mine.id);
}

/// Agrees to or refuses the request of gift `id`, as the owner of the dog it was sent to.
void Answer(World& world, int id, bool agree) {
    Json& request = world.GetDoc(Requests, id);
    const bool love = request.value("love", false);
    Pair pair(world, Int(request, "from"), Int(request, "to"));
    Require(pair.State() == (love ? AskedLove : AskedLa), StateError);
    pair.SetState(agree ? (love ? Lovers : La) : Int(request, "before"));
    AnswerRequestGift(Pet(world, pair.otherId).Owner(), id, agree);
    Touch(Pet(world, pair.petId).Owner());
    Touch(Pet(world, pair.otherId).Owner());
    request.clear();
}

void Reply(Request& r, bool agree, bool love) {
    const int id = r.Int("id");
    const Json& request = r.GetDoc(Requests, id);
    Require(request.value("love", false) == love, StateError);
    const int to = Int(request, "to");
    Require(Pet(r, to).Owner().id == r.Me().id, NoRecord);
    Answer(r, id, agree);
    ReplyWith(r, to);
}

bool ResidentsAnswer(World& world) {
    return !Int(world.Doc(Settings), "silent");
}

/// Residents agree to what players asked of their dogs, a minute after it came.
void AnswerForResidents(Request& r) {
    if (!ResidentsAnswer(r)) return;
    std::vector<int> due;
    for (auto [key, request] : r.Docs(Requests)) {
        if (Long(request, "due") > r.Now()) continue;
        if (Pet(r, Int(request, "from")).Owner().id != r.Me().id) continue;
        if (Pet(r, Int(request, "to")).Owner().IsResident()) due.push_back(std::stoi(key));
    }
    for (const int id : due) Answer(r, id, true);
    AgreeToPuppies(r, r.Me());
}

void Deliver(Request& r) {
    AnswerForResidents(r);
    Json& news = r.Me().Doc(News);
    if (!Int(news, "changed")) return;
    news.clear();
    r.reply["inter_data"] = AllTables(r, r.Me());
}

bool NewYearRuns(World& world) {
    const Json& switches = world.Doc("switches");
    const std::string start = Text(switches, "act_bn_start_time"), end = Text(switches, "act_bn_end_time");
    return !start.empty() && !end.empty() && ParseDate(start) <= world.Now() && world.Now() <= ParseDate(end);
}

/// "user" 21: a New Year greeting to another player's dog costs power, and brings a red envelope while the New Year
/// lasts.
void Greet(Request& r) {
    r.Me().SpendPower(GreetingPower);
    if (NewYearRuns(r)) r.reply["bag_data"] = Grant(r.Me(), GreetingGift);
    r.SendUserData();
}

/// A dog by its id, or by its name: among the player's own, or among the dogs that live in somebody else's house.
int DogNamed(Request& r, const std::string& field, bool own) {
    const std::string text = r.Text(field);
    if (const std::optional<std::int64_t> id = ParseLong(text)) return int(*id);
    const std::string name = ToBase64(text);
    for (const User user : r.Users()) {
        if ((user.id == r.Me().id) != own) continue;
        for (const Pet& pet : PetsOf(user))
            if (Text(pet.Data(), "pets_name") == name && (pet.Place() == FirstFloor || pet.Place() == SecondFloor))
                return pet.id;
    }
    Refuse(NoRecord);
}

/// `inter ask <pet> <other> [words]`: the request that the gift window would send, without the gift; the next poll
/// brings it.
void AskControl(Request& r) {
    const Pet mine = OwnPet(r.Me(), DogNamed(r, "pet", true)), other(r, DogNamed(r, "other", false));
    const Pair pair(r, mine.id, other.id);
    const bool love = pair.SameSex() || pair.State() >= La;
    AskFor(r, mine, other, love, "", r.TextOr("words"));
    Touch(r.Me());
}

/// `inter set <pet> <other> <key> <value>`, the dogs by id or by name: xxoo_time and baby_req_time take the minutes
/// since, partner 1 or 0, level the other dog's level.
void Set(Request& r) {
    Pair pair(r, DogNamed(r, "pet", true), DogNamed(r, "other", false));
    if (!pair.Exists()) pair.Create();
    const std::string key = r.Text("key");
    const int value = r.Int("value");
    if (key == "val") {
        pair.SetValue(value);
    } else if (key == "state") {
        pair.SetState(value);
    } else if (key == "baby") {
        pair.SetBabyState(value);
    } else if (key == "baby_rate" || key == "xxoo_cnt") {
        pair.Doc()[key] = value;
    } else if (key == "xxoo_time" || key == "baby_req_time") {
        pair.Doc()[key] = r.Date(-value * Minute);
    } else if (key == "level") {
        const Pet other(r, pair.otherId);
        other.Data()["exp"] = 0;
        other.AddExp(ExpOfLevel(value));
    } else if (key == "partner") {
        const Pet one(r, pair.petId), two(r, pair.otherId);
        for (const auto& [pet, mate] : {std::pair{one, two}, std::pair{two, one}}) {
            if (value) {
                pet.Inner()["par_pet_id"] = mate.id;
                pet.Inner()["par_pet_name"] = Text(mate.Data(), "pets_name");
            } else {
                pet.Inner().erase("par_pet_id");
                pet.Inner().erase("par_pet_name");
            }
        }
    } else {
        Refuse(BadRequest);
    }
    Touch(Pet(r, pair.petId).Owner());
    Touch(Pet(r, pair.otherId).Owner());
}

}  // namespace

Pair::Pair(World& world, int petId, int otherId)
    : world(world),
      petId(petId),
      otherId(otherId),
      flipped(petId > otherId),
      key(fmt::format("{}_{}", std::min(petId, otherId), std::max(petId, otherId))) {}

Json& Pair::Doc() const {
    return world.Doc(Pairs, key);
}

bool Pair::Exists() const {
    return Doc().contains("a");
}

void Pair::Create() {
    Doc().update({{"a", std::min(petId, otherId)},
                  {"b", std::max(petId, otherId)},
                  {"val", 0},
                  {"state", None},
                  {"baby", BabyNone},
                  {"baby_rate", 0},
                  {"xxoo_cnt", 0},
                  {"xxoo_time", ""},
                  {"gift_id", 0},
                  {"baby_req_time", ""}});
    world.Doc(PairsOf, petId)[std::to_string(otherId)] = 1;
    world.Doc(PairsOf, otherId)[std::to_string(petId)] = 1;
}

void Pair::Remove() {
    Doc().clear();
    world.Doc(PairsOf, petId).erase(std::to_string(otherId));
    world.Doc(PairsOf, otherId).erase(std::to_string(petId));
}

void Pair::SetValue(int value) {
    Doc()["val"] = value;
}
int Pair::State() const {
    const int stored = Int(Doc(), "state");
    return flipped ? TurnState(stored) : stored;
}
void Pair::SetState(int state) {
    Doc()["state"] = flipped ? TurnState(state) : state;
}
int Pair::BabyState() const {
    const int stored = Int(Doc(), "baby", BabyNone);
    return flipped ? TurnBaby(stored) : stored;
}
void Pair::SetBabyState(int baby) {
    Doc()["baby"] = flipped ? TurnBaby(baby) : baby;
}

bool Pair::SameSex() const {
    return Sex(world, petId) == Sex(world, otherId);
}

int Pair::RealIndex() const {
    int index = IndexOfValue(Value());
    if (index == 7 && State() < Lovers) index = 6;
    if (index == 6 && !SameSex() && State() < La) index = 5;
    return index;
}

Json Pair::Entry() const {
    const Pet other(world, otherId);
    const User owner = other.Owner();
    Json entry = other.Record();
    const Json& doc = Doc();
    entry.update({{"nick_name", Text(owner.Data(), "nick_name")},
                  {"user_id", owner.id},
                  {"val", Value()},
                  {"xxoo_cnt", Int(doc, "xxoo_cnt")},
                  {"baby", BabyState()},
                  {"state", State()},
                  {"baby_rate", Int(doc, "baby_rate")},
                  {"xxoo_time", Text(doc, "xxoo_time")},
                  {"gift_id", Int(doc, "gift_id")},
                  {"baby_req_time", Text(doc, "baby_req_time")}});
    return entry;
}

int IndexOfValue(int value) {
    for (int index = 7; index >= 0; --index)
        if (Bounds[index] <= value) return index;
    return 0;
}

int RelationCount(World& world, int petId) {
    int count = 0;
    for (const auto& [other, filed] : world.Doc(PairsOf, petId).items())
        count += Pair(world, petId, std::stoi(other)).RealIndex() != PlainIndex;
    return count;
}

Json PetTable(World& world, int petId) {
    const Pet pet(world, petId);
    Json entries = Json::object();
    for (const auto& [other, filed] : world.Doc(PairsOf, petId).items())
        if (world.FindDoc("pet", std::stoi(other))) entries[other] = Pair(world, petId, std::stoi(other)).Entry();
    return {{"pets_id", petId}, {"user_id", pet.Owner().id}, {"inter_data_json", entries}};
}

Json AllTables(World& world, User user) {
    Json tables = Json::object();
    for (const Pet& pet : PetsOf(user)) tables[std::to_string(pet.id)] = PetTable(world, pet.id);
    return tables;
}

int HighestIndex(World& world, User one, User other) {
    int highest = 0;
    for (const Pet& pet : PetsOf(one))
        for (const auto& [otherId, filed] : world.Doc(PairsOf, pet.id).items())
            if (const Json* dog = world.FindDoc("pet", std::stoi(otherId)); dog && Int(*dog, "user_id") == other.id)
                highest = std::max(highest, Pair(world, pet.id, std::stoi(otherId)).RealIndex());
    return highest;
}

void Touch(User user) {
    user.Doc(News)["changed"] = 1;
}

}  // namespace sandbox::inter

namespace sandbox {

void AddInter(Registry& add) {
    using namespace inter;
    add.Command("inter", 1, Get);
    add.Command("inter", 2, Update);
    add.Command("inter", 3, Delete);
    add.Command("inter", 4, [](Request& r) { Ask(r, false); });
    add.Command("inter", 5, [](Request& r) { Reply(r, true, false); });
    add.Command("inter", 6, [](Request& r) { Reply(r, false, false); });
    add.Command("inter", 7, [](Request& r) { Ask(r, true); });
    add.Command("inter", 8, [](Request& r) { Reply(r, true, true); });
    add.Command("inter", 9, [](Request& r) { Reply(r, false, true); });
    add.Command("inter", 16, End);
    add.Command("user", 21, Greet);
    add.onPoll += Deliver;
    add.Control("inter set", "pet other key value", Set);
    add.Control("inter ask", "pet other [words]", AskControl);
    add.Control("inter answer", "switch", [](Request& r) {
        const std::string word = r.Text("switch");
        Require(word == "on" || word == "off");
        r.Doc(Settings)["silent"] = word == "off";
    });
}

}  // namespace sandbox
