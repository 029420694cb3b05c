/*
 * Holds the goods of the shop table and carries a purchase from its checks to its reply. SetXml
 * files each row by id, and Offer adds the offered ones to the lists by tab and by heat, all
 * sharing the same entry objects. Buy hands cash goods to the platform; for the rest it runs
 * BuyItem, takes the price ahead and sends a request whose callback settles the count. The checks
 * read the player's data without a null test, so the player must be loaded first.
 */
#include "shop/ShopMgr.h"

#include <algorithm>

#include "client/BaseData.h"
#include "common/CommonUtils.h"
#include "common/Constants.h"
#include "common/Xml.h"
#include "common/audio/AudioFactory.h"
#include "game/GlobalParameters.h"
#include "game/Root.h"
#include "lang/LocalLang.h"
#include "shop/ShopProtocol.h"
#include "ui/NoticeUI.h"
#include "world/items/ItemMgr.h"
#include "world/platform/IPlatform.h"
#include "world/platform/TsPlat.h"
#include "world/user/MoneyPayment.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using enum BuyShopItemRetType;

constexpr int ClothesShop = 1, LastOutfitTab = 5;
constexpr TypeSub CardsTab{4, 1};
/// The first tab's page of power, which the head-up display's and the tree's power buttons open.
constexpr int PowerPage = 4;

// Asked only while the table is read: an activity that starts or ends later changes the lists at
// the next SetXml.
bool IsOffered(const ShopItem& item) {
    if (!item.isSale || (item.actType == ShopItem::ACT_TYPE_VIEW && !BaseData::IsActTime())) return false;
    if (item.currencyType != CurrencyType::Cash) return true;
    // Cash goods are offered only where the platform's name equals one whole part of the
    // underscore-separated list.
    return std::ranges::count(CommonUtils::Split(item.Std()->emboitement, '_'), TsPlat::GetPlat()) > 0;
}

// The first failing test gives the reason, so the order decides what the player is told. Too small
// a buying limit gives PoorBuyCount below the highest VIP level, where rising may still help, and
// ReachMaxCount at it. Stock is not looked at here.
BuyShopItemRetType CheckLimits(const ShopItem& item, int vip, int extremeVIP, int buyCount) {
    if (item.IsOverdue()) return Overdue;
    if (!item.IsVipLevelMeetRequirements(vip)) return PoorVip;
    if (!item.IsExtremeVIPMeetRequirements(extremeVIP)) return PoorExtremeVip;
    if (!item.IsHaveEnoughBuyCount(vip, buyCount)) return vip < Constants::MAX_VIP_LEVEL ? PoorBuyCount : ReachMaxCount;
    return Sucess;
}

// A cost equal to the purse passes. Bone goods are measured against TotalBone, BoneNotBind goods
// against Bone alone; cash has no purse here and passes.
BuyShopItemRetType CheckMoney(const ShopItem& item, int buyCount) {
    const MoneyData& money = *UserMgr::i().MyUserData()->moneyData;
    const auto exceeds = [cost = item.PriceAfterOff() * static_cast<float>(buyCount)](int purse) {
        return cost > static_cast<float>(purse);
    };
    switch (item.currencyType) {
        case CurrencyType::Gold: return exceeds(money.Gold()) ? PoorGold : Sucess;
        case CurrencyType::Bone: return exceeds(money.TotalBone()) ? PoorBone : Sucess;
        case CurrencyType::BoneNotBind: return exceeds(money.Bone()) ? PoorBone : Sucess;
        default: return Sucess;
    }
}

}  // namespace

// New entries replace the old, so every curBuyCount starts again at 0, while an old entry lives on
// for whoever still holds its pointer. If an id occurs twice, the dictionary keeps the later row.
// A row that throws ends the reading with the earlier rows in place.
void ShopMgr::SetXml(std::string_view xml) {
    GC();
    for (const XmlRow& row : XmlRows(xml)) {
        const auto item = New<ShopItem>();
        item->ParseData(row);
        goods.shopDict[item->sId] = item;
        if (!IsOffered(*item)) continue;
        Offer(item);
    }
}

