/*
 * Runs the activity window: three tabs, a list of recharge awards and a set of exchange cells.
 * UpdateCurrentPanel is the centre; it works out each row's state from the manager's totals and
 * claimed ids and passes the rows to the cells. It runs on a change of tab, when the state
 * arrives, after a successful exchange and when a claim is undone. Taps on rows go to
 * CommonActivityMgr, and replies come back to the static ActivityUICallBack, which looks the
 * window up anew because it may have closed in the meantime.
 */
#include "activities/events/ui/ActivityUI.h"

#include "activities/events/ActivityConst.h"
#include "activities/events/ActivityMgr.h"
#include "client/BaseData.h"
#include "engine/widgets/Sprite.h"
#include "game/tool/Pictures.h"
#include "shop/Shop.h"
#include "ui/UISound.h"
#include "ui/WindowKit.h"
#include "world/items/ItemMgr.h"
#include "world/items/StdItem.h"

namespace tamsel {
namespace {

constexpr char BoneItem[] = "60c00101";

}  // namespace

REGISTER_COMPONENT(ActivityUI);
REGISTER_COMPONENT(ActivityRechargeItem);
REGISTER_COMPONENT(ActivityExchangeItem);

void ActivityUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, btnActivity, btnRecharge, btnExchange, recharge, tfActivity, tfRecharge, tfExchange, sprActivity,
                sprRecharge, sprExchange, lblActivity, lblMyPayPoint, lblMyActPoint, rechargeContent, exchangeItems);
    BIND_HANDLERS(bind, OnBtnClick, GC);
}

void ActivityUI::Start() {
    ActivityMgr::MyActPointShown.Add(this, [this](int points) { UpdateMyActPoint(points); });
    // Raised when a claim shown ahead is taken back; the redraw then makes the row's button usable
    // again.
    CommonActivityMgr::ClaimUndone.Add(this, [this] { UpdateCurrentPanel(); });
    FreshLanguage();
    SendGetRechargeMsg();
    // The introduction needs no activity rows, so the window can open before the reply to the
    // request above.
    OnTab(Introduction);
}

void ActivityUI::FreshLanguage() {
    lblActivity->SetText(LocalLang::NEW_ACTIVITY_INTRODUCTIONS(BaseData::actStartTime, BaseData::actEndTime));
}

void ActivityUI::SendGetRechargeMsg() {
    CommonActivityMgr::i().AskState(&ActivityUI::ActivityUICallBack);
}

// One handler serves several buttons and tells them apart by the address of the clicked node. A
// node that matches none only makes the click sound.
void ActivityUI::OnBtnClick(Node& clicked) {
    UISound::Play(AudioConst::MSG_BTN_CLICK);
    if (&clicked == btnActivity.Get()) return OnTab(Introduction);
    if (&clicked == btnRecharge.Get()) return OnTab(RechargeTab);
    if (&clicked == btnExchange.Get()) return OnTab(ExchangeTab);
    if (&clicked != recharge.Get()) return;
    ShopUI::OpenUI(0, 4, 0);
    CloseUI();
}

// The tab's value is used as an index, so both arrays must keep the order of the Tab values:
// introduction, recharge, exchange.
void ActivityUI::OnTab(Tab tab) {
    const std::array sprites{sprActivity, sprRecharge, sprExchange};
    const std::array pages{tfActivity, tfRecharge, tfExchange};
    for (int k = 0; k < 3; ++k) {
        sprites[k]->SetSprite(k == tab ? "ActivityUI/3" : "ActivityUI/4");
        pages[k]->SetActive(k == tab);
    }
    // Must be set before the update below, which reads it to choose the list.
    currentTab = tab;
    UpdateCurrentPanel();
}

void ActivityUI::UpdateCurrentPanel() {
    if (currentTab == Introduction) return;
    const CommonActivityMgr& mgr = CommonActivityMgr::i();
    const bool rechargeTab = currentTab == RechargeTab;
    ActivityRows rows = mgr.GetActivityDataListByType(rechargeTab ? ActivityConst::RECHARGE_ACTIVITY_ID
                                                                  : ActivityConst::EXCHANGE_ACTIVITY_ID);
    // Recharge rows are measured against the recharged bones, exchange rows against the activity
    // points.
    const int held = rechargeTab ? mgr.rechargeBones : mgr.actPoints;
    // The claimed test comes first, so a claimed row reads as received whatever is held. Otherwise
    // the price itself is enough: for 200, holding 199 gives CannotReceive and 200 gives
    // CanReceive.
    for (const Ptr<CommonActivityData>& row : rows)
        row->btnState = mgr.IsClaimed(row->id) ? ReceiveBtnState::HasReceived
                        : held < row->val      ? ReceiveBtnState::CannotReceive
                                               : ReceiveBtnState::CanReceive;
    if (rechargeTab) {
        rechargeContent->SetItemList({rows.begin(), rows.end()});
        rechargeContent->ResetPostion();
        lblMyPayPoint->SetText(LocalLang::HAVE_SOME_PAY_POINT(mgr.rechargeBones));
        // The rest concerns only the exchange tab.
        return;
    }
    // Cells past the last row show the first again; without rows they keep what they showed.
    if (!rows.empty())
        for (size_t k = 0; k < exchangeItems.size(); ++k)
            exchangeItems[k]->SetExchangeData(rows[k < rows.size() ? k : 0]);
    UpdateMyActPoint(mgr.actPoints);
}

void ActivityUI::UpdateMyActPoint(int actPoint) {
    lblMyActPoint->SetText(std::to_string(actPoint));
}

