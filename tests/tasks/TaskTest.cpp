/*
 * Reports progress to the task and achievement managers and checks what they keep, what they send
 * to the server and which windows they raise. Most tests follow one path: a report through
 * UpdateTaskProgress, then Expect, which lets the request leave, checks it and clears the record
 * for the next step. In the scripts, task 2 carries pairs of id and progress, while task 3 carries
 * the id of a finished task. The managers are singletons that the driver's player fills, so a
 * driver has to run its set-up script before they are used.
 */
#include <gtest/gtest.h>

#include "account/ui/UserUpgradeUI.h"
#include "game/CommonTextAreaUI.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "tasks/TaskNoticeUI.h"
#include "tasks/achievements/AchievementUI.h"
#include "tools/drive/Driver.h"
#include "world/items/BagMgr.h"
#include "world/tasks/AchievementMgr.h"
#include "world/tasks/TaskMgr.h"

namespace tamsel {
namespace {

using enum ETaskActionType;

/// A player past the story's ninth task, who has had today's breakfast: three meals are what task 100010 wants.
class Tasks : public testing::Test {
protected:
    void SetUp() override {
        // With 300001 already done, a feeding report carries 100010 alone, which the exact val
        // strings below rely on. The closing forget drops the requests of the set-up, so that the
        // counts start from nothing.
        driver.Run(R"(include parts/register.drive
                      sandbox task skip-guide
                      sandbox task done-up-to 100009
                      sandbox task done 300001
                      include parts/adopt.drive
                      wait 8
                      forget)");
    }
    void TearDown() override { driver.CheckFaults(); }

    /// Lets the report leave, checks the script's lines, and forgets what was sent.
    void Expect(const std::string& lines) {
        // A report does not leave within the call that makes it, so a check without this wait
        // would come too early.
        driver.Wait(1);
        // The added line break ends the caller's last line, so callers pass their lines without
        // one at the end.
        driver.Run(lines + "\nforget");
    }

