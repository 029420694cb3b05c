// The module "task": its commands and keys, and the ids that code relies on.
#pragma once

#include "client/BaseConst.h"

namespace tamsel {

// Commands are text and are compared as such with a dto's cmd, while task types are numbers that
// come from the table's rows.
struct TaskConst : BaseConst {
    static constexpr char MSG_VAL[] = "task";
    static constexpr char CMD_GET[] = "1", CMD_UPD[] = "2", CMD_COMMIT[] = "3", CMD_REWARD_GIFT_BAG[] = "4";
    static constexpr char CMD_SKIP_GUILD[] = "5";

    // The tables are nested: "task_data" holds "task_data_json", and that holds the progress and
    // the completed ids which TaskMgr::ParseDataToRecord reads.
    static constexpr char DATA[] = "task_data", DATA_JSON[] = "task_data_json";
    static constexpr char TASK_MAIN[] = "task_main", TASK_DAILY[] = "task_daily";
    static constexpr char TASK_COMPLETE[] = "task_complete", TASK_DAILY_COMPLETE[] = "task_daily_complete";
    static constexpr char TASK_REPEAT_COMPLETE[] = "task_repeat_complete";
    static constexpr char TASK_DAILY_IS_REWARDED[] = "task_daily_is_rewarded";
    static constexpr char TASK_ID[] = "id", TASK_VAL[] = "val", SKIP_GUIDE[] = "skip_guide";
    static constexpr char TASK_EXP[] = "task_exp", TASK_GOLD[] = "task_gold", TASK_BONE[] = "task_bone";
    static constexpr char TASK_GOODS_ITEM[] = "task_goods_item";

    static constexpr int SKIP_GUIDE_YES = 1;
    // The type decides which set of completed ids TaskMgr::IsComplete looks in. Repeat tasks are
    // listed together with the branch tasks and told apart by their own type.
    static constexpr int TYPE_TASK_MAIN = 1, TYPE_TASK_BRANCH = 2, TYPE_TASK_DAILY = 3, TYPE_TASK_REPEAT = 4;
    /// The daily tasks that earn the day's package.
    static constexpr int nNeedDoneTaskNum = 5;

    static constexpr int GUIDE_CALL_PET_ID = 1, GUIDE_TOUCH_PET_ID = 2, GUIDE_FEED_FOOD_ID = 3;
    static constexpr int GUIDE_FEED_WATER_ID = 4, GUIDE_BALL_ID = 5, GUIDE_WASH_ID = 6;
};

}  // namespace tamsel
