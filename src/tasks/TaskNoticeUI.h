// Congratulates the player on each completed task and on the day's package, one after the other.
#pragma once

#include "tasks/QueuedNoticeUI.h"
#include "ui/WidgetTypes.h"
#include "world/tasks/Reward.h"

namespace tamsel {

class RewardSlots;

/// What one notice says, and what it gives.
struct TaskNoticeParam {
    std::string title, content, description;
    std::vector<Reward> rewards;
};

class TaskNoticeUI final : public QueuedNoticeUI<TaskNoticeUI, TaskNoticeParam> {
public:
    static void PopDoneNotice(int taskId);
    static void PopDoneNotice(std::vector<Reward> awards);
    void Bind(Binder& bind) override;

private:
    static void GenerateUI(TaskNoticeParam notice);
    void FixedUpdate() override;
    void Show(const TaskNoticeParam& notice) override;

    float speed = 20;  ///< Of the rays, in degrees a second.
    Ref<Label> label_Title, label_Content, label_Des;
    Ref<Node> effectSprite;
    Ref<RewardSlots> rewards;
};

}  // namespace tamsel
