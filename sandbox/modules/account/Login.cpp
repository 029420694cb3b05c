// "login": logging in, registering and binding. Until a name is bound to an account, its device's id stands for it.
#include <regex>

#include "sandbox/modules/account/Credentials.h"

namespace sandbox {
namespace {

enum RetType { NoAccount = 1, WrongPassword, Blocked, NameTaken, InvalidEmail = 6, AlreadyBound, NotBound };

constexpr int LongestNickName = 24;
/// The client repeats a login that goes unanswered, and may then hear any of the replies.
constexpr Time RepeatSpan = 3 * Minute;

/// Counts the days in a row, and returns the time of the login before.
Time NoteLogin(Request& r, Json& account) {
    const Time previous = Long(account, "last_login", r.Now());
    const int gap = r.Today() - DayNumber(previous);
    const int streak = Int(account, "login_streak", 1);
    account["login_streak"] = gap > 1 ? 1 : streak + std::max(gap, 0);
    account["last_login"] = std::max(previous, r.Now());
    account["last_device"] = r.TextOr("miei");
    if (gap > 0 || !account.contains("login_days")) Add(account, "login_days", 1);
    Add(account, "login_count", 1);
    return previous;
}

void Admit(Request& r, User user) {
    Json& account = Account(user);
    if (account.contains("blocked")) Refuse(Blocked, {{"state_content", ToBase64(Text(account, "blocked"))}});
    const bool repeated =
        Text(account, "last_device") == r.TextOr("miei") && r.Now() - Long(account, "last_login") < RepeatSpan;
    const int earlierRand = Int(account, "login_rand");
    r.LogIn(user);
    if (repeated) account["login_rand"] = earlierRand;
    const Time previous = NoteLogin(r, account);

    // The client ignores a login that is older than one it has seen, whichever account that was.
    Json& latest = r.Doc("logins");
    latest["time"] = std::max(Long(latest, "time"), r.Now());
    r.reply["login_data"] = {{"user_id", user.id},
                             {"login_rand", Int(account, "login_rand")},
                             {"last_login_time", FormatDate(Long(latest, "time"))},
                             {"pre_login_time", FormatDate(previous)},
                             {"continue_login_days", Int(account, "login_streak")}};
    r.reply["plate"] = Int(user.Data(), "plate");
    r.reply["iplogindays"] = Int(account, "login_days");
    r.reply["iplogincnt"] = Int(account, "login_count");
}

void LogIn(Request& r) {
    const bool byName = r.Has("user_name");
    const auto user = byName ? FindAccount(r, "name", r.Text("user_name")) : FindAccount(r, "device", r.TextOr("miei"));
    Require(user.has_value(), NoAccount);
    Require(!byName || CheckPassword(*user, r.TextOr("pwd")), WrongPassword);
    Admit(r, *user);
}

void Register(Request& r) {
    Require(r.Has("miei"));
    if (const auto known = FindAccount(r, "device", r.Text("miei"))) return Admit(r, *known);
    const std::string nickName = r.Typed("nick_name", LongestNickName);
    Require(!nickName.empty());
    const User user = CreateAccount(r, nickName, r.Int("user_gender", Male, Female));
    Account(user)["device"] = r.Text("miei");
    Admit(r, user);
    // The welcome names what a new account starts with.
    const Json& purse = user.Wallet();
    r.reply["money_data"] = {{"add_game_money", Int(purse, "game_money")},
                             {"add_bind_money", Int(purse, "bind_money")}};
}

std::string EmailIn(Request& r) {
    static const std::regex Form(R"([\w.-]+@[\w-]+(\.[\w-]+)+)");
    const std::string email = r.TextOr("find_pwd_email");
    Require(email.size() <= 100 && std::regex_match(email, Form), InvalidEmail);
    return email;
}

void Bind(Request& r) {
    static const std::regex Form(R"([\w.@]{5,20})");
    const std::string name = r.Text("user_name"), password = PasswordIn(r, "pwd");
    Require(name.size() <= 20 && std::regex_match(name, Form));
    Json& account = Account(r.Me());
    if (Text(account, "name") == name && CheckPassword(r.Me(), password)) return;  // a repeat
    Require(!account.contains("name"), AlreadyBound);
    Require(!FindAccount(r, "name", name), NameTaken);
    account["email"] = EmailIn(r);
    account["name"] = name;
    account.erase("device");
    SetPassword(r.Me(), password);
}

void ChangeEmail(Request& r) {
    Require(Account(r.Me()).contains("name"), NotBound);
    Account(r.Me())["email"] = EmailIn(r);
}

/// Nobody here can check an identity, so only its form counts and the number is not kept.
void CheckRealName(Request& r) {
    Require(r.Has("name") && r.TextOr("idCard").size() == 18);
    r.Me().Extras().update({{"idcard", "checked"}, {"underage", 2}});
}

}  // namespace

void AddLogin(Registry& add) {
    add.OpenCommand("login", 1, LogIn);
    add.OpenCommand("login", 2, Register);
    add.Command("login", 3, Bind);
    add.Command("login", 5, ChangeEmail);
    add.Command("login", 10, Bind);
    add.Command("login", 100, CheckRealName);
    add.Control("block", "[reason]", [](Request& r) { Account(r.Me())["blocked"] = r.TextOr("reason"); });
}

}  // namespace sandbox
