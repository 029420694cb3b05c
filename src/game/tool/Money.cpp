#include "game/tool/Money.h"

#include "lang/LocalLang.h"
#include "ui/TipMgr.h"

namespace tamsel::GameTool {
namespace {

Purse MyPurse() {
    // TODO(account): return the gold, bone and bindBone of UserMgr::i().MyUserData()'s money record
    return {};
}

void Store([[maybe_unused]] const Purse& purse) {
    // TODO(account): set the three counts of the player's money record through its setters
}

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
    Purse purse = MyPurse();
    purse.SubBone(boneNum);
    Store(purse);
}

void SubMyMoney(int goldNum, int boneNum, bool isUseTotalBone) {
    Purse purse = MyPurse();
    purse.SubMoney(goldNum, boneNum, isUseTotalBone);
    Store(purse);
}

bool CheckMyOptionLimit(int goldLimit, int boneLimit, bool isUseTotalBone, int lvLimit) {
    const int level = 0;  // TODO(account): the level of UserMgr::i().MyUserData()
    const std::string lack =
        level < lvLimit ? LocalLang::HINT_MIN_LEVEL(lvLimit) : MyPurse().Shortfall(goldLimit, boneLimit, isUseTotalBone);
    if (!lack.empty()) TipMgr::i().Alert(lack);
    return lack.empty();
}

std::string GetBuySomeMoneyHint([[maybe_unused]] const std::string& itemId) {
    // TODO(bag): with a prototype and a shop entry, LocalLang::BUY_MONEY_CONFIRM(price, Gold ? GOLD : BONE, name)
    return "";
}

}  // namespace tamsel::GameTool
