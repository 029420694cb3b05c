// "minigame" 61 and 62: the story. A cost is one that a choice of the tables names; the award comes only at the end
// of a path that the tables allow, from the story's first passage to where that award is offered, and that path is
// recorded, so that a story that cannot be played again is not.
//
// A cost's or an award's "price" is what it does, as "kind:amount" entries joined by ",": gold, bones (bound ones
// given, any taken bound first), exp, food, water, clean and mood for the player's dog, or "item:<id>" with a count.
#include <algorithm>

#include "sandbox/modules/bag/Inventory.h"
#include "sandbox/modules/minigames/MiniGames.h"
#include "sandbox/modules/pets/Pets.h"

namespace sandbox {
namespace {

constexpr int StoryGame = 6;

const Row& Stories(Request& r) {
    return r.Table("xml/miniStory");
}
const Row& Passages(Request& r) {
    return r.Table("xml/lan/cn/miniStoryProcess");
}
const Row& Choices(Request& r) {
    return r.Table("xml/lan/cn/miniStoryOption");
}

/// The stories played: story id → the passages of its path, joined by "_".
Json& Record(User user) {
    return user.Doc("minigame_story");
}

/// The ids of a "next" or "award" column: plain ids, or "id_weight" entries.
std::vector<int> EntryIds(const Row& row, std::string_view column) {
    std::vector<int> ids;
    for (const std::string& entry : Split(row.Text(column), ','))
        if (!entry.empty()) ids.push_back(std::stoi(Split(entry, '_').front()));
    return ids;
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::count(ids, id) > 0;
}

std::vector<const Row*> ChoicesOf(Request& r, const Row& passage) {
    std::vector<const Row*> choices;
    for (const int id : passage.Ints("option"))
        if (const Row* choice = Choices(r).Find("id", id)) choices.push_back(choice);
    return choices;
}

bool LeadsTo(Request& r, const Row& passage, int next) {
    return std::ranges::any_of(ChoicesOf(r, passage),
                               [&](const Row* choice) { return Contains(EntryIds(*choice, "next"), next); });
}

/// Whether the passage ends with this award, or offers a choice that does.
bool OffersAward(Request& r, const Row& passage, int award) {
    if (passage.Int("isEnd") == 1) return !passage.Ints("award").empty() && passage.Ints("award").front() == award;
    return std::ranges::any_of(ChoicesOf(r, passage), [&](const Row* choice) {
        const std::vector<int> next = EntryIds(*choice, "next");
        const bool leadsNowhere = next.empty() || (next.size() == 1 && next.front() == 0);
        return choice->Int("isEnd") == 1 && leadsNowhere && Contains(EntryIds(*choice, "award"), award);
    });
}

bool IsCost(Request& r, int consume) {
    return std::ranges::any_of(Choices(r),
                               [&](const Row& choice) { return Contains(choice.Ints("consume"), consume); });
}

std::vector<int> PlayedPassages(User user) {
    std::vector<int> passages;
    for (const auto& [story, path] : Record(user).items())
        for (const std::string& passage : Split(path.get<std::string>(), '_')) passages.push_back(std::stoi(passage));
    return passages;
}

/// The story may be played, and the path walks its tables to where the award is offered.
void RequirePath(Request& r, int consume) {
    const Row& story = Stories(r).Get("id", r.Int("wzyx_game_id"));
    const std::string storyKey = std::to_string(story.Int("id"));
    Require(story.Int("replay") == 1 || !Record(r.Me()).contains(storyKey), BadRequest);
    const std::vector<int> played = PlayedPassages(r.Me());
    for (const std::string& group : Split(story.Text("condition"), ','))
        Require(
            std::ranges::any_of(Split(group, '_'),
                                [&](const std::string& id) { return !id.empty() && Contains(played, std::stoi(id)); }),
            BadRequest);

    std::vector<int> path;
    for (const std::string& passage : Split(r.Text("wzyx_result_id"), '_')) path.push_back(std::stoi(passage));
    Require(!path.empty() && !story.Ints("process").empty() && path.front() == story.Ints("process").front(),
            BadRequest);
    for (size_t step = 0; step + 1 < path.size(); ++step)
        Require(LeadsTo(r, Passages(r).Get("id", path[step]), path[step + 1]), BadRequest);
    Require(OffersAward(r, Passages(r).Get("id", path.back()), consume), BadRequest);
    Record(r.Me())[storyKey] = r.Text("wzyx_result_id");
}

Need NeedOf(const std::string& kind) {
    if (kind == "food") return Food;
    if (kind == "water") return Water;
    if (kind == "clean") return Cleanliness;
    if (kind == "mood") return Mood;
    throw std::runtime_error("the story's effect \"" + kind + "\" is unknown");
}

void Apply(Request& r, const std::string& price, const Pet& pet) {
    const User me = r.Me();
    for (const std::string& effect : Split(price, ',')) {
        const std::vector<std::string> parts = Split(effect, ':');
        if (parts.size() < 2) continue;
        const std::string& kind = parts[0];
        if (kind == "item") {
            const int count = parts.size() > 2 ? std::stoi(parts[2]) : 1;
            RequireRoom(me, parts[1], count);
            r.reply["bag_data"] = Grant(me, parts[1], count);
            continue;
        }
        const int amount = std::stoi(parts[1]);
        if (kind == "gold")
            amount < 0 ? me.PayGold(-amount) : me.AddGold(amount);
        else if (kind == "bones")
            amount < 0 ? me.PayBones(-amount) : me.AddBoundBones(amount);
        else if (kind == "exp")
            pet.AddExp(amount);
        else
            pet.Set(NeedOf(kind), pet.Value(NeedOf(kind)) + amount);
    }
}

void Consume(Request& r) {
    Require(r.Int("game_id") == StoryGame, BadRequest);
    const int consume = r.Int("wzyx_consume_id");
    const Row& entry = r.Table("xml/lan/cn/miniStoryConsume").Get("id", consume);
    const Pet pet = OwnPet(r.Me(), r.Int("pets_id"));
    if (r.Has("wzyx_game_id"))
        RequirePath(r, consume);
    else
        Require(IsCost(r, consume), BadRequest);
    Apply(r, entry.Text("price"), pet);
    r.reply["pets_data"] = Pet(r, pet.id).Record();
    r.SendUserData();
}

void SendRecord(Request& r) {
    r.reply["wzyx_record"] = Record(r.Me());
    if (r.reply["wzyx_record"].is_null()) r.reply["wzyx_record"] = Json::object();
}

}  // namespace

void AddMiniStory(Registry& add) {
    add.Command("minigame", 61, Consume);
    add.Command("minigame", 62, SendRecord);
    add.Control("minigame forget stories", "", [](Request& r) { Record(r.Me()).clear(); });
}

}  // namespace sandbox
