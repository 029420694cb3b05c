/*
 * Shows one good with its picture, prices and a count to choose, and hands that count to a
 * call-back when the player confirms. SetItemDetailPanelInfo comes first: it keeps the good and
 * the call-back, then fills the labels and the button. The arrows change nCurrentBuyCount, which
 * OnClickOk passes on and GC sets back to 1. Where gold, bones, VIP level or buy count fall short,
 * the confirm button leads to the pay page of ShopUI instead.
 */
#include "shop/ui/ItemDetailUI.h"

#include "client/BaseData.h"
#include "game/tool/Pictures.h"
#include "shop/ShopFacts.h"
#include "shop/ShopMgr.h"
#include "shop/ui/GoodsItemAttr.h"
#include "shop/ui/ShopUI.h"
#include "ui/WindowKit.h"
#include "world/Facts.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using enum BuyShopItemRetType;

std::string Money(const ShopItem& item, float amount) {
    const std::string number = CommonUtils::MoneyText(amount);
    return item.currencyType == CurrencyType::Cash ? TsPlat::cashTag() + number : number;
}

}  // namespace

REGISTER_COMPONENT(ItemDetailUI);

void ItemDetailUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, icon, sprite_money, vipLv, bone_doubleSp, VipTrans, spriteDiscountLine, goLeftArrow, goRightArrow,
                label_ItemName, label_ItemDes, label_BuyCount, label_PrePrice, label_VipPrice, noticeLabel, btnConfirm);
    BIND_HANDLERS(bind, AddBuyCount, ReduceBuyCount, OnClickOk, OnClickCancle);
}

void ItemDetailUI::SetItemDetailPanelInfo(const Ptr<BaseItem>& item, OkCall okCallBack) {
    // Anything but a ShopItem leaves itemData null; the arrows then do nothing and OnClickOk just
    // closes the window.
    itemData = std::dynamic_pointer_cast<ShopItem>(item);
    if (!itemData || !itemData->Std()) return;
    On_Confirm_Btn = std::move(okCallBack);
    IsBuyPet = itemData->Is(ItemTypes::Other, OtherSubs::Dog);
    // False for a dog that has no room: ShowCount then shows 0, and OnClickOk gives a notice and
    // keeps the window open.
    IsCanBuy = !IsBuyPet || ShopMgr::HasRoomForADog();

    const StdItem& prototype = *itemData->Std();
    vipLv->GetNode().SetActive(prototype.vip > 0);
    GameTool::LoadAndSetIconTexure(prototype.iconId.empty() ? itemData->sId : prototype.iconId, icon);
    sprite_money->SetSprite(GoodsItemAttr::CurrencySprite(itemData->currencyType));
    bone_doubleSp->SetActive(itemData->Type() == ItemTypes::Bone && itemData->isSale && BaseData::isBoneNDay);
    label_ItemName->SetText(prototype.Name());
    label_ItemDes->SetText(prototype.Des());
    goLeftArrow->SetActive(HasCount());
    goRightArrow->SetActive(HasCount());
    ShowCount();
    ShowPrices();
    ShowButton();
}

// For bones and dogs the arrows are hidden and both count handlers return at once, so the
// call-back gets 1.
bool ItemDetailUI::HasCount() const {
    return itemData && itemData->Type() != ItemTypes::Bone && !IsBuyPet;
}

void ItemDetailUI::ShowCount() {
    label_BuyCount->SetText(IsCanBuy ? std::to_string(nCurrentBuyCount) : "0");
}

void ItemDetailUI::ShowPrices() {
    const UserData& player = *UserMgr::i().MyUserData();
    const int extreme = player.ExtremeVIP(), vip = player.VipLevel();
    const ShopItem& item = *itemData;
    label_PrePrice->SetText(Money(item, item.price));
    const bool vipPlayer = extreme >= 1 || vip >= 1;
    VipTrans->SetActive(vipPlayer);
    spriteDiscountLine->SetActive(vipPlayer && item.vipOff == ShopItem::VIP_OFF_YES);
    if (vipPlayer) label_VipPrice->SetText(Money(item, item.PriceFor(vip, extreme)));
}

void ItemDetailUI::ShowButton() {
    const auto verdict = ShopMgr::i().CheckIfCanBuy(itemData);
    // These four verdicts turn the button into a way to pay. Another one, such as SellOut, gives
    // no reason here, so the button still runs the call-back, which has to deal with the refusal.
    const std::string reason = verdict == PoorGold       ? LocalLang::POOR_GOLD_TO_BUY_TO_EXCHANGE()
                               : verdict == PoorBone     ? LocalLang::POOR_BONE_TO_BUY()
                               : verdict == PoorVip      ? LocalLang::POOR_VIP_LV_TO_UPD(itemData->Std()->vip)
                               : verdict == PoorBuyCount ? LocalLang::POOR_BUY_COUNT_TO_UPD()
                                                         : std::string();
    payInstead = !reason.empty();
    noticeLabel->SetText(reason);
    noticeLabel->GetNode().SetActive(payInstead);
    btnConfirm->SetText(payInstead ? LocalLang::VIP::VIP_PAY() : LocalLang::BUY());
}

void ItemDetailUI::AddBuyCount() {
    if (!HasCount()) return;
    // Raised first, so that DoBuyItem gets the new number: from 3 it is asked about 4, and
    // BagIsFull puts the count back to 3.
    ++nCurrentBuyCount;
    if (ShopMgr::i().DoBuyItem(itemData, nCurrentBuyCount) == BagIsFull) --nCurrentBuyCount;
    IsCanBuy = true;
    ShowCount();
}

void ItemDetailUI::ReduceBuyCount() {
    if (!HasCount()) return;
    nCurrentBuyCount = std::max(1, nCurrentBuyCount - 1);
    ShowCount();
}

void ItemDetailUI::OnClickOk() {
    if (!itemData) return GC();
    if (!IsCanBuy) return NoticeUI::INote(LocalLang::BUP_PET_NOT_SPACE);
    if (payInstead) {
        GotoShopBone();
    } else if (On_Confirm_Btn) {
        // This must come before GC, which sets the count back to 1.
        On_Confirm_Btn(nCurrentBuyCount);
    }
    Facts::Tell(PurchaseConfirmed{});
    GC();
}

void ItemDetailUI::GotoShopBone() {
    ShopUI::OpenUI(0, ShopUI::PAY_TYPE, 0);
}

void ItemDetailUI::GC() {
    // SetItemDetailPanelInfo does not reset the count, so a window used again would otherwise
    // begin with the number chosen for the last good.
    nCurrentBuyCount = 1;
    TsWindow::GC();
}

}  // namespace tamsel
