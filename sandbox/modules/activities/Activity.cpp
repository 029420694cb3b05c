// "activity": the festival's state, its top-up gifts, star swaps, gift boxes, daily ticket and boat race, and the
// offers of cfg_activity that no page lists: online packages, purchases, gifts bought, a day's sign-in gift and items
// handed in. A player's state is one document for each festival, in the wire's own keys, so that every month starts
// afresh.
#include "sandbox/modules/activities/Activity.h"

#include <algorithm>
#include <numeric>

#include "sandbox/modules/bag/Inventory.h"
#include "sandbox/modules/bag/Prices.h"

namespace sandbox {
namespace {

// Runs a monthly festival whose dates, day and week are worked out from the clock by `FestivalAt`,
// with nothing stored for them. A typical command gets the festival from `Running`, finds its
// offer with `RowOf`, checks and marks the player's document from `StateOf`, grants the row with
// `Pay` and ends with `SendState`, which sends the changed state back. Bones bought with money
// arrive through `CreditPayment` and are counted for the current week. The boat race is the one
// part shared by all players: its results lie in the world's documents, and a player's state holds
// just his pick.
enum RetType {
    NotRunning = 1,
    Claimed = 2,
    TooFew = 3,
    LateForBets = 4,
    RaceNotOver = 5,
    NoMoreBoxes = 6,
    TooEarly = 7
};

/// The row types of cfg_activity that the commands here claim.
enum RowType { TopUp = 1, Online = 2, Swap = 3, Purchase = 4, SignIn = 5, Gift = 6, HandIn = 7, Ticket = 8 };

// Three weeks of seven days make up the 21 days. `FestivalAt` also writes the 21 into the text of
// its end date, so the two must agree.
constexpr int LastDay = 21, DaysPerPeriod = 7, Boats = 4, Boxes = 3;
// Between these hours today's result is already sent to the client, but its reward can't be
// claimed yet.
constexpr int BetsCloseHour = 18, RaceOverHour = 19;
constexpr int FindsADay = 20;
constexpr char ActItem[] = "61201001";
constexpr char Activities[] = "xml/lan/cn/cfg_activity";

// The format must yield a plain number. A leading zero does no harm, as `stoi` reads in base ten:
// "08" gives 8.
int DateField(Time time, const char* format) {
    return std::stoi(FormatDate(time, format));
}

// Goes through text with the day fixed at 01, so that months of different lengths need no
// arithmetic.
Time FirstOfMonth(Time time) {
    return ParseDate(FormatDate(time, "%Y-%m-01"));
}

// The key is the month in which the festival starts. After the 21st `FestivalAt` already gives the
// next festival, so the state is then next month's.
Json& StateOf(User user, const Festival& festival) {
    return user.Doc("activity", FormatDate(festival.start, "%Y-%m"));
}

// Looking up a week creates its entry if there is none.
Json& PeriodOf(Json& state, const Festival& festival) {
    return state["periods"][std::to_string(festival.period)];
}

// Drops empty pieces, so an empty list has no words and "1,,2" has two. `OpenBox` relies on this
// when it counts the opened boxes.
std::vector<std::string> Words(const std::string& text, char separator) {
    std::vector<std::string> words;
    for (std::string& word : Split(text, separator))
        if (!word.empty()) words.push_back(std::move(word));
    return words;
}

// Compares whole words, so "12" isn't found in "112_3" as it would be by a plain text search.
bool Listed(const std::string& list, char separator, const std::string& word) {
    return std::ranges::count(Words(list, separator), word) > 0;
}

// Doesn't look for duplicates; callers ask `Listed` first.
void AddToList(Json& state, const char* key, char separator, const std::string& word) {
    const std::string list = Text(state, key);
    state[key] = list.empty() ? word : list + separator + word;
}

// The race

/// Each issue's finishing minutes and places are drawn once, by the first who asks.
Json& RaceOf(Request& r, int issue) {
    Json& race = r.Doc("activity_race", issue);
    if (!race.empty()) return race;
    std::vector<int> places(Boats);
    std::iota(places.begin(), places.end(), 1);
    // Shuffles the places 1 to 4 from the back, swapping each with one at or before its own
    // position, so each boat gets a different place.
    for (int k = Boats - 1; k > 0; --k) std::swap(places[k], places[r.Random(0, k)]);
    // The winner finishes first: the minutes follow the places.
    std::vector<int> minutes;
    for (int k = 0; k < Boats; ++k) minutes.push_back(r.Random(10, 59));
    std::ranges::sort(minutes);
    // Place 1 takes the smallest of the sorted minutes. With places 3, 1, 4, 2 and minutes 12, 20,
    // 35, 50, boat 1 comes third at minute 35 and boat 2 wins at 12. Equal minutes are possible,
    // and the place still tells the boats apart.
    for (int boat = 1; boat <= Boats; ++boat)
        race[std::to_string(boat)] = {{"time", minutes[places[boat - 1] - 1]}, {"rand", places[boat - 1]}};
    return race;
}

/// What the player may see: the running issue's result once it has started, and the issue of an unclaimed pick.
Json RaceResults(Request& r, const Festival& festival, const Json& state) {
    // Asking for a result may be what draws the race, since `RaceOf` makes it on first use. Before
    // the closing hour today's race is left out, so that nobody can bet on a known result.
    Json results = Json::object();
    if (festival.running && DateField(r.Now(), "%H") >= BetsCloseHour)
        results[std::to_string(festival.day)] = RaceOf(r, festival.day);
    if (const int picked = Int(state, "lz_date"); picked > 0 && picked < festival.day)
        results[std::to_string(picked)] = RaceOf(r, picked);
    return results;
}

// Replies

void SendState(Request& r, const Festival& festival) {
    Json& state = StateOf(r.Me(), festival);
    Json sent = Json::object();
    for (const char* key : {"act_point", "act_point_today", "exchanged", "act_item", "last_buy_box_one_time",
                            "last_daily_award_time", "act_chrise_box", "lz_number", "lz_date", "lz_reward"})
        if (state.contains(key)) sent[key] = state[key];
    // The client gets these three even from a fresh state: 0 for the points and an empty text for
    // the two lists.
    for (const char* key : {"act_point", "exchanged", "act_chrise_box"})
        if (!sent.contains(key)) sent[key] = key == std::string("act_point") ? Json(0) : Json("");
    // The week is looked up only while the festival runs, as there is no current week outside it.
    sent["pay_point"] = festival.running ? Int(PeriodOf(state, festival), "pay_point") : 0;
    const Json& today = r.Me().Daily("activity");
    sent["online_time"] = Int(today, "online_time");
    sent["online_package_id"] = Int(today, "online_package_id");
    sent["period_id"] = festival.period;
    r.reply["activity_data"] = {{"activity_data_json", sent}};
    r.reply["act_days"] = DaysPerPeriod;
    r.reply["act_longzhou_issue"] = festival.running ? festival.day : 0;
    r.reply["act_longzhou"] = RaceResults(r, festival, state);
}

/// Every command but the state itself needs the festival to run.
Festival Running(Request& r) {
    const Festival festival = FestivalAt(r.Now());
    Require(festival.running, NotRunning);
    return festival;
}

// The type must fit the command, so an id can't be claimed through a command with other
// conditions. A `period_id` of 0 holds in every week, a missing one means the first week, and a
// row for week 2 is found on days 8 to 14 only.
const Row& RowOf(Request& r, int type, const Festival& festival) {
    const Row& row = r.Table(Activities).Get("id", r.Int("id"));
    Require(row.Int("type") == type, NoRecord);
    const int period = row.Has("period_id") ? row.Int("period_id") : 1;
    Require(period == 0 || period == festival.period, NoRecord);
    return row;
}

/// The row's items, bones (bound) and points.
void Pay(Request& r, const Row& row, Json& state) {
    Json bag = Json::object();
    // "20100101_3" grants three and "20100101" alone grants one. Entries with more than two parts
    // are skipped.
    for (const std::string& entry : Words(row.Text("item"), ',')) {
        const std::vector<std::string> parts = Split(entry, '_');
        if (parts.size() <= 2) bag.update(Grant(r.Me(), parts[0], parts.size() == 2 ? std::stoi(parts[1]) : 1));
    }
    if (const int bones = row.Int("bone"); bones > 0) {
        r.Me().AddBoundBones(bones);
        r.reply["money_data"]["add_bind_money"] = bones;
    }
    Add(state, "act_point", row.Int("act_point"));
    if (!bag.empty()) r.reply["bag_data"] = bag;
}

/// A row that pays once a festival joins the claimed list.
void ClaimOnce(const Row& row, Json& state) {
    // Ids of all the row types that use this share the one "exchanged" list, so an id must be
    // unique across the table, not just within its type.
    Require(!Listed(Text(state, "exchanged"), '_', row.Text("id")), Claimed);
    AddToList(state, "exchanged", '_', row.Text("id"));
}

// Answers outside the festival too, so that the client can show when there is nothing to do; hence
// it doesn't call `Running`.
void Get(Request& r) {
    SendState(r, FestivalAt(r.Now()));
}

void ClaimRecharge(Request& r) {
    const Festival festival = Running(r);
    const Row& row = RowOf(r, TopUp, festival);
    Json& state = StateOf(r.Me(), festival);
    ClaimOnce(row, state);
    // Counts the bones of the current week alone; those bought a week earlier don't help.
    Require(Int(PeriodOf(state, festival), "pay_point") >= row.Int("val"), TooFew);
    Pay(r, row, state);
    r.SendUserData();
    SendState(r, festival);
}

/// The first package of the week that today's minutes reach and that was not claimed today.
void ClaimOnlinePackage(Request& r) {
    const Festival festival = Running(r);
    Json& today = r.Me().Daily("activity");
    // The table's order decides. The first row not claimed today is either granted or refused with
    // `TooFew`, and later rows aren't tried, even if their time has been reached. The rows should
    // therefore stand in order of rising `val`.
    for (const Row& row : r.Table(Activities)) {
        const int period = row.Has("period_id") ? row.Int("period_id") : 1;
        if (row.Int("type") != Online || (period != 0 && period != festival.period)) continue;
        if (Listed(Text(today, "packages"), '_', row.Text("id"))) continue;
        Require(Int(today, "online_time") >= row.Int("val"), TooFew);
        AddToList(today, "packages", '_', row.Text("id"));
        today["online_package_id"] = row.Int("id");
        Json& state = StateOf(r.Me(), festival);
        state["online_package_last_time"] = r.Date();
        Pay(r, row, state);
        return SendState(r, festival);
    }
    // Reached when no package of this week is left to claim today.
    Refuse(Claimed);
}

/// A purchase, and a gift that asks for bones bought in the week first: bones, once a festival.
void Buy(Request& r, RowType type) {
    // The row's `pay_point` is the number of bones that must have been bought this week, and `val`
    // is the price taken now.
    const Festival festival = Running(r);
    const Row& row = RowOf(r, type, festival);
    Json& state = StateOf(r.Me(), festival);
    ClaimOnce(row, state);
    Require(Int(PeriodOf(state, festival), "pay_point") >= row.Int("pay_point"), TooFew);
    r.Me().PayBones(row.Int("val"));
    Pay(r, row, state);
    SendState(r, festival);
}

/// The gift of a day of the festival, from that day on.
void ClaimDay(Request& r) {
    const Festival festival = Running(r);
    const Row& row = RowOf(r, SignIn, festival);
    // A day that was missed can still be claimed later, but only within its week, because `RowOf`
    // refuses rows of another period. The gift of day 3 can be had on day 5, not on day 8.
    Require(festival.day >= row.Int("val"), TooEarly);
    Json& state = StateOf(r.Me(), festival);
    ClaimOnce(row, state);
    Pay(r, row, state);
    SendState(r, festival);
}

/// The records named in "item_id", as many as the row's item asks, of that item, each given up whole, for its points.
void HandItemsIn(Request& r) {
    const Festival festival = Running(r);
    const Row& row = RowOf(r, HandIn, festival);
    const std::vector<std::string> wanted = Split(row.Text("item"), '_');
    const std::vector<std::string> keys = Words(r.Text("item_id"), ',');
    // Sorted in a copy because `adjacent_find` sees only neighbours. Without this check a key
    // named twice would count as two records.
    std::vector<std::string> distinct = keys;
    std::ranges::sort(distinct);
    Require(std::ranges::adjacent_find(distinct) == distinct.end(), BadRequest);
    // An item of "20100101_3" asks for exactly three keys. Records are counted, not pieces, so one
    // that holds five pieces is still one of the three and is given up with all five.
    Require(wanted.size() == 2 && static_cast<int>(keys.size()) == std::stoi(wanted[1]), TooFew);
    for (const std::string& key : keys) {
        Json& entry = HeldEntry(r.Me(), key);
        Require(Text(entry, "item_id") == wanted[0], NoItem);
        Take(entry, Int(entry, "num"));
    }
    Json& state = StateOf(r.Me(), festival);
    // The row isn't added to the claimed list, so it can be used again with other records.
    Add(state, "act_point", row.Int("act_point"));
    SendState(r, festival);
}

void SwapPoints(Request& r) {
    const Festival festival = Running(r);
    const Row& row = RowOf(r, Swap, festival);
    Json& state = StateOf(r.Me(), festival);
    // The points are the only limit: the swap isn't marked as claimed and can be repeated while
    // they last.
    Require(Int(state, "act_point") >= row.Int("val"), TooFew);
    Add(state, "act_point", -row.Int("val"));
    Pay(r, row, state);
    SendState(r, festival);
}

void Find(Request& r) {
    const Festival festival = Running(r);
    Json& state = StateOf(r.Me(), festival);
    // Counts first and compares then, so the twentieth find of the day passes and the next one is
    // refused.
    Require(Add(r.Me().Daily("activity"), "finds", 1) <= FindsADay, TooFew);
    Add(state, "act_point", 1);
    Add(state, "act_point_today", 1);
    Add(state["act_item"], ActItem, 1);
    SendState(r, festival);
}

void DailyTicket(Request& r) {
    const Festival festival = Running(r);
    const Row* row = nullptr;
    // There is no break, so the last ticket row of the table is the one that pays. The id in the
    // request plays no part.
    for (const Row& offer : r.Table(Activities))
        if (offer.Int("type") == Ticket) row = &offer;
    Require(row != nullptr, NoRecord);
    Json& state = StateOf(r.Me(), festival);
    // Compares the date without the time of day, so a new ticket is due after midnight and not 24
    // hours after the last.
    Require(Text(state, "last_daily_award_time").substr(0, 10) != r.Date().substr(0, 10), Claimed);
    state["last_daily_award_time"] = r.Date();
    Pay(r, *row, state);
    SendState(r, festival);
}

void OpenBox(Request& r) {
    const Festival festival = Running(r);
    const int box = r.Int("id", 1, Boxes);
    Json& state = StateOf(r.Me(), festival);
    const std::string opened = Text(state, "act_chrise_box");
    Require(!Listed(opened, ',', std::to_string(box)), Claimed);
    const size_t count = Words(opened, ',').size();
    // The count is taken before this box is added. The first box is free to all, a second needs a
    // super VIP level of at least 1, and a third is refused for everyone.
    Require(count == 0 || (count == 1 && SuperVipLevel(r.Me()) >= 1), NoMoreBoxes);
    AddToList(state, "act_chrise_box", ',', std::to_string(box));

    Json bag = Json::object();
    Json money = Json::object();
    // A box may have several rows, and all of them are granted.
    for (const Row& prize : r.Table("xml/cfg_activity_box")) {
        if (prize.Int("box") != box) continue;
        if (prize.Int("gold") > 0) r.Me().AddGold(prize.Int("gold")), money["add_game_money"] = prize.Int("gold");
        if (prize.Int("bone") > 0) r.Me().AddBoundBones(prize.Int("bone")), money["add_bind_money"] = prize.Int("bone");
        if (!prize.Text("item_id").empty()) bag.update(Grant(r.Me(), prize.Text("item_id"), prize.Int("num", 1)));
    }
    if (!money.empty()) r.reply["money_data"] = money;
    if (!bag.empty()) r.reply["bag_data"] = bag;
    r.SendUserData();
    SendState(r, festival);
}

void ChooseBoat(Request& r) {
    const Festival festival = Running(r);
    const int boat = r.Int("lz_number", 1, Boats);
    Require(DateField(r.Now(), "%H") < BetsCloseHour, LateForBets);
    Json& state = StateOf(r.Me(), festival);
    const int picked = Int(state, "lz_date");
    // An earlier day's pick must have been claimed before a new one replaces it, or its reward
    // would be lost. Today's pick may be changed until the bets close.
    Require(picked == 0 || picked == festival.day || Int(state, "lz_reward") == 1, Claimed);
    state["lz_number"] = boat;
    state["lz_date"] = festival.day;
    // Clears the mark left by the last claim, which would otherwise block the reward for this
    // pick.
    state["lz_reward"] = 0;
    SendState(r, festival);
}

/// Coins and stars by the place of the boat that was picked.
void ClaimRace(Request& r) {
    // Indexed by place less one: second place brings 200 coins and 10 stars.
    static constexpr std::array<int, Boats> Coins{300, 200, 120, 60}, Stars{20, 10, 5, 2};
    const Festival festival = Running(r);
    Json& state = StateOf(r.Me(), festival);
    const int picked = Int(state, "lz_date");
    Require(picked > 0 && Int(state, "lz_reward") == 0, Claimed);
    // The hour matters only for today's race; one from an earlier day is over at any time.
    Require(picked < festival.day || DateField(r.Now(), "%H") >= RaceOverHour, RaceNotOver);
    const int place = Int(RaceOf(r, picked)[std::to_string(Int(state, "lz_number"))], "rand");
    // Guards the array index below, since `SetRace` can store any number as a place.
    Require(place >= 1 && place <= Boats, NoRecord);
    state["lz_reward"] = 1;
    r.Me().AddGold(Coins[place - 1]);
    r.reply["money_data"] = {{"add_game_money", Coins[place - 1]}};
    Add(state, "act_point", Stars[place - 1]);
    SendState(r, festival);
}

// Controls

void SetPoints(Request& r) {
    // Works outside the festival as well and then sets the points of the coming one.
    const Festival festival = FestivalAt(r.Now());
    StateOf(r.Me(), festival)["act_point"] = r.Int("points", 0);
}

void SetPaid(Request& r) {
    const Festival festival = FestivalAt(r.Now());
    PeriodOf(StateOf(r.Me(), festival), festival)["pay_point"] = r.Int("bones", 0);
}

/// `activity race 45,2 30,1 50,3 58,4`: each boat's finishing minute and place in today's race.
void SetRace(Request& r) {
    // Replaces today's race, drawn or not. "45,2" means minute 45 and second place. The values are
    // stored as given, without the sorting that `RaceOf` does, so the caller has to make minutes
    // and places agree.
    const Festival festival = FestivalAt(r.Now());
    Json& race = r.Doc("activity_race", festival.day);
    race = Json::object();
    for (int boat = 1; boat <= Boats; ++boat) {
        const std::vector<std::string> result = Split(r.Text("boat" + std::to_string(boat)), ',');
        Require(result.size() == 2);
        race[std::to_string(boat)] = {{"time", std::stoi(result[0])}, {"rand", std::stoi(result[1])}};
    }
}

}  // namespace

Festival FestivalAt(Time now) {
    Festival festival;
    const Time month = FirstOfMonth(now);
    const bool thisMonth = DateField(now, "%d") <= LastDay;
    // 32 days from the first of a month land early in the next one, whatever its length, and
    // `FirstOfMonth` then takes that back to its first day: 1 January leads to 2 February and so
    // to 1 February.
    festival.start = thisMonth ? month : FirstOfMonth(month + 32 * Day);
    festival.end = ParseDate(FormatDate(festival.start, "%Y-%m-21 23:59:59"));
    festival.running = now >= festival.start && now <= festival.end;
    // Day and period keep their initial values when the festival isn't running, so callers look at
    // `running` before they use them.
    if (!festival.running) return festival;
    festival.day = DayNumber(now) - DayNumber(festival.start) + 1;
    // Days count from 1, so one is taken off before the division: day 7 gives week 1, day 8 week 2
    // and day 21 week 3.
    festival.period = (festival.day - 1) / DaysPerPeriod + 1;
    return festival;
}

// The second counter, in "ppexc", grows with every payment, while the festival's grows only during
// its run.
void CreditPayment(User user, int bones) {
    const Festival festival = FestivalAt(user.world.Now());
    if (festival.running) Add(PeriodOf(StateOf(user, festival), festival), "pay_point", bones);
    Add(user.Doc("ppexc"), "paypoint", bones);
}

void AddActivity(Registry& add) {
    add.Command("activity", 1, Get);
    add.Command("activity", 3, SwapPoints);
    add.Command("activity", 4, ClaimRecharge);
    // The summer activity's sign-in and VIP awards: no summer activity runs here.
    add.Command("activity", 5, [](Request&) { Refuse(NotRunning); });
    add.Command("activity", 6, [](Request&) { Refuse(NotRunning); });
    add.Command("activity", 7, ClaimOnlinePackage);
    add.Command("activity", 8, [](Request& r) { Buy(r, Purchase); });
    add.Command("activity", 9, Find);
    add.Command("activity", 10, [](Request& r) { Buy(r, Gift); });
    add.Command("activity", 11, ClaimDay);
    add.Command("activity", 14, HandItemsIn);
    add.Command("activity", 15, DailyTicket);
    add.Command("activity", 16, OpenBox);
    add.Command("activity", 17, ChooseBoat);
    add.Command("activity", 18, ClaimRace);
    // Outside the festival these are the dates of the next one, so the client can announce it.
    add.onHandshake += [](Request& r, Json& data) {
        const Festival festival = FestivalAt(r.Now());
        data["act_start_time"] = FormatDate(festival.start, "%Y-%m-%d");
        data["act_end_time"] = FormatDate(festival.end);
    };
    // Adds one for each poll, so the `val` of an online package is measured in polls.
    add.onPoll += [](Request& r) { r.reply["online_time"] = Add(r.Me().Daily("activity"), "online_time", 1); };
    add.Control("activity points", "points", SetPoints);
    add.Control("activity paid", "bones", SetPaid);
    add.Control("activity race", "boat1 boat2 boat3 boat4", SetRace);
}

}  // namespace sandbox
