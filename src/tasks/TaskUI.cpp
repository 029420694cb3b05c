/*
 * Draws the task window, its rows, the day's package and the window of a single task from the
 * records in TaskMgr. Choosing a tab sets the kind of task and calls Refresh, which repaints every
 * part from the records. Tapping a row opens the single task's window with that row's data.
 * Claiming the package goes through TaskRequests, and the reply comes back to RewardsCallBack,
 * which opens the notice of what was won.
 */
#include "tasks/TaskUI.h"

#include "common/CommonUtils.h"
#include "tasks/RewardSlots.h"
#include "tasks/TaskNoticeUI.h"
#include "tasks/TaskProtocol.h"
#include "tasks/TaskRequests.h"
#include "ui/TsTabButton.h"
#include "ui/TsUIWrapContent.h"
#include "ui/WindowKit.h"
#include "world/items/ItemMgr.h"
#include "world/tasks/TaskMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// The filled part of a bar: 3 of 4 gives 0.75. A target of zero or less counts as reached and
// gives 1, which also avoids dividing by zero. The result isn't capped, so 6 of 5 gives 1.2.
float Share(int done, int wanted) {
    return wanted > 0 ? static_cast<float>(done) / wanted : 1;
}

// One row of the task list. It keeps the data it was last given, so that a tap can open that same
// task.
class TaskUIWrapItemAttr final : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override {
        BIND_FIELDS(bind, Lable_TaskName, label_taskNeedLvNotice, lblGoal, lblProgress, progressBar);
        BIND_HANDLERS(bind, OnClickLookAt);
    }

    void SetData(const Ptr<TsWrapItemData>& data, int) override {
        mData = data.As<TaskUIItemWrapData>();
        const TaskItem& task = *mData->item;
        const Ptr<UserData> user = UserMgr::i().MyUserData();
        // A task for level 5 is locked at level 4 and open at level 5. Without user data it counts
        // as open. The level notice and the progress bar exclude each other, so one of them is
        // always hidden.
        const bool locked = user && user->m_nLv() < task.nNeedLevel;
        Lable_TaskName->SetText(task.strTaskName);
        lblGoal->SetText(task.strTaskDesc);
        label_taskNeedLvNotice->SetText(LocalLang::NEED_N_LV(task.nNeedLevel));
        SetActive(label_taskNeedLvNotice, locked);
        SetActive(progressBar, !locked);
        progressBar->SetValue(Share(mData->data->nTaskProgress, task.nTargetNum));
        lblProgress->SetText(fmt::format("{}/{}", mData->data->nTaskProgress, task.nTargetNum));
    }

private:
    void OnClickLookAt() { TaskItemUI::OpenUI(mData); }

    Ptr<TaskUIItemWrapData> mData;
    Ref<Label> Lable_TaskName, label_taskNeedLvNotice, lblGoal, lblProgress;
    Ref<ProgressBar> progressBar;
};

}  // namespace

REGISTER_COMPONENT(TaskUIWrapItemAttr);
REGISTER_COMPONENT(TaskUI);
REGISTER_COMPONENT(TaskItemUI);

void TaskUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, itemWrap, dailyItemWrap, taskMainNotice, taskBranchNotice, taskDailyNotice, taskSpecialNotice,
                tabSpecial, normalTaskPanel, dailyTaskPanel, nothingLeft, lblNothingLeft, label_reward, dailyBar,
                rewardBtn);
    BIND_HANDLERS(bind, FreshItemList, OnClickReward, GC);
}

// The flag is cleared before Refresh reads it, so the tab's mark goes out in the same repaint.
void TaskUI::FreshItemList(const TabParam& tab) {
    gCurSelectTypeIndex = CommonUtils::ParseInt(tab.tabParam);
    // The first change is the tab announcing itself, not the player looking.
    if (++nIndex > 1) TaskMgr::i().bIsHaveNewTaskDict[gCurSelectTypeIndex] = false;
    Refresh();
}

void TaskUI::Refresh() {
    TaskMgr& tasks = TaskMgr::i();
    const TaskMgr::TaskList list = tasks.GetTabWrapItemList(gCurSelectTypeIndex);
    const bool daily = gCurSelectTypeIndex == TaskConst::TYPE_TASK_DAILY;
    const bool special = gCurSelectTypeIndex == TaskConst::TYPE_TASK_REPEAT;
    taskMainNotice->SetActive(tasks.bIsHaveNewTaskDict[TaskConst::TYPE_TASK_MAIN]);
    taskBranchNotice->SetActive(tasks.bIsHaveNewTaskDict[TaskConst::TYPE_TASK_BRANCH]);
    // Once the package is claimed the daily tab is no longer marked, even if its flag is still
    // set.
    taskDailyNotice->SetActive(tasks.bIsHaveNewTaskDict[TaskConst::TYPE_TASK_DAILY] && !tasks.taskRecord.bIsRewarded);
    taskSpecialNotice->SetActive(tasks.bIsHaveNewTaskDict[TaskConst::TYPE_TASK_REPEAT]);
    // The special tab appears with the first repeat task, and stays while it is open.
    tabSpecial->SetActive(special || !tasks.GetTabWrapItemList(TaskConst::TYPE_TASK_REPEAT).empty());
    dailyTaskPanel->SetActive(daily);
    normalTaskPanel->SetActive(!daily);
    nothingLeft->SetActive(list.empty());
    // Side and daily tasks wait for the first story tasks, also when the guide was skipped: the empty list says so.
    const bool waiting = gCurSelectTypeIndex != TaskConst::TYPE_TASK_MAIN && !tasks.IsComplete(TaskMgr::TASK_ID_BALL);
    lblNothingLeft->SetText(waiting ? LocalLang::TASK_AFTER_STORY() : LocalLang::TASK_NONE_LEFT());
    (daily ? dailyItemWrap : itemWrap)->SetItemList(list);
    ShowPackage();
}

