// "bty": the beauty contest of the week. A week runs from Thursday 00:00 by the server's date: dogs sign up on
// Thursday and Friday, votes are cast until Sunday 22:00, and then the week is closed ("finished" 2) until the next
// Thursday. Neighbours of the street sign dressed dogs up over the sign-up days; the votes that every entry gets from
// the street grow with the time since it signed up, worked out on reading, and those of players are kept beside them.
#include <algorithm>
#include <cctype>

#include "sandbox/Module.h"
#include "sandbox/modules/bag/Inventory.h"
#include "sandbox/modules/pets/Pets.h"
#include "sandbox/modules/street/Population.h"

namespace sandbox {
namespace {

// The ret_types of the contest
constexpr int NotNow = 1, AlreadyEntered = 2;

constexpr int PageSize = 20;
constexpr int EntryLevel = 20, EntryBones = 20;
constexpr int VoteLevel = 15;
constexpr char VoteTicket[] = "60700001";
/// A vote drops coins worth this much on the contest street, which the player's picking draws from "bty_coins".
constexpr int VoteCoins = 10;
/// The street's entrants in a week that no control has set.
constexpr int UsualField = 36;
constexpr Time SignUpDays = 2 * Day, VotingTime = 3 * Day + 22 * Hour;
/// Neighbours' votes reach an entry once every so many minutes, which differs from entry to entry.
constexpr int SlowestVotes = 240, FastestVotes = 50;
/// A control that sets the votes of an entry spreads them over this much time after it signed up.
constexpr Time SetVoteSpacing = Minute;

enum class Phase { Open, Closed };

Time Midnight(Time time) {
    return ParseDate(FormatDate(time, "%Y-%m-%d"));
}

/// The Thursday 00:00 that began the week of `now`.
Time WeekStart(Time now) {
    const int weekday = static_cast<int>(*ParseLong(FormatDate(now, "%u")));  // Monday is 1
    const int sinceThursday = (weekday - 4 + 7) % 7;
    return Midnight(Midnight(now) - sinceThursday * Day + 12 * Hour);
}

struct Week {
    Time start;
    int id;
    Json& doc;

