/*
 * Keeps the player's tasks: which are open, how far each has come and which are being committed.
 * BuildLists picks the open tasks and indexes them by action, and UpdateTaskProgress counts an
 * action against that index, so nothing counts for a task that is not in it. Count marks a task
 * that reaches its target as complete at once and remembers its old progress in committing, from
 * which SettleCommit restores it if the server refuses. Replies enter through ParseData, while
 * requests and notices are queued for the main thread.
 */
#include "world/tasks/TaskMgr.h"

#include "client/Protocol.h"
#include "common/CommonUtils.h"
#include "common/Xml.h"
#include "lang/LocalLang.h"
#include "ui/NoticeUI.h"
#include "ui/PopUps.h"
#include "world/tasks/UserGuideMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// These two wait for their event: a sick dog, and a close friendship between dogs.
constexpr int TaskIdCureSickPet = 200001, TaskIdSayLove = 200020;

std::string ProgressEntry(int taskId, int progress) {
    return fmt::format("{}_{}", taskId, progress);
}

}  // namespace

// What one action did to all its tasks. Count fills it task by task, so that UpdateTaskProgress
// can send one progress report and one commit for them together.
struct TaskMgr::Report {
    int count;
    bool add;
    bool changed = false;
    std::vector<std::string> progress;
    std::vector<int> completed;
};

void TaskMgr::SetXml(std::string_view xml) {
    // A change of language loads the table a second time.
    taskIdDict.clear();
    taskListTypeDict.clear();
    for (const XmlRow& row : XmlRows(xml)) {
        const auto task = New<TaskItem>(row);
        taskIdDict[task->nTaskId] = task;
        taskListTypeDict[task->nType].push_back(task);
    }
    // The index creates an empty list if the table has no repeat tasks.
    repeatList = taskListTypeDict[TaskConst::TYPE_TASK_REPEAT];
}

// Count puts every finished task into completeDict, but daily and repeat tasks have sets of their
// own, which the server's replies fill. Such a task is therefore not complete here while its
// commit is under way. An unknown id is never complete.
bool TaskMgr::IsComplete(int taskId) const {
    const Ptr<TaskItem> task = GetTaskItem(taskId);
    switch (task ? task->nType : 0) {
        case TaskConst::TYPE_TASK_MAIN:
        case TaskConst::TYPE_TASK_BRANCH: return taskRecord.completeDict.contains(taskId);
        case TaskConst::TYPE_TASK_DAILY: return taskRecord.dailyTaskCompleteDict.contains(taskId);
        case TaskConst::TYPE_TASK_REPEAT: return taskRecord.repeateTaskCompleteDict.contains(taskId);
        default: return false;
    }
}

bool TaskMgr::IsHaveNewTask() const {
    return std::ranges::any_of(bIsHaveNewTaskDict, [](const auto& mark) { return mark.second; });
}

void TaskMgr::UpdateTaskProgress(ETaskActionType eActionType, int nActionCount, bool bIsNeedAdd,
                                 const std::string& strTarget, bool bIsTrain) {
    using enum ETaskActionType;
    const auto tasks = taskCurrentActionIdDict.find(eActionType);
    const Ptr<UserData> user = UserMgr::i().MyUserData();
    // As with achievements, nothing counts once the client is gone.
    if (!GameBridge::tsClient || tasks == taskCurrentActionIdDict.end() || !user) return;

    // Only these actions compare the target; for others strTarget is ignored.
    const bool targeted = bIsTrain || eActionType == E_BUY_GOODS || eActionType == E_PAINT_HOUSE_WITH_GRASS;
    Report report{nActionCount, bIsNeedAdd};
    for (const Ptr<TaskItem>& task : tasks->second) {
        // The second test catches a daily or repeat task that was just finished here and that
        // IsComplete does not know of yet. Without it, the next action would commit it again.
        const bool done = IsComplete(task->nTaskId) || taskRecord.completeDict.contains(task->nTaskId);
        if (!done && user->m_nLv() >= task->nNeedLevel && (!targeted || task->strActionTarget == strTarget))
            Count(*task, report);
    }
    // A count that raised nothing is not sent, although Count has listed the unchanged progress in
    // the report.
    if (!report.changed && report.completed.empty()) return;
    SendProgress(report.progress);
    CommitTaskProgress(report.completed);
}

