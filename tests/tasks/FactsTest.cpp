#include <gtest/gtest.h>

#include "bag/BagFacts.h"
#include "items/ItemFacts.h"
#include "pet/BasePetScript.h"
#include "pet/PetFacts.h"
#include "social/SocialFacts.h"
#include "tools/drive/Driver.h"
#include "world/Facts.h"
#include "world/tasks/AchievementMgr.h"
#include "world/tasks/TaskMgr.h"

namespace tamsel {
namespace {

/// A player past the story, with a task 900000 + N of each kind N and an achievement 8000 + N of some of the same
/// kinds, each far from done, so that what the facts count can be read from their progress.
class HeardFacts : public testing::Test {
protected:
    void SetUp() override {
        driver.Run(R"(include parts/register.drive
                      sandbox task skip-guide
                      sandbox task done-up-to 100009
                      include parts/adopt.drive
                      wait 8
                      forget)");
        std::string tasks = "<tasks>", achievements = "<achievements>";
        for (const int kind : {1, 5, 6, 7, 8, 10, 25, 50, 55, 63, 73, 82, 83, 84, 85, 103}) {
            const char* target = kind == 1 || kind == 103   ? R"(action_target="20100101")"
                                 : kind == 82 || kind == 83 ? R"(action_target="10002")"
                                                            : "";
            tasks += fmt::format(R"(<task id="{}" type="2" action="{}" {} val="99"/>)", 900000 + kind, kind, target);
        }
        for (const int kind : {34, 38, 50, 55, 69})
            achievements += fmt::format(R"(<achievement id="{}" type="2" action="{}" val="99"/>)", 8000 + kind, kind);
        TaskMgr::i().SetXml(tasks + "</tasks>");
        TaskMgr::i().BuildLists();
        AchievementMgr::i().SetXml(achievements + "</achievements>");
    }
    void TearDown() override { driver.CheckFaults(); }

    static int TaskProgress(int kind) {
        const Ptr<TaskData> data = TaskMgr::i().taskRecord.GetTaskData(900000 + kind);
        return data ? data->nTaskProgress : 0;
    }
    static int AchievementProgress(int kind) {
        const Ptr<AchievementData> data = AchievementMgr::i().record.GetAchievementData(8000 + kind);
        return data ? data->nProgress : 0;
    }

    drive::Driver driver;
};

TEST_F(HeardFacts, CountTheKindsOfTaskAndAchievementTheyFeedByWhatTheyBring) {
    Facts::Tell(FurniturePlaced{"20100101"});
    Facts::Tell(FurniturePlaced{"20100102"});
    Facts::Tell(PracticeDone{"10002"});
    Facts::Tell(HeartsDropped{3});
    Facts::Tell(BallGameEnded{4});
    Facts::Tell(BallGameEnded{2});
    Facts::Tell(GoldHarvested{.forFriend = true});
    Facts::Tell(GoldHarvested{.forFriend = false});
    Facts::Tell(TrainingRanksRead{.oneStar = true});
    Facts::Tell(OutfitWorn{.garments = 3});
    Facts::Tell(OutfitWorn{.fullSet = true});
    Facts::Tell(GiftSent{});
    Facts::Tell(MealEaten{.water = true});
    Facts::Tell(BathStepDone{BathStep::Rinse});
    EXPECT_EQ(TaskProgress(5), 0) << "a meal counts a second later";
    driver.Wait(2);

    struct Count {
        int kind, progress;
    };
    for (const auto& [kind, progress] : {Count{10, 2},
                                         {103, 1},  // laid out, and of the target
                                         {73, 1},
                                         {82, 1},
                                         {83, 1},  // a practice of a trained way
                                         {25, 3},
                                         {63, 3},  // hearts
                                         {6, 4},   // the best game of ball
                                         {50, 1},  // a friend's tree only
                                         {84, 1},
                                         {85, 0},  // raised to a rank that is done
                                         {55, 1},
                                         {5, 1},
                                         {8, 1},
                                         {7, 0}})  // a gift, water, a rinse
        EXPECT_EQ(TaskProgress(kind), progress) << "task of kind " << kind;
    for (const auto& [kind, progress] : {Count{69, 4}, {50, 1}, {34, 1}, {38, 9}, {55, 1}})
        EXPECT_EQ(AchievementProgress(kind), progress) << "achievement of kind " << kind;
}

}  // namespace
}  // namespace tamsel