    Time SignUpEnd() const { return start + SignUpDays; }
    Time VoteEnd() const { return start + VotingTime; }
};

Json& Control(World& world) {
    return world.Doc("bty_control");
}

Week ThisWeek(World& world) {
    const Time start = WeekStart(world.Now());
    const int id = DayNumber(start);
    return {start, id, world.Doc("bty_week", id)};
}

Phase PhaseOf(World& world, const Week& week) {
    const std::string forced = Text(Control(world), "state");
    if (forced == "open") return Phase::Open;
    if (forced == "closed") return Phase::Closed;
    return world.Now() < week.VoteEnd() ? Phase::Open : Phase::Closed;
}

bool InSignUpDays(World& world, const Week& week) {
    return PhaseOf(world, week) == Phase::Open && world.Now() < week.SignUpEnd();
}

bool InVotingTime(World& world, const Week& week) {
    return PhaseOf(world, week) == Phase::Open && world.Now() < week.VoteEnd();
}

/// The ids of the garments that a dog wears, joined by "_", as the client sends them.
std::string ClothesOf(User owner, int petId) {
    std::vector<std::string> worn;
    for (const auto& [key, entry] : Entries(owner))
        if (petId != 0 && Int(entry, "pets_id") == petId) worn.push_back(Text(entry, "item_id"));
    return Join(worn, "_");
}

Json NewEntry(User owner, const Pet& pet, std::string clothes, Time signedAt) {
    return {{"user_id", owner.id},       {"pets_id", pet.id},
            {"pets_data", pet.Record()}, {"clothes", std::move(clothes)},
            {"sign", signedAt},          {"every", FastestVotes + owner.id * 7919 % (SlowestVotes - FastestVotes)},
            {"voters", Json::object()}};
}

/// The dog that a neighbour shows: the main one, or else the first.
std::optional<Pet> MainDog(User user) {
    if (const int main = Int(user.Data(), "main_pets_id"); main != 0 && user.world.FindDoc("pet", main))
        return Pet(user.world, main);
    const std::vector<Pet> dogs = PetsOf(user);
    if (dogs.empty()) return std::nullopt;
    return dogs.front();
}

/// The neighbours who enter a week, in the order of their plates.
std::vector<User> Entrants(World& world, int count) {
    SettlePopulation(world);
    std::vector<User> entrants;
    for (const auto& [plate, userId] : Houses(world)) {
        if (static_cast<int>(entrants.size()) >= count) break;
        const std::optional<User> user = world.FindUser(userId);
        if (user && IsInPopulation(world, userId) && MainDog(*user)) entrants.push_back(*user);
    }
    return entrants;
}

/// Lays out the neighbours' entries of the week, signing up at even spaces over `from` to `to`.
void FillField(World& world, Week& week, int count, Time from, Time to) {
    Json& entries = week.doc["entries"];
    Json kept = Json::array();
    for (const Json& entry : entries)
        if (!Int(entry, "neighbour")) kept.push_back(entry);
    const std::vector<User> neighbours = Entrants(world, count);
    const Time span = std::max<Time>(to - from, 0);
    for (std::size_t i = 0; i < neighbours.size(); ++i) {
        const User owner = neighbours[i];
        const Pet pet = *MainDog(owner);
        const Time signedAt = from + span * static_cast<Time>(i + 1) / static_cast<Time>(neighbours.size() + 1);
        Json entry = NewEntry(owner, pet, ClothesOf(owner, pet.id), signedAt);
        entry["neighbour"] = 1;
        kept.push_back(std::move(entry));
    }
    entries = std::move(kept);
    week.doc["settled"] = 1;
}

Week SettledWeek(World& world) {
    Week week = ThisWeek(world);
    if (!Int(week.doc, "settled")) FillField(world, week, UsualField, week.start, week.SignUpEnd());
    return week;
}

// An entry's votes

int StreetVotes(const Json& entry, Time until) {
    if (entry.contains("fixed")) return Int(entry, "fixed");
    const Time since = until - Long(entry, "sign");
    return since <= 0 ? 0 : static_cast<int>(since / (Int(entry, "every") * Minute));
}

Time StreetVotedAt(const Json& entry, Time until) {
    const int votes = StreetVotes(entry, until);
    const Time spacing = entry.contains("fixed") ? SetVoteSpacing : Int(entry, "every") * Minute;
    return Long(entry, "sign") + votes * spacing;
}

int Tickets(const Json& entry, Time until) {
    int tickets = StreetVotes(entry, until);
    for (const auto& [voter, vote] : entry["voters"].items()) tickets += Int(vote, "tickets");
    return tickets;
}

Time ModifiedAt(const Json& entry, Time until) {
    Time at = StreetVotedAt(entry, until);
    for (const auto& [voter, vote] : entry["voters"].items()) at = std::max(at, Long(vote, "at"));
    return at;
}

/// The entries that have signed up by now, in the order of their numbers.
std::vector<Json*> Field(World& world, Week& week) {
    std::vector<Json*> field;
    for (Json& entry : week.doc["entries"])
        if (Long(entry, "sign") <= world.Now()) field.push_back(&entry);
    std::ranges::stable_sort(field, {}, [](const Json* entry) { return Long(*entry, "sign"); });
    return field;
}

/// Until the votes end; the votes of a closed week stand still.
Time VoteClock(World& world, const Week& week) {
    return std::min(world.Now(), week.VoteEnd());
}

Json Describe(World& world, const Week& week, const Json& entry, int number) {
    const Time until = VoteClock(world, week);
    Json owner = world.GetUser(Int(entry, "user_id")).Record();
    owner["gmt_modified"] = FormatDate(ModifiedAt(entry, until));
    return {
        {"id", week.id},
        {"tickets", Tickets(entry, until)},
        {"sign_id", number},
        {"bty_data_json", {{"pets_data", entry["pets_data"]}, {"clothes", entry["clothes"]}, {"user_data", owner}}}};
}

/// The field in the order of the final ranking: more votes first, then the earlier change.
std::vector<int> RankedNumbers(World& world, const Week& week, const std::vector<Json*>& field) {
    const Time until = VoteClock(world, week);
    std::vector<int> numbers;
    for (int n = 1; n <= static_cast<int>(field.size()); ++n) numbers.push_back(n);
    std::ranges::stable_sort(numbers, [&](int a, int b) {
        const Json &first = *field[a - 1], &second = *field[b - 1];
        const int votesA = Tickets(first, until), votesB = Tickets(second, until);
        if (votesA != votesB) return votesA > votesB;
        return ModifiedAt(first, until) < ModifiedAt(second, until);
    });
    return numbers;
}

int NumberOf(const std::vector<Json*>& field, int userId) {
    for (int n = 1; n <= static_cast<int>(field.size()); ++n)
        if (Int(*field[n - 1], "user_id") == userId) return n;
    return 0;
}

// The commands

void GetContestants(Request& r) {
    Week week = SettledWeek(r);
    const std::vector<Json*> field = Field(r, week);
    const bool closed = PhaseOf(r, week) == Phase::Closed;
    r.reply["finished"] = closed ? 2 : 1;
    const int offset = r.IntOr("sign_id", 0);
    const int first = closed ? 1 : std::max(offset, 1);
    const int last = closed ? static_cast<int>(field.size()) : std::min<int>(offset + PageSize, field.size());
    if (first > last) return;
    Json& entries = r.reply["bty_data"] = Json::object();
    for (int n = first; n <= last; ++n) entries[std::to_string(n)] = Describe(r, week, *field[n - 1], n);
}

void SignUp(Request& r) {
    Week week = SettledWeek(r);
    Require(InSignUpDays(r, week), NotNow);
    User me = r.Me();
    Require(NumberOf(Field(r, week), me.id) == 0, AlreadyEntered);
    const Pet pet = OwnPet(me, r.Int("pets_id"));
    Require(pet.Level() >= EntryLevel, LevelTooLow);
    const std::string clothes = r.TextOr("clothes");
    Require(
        std::ranges::all_of(clothes, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '_'; }));
    me.PayBones(EntryBones);
    week.doc["entries"].push_back(NewEntry(me, pet, clothes, r.Now()));
}

Json& MyVotes(User user, const Week& week) {
    return user.Doc("bty_votes", week.id);
}

void Vote(Request& r) {
    Week week = SettledWeek(r);
    Require(InVotingTime(r, week), NotNow);
    User me = r.Me();
    Require(me.Level() >= VoteLevel, LevelTooLow);
    const std::vector<Json*> field = Field(r, week);
    const int number = r.Int("sign_id", 1, static_cast<int>(field.size()));
    Json& entry = *field[number - 1];
    Require(Int(entry, "user_id") == r.Int("t_user_id"), NoRecord);
    Json& mine = MyVotes(me, week);
    if (r.Has("item_id")) {
        Require(r.Text("item_id") == VoteTicket);
        Take(HeldEntry(me, VoteTicket, r.Long("idx")));
    } else {
        me.PayPaidBones((Int(mine, "paid") - 1) / 10 + 2);
        Add(mine, "paid", 1);
    }
    Add(me.Extras(), "bty_coins", VoteCoins);
    Json& vote = entry["voters"][std::to_string(me.id)];
    Add(vote, "tickets", 1);
    vote["at"] = r.Now();
    Json& cast = mine["cast"][std::to_string(Int(entry, "user_id"))];
    Add(cast, "tickets", 1);
    cast["at"] = r.Now();
    r.reply["bty_data"] = Describe(r, week, entry, number);
    r.SendUserData();
}

void GetRanks(Request& r) {
    Week week = SettledWeek(r);
    const std::vector<Json*> field = Field(r, week);
    const std::vector<int> ranked = RankedNumbers(r, week, field);
    const int offset = r.IntOr("sign_id", 0);
    if (offset < 0 || offset >= static_cast<int>(ranked.size())) return;
    Json& rows = r.reply["bty_data"] = Json::object();
    for (int place = offset; place < std::min<int>(offset + PageSize, ranked.size()); ++place) {
        const int number = ranked[place];
        rows[std::to_string(Int(*field[number - 1], "user_id"))] = Describe(r, week, *field[number - 1], number);
    }
}

Json VoteRow(User other, int tickets, Time at) {
    const Json& data = other.Data();
    return {{"user_id", other.id},
            {"nick_name", Text(data, "nick_name")},
            {"tickets", tickets},
            {"head_img", UrlEncode(Text(data, "head_img"))},
            {"head_img_ver", Int(data, "head_img_ver")},
            {"gmt_modified", FormatDate(at)}};
}

/// The street's votes for an entry, as if its neighbours had cast them in turn.
void AddStreetVoters(World& world, const Week& week, const Json& entry, Json& rows) {
    const std::vector<User> voters = Entrants(world, 5);
    const Time until = VoteClock(world, week);
    const int votes = StreetVotes(entry, until);
    for (std::size_t i = 0; i < voters.size() && static_cast<int>(i) < votes; ++i) {
        const int tickets =
            votes / static_cast<int>(voters.size()) + (static_cast<int>(i) < votes % static_cast<int>(voters.size()));
        if (voters[i].id == Int(entry, "user_id") || tickets == 0) continue;
        rows["street_" + std::to_string(voters[i].id)] = VoteRow(voters[i], tickets, StreetVotedAt(entry, until));
    }
}

void GetVoteRecords(Request& r) {
    Week week = SettledWeek(r);
    User me = r.Me();
    Json received = Json::object(), cast = Json::object();
    const std::vector<Json*> field = Field(r, week);
    if (const int number = NumberOf(field, me.id)) {
        const Json& entry = *field[number - 1];
        AddStreetVoters(r, week, entry, received);
        for (const auto& [voter, vote] : entry["voters"].items())
            if (const auto other = r.FindUser(static_cast<int>(*ParseLong(voter))); other && other->id != me.id)
                received[voter] = VoteRow(*other, Int(vote, "tickets"), Long(vote, "at"));
    }
    for (const auto& [target, vote] : MyVotes(me, week)["cast"].items())
        if (const auto other = r.FindUser(static_cast<int>(*ParseLong(target))))
            cast[target] = VoteRow(*other, Int(vote, "tickets"), Long(vote, "at"));
    r.reply["bty_data"] = {{"bty_vote_data_json", {{"be_voted_data", received}, {"vote_data", cast}}}};
}

}  // namespace

