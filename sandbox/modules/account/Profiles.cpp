// "user": the players' records, visits, the profile and the trade password.
#include "sandbox/modules/account/Credentials.h"
#include "sandbox/modules/bag/Inventory.h"
#include "sandbox/modules/pets/Pets.h"

namespace sandbox {
namespace {

enum RetType { WrongOldPassword = 2, UnknownCode = 5, CodeUsed, PackageNotDue };

constexpr int LongestName = 24, LongestSign = 100;
constexpr char WelcomeCode[] = "WOOF";
constexpr int WelcomeGold = 1000, WelcomeBones = 10;

struct Profile {
    const char *sign, *signChinese;
    const char *address, *addressChinese;
    const char* birthday;
};

constexpr std::array<Profile, ResidentCount> ResidentProfiles = {{
    {"Welcome! My door is always open.", "欢迎光临，随时来串门！", "Town Hall", "镇公所", "01-01"},
    {"Pancakes first, then the park.", "先吃松饼，再去公园。", "Maple Lane", "枫叶巷", "10-12"},
    {"Will throw the ball just once more.", "再扔最后一次球。", "Mill Road", "磨坊路", "03-08"},
    {"My garden has more holes than roses.", "院子里的坑比花还多。", "Rose Walk", "玫瑰小径", "05-21"},
    {"Slow walks, long naps.", "慢慢遛，好好睡。", "Oak Hill", "橡树坡", "08-30"},
    {"Every dog needs a hat.", "每只狗狗都该有顶帽子。", "Poppy Green", "花田边", "06-17"},
    {"Training for the big race!", "正在备战大赛！", "Quarry End", "石桥头", "11-03"},
    {"New here. Say hello!", "刚搬来，来打个招呼吧！", "Nut Grove", "栗子林", "09-25"},
}};

void DescribeResident(User user, int index) {
    const Profile& profile = ResidentProfiles.at(index);
    user.Extras().update({{"sign", ToBase64(user.world.Worded(profile.sign, profile.signChinese))},
                          {"address", ToBase64(user.world.Worded(profile.address, profile.addressChinese))},
                          {"birthday", ToBase64(profile.birthday)}});
    user.Data().update({{"user_popu", user.Level() * 7}, {"user_care", user.Level() * 11}});
}

/// The record, and what the other modules add to it: the pets, and for the caller the tasks.
void SendHousehold(Request& r, User user) {
    r.Hooks().onUserReply(r, user);
    r.reply["user_data"] = user.Record();
}

void GetOwn(Request& r) {
    // A device that cannot say where it is sends (0, 0), which leaves the player where the record has him.
    if (r.IntOr("pos_x") != 0 || r.IntOr("pos_y") != 0)
        r.Me().Data().update({{"pos_x", r.IntOr("pos_x")}, {"pos_y", r.IntOr("pos_y")}});
    SendHousehold(r, r.Me());
    r.SendMoney();
}

void Visit(Request& r) {
    const User host = r.Has("t_pets_id") ? Pet(r, r.Int("t_pets_id")).Owner() : r.UserIn("t_user_id");
    if (host.id != r.Me().id && Add(r.Me().Daily("visits"), std::to_string(host.id), 1) == 1)
        Add(host.Data(), "user_popu", 1);
    SendHousehold(r, host);
}

/// True for an empty field too, which clears a line of the profile.
bool WasSent(const Request& r, const char* field) {
    return std::ranges::any_of(r.Sent().fields, [&](const auto& sent) { return sent.first == field; });
}

void ChangeProfile(Request& r) {
    const User me = r.Me();
    if (r.Has("nick_name")) {
        me.Data()["nick_name"] = ToBase64(r.Typed("nick_name", LongestName));
        me.Extras()["nick_name_chged"] = 1;
    }
    if (r.Has("user_gender")) me.Data()["user_gender"] = r.Int("user_gender", Male, Female);
    if (r.Has("sign")) me.Extras()["sign"] = ToBase64(r.Typed("sign", LongestSign));
    for (const char* line : {"address", "birthday"})
        if (WasSent(r, line)) me.Extras()[line] = r.Has(line) ? ToBase64(r.Typed(line, LongestName)) : "";
    r.SendUserData();
}

void RedeemCode(Request& r) {
    Require(r.TextOr("gift_package_2019") == WelcomeCode, UnknownCode);
    Require(Add(r.Me().Extras(), "gift_package_2019", 1) == 1, CodeUsed);
    r.Me().AddGold(WelcomeGold);
    r.Me().AddBoundBones(WelcomeBones);
    r.reply["money_data"] = {{"add_game_money", WelcomeGold}, {"add_bind_money", WelcomeBones}};
    r.SendUserData();
}

/// The packages for time spent online, in the order of one login: each is due so many seconds after the one before.
struct OnlinePackage {
    Time wait;
    int gold, boundBones;
    const char* item;
};
constexpr std::array<OnlinePackage, 5> OnlinePackages = {{
    {0, 200, 0, nullptr},
    {900, 0, 0, "20100101"},
    {1800, 0, 2, nullptr},
    {3600, 500, 0, nullptr},
    {7200, 0, 5, nullptr},
}};
/// The client counts the wait down in whole seconds of its own.
constexpr Time OnlineSlack = 5;

/// The client starts the packages again at each login, and so does the count here.
void ClaimOnlinePackage(Request& r) {
    Json& claims = r.Me().Doc("online_package");
    if (Long(claims, "time") < Long(Account(r.Me()), "last_login")) claims["count"] = 0;
    const int count = Int(claims, "count");
    Require(count < std::ssize(OnlinePackages), PackageNotDue);
    const OnlinePackage& package = OnlinePackages[count];
    Require(r.Now() - Long(claims, "time") + OnlineSlack >= package.wait, PackageNotDue);
    claims.update({{"count", count + 1}, {"time", r.Now()}});

    if (package.gold > 0) {
        r.Me().AddGold(package.gold);
        r.reply["money_data"]["add_game_money"] = package.gold;
    }
    if (package.boundBones > 0) {
        r.Me().AddBoundBones(package.boundBones);
        r.reply["money_data"]["add_bind_money"] = package.boundBones;
    }
    if (package.item) r.reply["bag_data"] = Grant(r.Me(), package.item);
}

/// The client compares digests itself, so the record holds a plain MD5.
void SetTradePassword(Request& r) {
    Json& extras = r.Me().Extras();
    const std::string present = Text(extras, "trade_pwd");
    Require(present.empty() || present == Md5(r.TextOr("old_pwd")), WrongOldPassword);
    extras["trade_pwd"] = Md5(PasswordIn(r, "trade_pwd"));
}

}  // namespace

void AddProfiles(Registry& add) {
    add.onResident += DescribeResident;
    add.Command("user", 1, GetOwn);
    add.Command("user", 3, Visit);
    add.Command("user", 6, [](Request& r) { r.reply["user_data"] = r.UserIn("t_user_id").Record(); });
    add.Command("user", 7, ChangeProfile);
    add.Command("user", 20, [](Request& r) { r.Me().Extras()["star_five"] = 1; });
    add.Command("user", 22, RedeemCode);
    add.Command("user", 23, SetTradePassword);
    add.Command("user", 24, SetTradePassword);
    add.Command("user", 26, [](Request& r) { SendHousehold(r, r.UserIn("t_user_id")); });
    // "user" 12, 13, 18 and 19, the VIP prizes and the mirror's plays, are in modules/activities/Vip.cpp.
    add.Command("user", 25, ClaimOnlinePackage);
}

}  // namespace sandbox
