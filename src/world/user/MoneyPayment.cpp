#include "world/user/MoneyPayment.h"

#include "client/BaseDto.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

MoneyData& MyMoney() {
    return *UserMgr::i().MyUserData()->moneyData;
}

Ptr<MoneyPayment> Take(const MoneyShare& share) {
    Spend(MyMoney(), share);
    return New<MoneyPayment>(share);
}

}  // namespace

MoneyShare MoneyShare::Bones(int bindBoneHeld, int count) {
    const int bound = bindBoneHeld > 0 ? std::min(bindBoneHeld, count) : 0;
    return {.bone = count - bound, .bindBone = bound};
}

void Spend(MoneyData& money, const MoneyShare& share) {
    if (share.gold != 0) money.SetGold(money.Gold() - share.gold);
    if (share.bindBone != 0) money.SetBindBone(money.BindBone() - share.bindBone);
    if (share.bone != 0) money.SetBone(money.Bone() - share.bone);
}

Ptr<MoneyPayment> MoneyPayment::Bones(int count) {
    return Take(MoneyShare::Bones(MyMoney().BindBone(), count));
}

Ptr<MoneyPayment> MoneyPayment::Gold(int amount) {
    return Take({.gold = std::clamp(MyMoney().Gold(), 0, amount)});
}

Ptr<MoneyPayment> MoneyPayment::Price(CurrencyType currency, int amount) {
    switch (currency) {
        case CurrencyType::Gold: return Gold(amount);
        case CurrencyType::Bone: return Bones(amount);
        case CurrencyType::BoneNotBind: return Take({.bone = amount});
        default: return nullptr;
    }
}

MoneyPayment::MoneyPayment(MoneyShare taken) : taken(taken) {}

void MoneyPayment::GiveBack(const BaseDto& reply) {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (!me || reply.RecHasKey(MoneyConst::DATA)) return;
    Spend(*me->moneyData, {.gold = -taken.gold, .bone = -taken.bone, .bindBone = -taken.bindBone});
}

}  // namespace tamsel
