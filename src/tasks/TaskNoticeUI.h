// Congratulates the player on each completed task and on the day's package, one after the other.
#pragma once

#include <deque>

#include "tasks/Reward.h"
#include "ui/PopUps.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class RewardSlots;

class TaskNoticeUI final : public TsWindow<TaskNoticeUI, UILayerDef::TopLayer> {
public:
    static void PopDoneNotice(int taskId);
    static void PopDoneNotice(std::vector<Reward> awards);
    void Bind(Binder& bind) override;

private:
    struct TaskNoticeParam {
        std::string title, content, description;
        std::vector<Reward> rewards;
    };

    static void GenerateUI(TaskNoticeParam notice);
    void Awake() override { PopUps::Join(*this); }
    void Start() override { ShowNext(); }
    void OnDestroy() override { PopUps::Leave(*this); }
    void FixedUpdate() override;
    void ShowNext();
    void CloseUI();

    std::deque<TaskNoticeParam> noticeIdQueue;
    float speed = 20;  ///< Of the rays, in degrees a second.
    Ref<Label> label_Title, label_Content, label_Des;
    Ref<Node> effectSprite;
    Ref<RewardSlots> rewards;
};

}  // namespace tamsel
