#include "game/tool/Money.h"

#include "account/user/UserMgr.h"
#include "lang/LocalLang.h"
#include "ui/TipMgr.h"

namespace tamsel::GameTool {
namespace {

Purse PurseOf(const MoneyData& money) { return {money.Gold(), money.Bone(), money.BindBone()}; }

/// Each setter tells the listeners.
void Store(const Purse& purse, MoneyData& money) {
    money.SetGold(purse.gold);
    money.SetBindBone(purse.bindBone);
    money.SetBone(purse.bone);
}

UserData& Me() { return *UserMgr::i().MyUserData(); }

}  // namespace

void Purse::SubBone(int boneNum) {
    const int bound = bindBone > 0 ? std::min(bindBone, boneNum) : 0;
    bindBone -= bound;
    bone -= boneNum - bound;
}

void Purse::SubMoney(int goldNum, int boneNum, bool isUseTotalBone) {
    if (isUseTotalBone)
        SubBone(boneNum);
    else
        bone -= boneNum;
    bone = std::max(bone, 0);
    gold = std::max(gold - goldNum, 0);
}

std::string Purse::Shortfall(int goldLimit, int boneLimit, bool isUseTotalBone) const {
    if (goldLimit != 0 && gold < goldLimit) return LocalLang::BUY_USE_GLOD_LACK(gold, goldLimit);
    const int usable = isUseTotalBone ? bone + bindBone : bone;
    if (boneLimit == 0 || usable >= boneLimit) return "";
    return (isUseTotalBone ? LocalLang::BUY_USE_BONE_LACK : LocalLang::BUY_USE_BONE_NOBIND_LACK)(usable, boneLimit);
}

void SubMyBone(int boneNum) {
    Purse purse = PurseOf(*Me().moneyData);
    purse.SubBone(boneNum);
    Store(purse, *Me().moneyData);
}

void SubMyMoney(int goldNum, int boneNum, bool isUseTotalBone) {
    Purse purse = PurseOf(*Me().moneyData);
    purse.SubMoney(goldNum, boneNum, isUseTotalBone);
    Store(purse, *Me().moneyData);
}

bool CheckMyOptionLimit(int goldLimit, int boneLimit, bool isUseTotalBone, int lvLimit) {
    const std::string lack =
        Me().m_nLv() < lvLimit ? LocalLang::HINT_MIN_LEVEL(lvLimit) : PurseOf(*Me().moneyData).Shortfall(goldLimit, boneLimit, isUseTotalBone);
    if (!lack.empty()) TipMgr::i().Alert(lack);
    return lack.empty();
}

std::string GetBuySomeMoneyHint([[maybe_unused]] const std::string& itemId) {
    // TODO(bag): with a prototype and a shop entry, LocalLang::BUY_MONEY_CONFIRM(price, Gold ? GOLD : BONE, name)
    return "";
}

}  // namespace tamsel::GameTool
