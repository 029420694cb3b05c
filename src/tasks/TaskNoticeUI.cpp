/*
 * Turns a completed task or a claimed package into a notice and queues it on the notice window,
 * which shows one at a time. Both ways in meet in GenerateUI; the base class then takes each
 * notice from the queue and hands it to Show. An unknown task id opens nothing.
 */
#include "tasks/TaskNoticeUI.h"

#include "tasks/RewardSlots.h"
#include "ui/WindowKit.h"
#include "world/tasks/TaskMgr.h"

namespace tamsel {

REGISTER_COMPONENT(TaskNoticeUI);

void TaskNoticeUI::PopDoneNotice(int taskId) {
    const Ptr<TaskItem> task = TaskMgr::i().GetTaskItem(taskId);
    if (!task) return;
    GenerateUI(
        {LocalLang::TASK_GOT_AWARDS(), LocalLang::TASK_DONE_NAME(task->strTaskName), task->strTaskDesc, task->rewards});
}

void TaskNoticeUI::PopDoneNotice(std::vector<Reward> awards) {
    GenerateUI({.title = LocalLang::CONRATULATE_GOT(), .rewards = std::move(awards)});
}

void TaskNoticeUI::GenerateUI(TaskNoticeParam notice) {
    // Start shows the queue's first notice, so the notice must be in the queue before Start runs.
    if (const auto window = AddUI()) window->noticeIdQueue.push_back(std::move(notice));
}

void TaskNoticeUI::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, speed);
    BIND_FIELDS(bind, label_Title, label_Content, label_Des, effectSprite, rewards);
    BIND_HANDLERS(bind, CloseUI);
}

// The step's length is multiplied in, so the turning doesn't depend on the step rate: at a speed
// of 20 a full turn takes 18 seconds.
void TaskNoticeUI::FixedUpdate() {
    effectSprite->Rotate({0, 0, speed * Time::FixedDelta()});
}

void TaskNoticeUI::Show(const TaskNoticeParam& notice) {
    label_Title->SetText(notice.title);
    label_Content->SetText(notice.content);
    label_Des->SetText(notice.description);
    // A package's notice has only a title and rewards, so both of these labels are hidden for it.
    SetActive(label_Content, !notice.content.empty());
    SetActive(label_Des, !notice.description.empty());
    rewards->Show(notice.rewards);
    AudioFactory::i()->PlaySound("Audio/Sound/task");
}

}  // namespace tamsel
