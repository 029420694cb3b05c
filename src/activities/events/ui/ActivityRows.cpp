/*
 * Draws the rows of the recharge and exchange lists and turns taps on them into requests to
 * CommonActivityMgr. SetData keeps the row's pointer, fills the award slots and sets the button
 * from the state already stored in the row. Each of the two row classes has a static isCanReceive
 * that all its instances share, so a tap on one row holds back the others of its kind. A recharge
 * claim goes out at once, while an exchange passes through a confirmation whose answers decide
 * whether that flag opens again.
 */
#include "activities/events/ui/ActivityRows.h"

#include "activities/events/ui/SummerActivityUI.h"
#include "common/Text.h"
#include "engine/widgets/Sprite.h"
#include "game/tool/Pictures.h"
#include "lang/LocalLang.h"
#include "ui/WindowKit.h"
#include "world/items/ItemMgr.h"
#include "world/items/StdItem.h"

namespace tamsel {
namespace {

constexpr char ActivityCoin[] = "activity_coin";

// The index must be valid in all three arrays. Show takes it from goItemArr, so the other two need
// at least the same length.
void ShowSlot(AwardSlots& slots, size_t k, const std::string& itemId, int count) {
    SetActive(slots.goItemArr[k], true);
    GameTool::LoadAndSetIconTexure(itemId, slots.ttItemArr[k]);
    slots.lblItemArr[k]->SetText("×" + std::to_string(count));
}

}  // namespace

REGISTER_COMPONENT(CommonActivityRechargeItem);
REGISTER_COMPONENT(CommonActivityExchangeItem);

void AwardSlots::Bind(Binder& bind) {
    bind.Field("goItemArr", goItemArr);
    bind.Field("ttItemArr", ttItemArr);
    bind.Field("lblItemArr", lblItemArr);
}

void AwardSlots::Show(const CommonActivityData& row, bool points) {
    // Starts as true when there are no points to show, which sends the slots after the items
    // straight to hiding.
    bool pointsShown = !points || row.actPoint < 1;
    // With 4 slots, 2 items and 30 points, slots 0 and 1 show the items, slot 2 the coin with ×30,
    // and slot 3 is hidden. If the items fill every slot, the points do not appear. itemNumList
    // must be at least as long as itemIdList.
    for (size_t k = 0; k < goItemArr.size(); ++k) {
        if (k < row.itemIdList.size()) {
            ShowSlot(*this, k, row.itemIdList[k], row.itemNumList[k]);
        } else if (!pointsShown) {
            ShowSlot(*this, k, ActivityCoin, row.actPoint);
            pointsShown = true;
        } else {
            SetActive(goItemArr[k], false);
        }
    }
}

int AwardSlots::IndexOf(const Node& icon) const {
    for (size_t k = 0; k < ttItemArr.size(); ++k)
        if (&ttItemArr[k]->GetNode() == &icon || ttItemArr[k]->GetNode().Parent().Get() == &icon)
            return static_cast<int>(k);
    return -1;
}

void ShowClaim(ReceiveBtnState state, Button& button, const Ref<Label>& received) {
    // None leaves the widgets as they were.
    if (state == ReceiveBtnState::None) return;
    button.SetInteractable(state == ReceiveBtnState::CanReceive);
    // Also undoes the SetTouchable(false) of an earlier tap once the row can be claimed again.
    button.SetTouchable(state == ReceiveBtnState::CanReceive);
    button.GetNode().SetActive(state != ReceiveBtnState::HasReceived);
    SetActive(received, state == ReceiveBtnState::HasReceived);
}

std::string NameOf(const std::string& itemId) {
    const Ptr<StdItem> item = ItemMgr::i().GetStdItem(itemId);
    return item ? item->Name() : std::string();
}

std::string AwardNames(const CommonActivityData& row) {
    // A row names its rewards in itemIdList or, when that is empty, as the single itemId. Unknown
    // items in the list are left out, so no empty names stand between the commas.
    if (row.itemIdList.empty()) return NameOf(row.itemId);
    std::vector<std::string> names;
    for (const std::string& id : row.itemIdList)
        if (std::string named = NameOf(id); !named.empty()) names.push_back(std::move(named));
    return text::Join(names, ",");
}

// Recharge awards

void CommonActivityRechargeItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, textCondition, textReceived, btnReceive);
    slots.Bind(bind);
    BIND_HANDLERS(bind, OnClickBtn, OnClickIcon);
}

