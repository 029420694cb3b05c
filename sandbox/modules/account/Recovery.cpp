// "find": a forgotten password is replaced once its owner confirms by mail. The sandbox cannot send any and says so,
// unless a test plays the post: "mail on", and later "mail confirm".
#include "sandbox/modules/account/Credentials.h"

namespace sandbox {
namespace {

enum RetType { MailFailed = 1, TooSoon = 4, TooOften };

constexpr int MailsPerDay = 5;

/// The change that waits for the owner's confirmation.
Json& SendMail(Request& r, User user) {
    Require(Account(user).contains("email"), NoRecord);
    Require(Int(r.Doc("post"), "open") != 0, MailFailed);
    Json& mail = user.Doc("mail");
    Require(r.Now() - Long(mail, "sent") >= Minute, TooSoon);
    Require(Add(user.Daily("mail"), "count", 1) <= MailsPerDay, TooOften);
    return mail = {{"sent", r.Now()}};
}

User NamedUser(Request& r) {
    if (const auto user = FindAccount(r, "name", r.TextOr("user_name"))) return *user;
    for (const User user : r.Users())
        if (!r.Has("user_name") && Text(user.Data(), "plate") == r.TextOr("plate")) return user;
    Refuse(NoRecord);
}

void RecoverLogin(Request& r) {
    const std::string password = PasswordIn(r, "pwd");
    SendMail(r, NamedUser(r))["password"] = HashPassword(password);
}

void RecoverTradePassword(Request& r) {
    const std::string password = PasswordIn(r, "pwd");
    SendMail(r, r.Me())["trade_pwd"] = Md5(password);
}

void ConfirmMail(Request& r) {
    Json& mail = r.Me().GetDoc("mail");
    if (mail.contains("password")) Account(r.Me())["password"] = mail["password"];
    if (mail.contains("trade_pwd")) r.Me().Extras()["trade_pwd"] = mail["trade_pwd"];
    mail.clear();
}

}  // namespace

void AddRecovery(Registry& add) {
    add.OpenCommand("find", 2, RecoverLogin);
    add.Command("find", 10, RecoverTradePassword);
    add.Control("mail on", "", [](Request& r) { r.Doc("post")["open"] = 1; });
    add.Control("mail confirm", "", ConfirmMail);
}

}  // namespace sandbox
