#include "shop/ui/GoodsItemAttr.h"

#include <cmath>

#include "client/BaseData.h"
#include "game/tool/Pictures.h"
#include "shop/ShopConst.h"
#include "shop/ShopFacts.h"
#include "shop/ShopMgr.h"
#include "ui/Refusals.h"
#include "ui/WindowKit.h"
#include "world/Facts.h"
#include "world/platform/TsPlat.h"

namespace tamsel {
namespace {

using enum BuyShopItemRetType;

std::string PriceText(const ShopItem& item) {
    if (item.currencyType != CurrencyType::Cash) return CommonUtils::MoneyText(item.price);
    const std::string plat = TsPlat::GetPlat();
    const bool numeric = plat == "2500" || plat == "104" || plat == "204";
    return TsPlat::cashTag() + (numeric ? CommonUtils::MoneyText(item.price) : item.strPrice);
}

std::string LeftText(const ShopItem& item) {
    if (item.IsTimeLimited()) {
        if (item.IsOverdue()) return LocalLang::DOWN_SHELF();
        const auto hours = static_cast<long>((item.saleEndTime - BaseData::nowServerDateTime).TotalHours());
        return LocalLang::GOODS_TIMES_LEFT(hours / 24, hours % 24);
    }
    return LocalLang::GOODS_COUNT_LEFT(item.LeftCount());
}

/// Why the purchase cannot go ahead; empty where the check has told the player itself, or says nothing.
std::string Refusal(BuyShopItemRetType verdict, const ShopItem& item) {
    switch (verdict) {
        case PoorGold: return LocalLang::POOR_GOLD();
        case PoorBone: return LocalLang::POOR_BONE();
        case PoorVip: return LocalLang::POOR_VIR_LEVEL();
        case PoorBuyCount: return LocalLang::NO_MORE_BUY_COUNT();
        case ReachMaxCount: return LocalLang::REACH_MAX_VIP_BUY_COUNT(item.Std()->Name());
        case SellOut: return LocalLang::GOOD_IS_SOLD_OUT(item.Std()->Name());
        case Overdue: return LocalLang::GOOD_IS_OUT_OF_DATE();
        default: return {};
    }
}

std::string FailureText(const BaseDto& dto) {
    if (dto.retType == Refusals::NoGold) return LocalLang::POOR_GOLD();
    if (dto.retType == Refusals::NoBones) return LocalLang::POOR_BONE();
    if (dto.retType == BaseConst::Code(ShopConst::RET_TYPE_SALE_ALL)) return LocalLang::SALED_OUT();
    return LocalLang::OPT_FAIL_TRY_LATE();
}

}  // namespace

REGISTER_COMPONENT(GoodsItemAttr);

std::string GoodsItemAttr::CurrencySprite(CurrencyType currency) {
    return currency == CurrencyType::Gold ? "coin" : currency == CurrencyType::Cash ? "ticket" : "bone";
}

void GoodsItemAttr::Bind(Binder& bind) {
    BIND_FIELDS(bind, icon, overdueFlag, saleOutFlag, timeLimitFlag, countLimitFlag, newAddFlag, downShelfFlag, vipMask,
                doubleBoneSp, leftLable, lblName, priceButton);
    BIND_HANDLERS(bind, OnClick);
}

void GoodsItemAttr::SetData(const Ptr<ShopItem>& data) {
    mData = data && data->Std() ? data : nullptr;
    GetNode().SetActive(mData != nullptr);
    if (!mData) return;
    GetNode().SetName(mData->sId);  // as the bag names its cells, so that a cell can be found by what it sells
    GameTool::LoadAndSetIconTexure(mData->Std()->iconId.empty() ? mData->sId : mData->Std()->iconId, icon);
    const float scale = mData->Std()->scaleAlbumIcon;
    icon->GetNode().SetLocalScale(Vec3(scale, scale, 1));
    lblName->SetText(mData->Std()->Name());
    vipMask->SetActive(mData->IsHaveVipLimit());
    doubleBoneSp->SetActive(mData->Type() == ItemTypes::Bone && BaseData::isBoneNDay);
    ShowMarks();
}

void GoodsItemAttr::FreshLeftCount() {
    if (mData) ShowMarks();
}

void GoodsItemAttr::ShowMarks() {
    const ShopItem& item = *mData;
    saleOutFlag->SetActive(item.IsSaleOut());
    timeLimitFlag->SetActive(item.IsTimeLimited());
    countLimitFlag->SetActive(item.IsSaleCountLimited() && !item.IsSaleOut());
    newAddFlag->SetActive(item.IsNewAdd());
    downShelfFlag->SetActive(item.IsOverdue() || item.IsSaleOut());
    overdueFlag->SetActive(item.IsOverdue());
    // A count-limited good that is sold out says so once, on its mark, rather than on the left label too; one whose
    // count has not come yet says nothing of it.
    const bool countLeft = item.IsSaleCountLimited() && !item.IsSaleOut() && item.IsCountKnown();
    leftLable->GetNode().SetActive(item.IsTimeLimited() || countLeft);
    leftLable->SetText(LeftText(item));
    priceButton->SetIcon(CurrencySprite(item.currencyType));
    priceButton->SetText(PriceText(item));
}

void GoodsItemAttr::OnClick() {
    if (!mData) return;
    UISound::Play(AudioConst::MSG_BTN_CLICK);  // the card is no button, and its price button keeps quiet
    // The purchase outlives the card: the bath guide closes the shop while its confirmation is open.
    ShopMgr::i().OpenItemDetailUI(
        mData, [item = mData, card = Ref<GoodsItemAttr>(this)](int count) { Buy(item, count, card); });
    Facts::Tell(GoodsTapped{});
}

void GoodsItemAttr::Buy(const Ptr<ShopItem>& item, int count, Ref<GoodsItemAttr> card) {
    // The purchase outlives the card, so what it shows does too.
    const auto verdict = ShopMgr::i().Buy(item, count, [item, card](BaseDto& reply) {
        if (!reply.IsSuccess()) NoticeUI::INote(FailureText(reply));
        if (item->Is(ItemTypes::Other, OtherSubs::Dog)) return BuyPetCallBack(reply);
        if (!item->Is(ItemTypes::Other, OtherSubs::BoneToCoin)) BuyItemCallBack(card);
    });
    if (const std::string why = Refusal(verdict, *item); !why.empty()) NoticeUI::INote(why);
}

void GoodsItemAttr::BuyItemCallBack(Ref<GoodsItemAttr> card) {
    ShopMgr::FreshBag();
    if (card) card->FreshLeftCount();
}

void GoodsItemAttr::BuyPetCallBack(const BaseDto& reply) {
    if (reply.IsSuccess()) NoticeUI::INote(LocalLang::BUY_PET_SUCCESS);
}

}  // namespace tamsel