void AddContest(Registry& add) {
    add.Command("bty", 1, GetContestants);
    add.Command("bty", 2, SignUp);
    add.Command("bty", 3, Vote);
    add.Command("bty", 4, GetRanks);
    add.Command("bty", 5, GetVoteRecords);
    // The paid votes of the week set the price of the next one.
    add.onRecord += [](User user, Json& record) {
        record["user_data_json"]["bty_cnt"] = Int(MyVotes(user, ThisWeek(user.world)), "paid");
    };

    add.Control("bty field", "count", [](Request& r) {
        Week week = ThisWeek(r);
        FillField(r, week, r.Int("count", 0, 2000), week.start, std::min(r.Now(), week.SignUpEnd()));
    });
    add.Control("bty votes", "number count", [](Request& r) {
        Week week = SettledWeek(r);
        const std::vector<Json*> field = Field(r, week);
        Json& entry = *field.at(r.Int("number", 1, static_cast<int>(field.size())) - 1);
        entry["fixed"] = r.Int("count", 0);
    });
    add.Control("bty state", "state", [](Request& r) {
        const std::string state = r.Text("state");
        Require(state == "open" || state == "closed" || state == "auto");
        Control(r)["state"] = state;
    });
    add.Control("bty count", "paid", [](Request& r) { MyVotes(r.Me(), ThisWeek(r))["paid"] = r.Int("paid", 0); });
}

}  // namespace sandbox