void ActivityUI::ActivityUICallBack(BaseDto& dto) {
    // A refused request needs nothing here: what was taken or shown ahead is put back by the
    // GiveBack of its Prepaid.
    if (!dto.IsSuccess()) return;
    const Ref<ActivityUI> window = i();
    if (dto.cmd == ActivityConst::CMD_GET) {
        if (window) window->UpdateCurrentPanel();
    } else if (dto.cmd == ActivityConst::CMD_PAYPOINT2ITEM) {
        // Shown even if the window has closed. No redraw is needed, since OnReceiveAward already
        // drew the row as received.
        NoticeUI::INote(LocalLang::SUCCESS_GET_RECHARGE);
    } else if (dto.cmd == ActivityConst::CMD_ACTPOINT2ITEM) {
        // The pointer form of any_cast gives null instead of throwing when the parameter is
        // missing or of another type; the plain wording is used then.
        const auto* itemId = std::any_cast<std::string>(&dto.uiCallbackParam);
        const bool pet = itemId && *itemId == CommonActivityMgr::PET_REWARD;
        NoticeUI::INote(pet ? LocalLang::SUCCESS_GET_EXCHANGE_PET : LocalLang::SUCCESS_GET_EXCHANGE);
        if (window) window->UpdateCurrentPanel();
    }
}

// A recharge row

void ActivityRechargeItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, btnReceive, objReceivedFlag, lblBtnReceive, lblCannotReceived, lblTopic, iconArray,
                awardNumArray);
    BIND_HANDLERS(bind, OnReceiveAward);
}

void ActivityRechargeItem::SetData(const Ptr<TsWrapItemData>& data, int) {
    mData = data.As<CommonActivityData>();
    if (!mData) return;
    // Only rewards that exist are gathered, always in the order item, bones, points, so no gap
    // appears. Without an item, 50 bones and 20 points take slots 0 and 1 as ×50 and ×20, and the
    // other slots are hidden. Rewards beyond the last picture are not shown.
    std::vector<std::pair<std::string, int>> rewards;
    if (!mData->itemId.empty()) rewards.emplace_back(mData->itemId, mData->itemNum);
    if (mData->boneNum > 0) rewards.emplace_back(BoneItem, mData->boneNum);
    if (mData->actPoint > 0) rewards.emplace_back(CommonActivityMgr::ACT_ITEM_ID, mData->actPoint);
    for (size_t k = 0; k < iconArray.size(); ++k) {
        const bool shown = k < rewards.size();
        iconArray[k]->GetNode().Parent()->SetActive(shown);  // the disc under the picture
        // There may be fewer count labels than pictures, so each use checks the index.
        if (k < awardNumArray.size()) SetActive(awardNumArray[k], shown);
        if (!shown) continue;
        GameTool::LoadAndSetIconTexure(rewards[k].first, iconArray[k]);
        if (k < awardNumArray.size()) awardNumArray[k]->SetText("×" + std::to_string(rewards[k].second));
    }
    lblTopic->SetText(LocalLang::ACTIVITY_GET_RECHARGE_AWARD(mData->val));
    SetItemState(mData->btnState);
}

// Once received, the button gives way to the flag. A row that cannot be claimed yet keeps a
// visible button with its own picture and label, but it takes no taps.
void ActivityRechargeItem::SetItemState(ReceiveBtnState state) {
    const bool can = state == ReceiveBtnState::CanReceive;
    SetActive(btnReceive, state != ReceiveBtnState::HasReceived);
    objReceivedFlag->SetActive(state == ReceiveBtnState::HasReceived);
    btnReceive->SetTouchable(can);
    btnReceive->SetSprite(state == ReceiveBtnState::CannotReceive ? "ActivityUI/10" : "ActivityUI/8");
    lblBtnReceive->SetActive(can);
    lblCannotReceived->SetActive(state == ReceiveBtnState::CannotReceive);
}

void ActivityRechargeItem::OnReceiveAward() {
    if (!mData) return;
    CommonActivityMgr::i().ClaimAward(mData, &ActivityUI::ActivityUICallBack);
    // ClaimAward has already changed btnState, so this hides the button at once and a second tap
    // has nothing to hit.
    SetItemState(mData->btnState);
}

// An exchange cell

void ActivityExchangeItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, icon, lblRequiredBone);
    BIND_HANDLERS(bind, OnExchange);
}

void ActivityExchangeItem::SetExchangeData(const Ptr<CommonActivityData>& data) {
    mData = data;
    // Null data leaves the cell's look unchanged, but its taps do nothing.
    if (!mData) return;
    GameTool::LoadAndSetIconTexure(mData->itemId, icon);
    lblRequiredBone->SetText(std::to_string(mData->val));
}

void ActivityExchangeItem::OnExchange() {
    if (!mData) return;
    // Asked before the confirmation, so the player is not questioned about an exchange that the
    // points cannot cover.
    if (!CommonActivityMgr::i().CanExchange(*mData)) return TipMgr::i().Alert(LocalLang::NOT_ENOUGH_ACT_POINT);
    const Ptr<StdItem> item = ItemMgr::i().GetStdItem(mData->itemId);
    TipMgr::i().Confirm(LocalLang::ACTIVITY_EXCHANGE_TIPS(mData->val, item ? item->Name() : std::string()),
                        [row = mData] { OnExchangeOKCallBack(*row); });
}

void ActivityExchangeItem::OnExchangeOKCallBack(const CommonActivityData& row) {
    // ExchangePoints tests the points again, as they may have dropped while the question was open;
    // false means that nothing was sent, and the player is told why.
    if (!CommonActivityMgr::i().ExchangePoints(row, &ActivityUI::ActivityUICallBack))
        TipMgr::i().Alert(LocalLang::NOT_ENOUGH_ACT_POINT);
}

}  // namespace tamsel
