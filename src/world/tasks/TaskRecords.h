// A task as its table describes it, and what the player has done of the tasks.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "common/Engine.h"
#include "ui/TsUIWrapContent.h"
#include "world/tasks/ETaskActionType.h"
#include "world/tasks/Reward.h"
#include "world/tasks/TaskConst.h"

namespace tamsel {

class XmlRow;

struct TaskItem {
    explicit TaskItem(const XmlRow& row);

    int nTaskId, nType, nNeedLevel, nTargetNum;
    ETaskActionType nActionID;
    int preTaskId;  ///< The task that must be complete first, or 0.
    int nGuideNum;  ///< The guide that teaches it, or 0.
    std::string strTaskName, strTaskDesc;
    std::string strActionTarget;  ///< The item or the trick that a report must name, for the kinds that name one.
    /// At most one of each kind, in the order shown: gold, experience, goods.
    std::vector<Reward> rewards;
};

struct TaskData {
    int id = 0;  ///< 0 in the blank that stands in for a task without a record.
    int nTaskProgress = 0;
};

struct TaskRecord {
    bool isSkipGuide() const { return skipGuide == TaskConst::SKIP_GUIDE_YES; }
    bool isDoneAllDailyTask() const { return std::ssize(dailyTaskCompleteDict) >= TaskConst::nNeedDoneTaskNum; }
    Ptr<TaskData> GetTaskData(int taskId) const { return dataDict.Get(taskId); }

    OrderedMap<int, Ptr<TaskData>> dataDict;
    /// Main and branch tasks, and a task of any type from the moment that it is committed.
    std::set<int> completeDict;
    /// As the server lists them.
    std::set<int> dailyTaskCompleteDict, repeateTaskCompleteDict;
    int skipGuide = 0;
    bool bIsRewarded = false;  ///< Today's package has been claimed.
};

/// One of the player's current tasks.
struct TaskUIItemWrapData : TsWrapItemData {
    int nTaskId = 0;
    Ptr<TaskItem> item;
    Ptr<TaskData> data;
};

}  // namespace tamsel
