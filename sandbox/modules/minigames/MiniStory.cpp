// "minigame" 61 and 62: the story. 62 opens a play: from then on the server follows where the player may stand, from
// the first passages of the stories that may be played, along the choices that cost nothing by themselves. A cost is
// taken only for a choice offered there, and moves the player past it; the award comes only at an ending reached so,
// at the end of a path that the tables allow from the story's first passage. The server draws a weighted award
// itself and answers which one it gave. The path is recorded, so that a story that cannot be played again is not.
//
// A cost's or an award's "price" is what it does, as "kind:amount" entries joined by ",": gold, bones (bound ones
// given, any taken bound first), exp, food, water, clean and mood for the player's dog, or "item:<id>" with a count.
#include <algorithm>
#include <set>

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

/// The play that the last 62 opened: "passages" where the player may stand, and "endings", the ending choices whose
/// cost has been paid. Empty when no play is open.
Json& Open(User user) {
    return user.Doc("minigame_story_open");
}

/// The award that a control has fixed for the next ending that offers it; taken when used.
std::optional<int> TakeFixedAward(User user) {
    Json& next = user.Doc("minigame_next");
    if (!next.contains("story_award")) return std::nullopt;
    const int award = next["story_award"].get<int>();
    next.erase("story_award");
    return award;
}

/// A whole number of a table, the record or a request; a malformed one refuses the request.
int Whole(std::string_view text) {
    const auto number = ParseLong(text);
    if (!number || !std::in_range<int>(*number)) RefuseBecause(BadRequest, fmt::format("\"{}\" is no number", text));
    return static_cast<int>(*number);
}

std::vector<int> Wholes(std::string_view text, char separator) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, separator)) numbers.push_back(Whole(piece));
    return numbers;
}

struct Entry {
    int id = 0;
    int weight = 1;
};

/// The entries of a "next" or "award" column: one plain id, or "id_weight" entries, of which an id counts once.
std::vector<Entry> Entries(const Row& row, std::string_view column) {
    std::vector<Entry> entries;
    for (const std::string& text : Split(row.Text(column), ',')) {
        const std::vector<int> parts = Wholes(text, '_');
        if (parts.empty() || std::ranges::any_of(entries, [&](const Entry& e) { return e.id == parts[0]; })) continue;
        entries.push_back({parts[0], parts.size() > 1 ? parts[1] : 1});
    }
    return entries;
}

std::vector<int> NextPassages(const Row& choice) {
    std::vector<int> ids;
    for (const Entry& entry : Entries(choice, "next"))
        if (entry.id != 0) ids.push_back(entry.id);
    return ids;
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::count(ids, id) > 0;
}

std::vector<const Row*> ChoicesOf(Request& r, const Row& passage) {
    std::vector<const Row*> choices;
    for (const int id : Wholes(passage.Text("option"), ','))
        if (const Row* choice = Choices(r).Find("id", id)) choices.push_back(choice);
    return choices;
}

std::optional<int> CostOf(const Row& choice) {
    const std::vector<int> costs = Wholes(choice.Text("consume"), ',');
    return costs.empty() ? std::nullopt : std::optional(costs.front());
}

bool EndsHere(const Row& choice) {
    return choice.Int("isEnd") == 1 && NextPassages(choice).empty();
}

bool LeadsTo(Request& r, const Row& passage, int next) {
    return std::ranges::any_of(ChoicesOf(r, passage),
                               [&](const Row* choice) { return Contains(NextPassages(*choice), next); });
}

std::vector<int> PlayedPassages(User user) {
    std::vector<int> passages;
    for (const auto& [story, path] : Record(user).items())
        for (const int passage : Wholes(path.get<std::string>(), '_')) passages.push_back(passage);
    return passages;
}

/// Whether the player may play the story: once only unless it may be played again, and when each group of its
/// condition names a passage on a path played before.
bool Playable(Request& r, const Row& story) {
    if (story.Int("replay") != 1 && Record(r.Me()).contains(std::to_string(story.Int("id")))) return false;
    const std::vector<int> played = PlayedPassages(r.Me());
    return std::ranges::all_of(Split(story.Text("condition"), ','), [&](const std::string& group) {
        return std::ranges::any_of(Wholes(group, '_'), [&](int id) { return Contains(played, id); });
    });
}

/// The open play; refuses when no 62 has opened one.
const Json& OpenPlay(User user) {
    const Json& open = Open(user);
    Require(open.contains("passages"), BadRequest);
    return open;
}

/// The passages that the open play can reach by choices that cost nothing.
std::set<int> FreeReach(Request& r, const Json& open) {
    std::vector<int> queue = open.value("passages", std::vector<int>{});
    std::set<int> reached(queue.begin(), queue.end());
    while (!queue.empty()) {
        const Row* passage = Passages(r).Find("id", queue.back());
        queue.pop_back();
        if (!passage) continue;
        for (const Row* choice : ChoicesOf(r, *passage)) {
            if (CostOf(*choice)) continue;
            for (const int next : NextPassages(*choice))
                if (reached.insert(next).second) queue.push_back(next);
        }
    }
    return reached;
}

