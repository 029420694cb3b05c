/*
 * Takes a price from the player's purse when a payment is constructed and settles it by the
 * request's outcome. The constructor keeps the number that MoneyData gives the spend, and Stamp,
 * Kept and GiveBack pass it on; the destructor returns a spend that neither Kept nor GiveBack has
 * settled. The purse is held weakly, so a payment that outlives it changes nothing.
 */
#include "world/user/MoneyPayment.h"

#include "client/BaseDto.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

Ptr<MoneyData> MyMoney() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    return me ? me->moneyData : nullptr;
}

}  // namespace

void Spend(MoneyData& money, const MoneyShare& share) {
    // These setters change the balance itself and leave no pending spend, so there is no number by
    // which to return it.
    if (share.gold != 0) money.SetGold(money.Gold() - share.gold);
    if (share.bindBone != 0) money.SetBindBone(money.BindBone() - share.bindBone);
    if (share.bone != 0) money.SetBone(money.Bone() - share.bone);
}

Ptr<MoneyPayment> MoneyPayment::Bones(int count) {
    const Ptr<MoneyData> money = MyMoney();
    return New<MoneyPayment>(MoneyShare::Bones(money ? money->BindBone() : 0, count));
}

Ptr<MoneyPayment> MoneyPayment::Gold(int amount) {
    const Ptr<MoneyData> money = MyMoney();
    // With 30 held and a price of 50, 30 is taken. `amount` must not be negative, since clamp
    // needs its bounds in order.
    return New<MoneyPayment>(MoneyShare{.gold = std::clamp(money ? money->Gold() : 0, 0, amount)});
}

Ptr<MoneyPayment> MoneyPayment::Price(CurrencyType currency, int amount) {
    switch (currency) {
        case CurrencyType::Gold: return Gold(amount);
        case CurrencyType::Bone: return Bones(amount);
        case CurrencyType::BoneNotBind: return New<MoneyPayment>(MoneyShare{.bone = amount});
        default: return nullptr;
    }
}

MoneyPayment::MoneyPayment(MoneyShare taken) : purse(MyMoney()), taken(taken) {
    // Without a player the number stays 0, which MoneyData does not give out, as it counts from 1.
    if (const Ptr<MoneyData> money = purse.lock()) spend = money->Spend(taken);
}

MoneyPayment::~MoneyPayment() {
    if (const Ptr<MoneyData> money = purse.lock(); money && !settled) money->ReturnSpend(spend);
}

void MoneyPayment::Stamp(std::int64_t stamp) {
    if (const Ptr<MoneyData> money = purse.lock()) money->StampSpend(spend, stamp);
}

void MoneyPayment::Kept(const BaseDto& reply) {
    // Keeps the destructor from returning a spend that went through.
    settled = true;
    const JsonTable balance = reply.Recd().Table(MoneyConst::DATA);
    const std::optional<std::int64_t> chargedIn =
        balance && balance.Has(MoneyConst::VERSION) ? std::optional(balance.Long(MoneyConst::VERSION)) : std::nullopt;
    if (const Ptr<MoneyData> money = purse.lock()) money->KeepSpend(spend, chargedIn);
}

void MoneyPayment::GiveBack(const BaseDto&) {
    settled = true;
    if (const Ptr<MoneyData> money = purse.lock()) money->ReturnSpend(spend);
}

}  // namespace tamsel