void ShopMgr::Offer(const Ptr<ShopItem>& item) {
    goods.currentPlatItemList.push_back(item);
    const std::optional<TypeSub> tab = item->Std()->shopTypeSub;
    // An entry without a tab is still known to IsCurrentPlatShopItem, but no tab or hot list shows
    // it.
    if (!tab) return;
    goods.shopTypeSubDict[*tab].push_back(item);
    ShopItems& hotList = goods.shopHotSaleDict[tab->type];
    if (item->hot == ShopItem::HOT_YES) hotList.push_back(item);
    // Each goes to the very front, so among several of these the last in the table stands first.
    if (item->hot == ShopItem::HOT_FIRST) hotList.insert(hotList.begin(), item);
}

std::optional<ShopPrice> ShopMgr::PriceOf(const std::string& itemId) {
    const Ptr<ShopItem> offer = i().GetData(itemId);
    if (!offer) return {};
    // This is the list price; the player's discount is not in it.
    return ShopPrice{offer->currencyType, offer->price};
}

ShopItems ShopMgr::GetShopList(int type, int sub) const {
    const auto found = goods.shopTypeSubDict.find({type, sub});
    return found == goods.shopTypeSubDict.end() ? ShopItems() : found->second;
}

// The sale type must match as a whole: asking for New does not find New_Discount.
ShopItems ShopMgr::GetShopList(int shopType, ShopItemSaleType saleType) const {
    ShopItems list;
    for (const Ptr<ShopItem>& item : goods.currentPlatItemList)
        if (const auto tab = item->Std()->shopTypeSub; tab && tab->type == shopType && item->saleType == saleType)
            list.push_back(item);
    return list;
}

ShopItems ShopMgr::GetHotItemList(int type) const {
    const auto found = goods.shopHotSaleDict.find(type);
    return found == goods.shopHotSaleDict.end() ? ShopItems() : found->second;
}

bool ShopMgr::IsCurrentPlatShopItem(const std::string& id) const {
    return std::ranges::any_of(goods.currentPlatItemList, [&](const Ptr<ShopItem>& item) { return item->sId == id; });
}

// Tries tabs 0 to 5 of the clothes shop, so the outfit has at most six ids, and fewer where a tab
// is empty.
std::vector<std::string> ShopMgr::GetRandClothes() const {
    std::vector<std::string> outfit;
    for (int sub = 0; sub <= LastOutfitTab; ++sub) {
        // The last entry of a tab is kept for players, unless it is the only one.
        const ShopItems choices = GetShopList(ClothesShop, sub);
        if (!choices.empty())
            outfit.push_back(choices[CommonUtils::GetRandomInt(static_cast<int>(choices.size()) - 1)]->sId);
    }
    return outfit;
}

BuyShopItemRetType ShopMgr::BuyItem(const Ptr<ShopItem>& item, int vip, int extremeVIP, int buyCount) const {
    if (!item || !item->Std()) return UnKnown;
    if (const auto verdict = CheckLimits(*item, vip, extremeVIP, buyCount); verdict != Sucess) return verdict;
    if (const auto verdict = CheckMoney(*item, buyCount); verdict != Sucess) return verdict;
    // The bag is asked last because it alerts the player itself; asked sooner, it could alert
    // about a purchase that another check refuses anyway.
    return item->IsSaleOut() ? SellOut : DoBuyItem(item, buyCount);
}

BuyShopItemRetType ShopMgr::Buy(const Ptr<ShopItem>& item, int count, ParamDtoDelegate shown) {
    // Cash goods leave before the purse or curBuyCount is touched, so `Sucess` here means only
    // that the platform was asked to take payment. A null item falls through to BuyItem, which
    // answers `UnKnown`.
    if (item && item->currencyType == CurrencyType::Cash) {
        TsPlat::GetCurrentPlatform().DoPay(item->GenPayParam());
        return Sucess;
    }
    const UserData& player = *UserMgr::i().MyUserData();
    if (const auto verdict = BuyItem(item, player.VipLevel(), player.ExtremeVIP(), count); verdict != Sucess)
        return verdict;
    const auto dto = GetDto<ShopDto>();
    // The price leaves the purse at once, as the server will take it, and comes back if the purchase fails.
    dto->Prepay(MoneyPayment::Price(item->currencyType, static_cast<int>(item->PriceAfterOff()) * count));
    // Raised on sending, not on the reply, so that purchases under way count too: with a limit of
    // 5 and 3 under way, another 3 are refused.
    item->curBuyCount += count;
    dto->itemId = item->sId;
    dto->count = count;
    const bool isPet = item->Is(ItemTypes::Other, OtherSubs::Dog);
    // The callback holds its own pointer to the entry, which therefore outlives a SetXml that
    // comes before the reply.
    dto->netResponseCallback = [this, item, count, isPet](BaseDto& reply) {
        if (!reply.IsSuccess()) item->curBuyCount -= count;  // nothing was sold
        if (isPet) return Root::Poll();                      // the new dog comes with the poll
        // The flag is read when the reply comes: if the shop closed in the meantime, the power
        // stays in the bag.
        if (reply.IsSuccess() && isAutoUse) UseBoughtPower(item->sId);
    };
    dto->uiCallback = std::move(shown);
    // Both callbacks are in place before any of the three sends. The commands are not
    // interchangeable: ShopAction fills the bag only from a reply to CMD_BUY.
    if (isPet) {
        GetLogic<ShopLogic>().DoBuyPets(dto);
    } else if (item->Is(ItemTypes::Other, OtherSubs::BoneToCoin)) {
        GetLogic<ShopLogic>().DoBoneToCoin(dto);
    } else {
        GetLogic<ShopLogic>().DoBuyShopItem(dto);
    }
    return Sucess;
}

