// "minigame": the games of the street's question marks, the travel board's lucky numbers and the broad jump. The
// client says what the player chose; the server deals, draws, charges and pays, all within the request.
#include <algorithm>
#include <cmath>

#include "sandbox/Module.h"
#include "sandbox/modules/bag/Inventory.h"
#include "sandbox/modules/minigames/MiniGames.h"

namespace sandbox {
namespace {

// Runs each game as a pair of commands: the first deals and stores the deal in the player's
// "minigame" document, the second checks a claim or makes a draw against that stored deal and
// strikes off what was used. The client's word therefore counts only as far as the deal bears it
// out. The broad jump has no deal and keeps just the best length. Controls put fixed results into
// a second document, which the next matching deal or draw takes out through TakeNext.
constexpr char Game[] = "minigame";
// PayTravelLucky compares these ids with the item column of the travel prizes to choose the purse.
constexpr char Coins[] = "60a00101", BoundBones[] = "60c00101";
// With six dealt and at most three set aside, at least three cards remain, so the draw in PickCard
// never faces an empty list.
constexpr int TurnCardsDealt = 6, MostSetAside = 3;
constexpr int FanFanLePots = 9, FanFanLeCost = 2;
// Charged for each draw, so emptying nine pots costs 18; FanFanLeCost is charged once for a whole
// deal.
constexpr int WishPots = 9, WishCost = 2;
constexpr int LuckyCost = 10, LuckyBoxes = 4, MostLuckyNumber = 9;
/// A jump cannot reach farther than the track: 3800 units at 52 to the metre, past the foul line.
constexpr double LongestJump = 61.5;
/// Hundredths of the chance of each count of lucky boxes, 0 to 4.
const std::vector<int> LuckyCounts = {40, 32, 18, 8, 2};

// The values serve twice: RequireGame compares them with the request's game_id, and GameRows finds
// a game's rows in the table by them.
enum GameId { TurnCards = 1, FanFanLe = 2, WishFountain = 3, LuckyNumbers = 4, BroadJump = 5 };

/// The player's games: what was dealt and what has been paid, by game.
Json& Games(User user) {
    // Each game writes under its own key, so a new deal replaces only that game's last one. The
    // best jump lives here too, so the document must not be replaced as a whole.
    return user.Doc("minigame");
}

/// What a control has fixed for the player's next deal or draw; taken when used.
Json& Next(User user) {
    // The story's fixed award is kept in this document as well, under "story_award".
    return user.Doc("minigame_next");
}

// The value is copied before the erase, which would leave a reference dangling. It is gone after
// this call even if the caller finds that it does not fit.
std::optional<Json> TakeNext(User user, const char* key) {
    Json& next = Next(user);
    if (!next.contains(key)) return std::nullopt;
    Json value = next[key];
    next.erase(key);
    return value;
}

// The row found holds rows of its own, which callers walk through or search by id.
const Row& GameRows(Request& r, int game) {
    return r.Table("xml/miniGames").Get("id", game);
}

std::string JoinInts(const std::vector<int>& ids) {
    std::vector<std::string> parts;
    for (const int id : ids) parts.push_back(std::to_string(id));
    return Join(parts, "_");
}

/// Ids joined by "_"; a malformed one refuses the request.
std::vector<int> SplitInts(const std::string& text) {
    std::vector<int> ids;
    for (const std::string& part : Split(text, '_')) {
        const auto id = ParseLong(part);
        // The range is checked before the cast: 3000000000 may parse as a long but would not fit
        // an int.
        if (!id || !std::in_range<int>(*id)) RefuseBecause(BadRequest, fmt::format("\"{}\" is no id", part));
        ids.push_back(static_cast<int>(*id));
    }
    return ids;
}

// A key never written reads as null and so as an empty list, which lets callers treat "nothing
// dealt" like "nothing left".
std::vector<int> Ints(const Json& list) {
    return list.is_array() ? list.get<std::vector<int>>() : std::vector<int>{};
}

/// Takes one `value` off the list; refuses if it holds none.
void TakeOne(Json& list, int value) {
    Require(list.is_array(), BadRequest);
    // Only the first match goes, so a prize dealt twice can be claimed twice and a third claim is
    // refused.
    const auto found = std::ranges::find(list, Json(value));
    Require(found != list.end(), BadRequest);
    list.erase(found);
}

void RequireGame(Request& r, int game) {
    Require(r.Int("game_id") == game, BadRequest);
}

// Turn cards

void DealCards(Request& r) {
    RequireGame(r, TurnCards);
    const User me = r.Me();
    std::vector<std::string> dealt;
    // Fixed cards bypass the table but still have to pass the count check below.
    if (const auto fixed = TakeNext(me, "cards")) {
        dealt = Split(fixed->get<std::string>(), '_');
    } else {
        std::vector<std::string> pool;
        for (const Row& row : r.Table("xml/cfg_minigame_cards")) pool.push_back(row.Text("item_id"));
        // Each card drawn leaves the pool, so no table row is dealt twice. A table with fewer than
        // six rows ends the loop early and is then refused.
        while (std::ssize(dealt) < TurnCardsDealt && !pool.empty()) {
            const auto drawn = pool.begin() + r.Random(0, static_cast<int>(pool.size()) - 1);
            dealt.push_back(*drawn);
            pool.erase(drawn);
        }
    }
    Require(std::ssize(dealt) == TurnCardsDealt, NoRecord);
    Games(me)["cards"] = dealt;
    r.reply["all_item"] = Join(dealt, "_");
}

void PickCard(Request& r) {
    RequireGame(r, TurnCards);
    const User me = r.Me();
    Json& games = Games(me);
    Require(games.contains("cards"), NoRecord);
    std::vector<std::string> left = games["cards"].get<std::vector<std::string>>();
    const std::vector<std::string> setAside = Split(r.TextOr("abandon_item"), '_');
    Require(std::ssize(setAside) <= MostSetAside, BadRequest);
    for (const std::string& id : setAside) {
        const auto dealt = std::ranges::find(left, id);
        Require(dealt != left.end(), BadRequest);  // dealt, and set aside only once
        left.erase(dealt);
    }
    const Row& prices = GameRows(r, TurnCards);
    // The prices add up: setting two cards aside costs row 1 and row 2 together, and setting none
    // aside costs nothing.
    for (int k = 1; k <= std::ssize(setAside); ++k) {
        const Row& price = prices.Get("id", k);
        me.PayGold(price.Int("gold"));
        me.PayBones(price.Int("bone"));
    }
    std::string award = r.Pick(left);
    // A fixed award counts only if it is among the cards left; otherwise it is used up and the
    // random draw stands.
    if (const auto fixed = TakeNext(me, "award"); fixed && std::ranges::count(left, fixed->get<std::string>()))
        award = fixed->get<std::string>();
    RequireRoom(me, award);
    // Forgetting the deal makes it good for one pick; a second one finds no cards and is refused.
    games.erase("cards");
    r.reply["award_item"] = award;
    r.reply["bag_data"] = Grant(me, award);
}

// Fan-fan-le

/// Nine number ids: a few triples, and the rest no more than twice each.
std::vector<int> DealPots(Request& r) {
    std::vector<int> ids;
    for (const Row& row : GameRows(r, FanFanLe)) ids.push_back(row.Int("id"));
    // Five is the least that always fills nine pots: without a triple, five ids twice each give
    // ten to draw from, whereas four would give only eight.
    Require(ids.size() >= 5, NoRecord);
    std::vector<int> pots;
    // The index drawn is the number of triples, 0 to 3; three of them fill all nine pots.
    const int triples = static_cast<int>(r.Weighted({35, 45, 15, 5}));
    for (int t = 0; t < triples; ++t) {
        const int id = r.Pick(ids);
        // A tripled id leaves the list, so it can neither be tripled again nor come up a fourth
        // time among the rest.
        std::erase(ids, id);
        pots.insert(pots.end(), 3, id);
    }
    std::vector<int> pairs;
    // The other ids enter twice each and are drawn without return, so none of them can reach three
    // by chance.
    for (const int id : ids) pairs.insert(pairs.end(), 2, id);
    while (std::ssize(pots) < FanFanLePots) {
        const auto drawn = pairs.begin() + r.Random(0, static_cast<int>(pairs.size()) - 1);
        pots.push_back(*drawn);
        pairs.erase(drawn);
    }
    return pots;
}

void StartFanFanLe(Request& r) {
    RequireGame(r, FanFanLe);
    const User me = r.Me();
    me.PayBones(FanFanLeCost);
    std::vector<int> pots = DealPots(r);
    if (const auto fixed = TakeNext(me, "fanfanle")) pots = SplitInts(fixed->get<std::string>());
    // The empty "paid" list belongs to this deal, so a number paid in the last one can be paid
    // again.
    Games(me)["fanfanle"] = {{"pots", pots}, {"paid", Json::array()}};
    r.reply["fanfanle_all_numbers"] = JoinInts(pots);
}

void PayTriple(Request& r) {
    RequireGame(r, FanFanLe);
    const User me = r.Me();
    Json& game = Games(me)["fanfanle"];
    const int id = r.Int("fanfanle_award_number");
    const std::vector<int> pots = Ints(game["pots"]), paid = Ints(game["paid"]);
    // For pots holding 4 three times and 7 twice, 4 is accepted once and 7 is refused. Without a
    // deal both lists are empty and the claim is refused too.
    Require(std::ranges::count(pots, id) >= 3 && std::ranges::count(paid, id) == 0, BadRequest);
    game["paid"].push_back(id);
    me.AddGold(GameRows(r, FanFanLe).Get("id", id).Int("number"));
}

// The wish fountain

/// Nine number ids, some of them twice.
std::vector<int> DealWishes(Request& r) {
    std::vector<int> ids;
    for (const Row& row : GameRows(r, WishFountain)) ids.push_back(row.Int("id"));
    Require(ids.size() >= 5, NoRecord);
    std::vector<int> pots;
    // The index is raised by one, giving 1 to 4 pairs and so at most eight of the nine pots.
    const int pairs = static_cast<int>(r.Weighted({10, 35, 35, 20})) + 1;
    for (int p = 0; p < pairs; ++p) {
        const int id = r.Pick(ids);
        std::erase(ids, id);
        pots.insert(pots.end(), 2, id);
    }
    // Each id fills one more pot at most. After a single pair seven more ids are needed, so a
    // table of eight fills all nine pots.
    while (std::ssize(pots) < WishPots && !ids.empty()) {
        const int id = r.Pick(ids);
        std::erase(ids, id);
        pots.push_back(id);
    }
    return pots;
}

// Takes no bones; DrawWish charges for each draw.
void StartWishFountain(Request& r) {
    RequireGame(r, WishFountain);
    const User me = r.Me();
    std::vector<int> pots = DealWishes(r);
    if (const auto fixed = TakeNext(me, "xyc")) pots = SplitInts(fixed->get<std::string>());
    Games(me)["xyc"] = {{"left", pots}, {"drawn", Json::array()}};
    r.reply["xyc_number"] = JoinInts(pots);
}

void DrawWish(Request& r) {
    RequireGame(r, WishFountain);
    const User me = r.Me();
    Json& game = Games(me)["xyc"];
    const std::vector<int> left = Ints(game["left"]);
    // Checked before the charge, so an empty or undealt fountain costs nothing.
    Require(!left.empty(), NoRecord);
    me.PayBones(WishCost);
    int id = r.Pick(left);
    if (const auto fixed = TakeNext(me, "draw"); fixed && std::ranges::count(left, fixed->get<int>())) id = *fixed;
    TakeOne(game["left"], id);
    game["drawn"].push_back(id);
    // Pays on the second copy only: from 5, 5 and 8, the first 5 gives nothing and the second
    // gives its number. Testing for exactly two keeps a third copy in a fixed deal from paying
    // again.
    if (std::ranges::count(Ints(game["drawn"]), id) == 2)
        me.AddBoundBones(GameRows(r, WishFountain).Get("id", id).Int("number"));
    r.reply["xyc_number"] = std::to_string(id);
}

// Lucky numbers, in the street and on the travel board

/// The own number, and the prizes of the lucky boxes by a draw of their own.
void DealLucky(Request& r, const char* kind, const std::function<int()>& prize) {
    const User me = r.Me();
    int own = r.Random(1, MostLuckyNumber);
    std::vector<int> prizes;
    // The kind is the key in both documents, so the street's and the travel board's deals stay
    // apart, and the controls must store under the same names.
    if (const auto fixed = TakeNext(me, kind)) {
        own = Int(*fixed, "own");
        prizes = SplitInts(Text(*fixed, "prizes"));
    } else {
        // The index drawn is the count of lucky boxes. The prize is then drawn afresh for each, so
        // the same one may come up more than once.
        const auto count = static_cast<int>(r.Weighted(LuckyCounts));
        for (int n = 0; n < count; ++n) prizes.push_back(prize());
    }
    // Only the prizes are kept, since paying does not depend on the own number.
    Games(me)[kind] = {{"prizes", prizes}};
    r.reply.update({{"xysz_my_box_num", std::to_string(own)}, {"xysz_other_box", JoinInts(prizes)}});
}

void StartLucky(Request& r) {
    RequireGame(r, LuckyNumbers);
    r.Me().PayBones(LuckyCost);
    std::vector<int> prizes, weights;
    for (const Row& row : GameRows(r, LuckyNumbers)) {
        prizes.push_back(row.Int("num"));
        // Rounded, not cut, because a fraction like 0.29 times 100 may come out just below 29.
        // Anything under 0.005 becomes weight 0.
        weights.push_back(static_cast<int>(std::lround(row.Float("probality") * 100)));
    }
    Require(!prizes.empty(), NoRecord);
    // The two lists run in step, so the index drawn by weight picks its prize. These prizes are
    // amounts of gold, whereas the travel board deals ids.
    DealLucky(r, "xysz", [&] { return prizes[r.Weighted(weights)]; });
}

void PayLucky(Request& r) {
    RequireGame(r, LuckyNumbers);
    const int prize = r.Int("xysz_award");
    // The claimed amount is the sum paid out, so it must be struck off the deal before any gold is
    // given.
    TakeOne(Games(r.Me())["xysz"]["prizes"], prize);
    r.Me().AddGold(prize);
}

const Row& TravelPrizes(Request& r) {
    return r.Table("xml/travelMiniGames").Get("id", 1);
}

// Unlike the street's game, this charges nothing and draws the prizes without weights.
void StartTravelLucky(Request& r) {
    std::vector<int> ids;
    for (const Row& row : TravelPrizes(r)) ids.push_back(row.Int("id"));
    Require(!ids.empty(), NoRecord);
    DealLucky(r, "travel", [&] { return r.Pick(ids); });
}

void PayTravelLucky(Request& r) {
    const int id = r.Int("xysz_award");
    TakeOne(Games(r.Me())["travel"]["prizes"], id);
    const Row& prize = TravelPrizes(r).Get("id", id);
    if (prize.Text("item") == Coins)
        r.Me().AddGold(prize.Int("num"));
    else if (prize.Text("item") == BoundBones)
        r.Me().AddBoundBones(prize.Int("num"));
    else
        Refuse(NoRecord);
}

// The broad jump

/// A resident's best jump, which it keeps.
double ResidentLength(Request& r, User resident) {
    Json& games = Games(resident);
    // Drawn once, in hundredths from 2.50 to 9.00 (731 gives 7.31), then stored, so the resident's
    // place does not shift from one ranking to the next.
    if (!games.contains("jump_length")) games["jump_length"] = r.Random(250, 900) / 100.0;
    return games["jump_length"].get<double>();
}

Json RankData(Request& r) {
    Json rows = Json::object();
    for (User user : r.Users()) {
        const double length = user.IsResident() ? ResidentLength(r, user) : Games(user).value("jump_length", 0.0);
        // Players who have not jumped read as 0 and are left out.
        if (length <= 0) continue;
        Json row = user.Record();
        row["jump_length"] = length;
        // Rows are keyed by user id and not sorted by length here.
        rows[std::to_string(user.id)] = std::move(row);
    }
    return {{"jump_rank_data_json", std::move(rows)}};
}

void SendJump(Request& r) {
    RequireGame(r, BroadJump);
    const double length = r.Number("jump_length");
    // The length comes from the client, so both ends are checked; a value that is not a number
    // fails the comparisons as well.
    Require(length > 0 && length <= LongestJump, BadRequest);
    Json& games = Games(r.Me());
    // After a best of 6.2, a jump of 5.8 leaves 6.2 standing. The best is stored before the
    // ranking is made, so the answer already shows it.
    games["jump_length"] = std::max(games.value("jump_length", 0.0), length);
    r.reply["rank_data"] = RankData(r);
}

void SendRecord(Request& r) {
    r.reply["minigame_data"] = {{"jump_length", Games(r.Me()).value("jump_length", 0.0)}};
}

void SendRank(Request& r) {
    r.reply["rank_data"] = RankData(r);
}

}  // namespace

// The tens digit of a command is its GameId, save for 71 and 72, the travel board's, which have
// none.
void AddMiniGames(Registry& add) {
    add.Command(Game, 11, DealCards);
    add.Command(Game, 12, PickCard);
    add.Command(Game, 21, StartFanFanLe);
    add.Command(Game, 22, PayTriple);
    add.Command(Game, 31, StartWishFountain);
    add.Command(Game, 32, DrawWish);
    add.Command(Game, 41, StartLucky);
    add.Command(Game, 42, PayLucky);
    add.Command(Game, 71, StartTravelLucky);
    add.Command(Game, 72, PayTravelLucky);
    add.Command(Game, 51, SendJump);
    add.Command(Game, 52, SendRecord);
    add.Command(Game, 53, SendRank);
    AddMiniStory(add);

    // Kept as plain text; it is split and counted only when the next deal takes it.
    add.Control("minigame next cards", "ids", [](Request& r) { Next(r.Me())["cards"] = r.Text("ids"); });
    add.Control("minigame next award", "item", [](Request& r) { Next(r.Me())["award"] = r.Text("item"); });
    add.Control("minigame next fanfanle", "ids", [](Request& r) { Next(r.Me())["fanfanle"] = r.Text("ids"); });
    add.Control("minigame next xyc", "ids", [](Request& r) { Next(r.Me())["xyc"] = r.Text("ids"); });
    add.Control("minigame next draw", "id", [](Request& r) { Next(r.Me())["draw"] = r.Int("id"); });
    add.Control("minigame next lucky", "own [prizes]", [](Request& r) {
        Next(r.Me())["xysz"] = {{"own", r.Int("own")}, {"prizes", r.TextOr("prizes")}};
    });
    add.Control("minigame next travel", "own [prizes]", [](Request& r) {
        Next(r.Me())["travel"] = {{"own", r.Int("own")}, {"prizes", r.TextOr("prizes")}};
    });
    // Writes the length as given, without the limit or the comparison in SendJump, so a best can
    // also be lowered; 0 takes the player off the ranking.
    add.Control("minigame set jump", "length", [](Request& r) { Games(r.Me())["jump_length"] = r.Number("length"); });
}

}  // namespace sandbox