    drive::Driver driver;
    // Declared after the driver, and so bound after it has been constructed.
    TaskMgr& tasks = TaskMgr::i();
};

TEST_F(Tasks, AddsOrRaisesAndSendsOnlyWhatChanged) {
    // The third argument picks the mode: by default the number is added, with false the progress
    // is raised to it. A first report goes out even with 0, since the server has not heard of the
    // task yet.
    tasks.UpdateTaskProgress(E_FEED_MEAL, 0);
    Expect("expect requests 1 task 2 val=100010_0");
    tasks.UpdateTaskProgress(E_FEED_MEAL, 0, false);
    Expect("expect no request task");
    tasks.UpdateTaskProgress(E_FEED_MEAL, 2, false);
    Expect("expect requests 1 task 2 val=100010_2");
    // 1 is below the 2 already kept, so raising changes nothing and nothing is sent.
    tasks.UpdateTaskProgress(E_FEED_MEAL, 1, false);
    Expect("expect no request task");
    // Adding 1 to the 2 kept reaches the target of 3, so the task is committed with command 3 and
    // no progress of 3 is reported beside it.
    tasks.UpdateTaskProgress(E_FEED_MEAL, 1);
    Expect("expect requests 1 task 3 val=100010\nexpect no request task 2 val=100010_3");
    EXPECT_TRUE(tasks.IsComplete(100010));
}

/// A bath, a ball or a yard toy ends eating and drinking alike as it begins: only a meal that was under way counts.
TEST_F(Tasks, OnlyAMealUnderWayCounts) {
    const Ref<PetBody> dog = PetAICtrl::i()->MyPetAI()->basePetScript;
    // No meal has begun, so neither ending may count.
    dog->EndEat();
    dog->EndDrink();
    Expect("wait 1\n expect no request task");
    driver.Run("sandbox pet set food 0");
    dog->StartEating(BagMgr::i().GetDataByItemId("20100101"));
    driver.Wait(2);
    // Drinking ends first here, in the reverse of the order above: it must neither count as a meal
    // nor use up the one under way, which the next line then counts once.
    dog->EndDrink();
    dog->EndEat();
    Expect("wait 1\n expect requests 1 task 2 val=100010_1");
}

TEST_F(Tasks, AFirstReportThatReachesTheTargetIsCommittedOnceAtOnce) {
    tasks.UpdateTaskProgress(E_FEED_MEAL, 3);
    // Comes before the first report has left, so a commit that did not remember being made would
    // go out twice.
    tasks.UpdateTaskProgress(E_FEED_MEAL, 3);
    Expect("expect requests 1 task 3 val=100010\nexpect no request task 2 val=100010_3");
}

TEST_F(Tasks, TheUnchangedProgressOfTheSameKindRidesAlong) {
    tasks.UpdateTaskProgress(E_TOUCH_PET);
    Expect("expect requests 1 task 2 val=200002_1,300003_1");
    // Written straight into the record, so the manager sees no change for 300003 when the next
    // report raises the kind to 2. Only 200002 moves from 1 to 2, yet the request names both.
    tasks.taskRecord.GetTaskData(300003)->nTaskProgress = 2;
    tasks.UpdateTaskProgress(E_TOUCH_PET, 2, false);
    Expect("expect requests 1 task 2 val=200002_2,300003_2");
}

TEST_F(Tasks, AnEventHandsOutItsTaskOnce) {
    tasks.AddTriggerTaskToCurrent(E_CARE_ILL_PET_HEALTH, TaskConst::TYPE_TASK_BRANCH);
    Expect("expect requests 1 task 2 val=200001_0\nexpect text NoticeUI @GET_NEW_TASK");
    EXPECT_TRUE(tasks.bIsHaveNewTaskDict[TaskConst::TYPE_TASK_BRANCH]);
    // The task is already held, so this second call adds and sends nothing and shows a different
    // notice instead.
    tasks.AddTriggerTaskToCurrent(E_CARE_ILL_PET_HEALTH, TaskConst::TYPE_TASK_BRANCH, true);
    Expect("expect no request task 2\nexpect text NoticeUI @NOTHING_IN_QUESTION");
    // One step completes this task, so it goes straight to the commit.
    tasks.UpdateTaskProgress(E_CARE_ILL_PET_HEALTH);
    Expect("expect requests 1 task 3 val=200001");
}

TEST_F(Tasks, EachDailyTaskDoneCountsOnceTowardsGoodHabits) {
    tasks.UpdateTaskProgress(E_FEED_WATER);
    // Two requests are due, the finished daily task and the count it adds to 200007, so this waits
    // longer than Expect does.
    driver.Wait(3);
    driver.Run("expect requests 1 task 3 val=300002\nexpect requests 1 task 2 val=200007_1\nforget");
    // 300002 is finished by now, so feeding water again must not raise 200007 to 2.
    tasks.UpdateTaskProgress(E_FEED_WATER);
    driver.Wait(3);
    driver.Run("expect no request task 2 val=200007_2");
}

TEST_F(Tasks, KindsThatNameATargetCountOnlyTheTasksOfThatTarget) {
    // The action numbers are the values of the kinds reported below, 1 for E_BUY_GOODS and 103 for
    // E_PAINT_HOUSE_WITH_GRASS. A val of 9 keeps each task open throughout.
    tasks.SetXml(R"(<tasks>
        <task id="900001" type="2" action="1" action_target="20100101" val="9"/>
        <task id="900002" type="2" action="103" action_target="20100101" val="9"/>
        <task id="900003" type="2" action="10" val="9"/>
        <task id="900004" type="2" action="82" action_target="10002" val="9"/>
    </tasks>)");
    tasks.BuildLists();
    const auto progress = [&](int id) {
        const Ptr<TaskData> data = tasks.taskRecord.GetTaskData(id);
        return data ? data->nTaskProgress : 0;
    };
    struct Report {
        ETaskActionType kind;
        std::string target;
        bool training;
        int task, after;
    };
    // The rows build on each other, since after is the progress reached so far. Buying 20100101
    // brings 900001 to 1, and buying 20100102 has to leave it there. A task without a target,
    // 900003, counts a report without one.
    for (const auto& [kind, target, training, task, after] : {Report{E_BUY_GOODS, "20100101", false, 900001, 1},
                                                              {E_BUY_GOODS, "20100102", false, 900001, 1},
                                                              {E_PAINT_HOUSE_WITH_GRASS, "20100102", false, 900002, 0},
                                                              {E_PAINT_HOUSE_WITH_GRASS, "20100101", false, 900002, 1},
                                                              {E_LAYOUT_FURNITURE, "", false, 900003, 1},
                                                              {E_TRAIN_PET_FALL_DOWN, "10003", true, 900004, 0},
                                                              {E_TRAIN_PET_FALL_DOWN, "10002", true, 900004, 1}}) {
        tasks.UpdateTaskProgress(kind, 1, true, target, training);
        EXPECT_EQ(progress(task), after) << static_cast<int>(kind) << " " << target;
    }
}

// Unlike the fixture, this player has not finished the tasks up to 100009. Neither the event nor a
// report of 5 meals, more than 100010 wants, may then start or commit anything.
TEST(NewTasks, WaitForTheTaskBeforeThem) {
    drive::Driver driver;
    driver.Run("include parts/register.drive\n sandbox task skip-guide\n include parts/adopt.drive\n wait 2\n forget");
    TaskMgr::i().AddTriggerTaskToCurrent(E_CARE_ILL_PET_HEALTH, TaskConst::TYPE_TASK_BRANCH);
    TaskMgr::i().UpdateTaskProgress(E_FEED_MEAL, 5);
    driver.Wait(1);
    driver.Run("expect no request task 2\nexpect no request task 3 val=100010");
    EXPECT_FALSE(TaskMgr::i().IsHaveTask(200001));
    driver.CheckFaults();
}

TEST(RepeatTasks, StartBehindTheirTaskAndHaveATabOfTheirOwn) {
    drive::Driver driver;
    // Goes one task further than the fixture, to 100010, which is what lets 400001 start.
    driver.Run(
        "include parts/register.drive\n sandbox task skip-guide\n sandbox task done-up-to 100010\n"
        "include parts/adopt.drive\n wait 3");
    TaskMgr& tasks = TaskMgr::i();
    const auto ids = [&](int tab) {
        std::vector<int> shown;
        for (const auto& entry : tasks.GetTabWrapItemList(tab)) shown.push_back(entry->nTaskId);
        return shown;
    };
    EXPECT_EQ(ids(TaskConst::TYPE_TASK_REPEAT), std::vector{400001});
    EXPECT_EQ(std::ranges::count(ids(TaskConst::TYPE_TASK_BRANCH), 400001), 0);
    EXPECT_TRUE(tasks.bIsHaveNewTaskDict[TaskConst::TYPE_TASK_REPEAT]);
    // It counts among the branch tasks all the same.
    tasks.UpdateTaskProgress(E_FEED_MEAL);
    driver.Wait(1);
    driver.Run("expect request task 2 val=400001_1");
    driver.CheckFaults();
}

TEST_F(Tasks, WindowsThatComeUpOnTheirOwnShowOneAtATimeInTheOrderTheyCame) {
    // All three are asked for before the driver runs again, so they compete for the screen and the
    // order of these calls is the order expected.
    TaskNoticeUI::PopDoneNotice(100010);
    UserUpgradeUI::OpenUI(E_UPGRADE_UI_TYPE::E_UPGRADE_NO_PRIZE, nullptr, "Level 5!", 0);
    AchievementNoticeUI::PopDoneNotice(4001);
    // The wait of 1 gives a window that ignored the queue time to appear before its absence is
    // checked. Each tap then closes one window and lets the next come up.
    driver.Run(R"(until visible TaskNoticeUI
                  wait 1
                  expect no visible UserUpgradeUI
                  expect no visible AchievementNoticeUI
                  tap TaskNoticeUI/btnOK
                  until visible UserUpgradeUI
                  expect no visible AchievementNoticeUI
                  tap UserUpgradeUI/=@CONFIRM
                  until visible AchievementNoticeUI
                  expect no visible UserUpgradeUI
                  tap AchievementNoticeUI/btnOK
                  until no visible AchievementNoticeUI)");
    // One that comes while none shows shows at once.
    TaskNoticeUI::PopDoneNotice(100010);
    driver.Run(R"(until visible TaskNoticeUI
                  tap TaskNoticeUI/btnOK
                  until no visible TaskNoticeUI)");
    // The notes on what is new, which a returning player finds on entering the game, hold the others back too.
    CommonTextAreaUI::OpenUI();
    TaskNoticeUI::PopDoneNotice(100010);
    driver.Run(R"(until visible CommonTextAreaUI
                  wait 1
                  expect no visible TaskNoticeUI
                  tap CommonTextAreaUI/btnOk
                  until visible TaskNoticeUI)");
}

using Achievements = Tasks;

TEST_F(Achievements, TellTheServerEachStepOrOnlyTheEndAsTheirTypeSays) {
    AchievementMgr& achievements = AchievementMgr::i();
    // This kind stays silent while none of its achievements ends: 2 sends nothing, but 8 does, and
    // the request then carries both of them.
    achievements.UpdateAchievementProgress(E_HAVE_CLOTHES_NUM, 2, false);
    Expect("expect no request achieve");
    achievements.UpdateAchievementProgress(E_HAVE_CLOTHES_NUM, 8, false);
    Expect("expect requests 1 achieve 2 val=2002_8,2001_8");
    achievements.UpdateAchievementProgress(E_HAVE_CLOTHES_NUM, 8, false);
    Expect("expect no request achieve");
    // This kind reports each step, so 4 is sent for all four achievements although 4001 alone is
    // complete.
    achievements.UpdateAchievementProgress(E_CATCH_BALLS, 4, false);
    Expect("expect requests 1 achieve 2 val=4004_4,4003_4,4002_4,4001_4");
    EXPECT_TRUE(achievements.IsComplete(4001));
    EXPECT_FALSE(achievements.IsComplete(4002));
}

TEST_F(Achievements, ListClaimableFirstAndClaimedLast) {
    AchievementMgr& achievements = AchievementMgr::i();
    const auto set = [&](int id, int progress, int status) {
        // Replaces the whole record without going through the manager, so nothing is sent and the
        // test picks the status freely.
        achievements.record.dataDict[id] = New<AchievementData>(AchievementData{id, progress, status});
    };
    set(4001, 3, AchievementData::STATE_REWARD);
    set(4002, 4, 0);
    set(4004, 30, 0);
    std::vector<int> order;
    for (const auto& row : achievements.GetTypeWrapItemList("4")) order.push_back(row->item->nID);
    // 4004 is done but not claimed, so it leads. 4002 is short of its target and 4003 has no
    // record, so they follow as unfinished, and 4001, already claimed, closes the list.
    EXPECT_EQ(order, (std::vector{4004, 4002, 4003, 4001}));
    EXPECT_TRUE(achievements.GetTypeWrapItemList("7").empty());
}

}  // namespace
}  // namespace tamsel
