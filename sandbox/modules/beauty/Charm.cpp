// "charm": the charm show. A theme a week from the client's own table; each player's best score of the week, which a
// play only raises, ranked with the bests of some of the street's neighbours; the ranking in pages of twenty from
// "request_id"; an extreme VIP's one free play a day, else two bones a play.
#include <algorithm>
#include <optional>

#include "sandbox/Module.h"
#include "sandbox/modules/bag/Inventory.h"
#include "sandbox/modules/bag/Prices.h"
#include "sandbox/modules/pets/Pets.h"
#include "sandbox/modules/street/Population.h"

namespace sandbox {
namespace {

constexpr int PageRows = 20;
constexpr int BonesAPlay = 2, FreePlaysADay = 1;
/// The highest score that an outfit of the catalogue can reach, with room to spare.
constexpr int HighestScore = 99999;
/// Neighbours who take part in a week's show, unless a control says otherwise.
constexpr int DefaultField = 40;
constexpr const char* ThemeTable = "xml/lan/cn/cfg_mlxc";

/// Weeks from Monday to Sunday, numbered from the first one of the server's calendar.
int WeekOf(World& world) {
    constexpr int ThursdayToMonday = 3;
    return (world.Today() + ThursdayToMonday) / 7;
}

Json& Settings(World& world) {
    return world.Doc("charm_settings");
}

const Row& ThemeOf(World& world) {
    const Row& themes = world.Table(ThemeTable);
    Require(!themes.Rows().empty(), NoRecord);
    if (const Json& settings = Settings(world); settings.contains("theme"))
        if (const Row* chosen = themes.Find("id", Int(settings, "theme"))) return *chosen;
    const auto count = static_cast<int>(themes.Rows().size());
    return themes.Rows()[WeekOf(world) % count];
}

/// The dog of a record: breed, id, name, size and coat, as the ranking shows it.
Json DogOf(const Pet& pet) {
    const Json& data = pet.Data();
    return {{"type", Int(data, "type")},
            {"pets_id", pet.id},
            {"pets_name", Text(data, "pets_name")},
            {"pets_data_json", {{"fbx_scale", Int(pet.Inner(), "fbx_scale")}, {"skin", pet.Skin()}}}};
}

/// The item ids that a dog wears, without their dates.
std::string WornIds(User owner, int petId) {
    const std::vector<std::string> pairs = Split(WornClothes(owner, petId), '_');
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < pairs.size(); i += 2) ids.push_back(pairs[i]);
    return Join(ids, "_");
}

/// A ranking record: the week's best with the player's name and plate.
Json Entry(User user, const Json& best) {
    Json entry = best;
    entry["user_id"] = user.id;
    entry["nick_name"] = Text(user.Data(), "nick_name");
    entry["plate"] = Int(user.Data(), "plate");
    return entry;
}

Json* BestOf(User user) {
    return user.FindDoc("charm", WeekOf(user.world));
}

/// A neighbour's best of the week, the same at every reading: between 2,000 and 16,000 points, in what the main dog
/// wears now, reached at some time of the first two days of the week. None before that time has come.
std::optional<Json> NeighbourBest(World& world, User neighbour) {
    const int week = WeekOf(world);
    const int seed = (neighbour.id * 7919 + week * 104729) % 14000;
    const Time reached = (week * 7 - 3) * Day + (seed % 2880) * Minute;
    if (reached > world.Now()) return std::nullopt;
    const int petId = Int(neighbour.Data(), "main_pets_id");
    Json best = {
        {"max_score", 2000 + seed}, {"clothes", WornIds(neighbour, petId)}, {"gmt_modified", FormatDate(reached)}};
    if (petId != 0) best["pets_data"] = DogOf(Pet(world, petId));
    return best;
}

/// Every record of the week, best first; of equal scores the earlier.
std::vector<Json> Ranking(Request& r) {
    SettlePopulation(r);
    std::vector<Json> entries;
    const int field = Settings(r).value("field", DefaultField);
    int neighbours = 0;
    for (const auto& [plate, userId] : Houses(r)) {
        User user = r.GetUser(userId);
        if (const Json* best = BestOf(user)) {
            entries.push_back(Entry(user, *best));
        } else if (IsInPopulation(r, userId) && neighbours < field && Int(user.Data(), "main_pets_id") != 0) {
            if (const std::optional<Json> played = NeighbourBest(r, user)) {
                ++neighbours;
                entries.push_back(Entry(user, *played));
            }
        }
    }
    // Players outside the street's houses count too.
    for (User user : r.Users())
        if (const Json* best = BestOf(user);
            best && std::ranges::none_of(entries, [&](const Json& e) { return Int(e, "user_id") == user.id; }))
            entries.push_back(Entry(user, *best));
    std::ranges::stable_sort(entries, [](const Json& a, const Json& b) {
        if (Int(a, "max_score") != Int(b, "max_score")) return Int(a, "max_score") > Int(b, "max_score");
        return ParseDate(Text(a, "gmt_modified")) < ParseDate(Text(b, "gmt_modified"));
    });
    return entries;
}

/// 1 for the best; equal scores share a rank. 0 for a player without a score this week.
int RankOf(const std::vector<Json>& ranking, int userId) {
    const auto mine = std::ranges::find_if(ranking, [&](const Json& e) { return Int(e, "user_id") == userId; });
    if (mine == ranking.end()) return 0;
    return 1 + static_cast<int>(std::ranges::count_if(
                   ranking, [&](const Json& e) { return Int(e, "max_score") > Int(*mine, "max_score"); }));
}

void SendShow(Request& r) {
    const int from = r.Int("request_id", 0);
    const Row& theme = ThemeOf(r);
    const std::vector<Json> ranking = Ranking(r);
    User me = r.Me();
    Json& data = r.reply["mlxc_data"] = {{"id", WeekOf(r)},
                                         {"max_id", static_cast<int>(ranking.size())},
                                         {"cfg_mlxc_data_json",
                                          {{"id", theme.Int("id")},
                                           {"season", theme.Int("season")},
                                           {"style", theme.Int("style")},
                                           {"main_color", theme.Int("main_color")}}}};
    if (from < static_cast<int>(ranking.size())) {
        Json& page = data["mlxc_data_json"] = Json::object();
        for (int i = from; i < std::min<int>(from + PageRows, ranking.size()); ++i)
            page[std::to_string(Int(ranking[i], "user_id"))] = ranking[i];
    }
    const Json* best = BestOf(me);
    r.reply["user_rank"] = RankOf(ranking, me.id);
    r.reply["user_mlxc_data"] = {{"max_score", best ? Int(*best, "max_score") : 0}};
}

void PayForPlay(User me) {
    Json& extras = me.Extras();
    if (SuperVipLevel(me) > 0 && Int(extras, "vip_daily_mlxc") < FreePlaysADay)
        Add(extras, "vip_daily_mlxc", 1);
    else
        me.PayBones(BonesAPlay);
}

void ReceiveScore(Request& r) {
    const int score = r.Int("max_score", 0, HighestScore);
    User me = r.Me();
    const Pet pet = OwnPet(me, r.Int("pets_id"));
    const std::string clothes = r.Text("clothes");
    Require(!clothes.empty() && clothes.size() < 400);
    PayForPlay(me);
    r.SendMoney();

    Json& best = me.Doc("charm", WeekOf(r));
    if (!best.contains("max_score") || score > Int(best, "max_score"))
        best = {{"max_score", score}, {"clothes", clothes}, {"gmt_modified", r.Date()}, {"pets_data", DogOf(pet)}};
    const std::vector<Json> ranking = Ranking(r);
    r.reply["user_rank"] = RankOf(ranking, me.id);
    r.reply["mlxc_data"] = Entry(me, best);
}

}  // namespace

void AddCharm(Registry& add) {
    add.Command("charm", 1, SendShow);
    add.Command("charm", 2, ReceiveScore);
    add.Command("charm", 3, [](Request&) {});
    add.Control("charm theme", "id", [](Request& r) {
        Require(r.Table(ThemeTable).Find("id", r.Int("id")) != nullptr, NoRecord);
        Settings(r)["theme"] = r.Int("id");
    });
    add.Control("charm field", "neighbours", [](Request& r) { Settings(r)["field"] = r.Int("neighbours", 0, 1000); });
    add.Control("charm record", "user score minutes_ago", [](Request& r) {
        User user = r.UserIn("user");
        Json best = {{"max_score", r.Int("score", 0, HighestScore)},
                     {"clothes", ""},
                     {"gmt_modified", r.Date(-r.Int("minutes_ago", 0) * Minute)}};
        if (const int petId = Int(user.Data(), "main_pets_id"); petId != 0) {
            best["pets_data"] = DogOf(Pet(r, petId));
            best["clothes"] = WornIds(user, petId);
        }
        user.Doc("charm", WeekOf(r)) = best;
    });
}

}  // namespace sandbox