void TaskMgr::Count(const TaskItem& task, Report& report) {
    const int id = task.nTaskId;
    Ptr<TaskData> data = taskRecord.GetTaskData(id);
    const auto before = data ? std::optional(data->nTaskProgress) : std::nullopt;
    // From a progress of 3, a count of 2 gives 5 when adding and 3 otherwise. Without a record the
    // count itself is the progress.
    const int progress = !before ? report.count : report.add ? *before + report.count : std::max(*before, report.count);
    // An empty before differs from every number, so a first record always counts as a change.
    report.changed |= report.add || progress != before;

    if (!data) data = New<TaskData>(TaskData{id});
    data->nTaskProgress = progress;
    if (progress < task.nTargetNum) {
        taskRecord.dataDict[id] = data;
        report.progress.push_back(ProgressEntry(id, progress));
        return;
    }
    // The task leaves the open records and becomes complete before the server has agreed. The old
    // progress, or the fact that there was none, is kept for SettleCommit.
    taskRecord.dataDict.erase(id);
    taskRecord.completeDict.insert(id);
    committing[id] = before;
    report.completed.push_back(id);
}

void TaskMgr::WaitUpdateTaskProgress(ETaskActionType eActionType, int nActionCount, bool bIsNeedAdd,
                                     const std::string& strTarget) {
    if (GameBridge::tsClient)
        GameBridge::tsClient->StartRoutine(ReportLater(eActionType, nActionCount, bIsNeedAdd, strTarget));
}

// The target is taken by value, because the caller's string may be gone when the wait ends.
Routine TaskMgr::ReportLater(ETaskActionType eActionType, int nActionCount, bool bIsNeedAdd, std::string strTarget) {
    co_await Seconds(1);
    UpdateTaskProgress(eActionType, nActionCount, bIsNeedAdd, strTarget);
}

void TaskMgr::AddTriggerTaskToCurrent(ETaskActionType eActionType, int nTriggerTaskType, bool bIsFromQuestion) {
    const auto tasks = taskListTypeDict.find(nTriggerTaskType);
    const Ptr<UserData> user = UserMgr::i().MyUserData();
    if (tasks == taskListTypeDict.end() || !user) return;

    std::vector<std::string> started;
    for (const Ptr<TaskItem>& task : tasks->second) {
        const int id = task->nTaskId;
        if (task->nActionID != eActionType || taskRecord.dataDict.contains(id) || IsComplete(id)) continue;
        // A repeat task whose commit is under way has neither a record nor a place in its
        // completed set, so without the test of committing it would start a second time.
        if (committing.contains(id) || user->m_nLv() < task->nNeedLevel || !IsUnlocked(*task)) continue;
        taskRecord.dataDict[id] = New<TaskData>(TaskData{id});
        // Without this the new task would have a record, but no action would count for it until
        // the lists are built again.
        AddCurrentActionID(task);
        started.push_back(ProgressEntry(id, 0));
    }
    if (!started.empty()) {
        bIsHaveNewTaskDict[nTriggerTaskType] = true;
        NoticeUI::INote(LocalLang::GET_NEW_TASK);
    } else if (bIsFromQuestion) {
        NoticeUI::INote(LocalLang::NOTHING_IN_QUESTION);
    }
    // A started task is reported with progress 0, as in "300001_0". An empty list sends nothing.
    SendProgress(started);
}