void TaskUI::ShowPackage() {
    const TaskRecord& record = TaskMgr::i().taskRecord;
    // The completed tasks are counted by their entries in the dictionary, so with a need of five,
    // three entries show "3/5" and fill the bar to 0.6.
    const int done = static_cast<int>(record.dailyTaskCompleteDict.size());
    label_reward->SetText(fmt::format("{}/{}", done, TaskConst::nNeedDoneTaskNum));
    dailyBar->SetValue(Share(done, TaskConst::nNeedDoneTaskNum));
    rewardBtn->SetInteractable(!record.bIsRewarded);
    // Short of five it still says why when tapped, but it does not look ready.
    rewardBtn->SetGrey(!record.bIsRewarded && !record.isDoneAllDailyTask());
}

// From the tap until the reply, claiming turns further taps away, so one claim is sent at a time.
// It must be set before the request, and freed here if nothing was sent, since no reply would come
// to free it.
void TaskUI::OnClickReward() {
    if (claiming) return;
    claiming = true;
    using Verdict = TaskRequests::PackageVerdict;
    const Verdict verdict = TaskRequests::i().RewardGiftBag(Callback(&TaskUI::RewardsCallBack));
    if (verdict == Verdict::Sent) return;
    claiming = false;
    // A package already claimed is passed over in silence; only unfinished tasks are explained to
    // the player.
    if (verdict == Verdict::NotDone) NoticeUI::INote(LocalLang::NOT_DONE_ALL_DAILY);
}

void TaskUI::RewardsCallBack(BaseDto& dto) {
    // Freed before the outcome is looked at, so after a failure the player can try again.
    claiming = false;
    if (!dto.IsSuccess()) return NoticeUI::INote(LocalLang::OPT_FAIL_TRY_LATE);
    std::vector<Reward> package;
    // Amounts of zero or less are left out: 50 experience, no gold and 2 bones give two entries,
    // in the order listed here.
    for (const auto& [itemId, key] : {std::pair{Reward::EXP_ITEM_ID, TaskConst::TASK_EXP},
                                      {MoneyConst::GOLD_ITEM_ID, TaskConst::TASK_GOLD},
                                      {MoneyConst::BIND_BONE_ITEM_ID, TaskConst::TASK_BONE}})
        if (const int amount = dto.Recd().Int(key); amount > 0) package.push_back({itemId, std::to_string(amount)});
    package.push_back({dto.Recd().Text(TaskConst::TASK_GOODS_ITEM), "1", true});
    TaskNoticeUI::PopDoneNotice(std::move(package));
}

void TaskItemUI::OpenUI(const Ptr<TaskUIItemWrapData>& data) {
    // Null data opens no window.
    if (const auto window = data ? AddUI() : nullptr) window->Show(*data->item, data->data->nTaskProgress);
}

void TaskItemUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, label_TaskName, label_TaskDesc, label_TaskProgress, needItemName, needItem, rewardNode, icon,
                progressBar, rewards);
    BIND_HANDLERS(bind, GC);
}

void TaskItemUI::Show(const TaskItem& task, int progress) {
    label_TaskName->SetText(task.strTaskName);
    label_TaskDesc->SetText(task.strTaskDesc);
    label_TaskProgress->SetText(fmt::format("{}{}/{}", LocalLang::TASK_TARGET(), progress, task.nTargetNum));
    progressBar->SetValue(Share(progress, task.nTargetNum));

    // A task's target need not be an item. If the catalogue has none by that id, the whole item
    // part is hidden, and its name and icon keep their old contents unseen.
    const Ptr<StdItem> wanted = ItemMgr::i().GetStdItem(task.strActionTarget);
    needItem->SetActive(wanted != nullptr);
    if (wanted) {
        needItemName->SetText(wanted->Name());
        ShowItemIcon(icon, task.strActionTarget);
    }
    rewardNode->SetActive(!task.rewards.empty());
    rewards->Show(task.rewards);
}

}  // namespace tamsel
