// "user" 12, 13 and 19: the SVIP card's daily package and energy, and a month more of the card; "user" 18: a play of
// the magical mirror, free twice and then a bone each.
#include <algorithm>

#include "sandbox/Module.h"
#include "sandbox/modules/bag/Inventory.h"
#include "sandbox/modules/bag/Prices.h"

namespace sandbox {
namespace {

enum RetType { NoCard = 1, TakenToday = 2 };

constexpr char GiftPackage[] = "60700001";
constexpr char MonthCard[] = "60e00101";
constexpr int DailyPower = 18;
constexpr int FreeMirrorPlays = 2;
constexpr int MirrorPlayBones = 1;

/// Once a day, while the card lasts.
void TakeDaily(Request& r, const char* key) {
    Require(SuperVipLevel(r.Me()) >= 1, NoCard);
    Json& extras = r.Me().Extras();
    Require(Int(extras, key) == 0, TakenToday);
    extras[key] = 1;
}

void DailyPackage(Request& r) {
    TakeDaily(r, "vip_daily_package");
    r.reply["bag_data"] = Grant(r.Me(), GiftPackage);
    r.SendUserData();
}

void DailyEnergy(Request& r) {
    TakeDaily(r, "daily_power");
    r.Me().AddPower(DailyPower);
    r.SendUserData();
}

/// Thirty days more, from now or from the end of the card, whichever is later.
void MonthMore(Request& r) {
    Require(VipLevel(r.Me()) >= 1, NoCard);
    const Row& card = ShopRow(r, MonthCard);
    r.Me().PayBones(card.Int("price"));
    Json& record = r.Me().Data();
    const Time from = std::max(ParseDate(Text(record, "extreme_card_expire")), r.Now());
    record["extreme_card_expire"] = FormatDate(from + Prototype(r, MonthCard).Int("hours") * Hour);
    r.SendUserData();
}

void MirrorPlay(Request& r) {
    Json& extras = r.Me().Extras();
    if (Int(extras, "mlyc_play_count") >= FreeMirrorPlays) r.Me().PayBones(MirrorPlayBones);
    Add(extras, "mlyc_play_count", 1);
    r.SendUserData();
}

}  // namespace

void AddVip(Registry& add) {
    add.Command("user", 12, DailyPackage);
    add.Command("user", 13, DailyEnergy);
    add.Command("user", 18, MirrorPlay);
    add.Command("user", 19, MonthMore);
    add.Control("vip card", "days", [](Request& r) {
        r.Me().Data()["extreme_card_expire"] = r.Int("days", -999, 999) == 0 ? "" : r.Date(r.Int("days") * Day);
    });
}

}  // namespace sandbox