void CommonActivityRechargeItem::SetData(const Ptr<TsWrapItemData>& data, int) {
    mData = data.As<CommonActivityData>();
    // Data of another kind leaves the row without data, and its taps then do nothing.
    if (!mData) return;
    textCondition->SetText(LocalLang::GET_RECHARGE_AWARD(mData->val));
    slots.Show(*mData, true);
    SetReceiveBtnState(mData->btnState);
}

void CommonActivityRechargeItem::SetReceiveBtnState(ReceiveBtnState state) {
    ShowClaim(state, *btnReceive, textReceived);
}

void CommonActivityRechargeItem::OnClickBtn() {
    if (!mData || !isCanReceive) return;
    // Turning off the button stops only this row; the shared flag stops the other recharge rows
    // too.
    isCanReceive = false;
    btnReceive->SetTouchable(false);
    CommonActivityMgr::i().Claim(*mData, &SummerActivityUI::SummerActivityUICallBack);
}

void CommonActivityRechargeItem::OnClickIcon(Node& icon) {
    const int k = slots.IndexOf(icon);
    // With 2 items and the coin in slot 2, a tap on the coin gives index 2 and ends here, as there
    // is no item to describe.
    if (!mData || k < 0 || k >= static_cast<int>(mData->itemIdList.size())) return;  // the points' slot, or none
    if (const Ptr<StdItem> item = ItemMgr::i().GetStdItem(mData->itemIdList[k]))
        TipMgr::i().Alert(LocalLang::NAME_AND_WORDS(item->Name(), item->Des()));
}

// The activity-point exchange

void CommonActivityExchangeItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, lblNeedNum, button);
    slots.Bind(bind);
    BIND_HANDLERS(bind, OnClickBtn);
}

void CommonActivityExchangeItem::SetData(const Ptr<TsWrapItemData>& data, int) {
    mData = data.As<CommonActivityData>();
    if (!mData) return;
    slots.Show(*mData, false);
    // Points held, then the price: 30 held for a price of 50 reads "30/50".
    lblNeedNum->SetText(std::to_string(CommonActivityMgr::i().actPoints) + "/" + std::to_string(mData->val));
    SetReceiveBtnState(mData->btnState);
}

// Only these two states touch the button; None and HasReceived leave it as it was.
void CommonActivityExchangeItem::SetReceiveBtnState(ReceiveBtnState state) {
    if (state == ReceiveBtnState::CannotReceive) button->SetInteractable(false);
    if (state == ReceiveBtnState::CanReceive) button->SetInteractable(true);
}

void CommonActivityExchangeItem::OnClickBtn() {
    if (!mData || !isCanReceive) return;
    // Tested before the flag is closed, so a row that costs too much does not block the rest.
    if (!CommonActivityMgr::i().CanExchange(*mData)) return;
    // Closed while the question is open. Cancel opens it again; OK opens it only if ExchangePoints
    // refuses.
    isCanReceive = false;
    TipMgr::i().Confirm(
        LocalLang::Beauty::BEAUTY_TIPS, LocalLang::IF_COMBINE(AwardNames(*mData)), LocalLang::ShowTime::MLXC_BTN_OK,
        [row = mData] { OnOkCallBack(*row); }, LocalLang::MiniGames::BTN_CANCEL, [] { OnCancelCallBack(); });
}

void CommonActivityExchangeItem::OnOkCallBack(const CommonActivityData& row) {
    if (!CommonActivityMgr::i().ExchangePoints(row, &SummerActivityUI::SummerActivityUICallBack)) isCanReceive = true;
}

}  // namespace tamsel
