// What every player has whatever the feature: the daily counters of the record, and the controls for tests.
#include "sandbox/Module.h"

namespace sandbox {
namespace {

void ResetDailyCounters(User user) {
    Json& extras = user.Extras();
    extras["stroke_coins"] = DailyStrokeCoins;
    for (const char* counter : {"vip_daily_package", "login_reward_cnt", "vip_daily_mlxc", "daily_power",
                                "question_mark_cnt", "street_treasure_cnt"})
        extras[counter] = 0;
}

/// A logged-in player without the login screen. The result holds what its cookies need.
void NewAccount(Request& r) {
    const User user = CreateAccount(r, r.TextOr("name", "Tester"), Female);
    r.reply = {{"user_id", user.id}, {"login_rand", r.LogIn(user)}};
}

/// Another logged-in player, such as a client of the room server in a test, while the controls go on acting on the
/// player who logged in last.
void AccountAside(Request& r) {
    const int latest = LatestLogin(r);
    NewAccount(r);
    r.Doc("logins")["latest"] = latest;
}

/// Ends the player's present login, as a second device would.
void LogInAgain(Request& r) {
    r.reply = {{"user_id", r.Me().id}, {"login_rand", r.LogIn(r.Me())}};
}

Handler SetMoney(const char* currency) {
    return [currency](Request& r) { r.Me().Wallet()[currency] = r.Int("amount", 0); };
}

void SetBones(Request& r) {
    r.Me().Wallet().update({{"rmb_money", r.Int("amount", 0)}, {"bind_money", 0}});
}

void SetLevel(Request& r) {
    const int level = r.Int("level", 1, MaxLevel);
    r.Me().Data().update({{"user_level", level}, {"user_exp", ExpOfLevel(level)}});
}

/// Any key of "user_data", or else of its "user_data_json".
void SetRecordKey(Request& r) {
    const std::string key = r.Text("key"), value = r.Text("value");
    Json& table = r.Me().Data().contains(key) ? r.Me().Data() : r.Me().Extras();
    table[key] = ParseLong(value) ? Json(*ParseLong(value)) : Json(value);
}

void Show(Request& r) {
    r.SendMoney();
    r.SendUserData();
}

}  // namespace

void AddPlayers(Registry& add) {
    add.onNewDay += ResetDailyCounters;
    add.Control("account", "[name]", NewAccount);
    add.Control("account aside", "[name]", AccountAside);
    add.Control("login", "", LogInAgain);
    add.Control("set gold", "amount", SetMoney("game_money"));
    add.Control("set bones", "amount", SetBones);
    add.Control("set bound-bones", "amount", SetMoney("bind_money"));
    add.Control("set level", "level", SetLevel);
    add.Control("set power", "amount", [](Request& r) { r.Me().Extras()["power"] = r.Int("amount", 0); });
    add.Control("set user", "key value", SetRecordKey);
    add.Control("show user", "", Show);
    add.Control("room name", "", [](Request& r) { r.reply = {{"room", r.RoomOf(r.CallerId())}}; });
}

}  // namespace sandbox
