// The requests of the module "task", and where their replies go.
#pragma once

#include "client/Protocol.h"
#include "common/Engine.h"
#include "world/tasks/TaskDto.h"

namespace tamsel {

class TaskLogic final : public ABaseLogic {
public:
    /// A reply has settled the tasks that were committed.
    static inline Event<const TaskDto&> Committed;

    /// Answers from memory if there is any record.
    void GetTaskData(const Ptr<TaskDto>& dto);
    void UpdateTaskData(const Ptr<TaskDto>& dto) { SendHTTPRequest(dto, TaskConst::MSG_VAL, TaskConst::CMD_UPD); }
    void CommitTaskData(const Ptr<TaskDto>& dto) { SendHTTPRequest(dto, TaskConst::MSG_VAL, TaskConst::CMD_COMMIT); }
    void RewardGiftBag(const Ptr<TaskDto>& dto) {
        SendHTTPRequest(dto, TaskConst::MSG_VAL, TaskConst::CMD_REWARD_GIFT_BAG);
    }
    void SkipGuide() { SendHTTPRequest(GetDto<TaskDto>(), TaskConst::MSG_VAL, TaskConst::CMD_SKIP_GUILD); }

    /// Rebuilds the current tasks, and shows them in the task window or else marks its button.
    void FreshTaskList();
    /// The same, but after the running Action.
    void FreshTaskListMainThread();

    static void MarkTaskButton();

private:
    static void FreshUI();
};

class TaskAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override;
};

}  // namespace tamsel
