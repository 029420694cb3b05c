/*
 * Compares the player's level and money with the limits of an action and words what is lacking.
 * CheckMyOptionLimit shows as an alert what MyShortfall returns; MyShortfall tests the level
 * itself and leaves the money to Purse::Shortfall. An empty result means that nothing is lacking,
 * and no money is spent here.
 */
#include "game/tool/Money.h"

#include "lang/LocalLang.h"
#include "ui/TipMgr.h"
#include "world/items/ItemMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel::GameTool {
namespace {

Purse PurseOf(const MoneyData& money) {
    return {money.Gold(), money.Bone(), money.BindBone()};
}

UserData& Me() {
    return *UserMgr::i().MyUserData();
}

}  // namespace

std::optional<std::string> Purse::Shortfall(int goldLimit, int boneLimit, bool isUseTotalBone) const {
    // Gold is tested first, so a player short of both hears of the gold alone.
    if (goldLimit != 0 && gold < goldLimit)
        return LocalLang::BUY_USE_GLOD_LACK(CommonUtils::MoneyText(gold), CommonUtils::MoneyText(goldLimit));
    // Bound bones count only when isUseTotalBone is set. With 30 bones, 50 bound ones and a limit
    // of 60, the total of 80 is enough, but the 30 alone are not, and the text names 30 and 60.
    const int usable = isUseTotalBone ? bone + bindBone : bone;
    if (boneLimit == 0 || usable >= boneLimit) return std::nullopt;
    return (isUseTotalBone ? LocalLang::BUY_USE_BONE_LACK : LocalLang::BUY_USE_BONE_NOBIND_LACK)(
        CommonUtils::MoneyText(usable), CommonUtils::MoneyText(boneLimit));
}

Refusal MyShortfall(int goldLimit, int boneLimit, bool isUseTotalBone, int lvLimit) {
    // Too low a level is told before any lack of money.
    if (Me().m_nLv() < lvLimit) return LocalLang::HINT_MIN_LEVEL(lvLimit);
    return PurseOf(*Me().moneyData).Shortfall(goldLimit, boneLimit, isUseTotalBone);
}

bool CheckMyOptionLimit(int goldLimit, int boneLimit, bool isUseTotalBone, int lvLimit) {
    const Refusal lack = MyShortfall(goldLimit, boneLimit, isUseTotalBone, lvLimit);
    if (lack) TipMgr::i().Alert(*lack);
    return !lack;
}

std::string GetBuySomeMoneyHint(const std::string& itemId) {
    const Ptr<StdItem> item = ItemMgr::i().GetStdItem(itemId);
    const std::optional<ShopPrice> offer = ItemMgr::PriceInShop(itemId);
    // Both are needed: the offer gives the price and currency, the item its name.
    if (!item || !offer) return "";
    const TextKey currency = offer->currencyType == CurrencyType::Gold ? LocalLang::GOLD : LocalLang::BONE;
    return LocalLang::BUY_MONEY_CONFIRM(CommonUtils::MoneyText(offer->price), currency, item->Name());
}

}  // namespace tamsel::GameTool
