// "race": the day's races of each kind, the promotion points and awards, the bets and the endless race's bests.
#include <algorithm>
#include <cmath>

#include "sandbox/Module.h"
#include "sandbox/modules/pets/Pets.h"
#include "sandbox/modules/social/Social.h"
#include "sandbox/modules/street/Population.h"

namespace sandbox {
namespace {

/// A kind of race run as often as the day allows.
constexpr int TooManyToday = 1;

constexpr int Challenge = 1, Professional = 5, Hurdles = 6, Bet = 7;
constexpr int ChallengesADay = 5, PromotionsADay = 3, HurdleRacesADay = 2;
constexpr int PowerOfARace = 3;
constexpr int CoinBet = 1, BoneBet = 2;
constexpr int LargestBet = 99999;
/// Promotion points for places 1 to 5.
constexpr int PointsOfPlace[] = {10, 8, 6, 4, 2};
/// The house's edge: the racer bet on wins three races in ten, and comes second or third otherwise.
constexpr int BetPlaceWeights[] = {30, 35, 35};
/// A ranking shows this many of the best.
constexpr int RankedPlayers = 100;

// What an endless race can have put on the course, by the metres run: gold and silver coins once a screen of 18 m,
// five copper coins every 100 m, a chest of at most 50 coins or one bone every 500 m.
constexpr double MetresAScreen = 18;
constexpr int CoinsAScreen = 13, CopperAHundred = 5, ChestCoins = 50;

int CountOf(int type) {
    if (type == Challenge) return ChallengesADay;
    if (type == Hurdles) return HurdleRacesADay;
    return PromotionsADay;
}

const char* CountKey(int type) {
    if (type == Challenge) return "challenge";
    if (type == Hurdles) return "hurdle";
    return "promotion";
}

/// Counts one race of the kind for today, or refuses past the day's limit.
void CountRace(User me, int type) {
    Json& today = me.Daily("race");
    Require(Int(today, CountKey(type)) < CountOf(type), TooManyToday);
    Add(today, CountKey(type), 1);
}

Json& Record(User user) {
    return user.Doc("race");
}

/// The best endless distance of every player who has run one, and a plausible one of each neighbour of the street.
std::vector<std::pair<int, double>> AllBests(Request& r) {
    std::vector<std::pair<int, double>> bests;
    for (const User& user : r.Users()) {
        const Json* record = user.FindDoc("race");
        if (record && record->contains("best")) {
            bests.emplace_back(user.id, (*record)["best"].get<double>());
        } else if (IsInPopulation(r, user.id)) {
            // Between 20 and 420 m, always the same for the same neighbour.
            bests.emplace_back(user.id, 20 + (user.id * 7919 % 40000) / 100.0);
        }
    }
    std::ranges::stable_sort(bests, [](const auto& a, const auto& b) { return a.second > b.second; });
    return bests;
}

Json RankEntry(User user, double best) {
    const Json& data = user.Data();
    return {{"user_id", user.id},
            {"nick_name", Text(data, "nick_name")},
            {"head_img", Text(data, "head_img")},
            {"head_img_ver", Int(data, "head_img_ver")},
            {"plate", Int(data, "plate")},
            {"user_gender", Int(data, "user_gender")},
            {"race_hurdle_best_distance", best}};
}

void SendInfo(Request& r) {
    const User me = r.Me();
    const Json& today = me.Daily("race");
    const Json& record = Record(me);
    r.reply["race_data"] = {{"race_hurdle_best_distance", record.value("best", 0.0)},
                            {"race_data_json",
                             {{"race_challenge_last_num", Int(today, "challenge")},
                              {"race_promotion_last_num", Int(today, "promotion")},
                              {"race_hurdle_last_num", Int(today, "hurdle")},
                              {"race_promotion_point", Int(record, "points")}}}};
}

/// The award row of a kind and a place, from the client's own table; none for a kind or place it lacks.
const Row* AwardOf(Request& r, int type, int place) {
    const Row* table = r.FindTable("xml/race_award");
    if (!table) return nullptr;
    for (const Row& group : *table)
        if (group.Int("id", 1) == type)
            if (const Row* row = group.Find("id", place)) return row;
    return nullptr;
}

void ReceiveResult(Request& r) {
    const int type = r.Int("race_type", Challenge, Professional);
    const int place = r.Int("race_place", 1, 5);
    User me = r.Me();
    Require(Pet(r, r.Int("pets_id")).Owner().id == me.id, NoRecord);
    CountRace(me, type);
    me.SpendPower(PowerOfARace);
    if (type != Challenge) Add(Record(me), "points", PointsOfPlace[place - 1]);
    if (const Row* award = AwardOf(r, type, place)) {
        me.AddGold(award->Int("gold"));
        me.AddExp(award->Int("exp"));
    }
    r.SendUserData();
}

void SendRanking(Request& r) {
    const int kind = r.Int("race_rank_type", 1, 2);
    const User me = r.Me();
    Json& ranking = r.reply["race_data"] = Json::object();
    int shown = 0;
    for (const auto& [userId, best] : AllBests(r)) {
        if (kind == 1 && userId != me.id && !AreFriends(me, userId)) continue;
        if (shown++ == RankedPlayers) break;
        ranking[std::to_string(userId)] = RankEntry(r.GetUser(userId), best);
    }
}

void PlaceBet(Request& r) {
    Require(r.Int("race_type") == Bet);
    r.Int("race_bet_pet_idx", 1, 3);
    const int kind = r.Int("race_bet_money_type", CoinBet, BoneBet);
    const int amount = r.Int("race_bet_money_amount", 1, LargestBet);
    User me = r.Me();
    if (kind == CoinBet) me.PayGold(amount);
    if (kind == BoneBet) me.PayBones(amount);
    Json& record = Record(me);
    int place = Int(record, "next_place");
    if (place == 0) place = static_cast<int>(r.Weighted({std::begin(BetPlaceWeights), std::end(BetPlaceWeights)})) + 1;
    record.erase("next_place");
    if (place == 1 && kind == CoinBet) me.AddGold(2 * amount);
    if (place == 1 && kind == BoneBet) me.AddBoundBones(2 * amount);
    r.SendMoney();
    r.reply["race_place"] = place;
}

/// The most that an endless race of `metres` can have collected: coins, and bones out of chests.
std::pair<int, int> CollectableBy(double metres) {
    const int screens = static_cast<int>(std::ceil(metres / MetresAScreen)) + 1;
    const int hundreds = static_cast<int>(std::ceil(metres / 100)) + 1;
    const int chests = static_cast<int>(std::ceil(metres / 500)) + 1;
    return {screens * CoinsAScreen + hundreds * CopperAHundred + chests * ChestCoins, chests};
}

void ReceiveHurdleRace(Request& r) {
    Require(r.Int("race_type") == Hurdles);
    r.Int("hurdle_random_factor", 1, 10);
    const double metres = r.Number("race_hurdle_best_distance");
    Require(std::isfinite(metres) && metres >= 0 && metres < 1e7);
    User me = r.Me();
    Require(Pet(r, r.Int("pets_id")).Owner().id == me.id, NoRecord);
    CountRace(me, Hurdles);
    const auto [mostCoins, mostBones] = CollectableBy(metres);
    me.AddGold(std::clamp(r.IntOr("collected_coin_num"), 0, mostCoins));
    me.AddBoundBones(std::clamp(r.IntOr("collected_bone_num"), 0, mostBones));
    Json& record = Record(me);
    if (metres > record.value("best", 0.0)) record["best"] = metres;
    const int forced = record.contains("next_rank") ? Int(record, "next_rank") : -1;
    record.erase("next_rank");
    const auto bests = AllBests(r);
    const auto mine = std::ranges::find(bests, me.id, &std::pair<int, double>::first);
    r.reply["rank"] = forced >= 0 ? forced : static_cast<int>(mine - bests.begin());
    r.SendMoney();
}

}  // namespace

void AddRaces(Registry& add) {
    add.Command("race", 1, SendInfo);
    add.Command("race", 2, ReceiveResult);
    add.Command("race", 3, SendRanking);
    add.Command("race", 4, PlaceBet);
    add.Command("race", 5, ReceiveHurdleRace);
    add.Control("race counts", "challenge promotion hurdle", [](Request& r) {
        Json& today = r.Me().Daily("race");
        today["challenge"] = r.Int("challenge", 0, ChallengesADay);
        today["promotion"] = r.Int("promotion", 0, PromotionsADay);
        today["hurdle"] = r.Int("hurdle", 0, HurdleRacesADay);
    });
    add.Control("race points", "points", [](Request& r) { Record(r.Me())["points"] = r.Int("points", 0); });
    add.Control("race best", "metres", [](Request& r) { Record(r.Me())["best"] = r.Number("metres"); });
    add.Control("race bet place", "place", [](Request& r) { Record(r.Me())["next_place"] = r.Int("place", 1, 3); });
    add.Control("race rank", "rank", [](Request& r) { Record(r.Me())["next_rank"] = r.Int("rank", 0); });
}

}  // namespace sandbox
