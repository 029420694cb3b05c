/*
 * Fills the offer rows from CommonActivityData and turns a tap into a request to
 * CommonActivityMgr. SetData keeps the row's data in mData, writes the labels and, where there is
 * a claim or buy button, sets its state; the click handlers then work from mData. Online and
 * sign-in gifts are claimed at once, while purchases and hand-ins ask in a dialog first. The
 * requests answer to the static call-back of SummerActivityUI, so a reply reaches that window's
 * current page and not the row that sent it.
 */
#include "activities/events/ui/OfferRows.h"

#include "activities/events/ActivityConst.h"
#include "activities/events/ui/SummerActivityUI.h"
#include "engine/widgets/Sprite.h"
#include "game/tool/Pictures.h"
#include "shop/Shop.h"
#include "ui/WindowKit.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// Touch goes off before the request leaves, so that a second tap cannot send the same claim again.
void Claim(const CommonActivityData& row, Button& button) {
    button.SetTouchable(false);
    CommonActivityMgr::i().Claim(row, &SummerActivityUI::SummerActivityUICallBack);
}

}  // namespace

REGISTER_COMPONENT(CommonActivityOnlineItem);
REGISTER_COMPONENT(CommonActivityRegisterItem);
REGISTER_COMPONENT(CommonActivityBuyItem);
REGISTER_COMPONENT(CommonActivityVipItem);
REGISTER_COMPONENT(CommonActivityExItem);

// Online packages

void CommonActivityOnlineItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, textCondition, textBoneNum, textSpecialNum, textReceived, textOnlineTime, btnReceive);
    BIND_HANDLERS(bind, OnClickBtn);
}

void CommonActivityOnlineItem::SetData(const Ptr<TsWrapItemData>& data, int) {
    mData = data.As<CommonActivityData>();
    // Without activity data the row keeps its old texts, and the null mData makes OnClickBtn
    // ignore taps.
    if (!mData) return;
    textCondition->SetText(LocalLang::ONLINE_TIME_AWARD(mData->val));
    textBoneNum->SetText("×" + std::to_string(mData->boneNum));
    textSpecialNum->SetText("×" + std::to_string(mData->actPoint));
    SetOnlineTime(mData->onlineTime);
    SetReceiveBtnState(mData->btnState);
}

void CommonActivityOnlineItem::SetReceiveBtnState(ReceiveBtnState state) {
    ShowClaim(state, *btnReceive, textReceived);
}

void CommonActivityOnlineItem::SetOnlineTime(int minutes) {
    // A negative value empties the label, while 0 is still written as a time.
    textOnlineTime->SetText(minutes < 0 ? std::string() : LocalLang::ONLINE_TIME(minutes));
}

void CommonActivityOnlineItem::OnClickBtn() {
    if (mData) Claim(*mData, *btnReceive);
}

// A day's sign-in gift

void CommonActivityRegisterItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, textCondition, textReceived, btnReceive);
    // The slots have widgets of their own, which must be bound before SetData calls Show.
    slots.Bind(bind);
    BIND_HANDLERS(bind, OnClickBtn);
}

void CommonActivityRegisterItem::SetData(const Ptr<TsWrapItemData>& data, int) {
    mData = data.As<CommonActivityData>();
    if (!mData) return;
    textCondition->SetText(LocalLang::ACTIVITY_DAYILY(mData->val));
    slots.Show(*mData, false);
    SetReceiveBtnState(mData->btnState);
}

void CommonActivityRegisterItem::SetReceiveBtnState(ReceiveBtnState state) {
    ShowClaim(state, *btnReceive, textReceived);
}

void CommonActivityRegisterItem::OnClickBtn() {
    if (mData) Claim(*mData, *btnReceive);
}

// Gifts and purchases

void CommonActivityBuyItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, itemIcon, needBone, textReceived, textItemNum, btn, priceObj);
    BIND_OPTIONAL_FIELDS(bind, btnGray);
    BIND_HANDLERS(bind, OnClickBtn);
}

void CommonActivityBuyItem::SetData(const Ptr<TsWrapItemData>& data, int) {
    mData = data.As<CommonActivityData>();
    if (!mData) return;
    // An item id wins over points. With an empty id and an actPoint of 30 the row shows the coin
    // picture and "×30"; with an id the points are not shown.
    if (!mData->itemId.empty()) {
        GameTool::LoadAndSetIconTexure(mData->itemId, itemIcon);
        // Clears a count that earlier points data may have left in this label.
        textItemNum->SetText("");
    } else if (mData->actPoint > 0) {
        GameTool::LoadAndSetIconTexure("activity_coin", itemIcon);
        textItemNum->SetText("×" + std::to_string(mData->actPoint));
    }
    needBone->SetText(std::to_string(mData->val));
    SetReceiveBtnState(mData->btnState);
}

