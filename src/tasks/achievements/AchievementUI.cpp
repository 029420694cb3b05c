/*
 * Shows the achievements of one kind at a time with their progress and rewards, and the notice for
 * an achievement just reached. The window asks for the records as it starts and redraws itself
 * from AchievementMgr when they arrive, when a tab is chosen or when a claim changes them. A tap
 * on a row goes to TaskRequests, which decides whether it is a claim.
 */
#include "tasks/achievements/AchievementUI.h"

#include "account/ui/SelfInfoUI.h"
#include "common/CommonUtils.h"
#include "game/Root.h"
#include "tasks/RewardSlots.h"
#include "tasks/TaskRequests.h"
#include "tasks/achievements/AchievementProtocol.h"
#include "ui/TsTabButton.h"
#include "ui/TsUIWrapContent.h"
#include "ui/WindowKit.h"
#include "world/tasks/AchievementMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

class AchievementUIWrapItemAttr final : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override {
        BIND_FIELDS(bind, Lable_AchievementName, Lable_AchievementDesc, Lable_AchievementProgress, Label_reward,
                    exclamatoryMask, maskSprite, medal, progressSlider, rewardIcon);
        BIND_HANDLERS(bind, OnClickItem);
    }

    // Each part is set or hidden on every call, so nothing of an achievement shown earlier in this
    // row stays in view.
    void SetData(const Ptr<TsWrapItemData>& data, int) override {
        mData = data.As<AchieveUIItemWrapData>();
        const AchievementItem& item = *mData->item;
        Lable_AchievementName->SetText(item.strName);
        Lable_AchievementDesc->SetText(item.strDesc);
        ShowProgress(item, *mData->data);
        if (!item.reward.itemId.empty()) ShowItemIcon(rewardIcon, item.reward.itemId);
        SetActive(rewardIcon, !item.reward.itemId.empty());
        // A count that isn't a positive number leaves the label blank: "5" shows "×5", and "0"
        // shows nothing.
        Label_reward->SetText(CommonUtils::ParseInt(item.reward.count) > 0 ? "×" + item.reward.count : "");
    }

private:
    bool CanClaim() const { return !mData->data->IsClaimed() && mData->data->nProgress >= mData->item->nTargetNum; }

    // There are three states. At 3 of 10 the mask lies over a grey medal and the bar stands at
    // 0.3. At 10 of 10, unclaimed, the exclamation mark replaces the mask and the medal has its
    // colour. Once claimed, the mask is back, the medal keeps its colour and the bar is hidden.
    void ShowProgress(const AchievementItem& item, const AchievementData& data) {
        exclamatoryMask->SetActive(CanClaim());
        maskSprite->SetActive(!CanClaim());
        medal->SetGrey(!CanClaim() && !data.IsClaimed());
        SetActive(progressSlider, !data.IsClaimed());
        // The divisor is at least 1, so a target of zero doesn't divide by zero.
        progressSlider->SetValue(static_cast<float>(data.nProgress) / std::max(item.nTargetNum, 1));
        Lable_AchievementProgress->SetText(data.IsClaimed() ? LocalLang::ACHIEVEMENT_HAVE_REWARD()
                                           : CanClaim()     ? LocalLang::ACHIEVEMENT_HAVE_DONE()
                                                            : fmt::format("{}/{}", data.nProgress, item.nTargetNum));
    }

    // A tap is passed on in every state; ClaimAchievement refuses what isn't reached, is already
    // claimed or belongs to another player.
    void OnClickItem() { TaskRequests::i().ClaimAchievement(*mData->item, *mData->data); }

    Ptr<AchieveUIItemWrapData> mData;
    Ref<Label> Lable_AchievementName, Lable_AchievementDesc, Lable_AchievementProgress, Label_reward;
    Ref<Node> exclamatoryMask, maskSprite;
    Ref<Sprite> medal;
    Ref<ProgressBar> progressSlider;
    Ref<Picture> rewardIcon;
};

}  // namespace

REGISTER_COMPONENT(AchievementUIWrapItemAttr);
REGISTER_COMPONENT(AchievementUI);
REGISTER_COMPONENT(AchievementNoticeUI);

void AchievementUI::OpenUI(bool bIsOpenSelfUI) {
    if (const auto window = AddUI()) window->m_bIsOpenSelfUI = bIsOpenSelfUI;
}

void AchievementUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, itemWrap, label_AchievementCount, btnLeft, btnRight);
    BIND_HANDLERS(bind, FreshItemList, OnClickLeftArrow, OnClickRightArrow, GC);
}

// The answer may come from memory or only later from the server, so Refresh draws what is held now
// and the callback draws again when the answer is there.
void AchievementUI::Start() {
    TaskRequests::i().AskAchievements(Callback(&AchievementUI::FreshUI));
    Refresh();
}

void AchievementUI::Refresh() {
    const AchievementMgr& achievements = AchievementMgr::i();
    itemWrap->SetItemList(achievements.GetTypeWrapItemList(curType));
    // The arrows turn pages; while every achievement of the kind is in view there is none to turn to.
    const Ref<ScrollView> view = itemWrap->GetScrollView();
    // The range is read after the list is set, so it is that of the new list. Without a scroll
    // view the arrows are off as well.
    const bool pages = view && view->Range() > 0;
    btnLeft->SetInteractable(pages);
    btnRight->SetInteractable(pages);
    label_AchievementCount->SetText(fmt::format("{} :   {}/{}", LocalLang::ACHIEVE_HAVE_DONE(),
                                                achievements.nHaveDoneAchievementNum(),
                                                achievements.nAchievementTotalCount()));
}

void AchievementUI::FreshItemList(const TabParam& tab) {
    curType = tab.tabParam;
    Refresh();
}

void AchievementUI::OnClickLeftArrow() {
    itemWrap->MoveOnePageRelative(true);
}

void AchievementUI::OnClickRightArrow() {
    itemWrap->MoveOnePageRelative(false);
}

// Closes this window first, and then opens the player information if OpenUI was asked to.
void AchievementUI::GC() {
    TsWindow::GC();
    if (m_bIsOpenSelfUI) SelfInfoUI::Open(UserMgr::i().VisitData());
}

// Nothing is announced while the game is loading, and an unknown id opens no window. An id already
// waiting isn't queued twice: with 3 and 5 waiting, another 5 changes nothing. The notice on
// screen has left the queue, so its own id could be queued again.
void AchievementNoticeUI::PopDoneNotice(int nId) {
    if (Root::IsLoading()) return;
    const auto window = AchievementMgr::i().GetAchieveItem(nId) ? AddUI() : nullptr;
    if (window && std::ranges::count(window->noticeIdQueue, nId) == 0) window->noticeIdQueue.push_back(nId);
}

void AchievementNoticeUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, label_Title, label_Content);
    BIND_HANDLERS(bind, CloseUI);
}

void AchievementNoticeUI::Show(const int& nId) {
    const Ptr<AchievementItem> item = AchievementMgr::i().GetAchieveItem(nId);
    // An item that can't be found leaves the labels as they were.
    if (!item) return;
    label_Title->SetText(item->strName);
    label_Content->SetText(LocalLang::ACHIEVE_DONE_NOTICE(item->strName));
}

}  // namespace tamsel