void TaskMgr::BuildLists() {
    taskTypeListCurrentLevelDict.clear();
    taskIDListCurrentLevelDict.clear();
    taskCurrentActionIdDict.clear();
    const Ptr<UserData> user = UserMgr::i().MyUserData();
    // The lists stay empty without a user, so GetTypeWrapItemList builds them again at its next
    // call.
    if (!user) return;

    for (const auto& [id, task] : taskIdDict) {
        // A main task is listed ahead of its level, with a note that says which level it needs.
        if (task->nNeedLevel > user->m_nLv() && task->nType != TaskConst::TYPE_TASK_MAIN) continue;
        if (!IsUnlocked(*task) || IsComplete(id)) continue;
        // A record shows that the event has happened, so these two stay hidden until they have
        // one.
        if ((id == TaskIdCureSickPet || id == TaskIdSayLove) && !taskRecord.dataDict.contains(id)) continue;
        // The id is noted even if AddToLists then leaves the task out, as it does with a daily
        // task that has no record.
        taskIDListCurrentLevelDict.insert(id);
        AddToLists(task);
    }
}

void TaskMgr::AddToLists(const Ptr<TaskItem>& task) {
    const Ptr<TaskData> data = taskRecord.GetTaskData(task->nTaskId);
    int listType = task->nType;
    switch (task->nType) {
        case TaskConst::TYPE_TASK_MAIN:
            if (task->nGuideNum != 0) UserGuideMgr::i().RegisteGuideID(task->nGuideNum);
            break;
        case TaskConst::TYPE_TASK_BRANCH: break;
        case TaskConst::TYPE_TASK_DAILY:
            // A daily task is shown only once it has a record.
            if (!data) return;
            break;
        case TaskConst::TYPE_TASK_REPEAT:
            // BuildLists has found the task unlocked, so one that follows another task starts by
            // itself here. One without a predecessor waits for its trigger.
            if (!data && task->preTaskId != 0) AddTriggerTaskToCurrent(task->nActionID, task->nType);
            if (!data) return;
            // Repeat tasks share the branch list, and GetTabWrapItemList separates them again by
            // the item's type.
            listType = TaskConst::TYPE_TASK_BRANCH;
            break;
        default: return;
    }
    const auto entry = New<TaskUIItemWrapData>();
    entry->nTaskId = task->nTaskId;
    entry->item = task;
    // The blank data serves the display only and is not put into the record.
    entry->data = data ? data : New<TaskData>();
    taskTypeListCurrentLevelDict[listType].push_back(entry);
    // The mark goes to the tab that shows the task.
    bIsHaveNewTaskDict[task->nType] = true;
    AddCurrentActionID(task);
}

// A task is entered once per action, since a second entry would count each action twice for it.
void TaskMgr::AddCurrentActionID(const Ptr<TaskItem>& task) {
    auto& tasks = taskCurrentActionIdDict[task->nActionID];
    if (std::ranges::find(tasks, task) == tasks.end()) tasks.push_back(task);
}

TaskMgr::TaskList TaskMgr::GetTypeWrapItemList(int type) {
    // An empty set of ids stands for lists that are not built yet.
    if (taskIDListCurrentLevelDict.empty()) BuildLists();
    return taskTypeListCurrentLevelDict[type];
}

TaskMgr::TaskList TaskMgr::GetTabWrapItemList(int tab) {
    // Only the branch and repeat tabs need filtering; other types have a list to themselves.
    if (tab != TaskConst::TYPE_TASK_BRANCH && tab != TaskConst::TYPE_TASK_REPEAT) return GetTypeWrapItemList(tab);
    TaskList shown;
    std::ranges::copy_if(GetTypeWrapItemList(TaskConst::TYPE_TASK_BRANCH), std::back_inserter(shown),
                         [tab](const Ptr<TaskUIItemWrapData>& entry) { return entry->item->nType == tab; });
    return shown;
}

void TaskMgr::SendProgress(const std::vector<std::string>& entries) {
    if (entries.empty()) return;
    // The text is joined now and captured by value, as the caller's entries are gone when the
    // callback runs.
    GameBridge::tsClient->DispatchToMainThread(Callback([text = fmt::format("{}", fmt::join(entries, ","))] {
        const auto dto = GetDto<TaskDto>();
        dto->strUpdateTask = text;
        SendUpdate(dto);
    }));
}

