// The task window with its tabs and the day's package, and the window that shows one task.
#pragma once

#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"
#include "world/tasks/TaskRecords.h"

namespace tamsel {

class RewardSlots;
class TsUIWrapContent;
struct TabParam;

// Keeps no copy of the task records, only the chosen tab and the state of a claim. Refresh can
// therefore be called at any time after a change in TaskMgr and shows what is held there.
class TaskUI final : public TsWindow<TaskUI> {
public:
    static void OpenUI() { AddUI(); }
    void Bind(Binder& bind) override;
    void FreshUI(BaseDto&) override { Refresh(); }
    void Refresh();

private:
    void Start() override { Refresh(); }
    void FreshItemList(const TabParam& tab);
    void ShowPackage();
    void OnClickReward();
    void RewardsCallBack(BaseDto& dto);

    int gCurSelectTypeIndex = TaskConst::TYPE_TASK_MAIN;
    int nIndex = 0;  ///< Tab changes so far.
    // A claim of the package has been sent and its reply is awaited.
    bool claiming = false;

    // The daily tab fills dailyItemWrap, and the other tabs share itemWrap.
    Ref<TsUIWrapContent> itemWrap, dailyItemWrap;
    Ref<Node> taskMainNotice, taskBranchNotice, taskDailyNotice, taskSpecialNotice, tabSpecial;
    Ref<Node> normalTaskPanel, dailyTaskPanel, nothingLeft;
    Ref<Label> label_reward, lblNothingLeft;
    Ref<ProgressBar> dailyBar;
    Ref<Button> rewardBtn;
};

class TaskItemUI final : public TsWindow<TaskItemUI> {
public:
    static void OpenUI(const Ptr<TaskUIItemWrapData>& data);
    void Bind(Binder& bind) override;

private:
    // Called only as the window is opened; the progress is a plain number, so it stays as it was
    // then.
    void Show(const TaskItem& task, int progress);

    Ref<Label> label_TaskName, label_TaskDesc, label_TaskProgress, needItemName;
    Ref<Node> needItem, rewardNode;
    Ref<Picture> icon;
    Ref<ProgressBar> progressBar;
    Ref<RewardSlots> rewards;
};

}  // namespace tamsel