void CommonActivityBuyItem::SetReceiveBtnState(ReceiveBtnState state) {
    // None is no state to draw: price, mark and buttons stay as they were.
    if (state == ReceiveBtnState::None) return;
    const bool received = state == ReceiveBtnState::HasReceived, can = state == ReceiveBtnState::CanReceive;
    SetActive(priceObj, !received);
    SetActive(textReceived, received);
    if (btnGray) {  // the gift: a grey button stands in for one that cannot be pressed
        SetActive(btn, can);
        SetActive(btnGray, state == ReceiveBtnState::CannotReceive);
        return;
    }
    // With no grey button to swap in, the one button stays visible in CannotReceive and merely
    // stops taking presses; it is hidden once the offer is received.
    SetActive(btn, !received);
    btn->SetInteractable(can);
    btn->SetTouchable(can);
}

void CommonActivityBuyItem::OnClickBtn() {
    if (!mData) return;
    // This type goes round CheckBuy, so neither the bones bought nor the balance is looked at
    // here. The button is locked while the dialog is up, and the cancel branch in Confirm unlocks
    // it.
    if (mData->type == ActivityConst::VIP_ACTIVITY_ID) {
        btn->SetTouchable(false);
        return Confirm(LocalLang::TRADE::TRADE_CONFIRM_BUY);
    }
    const auto verdict = CommonActivityMgr::i().CheckBuy(*mData);
    if (verdict == CommonActivityMgr::BuyVerdict::NeedPayPoint)
        return TipMgr::i().Alert(LocalLang::NEED_PAY_POINT(mData->payPoint));
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // Missing user data counts as 0 bones, but only in the message below; the verdict has already
    // been reached by CheckBuy.
    const int bones = me ? me->moneyData->TotalBone() : 0;
    if (verdict == CommonActivityMgr::BuyVerdict::NeedBones)
        return TipMgr::i().Confirm(LocalLang::HINT, LocalLang::BUY_USE_BONE_LACK(bones, mData->val), LocalLang::CONFIRM,
                                   [] { ShopMgr::i().OpenShopBone(); }, LocalLang::CANCEL, {});
    Confirm(LocalLang::BUY_MONEY_CONFIRM(mData->val, LocalLang::BONE(), NameOf(mData->itemId)));
}

// The dialog's handlers hold the row data and the button, not this item. If the item is given
// other data while the dialog is open, OK still claims the offer the player was asked about. The
// button is tested before use because it may be gone by then.
void CommonActivityBuyItem::Confirm(const std::string& text) {
    const Ref<Button> button = btn;
    TipMgr::i().Confirm(
        LocalLang::Beauty::BEAUTY_TIPS, text, LocalLang::ShowTime::MLXC_BTN_OK,
        [row = mData, button] {
            if (button) button->SetTouchable(false);
            CommonActivityMgr::i().Claim(*row, &SummerActivityUI::SummerActivityUICallBack);
        },
        LocalLang::MiniGames::BTN_CANCEL,
        [button] {
            if (button) button->SetTouchable(true);
        });
}

// Items handed in

void CommonActivityExItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, itemIcon, lblItemNum, lblNum);
    BIND_HANDLERS(bind, OnClickBtn);
}

void CommonActivityExItem::SetData(const Ptr<TsWrapItemData>& data, int) {
    mData = data.As<CommonActivityData>();
    if (!mData) return;
    GameTool::LoadAndSetIconTexure(mData->itemId, itemIcon);
    lblItemNum->SetText("×" + std::to_string(mData->itemNum));
    lblNum->SetText("×" + std::to_string(mData->actPoint));
}

void CommonActivityExItem::OnClickBtn() {
    if (!mData) return;
    // Checked before the dialog, so a player who lacks the items is told at once and not after
    // agreeing.
    if (!CommonActivityMgr::i().CanHandIn(*mData)) return TipMgr::i().Alert(LocalLang::ITEM_CNT_NOT_ENOUGH);
    TipMgr::i().Confirm(LocalLang::Beauty::BEAUTY_TIPS, LocalLang::ITEM2ITEM, LocalLang::ShowTime::MLXC_BTN_OK,
                        [row = mData] { OnOkCallBack(*row); }, LocalLang::MiniGames::BTN_CANCEL, {});
}

// Runs after the player agrees, when the bag may differ from what OnClickBtn saw, so a refusal by
// HandIn is reported again. It is static and works on the row handed over, so it does not need the
// item to exist still.
void CommonActivityExItem::OnOkCallBack(const CommonActivityData& row) {
    if (!CommonActivityMgr::i().HandIn(row, &SummerActivityUI::SummerActivityUICallBack))
        TipMgr::i().Alert(LocalLang::ITEM_CNT_NOT_ENOUGH);
}

}  // namespace tamsel