void TaskMgr::CommitTaskProgress(const std::vector<int>& taskIds) {
    if (taskIds.empty()) return;
    GameBridge::tsClient->DispatchToMainThread(Callback([this, taskIds] {
        const auto dto = GetDto<TaskDto>();
        dto->strCommitTask = fmt::format("{}", fmt::join(taskIds, "_"));
        dto->uiCallback = Callback(&TaskMgr::CommitCallBack);
        SendCommit(dto);
    }));
}

// Closes the commit of each listed id. On success only the note in committing goes. On failure the
// task is open again with its old progress: one that stood at 4 gets a record with 4, and one that
// had no record gets none.
void TaskMgr::SettleCommit(const TaskDto& dto) {
    for (const int id : dto.CommittedIds()) {
        const auto sent = committing.extract(id);
        if (sent.empty() || dto.IsSuccess()) continue;
        taskRecord.completeDict.erase(id);
        if (sent.mapped()) taskRecord.dataDict[id] = New<TaskData>(TaskData{id, *sent.mapped()});
    }
}

void TaskMgr::CommitCallBack(BaseDto& dto) {
    const TaskDto& commit = dto.ParseDto<TaskDto>();
    UserGuideMgr& guide = UserGuideMgr::i();
    if (!dto.IsSuccess()) {
        SettleCommit(commit);
        // The failed tasks are open again, so the display has to be refreshed.
        ShowTasks();
        return;
    }
    GameBridge::tsClient->StartRoutine(WaitEnterGamePop(commit.CommittedIds()));
    guide.EndIfLearned();
    // Each part of the bath is a task of its own, and the bath guide counts its steps itself.
    if (!guide.IsDoingBath() || guide.guideRecord.nCurrentGuideStep == 0) guide.DoNextStep();
}

Routine TaskMgr::WaitEnterGamePop(std::vector<int> taskIds) {
    while (!GameBridge::tsClient->isEnterGame) co_await Seconds(1);
    for (const int id : taskIds) PopDoneNoticeThread(id);
}

void TaskMgr::PopDoneNoticeThread(int taskId) {
    ShowDoneNotice(taskId);
    // The erase succeeds only for an id that NoteNewDailies has noted, so each newly finished
    // daily task counts once towards the tasks that ask for finished dailies.
    if (dailiesToCount.erase(taskId)) UpdateTaskProgress(ETaskActionType::E_TASK_COMPLETE_DAILY);
}

// The reply to a commit lists what it completed, so whether a daily task was done before is decided before it is read.
void TaskMgr::NoteNewDailies(const TaskDto& commit) {
    for (const int id : commit.CommittedIds()) {
        const Ptr<TaskItem> task = GetTaskItem(id);
        if (task && task->nType == TaskConst::TYPE_TASK_DAILY && !taskRecord.dailyTaskCompleteDict.contains(id))
            dailiesToCount.insert(id);
    }
}

void TaskMgr::ParseData(const TaskDto& dto) {
    if (dto.cmd == TaskConst::CMD_COMMIT) NoteNewDailies(dto);
    const JsonTable table = dto.Recd().Table(TaskConst::DATA);
    if (!table) return;
    // The reply to a get replaces all progress, while the replies to other commands are merged
    // into it.
    if (dto.cmd == TaskConst::CMD_GET) taskRecord.dataDict.clear();
    // The notice of what was done comes before the level that its reward brings.
    if (dto.cmd == TaskConst::CMD_COMMIT || dto.cmd == TaskConst::CMD_REWARD_GIFT_BAG) PopUps::AwaitReason();
    // The pets in the reply are passed over during a bath; the bag and the user's record are still
    // taken in.
    if (dto.cmd == TaskConst::CMD_COMMIT) Reward::Receive(dto, !bIsInBath);
    if (dto.cmd == TaskConst::CMD_REWARD_GIFT_BAG) Reward::Receive(dto);
    ParseTaskData(table);
}

void TaskMgr::ParseTaskData(const JsonTable& table) {
    if (!table) return;
    ParseDataToRecord(table.Table(TaskConst::DATA_JSON));
    ShowTasks();
}

