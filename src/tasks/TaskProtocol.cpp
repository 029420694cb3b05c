/*
 * Builds the bodies of the task requests, sends them, and carries successful replies into TaskMgr.
 * From there the lists are rebuilt and drawn on the main thread, in the task window if it is open,
 * or else as a mark on its button.
 */
#include "tasks/TaskProtocol.h"

#include "common/CommonUtils.h"
#include "game/Hud.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "tasks/TaskUI.h"
#include "world/pet/PetData.h"
#include "world/tasks/TaskMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {

Ptr<JSONObject> TaskDto::GetSendJSONObject() {
    if (cmd == TaskConst::CMD_UPD) return Request({{TaskConst::TASK_VAL, strUpdateTask}});
    if (cmd == TaskConst::CMD_COMMIT) return Request({{TaskConst::TASK_VAL, strCommitTask}});
    if (cmd != TaskConst::CMD_GET && cmd != TaskConst::CMD_REWARD_GIFT_BAG) return Request();
    // Only fetching the records and claiming the package get this far, and both name the user. The
    // claim adds the pet's id if the scene holds the player's pet and it is grown; without one the
    // request still goes out.
    const auto request = Request({{TaskConst::T_USER_ID, UserMgr::i().MyUserId()}});
    const Ref<PetAICtrl> scene = PetAICtrl::i();
    const Ref<NNPetAI> mine = scene ? scene->MyPetAI() : nullptr;
    const Ptr<PetData> grown = mine ? mine->mPetData() : nullptr;
    if (cmd == TaskConst::CMD_REWARD_GIFT_BAG && grown && grown->m_bGrow) request->Add("pets_id", grown->m_PetId());
    return request;
}

std::vector<int> TaskDto::CommittedIds() const {
    std::vector<int> ids;
    // Empty pieces between or after separators are skipped, so "12__7_" gives 12 and 7.
    for (const std::string& piece : text::Split(strCommitTask, '_'))
        if (!piece.empty()) ids.push_back(CommonUtils::ParseInt(piece));
    return ids;
}

void TaskLogic::GetTaskData(const Ptr<TaskDto>& dto) {
    if (!TaskMgr::i().taskRecord.dataDict.empty()) return dto->ExecuteUICallback();
    SendHTTPRequest(dto, TaskConst::MSG_VAL, TaskConst::CMD_GET);
}

void TaskLogic::FreshTaskList() {
    TaskMgr::i().BuildLists();
    Client().DispatchToMainThread(FreshUI);
}

void TaskLogic::FreshTaskListMainThread() {
    // FreshTaskList queues the drawing in its turn, so the lists are built in one queued call and
    // shown in a later one.
    Client().DispatchToMainThread(Callback(&TaskLogic::FreshTaskList));
}

void TaskLogic::FreshUI() {
    if (const auto window = TaskUI::i())
        window->Refresh();
    else if (TaskMgr::i().IsHaveNewTask())
        MarkTaskButton();
}

void TaskLogic::MarkTaskButton() {
    Hud::ShowTaskNotice(true);
}

void TaskAction::DoSuccess(BaseDto& reply) {
    const TaskDto& dto = reply.ParseDto<TaskDto>();
    if (dto.cmd == TaskConst::CMD_SKIP_GUILD) return;
    // The order matters: the commit is settled and the reply's data taken in before Committed
    // fires, so its listeners find the records up to date.
    TaskMgr::i().SettleCommit(dto);
    TaskMgr::i().ParseData(dto);
    TaskLogic::Committed(dto);
}

}  // namespace tamsel