// Finds the goods in the bag by id, so they must have been added before this runs. Goods other
// than power are left alone, and at full power the player gets a notice and the item stays unused.
void ShopMgr::UseBoughtPower(const std::string& itemId) const {
    const BagItems bought = BagMgr::i().GetDataListByItemId(itemId);
    if (bought.empty() || bought.front()->Sub() != ConsumablesSubs::Power) return;
    const UserData& player = *UserMgr::i().MyUserData();
    if (player.Power() >= player.MaxPower()) return NoticeUI::INote(LocalLang::POWER_IS_FULL_CANT_USE);
    BagMgr::i().SwitchItem(bought.front());
}

bool ShopMgr::HasRoomForADog() {
    const UserData& player = *UserMgr::i().MyUserData();
    // The cast keeps the subtraction signed: with 5 places and 6 dogs it gives -1 and false, where
    // an unsigned size would wrap round to a huge number.
    return player.maxAdoptNumber() - static_cast<int>(player.GetAllVisablePetDatas(true).size()) >= 1;
}

// Unlike BuyItem it tests for a single piece, does not ask the bag, and needs a non-null item with
// a catalogue entry.
BuyShopItemRetType ShopMgr::CheckIfCanBuy(const Ptr<ShopItem>& item) const {
    const UserData& player = *UserMgr::i().MyUserData();
    if (const auto verdict = CheckLimits(*item, player.VipLevel(), player.ExtremeVIP(), 1); verdict != Sucess)
        return verdict;
    // A shortage of BoneNotBind is let through here; BuyItem still refuses it at the purchase.
    if (const auto verdict = CheckMoney(*item, 1); verdict != Sucess && item->currencyType != CurrencyType::BoneNotBind)
        return verdict;
    return item->IsSaleOut() ? SellOut : UnKnown;
}

void ShopMgr::OpenPowerToUse() {
    ShowShop({.index = 0, .shopType = 0, .sub = PowerPage});
    // Set after the window is shown, so a ShopClosed call during the opening could not clear it.
    isAutoUse = true;
}

void ShopMgr::GotoShop(const std::string& itemId) {
    GotoShop(ItemMgr::i().GetStdItem(itemId));
}

void ShopMgr::GotoShop(const Ptr<StdItem>& item) {
    // Does nothing for a null item or one without a tab.
    if (item && item->shopTypeSub) OpenTab(*item->shopTypeSub);
}

void ShopMgr::OpenAdoptCard() {
    OpenTab(CardsTab);
}

void ShopMgr::OpenTab(TypeSub tab) {
    ShowShop({0, tab.type, tab.sub});
}

void ShopMgr::OpenItemDetailUI(const Ptr<BaseItem>& item, std::function<void(int)> okCallBack) {
    ShowItemDetail(item, std::move(okCallBack));
}

// Looks the goods up in the bag, so the reply must have put them there already. They go to the dog
// selected when the reply comes, which may differ from the one selected at the purchase. A failed
// reply, or one that is not a ShopDto, is ignored.
void ShopMgr::BuyAndUseBuyCallBack(BaseDto& dto) {
    const auto order = dto.Shared<ShopDto>();
    if (!order || !dto.IsSuccess()) return;
    UseOnPet(BagMgr::i().GetDataByItemId(order->itemId), GlobalParameters::CurSelectedPetData());
    AudioFactory::i()->PlaySound(AudioConst::PAY);
}

}  // namespace tamsel