void TaskMgr::ParseDataToRecord(const JsonTable& json) {
    for (const auto& [id, unused] : json.Table(TaskConst::TASK_COMPLETE).Entries())
        taskRecord.completeDict.insert(CommonUtils::ParseInt(id));
    for (const auto& [id, unused] : json.Table(TaskConst::TASK_REPEAT_COMPLETE).Entries())
        taskRecord.repeateTaskCompleteDict.insert(CommonUtils::ParseInt(id));
    // The present value is the default, so a reply without the key changes nothing.
    taskRecord.skipGuide = json.Int(TaskConst::SKIP_GUIDE, taskRecord.skipGuide);
    // A missing key reads as -1 and leaves the flag as it is.
    if (const int claimed = json.Int(TaskConst::TASK_DAILY_IS_REWARDED, -1); claimed == 0 || claimed == 1)
        taskRecord.bIsRewarded = claimed == 1;
    // The finished dailies must be known before the progress is read. ParseProgress asks
    // IsComplete, and a daily task that is already done would otherwise be committed again.
    ParseDailyComplete(json.Table(TaskConst::TASK_DAILY_COMPLETE));
    ParseProgress(json.Table(TaskConst::TASK_MAIN));
    ParseProgress(json.Table(TaskConst::TASK_DAILY));
}

void TaskMgr::ParseDailyComplete(const JsonTable& ids) {
    // A reply without this table says nothing about the dailies, so the known ones are kept.
    if (!ids) return;
    taskRecord.dailyTaskCompleteDict.clear();
    for (const auto& [id, unused] : ids.Entries()) taskRecord.dailyTaskCompleteDict.insert(CommonUtils::ParseInt(id));
    // What the server no longer lists was yesterday's.
    for (const Ptr<TaskItem>& task : taskListTypeDict[TaskConst::TYPE_TASK_DAILY])
        if (!IsComplete(task->nTaskId) && !committing.contains(task->nTaskId))
            taskRecord.completeDict.erase(task->nTaskId);
    // ParseDataToRecord has already read the reply's own claim flag, so the button is not marked
    // for a package that this reply reports as claimed.
    if (taskRecord.isDoneAllDailyTask() && !taskRecord.bIsRewarded)
        GameBridge::tsClient->DispatchToMainThread([] { MarkTaskButton(); });
}

void TaskMgr::ParseProgress(const JsonTable& records) {
    std::vector<int> reached;
    for (const auto& [key, unused] : records.Entries()) {
        const TaskData data{CommonUtils::ParseInt(key), records.Table(key).Int(TaskConst::TASK_VAL)};
        taskRecord.dataDict[data.id] = New<TaskData>(data);
        const Ptr<TaskItem> task = GetTaskItem(data.id);
        // A task can come back at its target without being complete. With a target of 3, a
        // progress of 3 is committed here, since no further action is needed to finish it.
        if (task && !IsComplete(data.id) && data.nTaskProgress >= task->nTargetNum) reached.push_back(data.id);
    }
    CommitTaskProgress(reached);
}

void TaskMgr::ParseMoneyData(const JSONObject& json, const Ptr<UserData>& userData) {
    // Another player's data, or a reply without money, is left unread.
    if (!userData || userData->userId != UserMgr::i().MyUserId() || !json.Recd().Table(MoneyConst::DATA)) return;
    MoneyData& money = *userData->moneyData;
    // Noted before ParseData overwrites them, since the rise is the difference between the two.
    const int gold = money.Gold(), bone = money.Bone(), bindBone = money.BindBone();
    money.ParseData(json);
    // Gold that goes from 100 to 150 is announced as 50. A fall, or no change, is not announced.
    for (const auto& [itemId, rise] : {std::pair{MoneyConst::GOLD_ITEM_ID, money.Gold() - gold},
                                       {MoneyConst::BONE_ITEM_ID, money.Bone() - bone},
                                       {MoneyConst::BIND_BONE_ITEM_ID, money.BindBone() - bindBone}})
        if (rise > 0) Reward::Announce(itemId, rise);
}

}  // namespace tamsel