/// Takes a cost: a choice within reach must ask it, and the player then stands past those choices.
void PayCost(Request& r, int consume) {
    const Json& open = OpenPlay(r.Me());
    std::vector<int> passages, endings = open.value("endings", std::vector<int>{});
    bool offered = false;
    for (const int at : FreeReach(r, open))
        for (const Row* choice : ChoicesOf(r, Passages(r).Get("id", at))) {
            if (CostOf(*choice) != consume) continue;
            offered = true;
            if (EndsHere(*choice)) endings.push_back(choice->Int("id"));
            std::ranges::copy(NextPassages(*choice), std::back_inserter(passages));
        }
    Require(offered, BadRequest);
    Open(r.Me()) = {{"passages", passages}, {"endings", endings}};
}

/// The awards of the ending at `last` that the open play has reached and that offers `claimed`; none if no such.
std::vector<Entry> AwardsAt(Request& r, const Row& last, int claimed) {
    const Json& open = OpenPlay(r.Me());
    const int id = last.Int("id");
    const bool reached = FreeReach(r, open).contains(id);
    const auto offers = [claimed](const std::vector<Entry>& awards) {
        return std::ranges::any_of(awards, [&](const Entry& award) { return award.id == claimed; });
    };
    if (last.Int("isEnd") == 1) {
        const std::vector<int> awards = Wholes(last.Text("award"), ',');
        if (reached && !awards.empty() && awards.front() == claimed) return {{claimed, 1}};
        return {};
    }
    const std::vector<int> paid = open.value("endings", std::vector<int>{});
    for (const Row* choice : ChoicesOf(r, last)) {
        const bool mayEnd = EndsHere(*choice) && (CostOf(*choice) ? Contains(paid, choice->Int("id")) : reached);
        if (mayEnd && offers(Entries(*choice, "award"))) return Entries(*choice, "award");
    }
    return {};
}

/// Closes the open play with its award, which the server draws where the ending offers several; records the path.
int CloseStory(Request& r, int claimed) {
    const Row& story = Stories(r).Get("id", r.Int("wzyx_game_id"));
    Require(Playable(r, story), BadRequest);
    const std::vector<int> path = r.Ints("wzyx_result_id", '_');
    const std::vector<int> first = Wholes(story.Text("process"), ',');
    Require(!path.empty() && !first.empty() && path.front() == first.front(), BadRequest);
    for (size_t step = 0; step + 1 < path.size(); ++step)
        Require(LeadsTo(r, Passages(r).Get("id", path[step]), path[step + 1]), BadRequest);
    const std::vector<Entry> awards = AwardsAt(r, Passages(r).Get("id", path.back()), claimed);
    Require(!awards.empty(), BadRequest);
    std::vector<int> weights;
    for (const Entry& award : awards) weights.push_back(std::max(award.weight, 0));
    Record(r.Me())[std::to_string(story.Int("id"))] = r.Text("wzyx_result_id");
    Open(r.Me()) = Json::object();
    const auto fixed = TakeFixedAward(r.Me());
    if (fixed && std::ranges::any_of(awards, [&](const Entry& award) { return award.id == *fixed; })) return *fixed;
    return awards[r.Weighted(weights)].id;
}

Need NeedOf(const std::string& kind) {
    if (kind == "food") return Food;
    if (kind == "water") return Water;
    if (kind == "clean") return Cleanliness;
    if (kind == "mood") return Mood;
    RefuseBecause(BadRequest, "the story's effect \"" + kind + "\" is unknown");
}

void Apply(Request& r, const std::string& price, const Pet& pet) {
    const User me = r.Me();
    for (const std::string& effect : Split(price, ',')) {
        const std::vector<std::string> parts = Split(effect, ':');
        if (parts.size() < 2) continue;
        const std::string& kind = parts[0];
        if (kind == "item") {
            const int count = parts.size() > 2 ? Whole(parts[2]) : 1;
            RequireRoom(me, parts[1], count);
            r.reply["bag_data"] = Grant(me, parts[1], count);
            continue;
        }
        const int amount = Whole(parts[1]);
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
    const int claimed = r.Int("wzyx_consume_id");
    r.Table("xml/lan/cn/miniStoryConsume").Get("id", claimed);
    const Pet pet = OwnPet(r.Me(), r.Int("pets_id"));
    int given = claimed;
    if (r.Has("wzyx_game_id"))
        given = CloseStory(r, claimed);
    else
        PayCost(r, claimed);
    Apply(r, r.Table("xml/lan/cn/miniStoryConsume").Get("id", given).Text("price"), pet);
    r.reply["wzyx_consume_id"] = given;
    r.reply["pets_data"] = Pet(r, pet.id).Record();
    r.SendUserData();
}

/// Answers the record, and opens a play at the first passages of the stories that may be played.
void SendRecord(Request& r) {
    std::vector<int> starts;
    for (const Row& story : Stories(r))
        if (const std::vector<int> process = Wholes(story.Text("process"), ','); !process.empty() && Playable(r, story))
            starts.push_back(process.front());
    Open(r.Me()) = {{"passages", starts}, {"endings", Json::array()}};
    r.reply["wzyx_record"] = Record(r.Me());
    if (r.reply["wzyx_record"].is_null()) r.reply["wzyx_record"] = Json::object();
}

}  // namespace

void AddMiniStory(Registry& add) {
    add.Command("minigame", 61, Consume);
    add.Command("minigame", 62, SendRecord);
    add.Control("minigame forget stories", "", [](Request& r) {
        Record(r.Me()).clear();
        Open(r.Me()) = Json::object();
    });
    add.Control("minigame next story-award", "id",
                [](Request& r) { r.Me().Doc("minigame_next")["story_award"] = r.Int("id"); });
}

}  // namespace sandbox
