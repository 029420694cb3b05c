// The tasks: their table, the player's progress, and the hook to which every feature reports what the player did.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/Hook.h"
#include "common/Manager.h"
#include "engine/scene/Routine.h"
#include "world/tasks/TaskDto.h"
#include "world/tasks/TaskRecords.h"

namespace tamsel {

class BaseDto;
class JSONObject;
class JsonTable;
class UserData;

class TaskMgr : public Manager<TaskMgr> {
public:
    using TaskList = std::vector<Ptr<TaskUIItemWrapData>>;

    /// The guide is over when this one is complete.
    static constexpr int TASK_ID_BALL = 100005;
    static constexpr int TASK_ID_PARK_PLAY_ANY_FIRE = 100021;

    static void GC() { Drop(); }
    void SetXml(std::string_view xml);

    // What the records ask of the tasks' module and window.

    static inline Hook<void(const Ptr<TaskDto>&dto)> SendUpdate, SendCommit;
    /// Builds the lists afresh and shows them in the task window, or else marks its button.
    static inline Hook<void()> ShowTasks;
    /// Tells the player, at the task window's button, that there is something to see.
    static inline Hook<void()> MarkTaskButton;
    static inline Hook<void(int taskId)> ShowDoneNotice;

    // Reports.

    /// Adds the count to the current tasks of that kind, or, without `bIsNeedAdd`, raises them to it.
    void UpdateTaskProgress(ETaskActionType eActionType, int nActionCount = 1, bool bIsNeedAdd = true,
                            const std::string& strTarget = {}, bool bIsTrain = false);
    /// The same a second later.
    void WaitUpdateTaskProgress(ETaskActionType eActionType, int nActionCount = 1, bool bIsNeedAdd = true,
                                const std::string& strTarget = {});
    /// Starts the tasks of one type and kind that an event hands out.
    void AddTriggerTaskToCurrent(ETaskActionType eActionType, int nTriggerTaskType, bool bIsFromQuestion = false);

    // The current tasks.

    bool IsComplete(int taskId) const;
    bool IsHaveTask(int nTaskID) const { return taskIDListCurrentLevelDict.contains(nTaskID); }
    bool IsHaveNewTask() const;
    /// Works out afresh which tasks the player has. ShowTasks also shows them.
    void BuildLists();
    /// The repeat tasks are among those of the type "branch".
    TaskList GetTypeWrapItemList(int type);
    /// What a tab of the task window lists: the repeat tasks have a tab of their own.
    TaskList GetTabWrapItemList(int tab);
    Ptr<TaskItem> GetTaskItem(int taskId) const { return taskIdDict.Get(taskId); }

    // Replies.

    void ParseData(const TaskDto& dto);
    /// A "task_data", as it also comes with the player's own record.
    void ParseTaskData(const JsonTable& table);
    /// Stores a reply's money, with a prize dialog for each amount that rose.
    void ParseMoneyData(const JSONObject& json, const Ptr<UserData>& userData);
    /// Makes the tasks of a commit count again if it did not go through.
    void SettleCommit(const TaskDto& dto);

    TaskRecord taskRecord;
    std::vector<Ptr<TaskItem>> repeatList;
    std::map<int, bool> bIsHaveNewTaskDict;  ///< By task type.
    bool bIsInBath = false;                  ///< A reply must not replace the record of a dog that is being bathed.

private:
    struct Report;

    void Count(const TaskItem& task, Report& report);
    bool IsUnlocked(const TaskItem& task) const { return task.preTaskId == 0 || IsComplete(task.preTaskId); }
    void AddToLists(const Ptr<TaskItem>& task);
    void AddCurrentActionID(const Ptr<TaskItem>& task);
    Routine ReportLater(ETaskActionType eActionType, int nActionCount, bool bIsNeedAdd, std::string strTarget);

    void SendProgress(const std::vector<std::string>& entries);
    void CommitTaskProgress(const std::vector<int>& taskIds);
    void CommitCallBack(BaseDto& dto);
    Routine WaitEnterGamePop(std::vector<int> taskIds);
    void PopDoneNoticeThread(int taskId);
    void NoteNewDailies(const TaskDto& commit);

    void ParseDataToRecord(const JsonTable& json);
    void ParseProgress(const JsonTable& records);
    void ParseDailyComplete(const JsonTable& ids);

    OrderedMap<int, Ptr<TaskItem>> taskIdDict;
    std::map<int, std::vector<Ptr<TaskItem>>> taskListTypeDict;

    std::map<int, TaskList> taskTypeListCurrentLevelDict;
    std::set<int> taskIDListCurrentLevelDict;
    std::map<ETaskActionType, std::vector<Ptr<TaskItem>>> taskCurrentActionIdDict;
    /// The tasks whose commit is on its way, each with its progress before the last report, if it had a record.
    std::map<int, std::optional<int>> committing;
    /// The daily tasks that a commit has just done, each to count once when its notice shows.
    std::set<int> dailiesToCount;
};

}  // namespace tamsel
