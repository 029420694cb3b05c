// "login_reward": the daily sign-in and its catch-up days, two prize draws a day an hour apart, the month steps of
// signed days, the first-purchase packages and invitations. Signs, steps and catch-ups start again every month.
#include <algorithm>

#include "sandbox/Module.h"
#include "sandbox/modules/bag/Inventory.h"

namespace sandbox {
namespace {

// The codes that Invite hands to Require, one for each reason to refuse; the other commands here
// refuse without a code.
enum RetType { Invited = 1, NotNew = 2, DeviceUsed = 3, Unknown = 4 };

constexpr int DrawsADay = 2;
constexpr Time DrawPause = 60 * Minute;
constexpr Time NewForDays = 3 * Day;
// Indexed by the catch-ups already made this month: the first is free, the second costs 5 bones,
// and the seventh and all later ones cost 70.
constexpr int ResignCost[] = {0, 5, 10, 20, 35, 55, 70};
// Compared with the month's total of signed days, caught-up ones included, so the days need not be
// consecutive.
constexpr int StepDays[] = {3, 7, 18, 28};
/// The row of the continuous-login table that pays each step: the third, reached at 18, pays day 15's.
constexpr int StepPrizeDay[] = {3, 7, 15, 28};
constexpr int InviteAwards = 4;

// The fields that Furnish makes sure a new account has. The last one is counted by the mirror play
// in Vip.cpp, not by this module.
const char* const Keys[] = {"login_reward_cnt",      "last_rewards_time",    "daily_sign_days",
                            "daily_resign_times",    "daily_sign_all_times", "month_login_days_reward",
                            "first_charge_pack_ids", "mlyc_play_count"};

// Reads a list kept as text, such as "1_3_4". Empty parts are skipped because atoi would turn them
// into 0, and then step 0 would look claimed in an empty list.
std::vector<int> Numbers(const Json& extras, const char* key) {
    std::vector<int> numbers;
    for (const std::string& part : Split(Text(extras, key), '_'))
        if (!part.empty()) numbers.push_back(std::atoi(part.c_str()));
    return numbers;
}

// Compares whole numbers, so day 1 is not found in "11_21", as a search in the text would find it.
bool Holds(const Json& extras, const char* key, int number) {
    const std::vector<int> numbers = Numbers(extras, key);
    return std::ranges::find(numbers, number) != numbers.end();
}

// Turns "" into "3" and "3" into "3_4". It does not look for duplicates: callers first make sure
// that the number is not yet in the list.
void Append(Json& extras, const char* key, int number) {
    const std::string list = Text(extras, key);
    extras[key] = list.empty() ? std::to_string(number) : list + "_" + std::to_string(number);
}

int DayOfMonth(Time time) {
    return std::atoi(FormatDate(time, "%d").c_str());
}

/// A new month clears the days signed, the steps claimed and counted and the catch-ups made.
void StartMonth(User user) {
    Json& state = user.Doc("login_reward");
    const std::string month = FormatDate(user.world.Now(), "%Y-%m");
    // Within the same month nothing changes, so calling this repeatedly is harmless. The commands
    // for signing, catching up and steps call it before they read the lists, so that none of them
    // works on last month's days.
    if (Text(state, "month") == month) return;
    state["month"] = month;
    user.Extras().update({{"daily_sign_days", ""},
                          {"daily_sign_all_times", 0},
                          {"daily_resign_times", 0},
                          {"month_login_days_reward", ""}});
}

// Fills in only what is missing: an empty text for the time of the last draw, 0 for the rest. The
// three lists then become texts, since Append and Numbers work on text and not on the 0 just
// given.
void Furnish(User user) {
    Json& extras = user.Extras();
    for (const char* key : Keys)
        if (!extras.contains(key)) extras[key] = std::string(key).ends_with("_time") ? Json("") : Json(0);
    for (const char* list : {"daily_sign_days", "month_login_days_reward", "first_charge_pack_ids"})
        if (!extras[list].is_string()) extras[list] = "";
    // The draws begin with the second day: the first is the guide's.
    extras["login_reward_cnt"] = 0;
    StartMonth(user);
}

/// The next prize: the one a control fixed, or one of the table by its weight.
const Row& DrawPrize(Request& r) {
    const Row& table = r.Table("xml/cfg_login_awards");
    Json& state = r.Me().Doc("login_reward");
    // A fixed prize counts once: it is erased as it is read, and the next draw goes by weight
    // again. 0 or no entry means that none is fixed.
    if (const int fixed = Int(state, "next_prize")) {
        state.erase("next_prize");
        return table.Get("id", fixed);
    }
    // One weight per row in table order, because the drawn index is used directly on the rows.
    std::vector<int> weights;
    for (const Row& row : table) weights.push_back(row.Int("weight"));
    return table.Rows()[r.Weighted(weights)];
}

// Needs a draw left and an hour since the last one: after a draw at 10:00 the next is possible
// from 11:00. An empty time means there is nothing to wait for. The prize is chosen only after
// both checks, so a refused draw does not use up a fixed prize.
void Draw(Request& r) {
    Json& extras = r.Me().Extras();
    Require(Int(extras, "login_reward_cnt") > 0);
    const std::string last = Text(extras, "last_rewards_time");
    Require(last.empty() || r.Now() - ParseDate(last) >= DrawPause);
    const Row& prize = DrawPrize(r);
    r.reply["bag_data"] = Grant(r.Me(), prize.Text("item_id"), prize.Int("num"));
    Add(extras, "login_reward_cnt", -1);
    extras["last_rewards_time"] = r.Date();
    r.reply["daily_reward_id"] = prize.Int("id");
    r.SendUserData();
}

// Keeps the list and the total in step: the list tells which days are signed, while the total is
// what ClaimStep measures.
void Sign(Json& extras, int day) {
    Append(extras, "daily_sign_days", day);
    Add(extras, "daily_sign_all_times", 1);
}

void SignToday(Request& r) {
    StartMonth(r.Me());
    Json& extras = r.Me().Extras();
    const int today = DayOfMonth(r.Now());
    Require(!Holds(extras, "daily_sign_days", today));
    Sign(extras, today);
    r.SendUserData();
}

/// Only the earliest day of the month that is not signed can be caught up, at the price that the window shows.
void CatchUp(Request& r) {
    StartMonth(r.Me());
    Json& extras = r.Me().Extras();
    const int day = r.Int("daily_sign_days", 1, 31);
    // With "1_2_4" signed on the 6th this stops at 3, so only day 3 is accepted, and after it day
    // 5. Today is excluded below, as it belongs to SignToday.
    int earliest = 1;
    while (Holds(extras, "daily_sign_days", earliest)) ++earliest;
    Require(day == earliest && day < DayOfMonth(r.Now()));
    const int times = Int(extras, "daily_resign_times");
    // The price goes by the count before this catch-up, so the count is raised only after paying.
    // The cap at 6 keeps the index inside the table.
    r.Me().PayBones(ResignCost[std::min(times, 6)]);
    Add(extras, "daily_resign_times", 1);
    Sign(extras, day);
    r.SendUserData();
}

// Steps are numbered from 0 and each is paid once a month, in any order, as soon as the total
// suffices.
void ClaimStep(Request& r) {
    StartMonth(r.Me());
    Json& extras = r.Me().Extras();
    const int step = r.Int("mon_reward_idx", 0, 3);
    Require(!Holds(extras, "month_login_days_reward", step) && Int(extras, "daily_sign_all_times") >= StepDays[step]);
    const Row& row = r.Table("xml/cfg_login_continue_awards").Get("id", r.Int("month_awards_id"));
    // The caller names the prize row itself, so its day must match the step. Otherwise a claim for
    // step 0 could collect the prize of step 3.
    Require(row.Int("day") == StepPrizeDay[step]);
    r.reply["bag_data"] = Grant(r.Me(), row.Text("item_id"), row.Int("num"));
    Append(extras, "month_login_days_reward", step);
    r.reply["item_id"] = row.Text("item_id");
    r.SendUserData();
}

void ClaimPackage(Request& r) {
    Json& extras = r.Me().Extras();
    const Row& package = r.Table("xml/lan/cn/cfg_charge_awards").Get("id", r.Int("first_charge_pack_ids"));
    Require(!Holds(extras, "first_charge_pack_ids", package.Int("id")));
    // The package's credit is compared with the player's "vip" value, and nothing is deducted.
    // Claimed ids stay in a list that StartMonth does not clear, so a package is given once and
    // not once a month.
    Require(Int(r.Me().Data(), "vip") >= package.Int("credit"));
    Json bag = Json::object();
    for (const std::string& entry : Split(package.Text("awards"), ',')) {
        const std::vector<std::string> parts = Split(entry, '_');
        if (parts.size() >= 2) bag.update(Grant(r.Me(), parts[0], std::atoi(parts[1].c_str())));
    }
    r.reply["bag_data"] = bag;
    Append(extras, "first_charge_pack_ids", package.Int("id"));
    r.SendUserData();
}

// ---- Invitations

/// By login name, or else by id.
std::optional<User> Invitee(Request& r, const std::string& account) {
    if (auto byName = FindAccount(r, "name", account)) return byName;
    // The check for empty is needed because all_of accepts an empty text. At most nine digits
    // keeps the number within an int. An account whose login name is itself a number has already
    // been found by name above.
    if (account.empty() || !std::ranges::all_of(account, ::isdigit) || account.size() > 9) return std::nullopt;
    return r.FindUser(std::atoi(account.c_str()));
}

void Invite(Request& r) {
    const std::optional<User> invitee = Invitee(r, r.Text("invite_user_accont"));
    // This check comes first because the ones below dereference the invitee.
    Require(invitee && !invitee->IsResident(), Unknown);
    Require(!invitee->FindDoc("invited_by"), Invited);
    Require(r.Now() - Long(Account(*invitee), "created") <= NewForDays, NotNew);
    const std::string device = Text(Account(*invitee), "device");
    // Inviting oneself is refused with the same code as sharing a device. An account without a
    // recorded device passes the comparison.
    Require(invitee->id != r.Me().id && (device.empty() || device != Text(Account(r.Me()), "device")), DeviceUsed);
    // The mark on the invitee makes any later invitation fail, whoever sends it; the entry on the
    // inviter's side below tracks the awards collected.
    invitee->Doc("invited_by") = {{"user_id", r.Me().id}};
    // Counted before the new entry is added, so the first friend gets index 0.
    const int slot = static_cast<int>(r.Me().Docs("invited").size());
    r.Me().Doc("invited", invitee->id) = {
        {"index", slot}, {"get_award_index", 0}, {"user_id", std::to_string(invitee->id)}};
    r.reply["user_data"] = invitee->Record();
}

// Both objects use the friend's user id as key, so a friend's award progress and record can be
// matched.
void ListInvited(Request& r) {
    Json friends = Json::object(), records = Json::object();
    for (auto [key, entry] : r.Me().Docs("invited")) {
        friends[key] = entry;
        records[key] = r.GetUser(std::atoi(key.c_str())).Record();
    }
    r.reply["login_reward_data"]["login_reward_data_json"] = {
        {"get_super_invite_gifts_idx", Int(r.Me().Doc("login_reward"), "super_gifts")},
        {"invited_friends_data", friends}};
    r.reply["user_data"] = records;
}

void ClaimInviteAward(Request& r) {
    const int friendId = r.Int("t_user_id");
    Json& entry = r.Me().GetDoc("invited", friendId);
    // Awards are collected in order for each friend: from 0 the next is row 1, and after row 4 the
    // number 5 is refused. The level required is the friend's, not the caller's.
    const int next = Int(entry, "get_award_index") + 1;
    Require(next <= InviteAwards);
    const Row& award = r.Table("xml/cfg_invite_awards").Get("id", next);
    Require(r.GetUser(friendId).Level() >= award.Int("level"));
    r.reply["bag_data"] = Grant(r.Me(), award.Text("item_id"), award.Int("num"));
    entry["get_award_index"] = next;
}

void ClaimSuperGift(Request& r) {
    const Row& gift = r.Table("xml/cfg_super_invite_awards").Get("id", r.Int("index", 1));
    Json& state = r.Me().Doc("login_reward");
    const int bits = Int(state, "super_gifts"), id = gift.Int("id");
    // The id serves as a bit mask of the gifts taken. With 1 stored, id 2 passes because 2 & ~1 is
    // 2, and 3 is stored; asking for 2 again leaves 0 and is refused.
    Require((id & ~bits) != 0);
    const auto grown = std::ranges::count_if(r.Me().Docs("invited"), [&](const auto& entry) {
        return r.GetUser(std::atoi(entry.key.c_str())).Level() >= gift.Int("level");
    });
    Require(grown >= gift.Int("minMatchNum"));
    state["super_gifts"] = bits | id;
    r.reply["bag_data"] = Grant(r.Me(), gift.Text("item_id"), gift.Int("num"));
}

// ---- Controls

void SetDraws(Request& r) {
    // Clearing the time of the last draw lets the next one happen at once.
    r.Me().Extras().update({{"login_reward_cnt", r.Int("count", 0, 99)}, {"last_rewards_time", ""}});
}

/// Signs the days 1 to n of this month, or the days listed ("1_3_4").
void SetSigned(Request& r) {
    StartMonth(r.Me());
    Json& extras = r.Me().Extras();
    const std::string days = r.Text("days");
    std::string list;
    int count = 0;
    // Without an underscore the text is a last day: "3" becomes "1_2_3". To sign the 5th alone,
    // "5_" works, as the empty part is ignored here and in Numbers.
    if (days.find('_') == std::string::npos) {
        for (int day = 1; day <= std::atoi(days.c_str()); ++day)
            list += (list.empty() ? "" : "_") + std::to_string(day);
    } else {
        list = days;
    }
    for (const std::string& part : Split(list, '_')) count += !part.empty();
    // A count given by the caller replaces the number of days listed, so a step can be reached
    // without listing its days.
    extras.update({{"daily_sign_days", list}, {"daily_sign_all_times", r.IntOr("count", count)}});
}

/// A new player whom the caller may invite, by that login name.
void AddFriend(Request& r) {
    const User invitee = CreateAccount(r, r.Text("name"), Female);
    // Invitee looks accounts up by this field, so the friend can be invited under the name given.
    Account(invitee)["name"] = r.Text("name");
    const int level = r.IntOr("level", 1);
    invitee.Data().update({{"user_level", level}, {"user_exp", ExpOfLevel(level)}});
    r.reply = {{"user_id", invitee.id}};
}

}  // namespace

// Each new day sets the number of draws instead of adding to it, so unused ones do not pile up.
// Asking whether "daily_draws" exists lets a stored 0 stand, where a plain read could not tell it
// from a missing value.
void AddLoginReward(Registry& add) {
    add.onNewAccount += Furnish;
    add.onNewDay += [](User user) {
        const Json& state = user.Doc("login_reward");
        user.Extras()["login_reward_cnt"] = state.contains("daily_draws") ? Int(state, "daily_draws") : DrawsADay;
        StartMonth(user);
    };
    add.Command("login_reward", 1, Draw);
    add.Command("login_reward", 3, ClaimPackage);
    add.Command("login_reward", 4, Invite);
    add.Command("login_reward", 5, ClaimInviteAward);
    add.Command("login_reward", 6, ClaimSuperGift);
    add.Command("login_reward", 7, ListInvited);
    add.Command("login_reward", 8, SignToday);
    add.Command("login_reward", 9, CatchUp);
    add.Command("login_reward", 10, ClaimStep);
    add.Control("login_reward draws", "count", SetDraws);
    // The draws that each new day gives this player: 0 keeps the sign-in from opening by itself.
    add.Control("login_reward daily-draws", "count", [](Request& r) {
        r.Me().Doc("login_reward")["daily_draws"] = r.Int("count", 0, 99);
        // Reads the same "count", so the new number applies to today's draws as well.
        SetDraws(r);
    });
    add.Control("login_reward next prize", "id",
                [](Request& r) { r.Me().Doc("login_reward")["next_prize"] = r.Int("id", 1, 14); });
    add.Control("login_reward signed", "days [count]", SetSigned);
    add.Control("login_reward friend", "name [level]", AddFriend);
}

}  // namespace sandbox
