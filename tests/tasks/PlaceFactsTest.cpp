/*
 * Announces what happens at the beauty shop, the park, the races, the travels and among friends as
 * facts, and checks how far each one moves the tasks and achievements that listen for it. The
 * fixture first brings a player past the guide, then swaps both tables for generated ones, so
 * every kind under test has a task and an achievement with a predictable id. One test tells a run
 * of facts and compares the progress on both sides. The other needs no player and checks how a
 * show score maps to grade kinds.
 */
#include <gtest/gtest.h>

#include "beauty/BeautyFacts.h"
#include "minigames/MinigamesFacts.h"
#include "park/ParkFacts.h"
#include "race/RaceFacts.h"
#include "relations/RelationsFacts.h"
#include "tasks/facts/Beauty.h"
#include "tools/drive/Driver.h"
#include "travel/TravelFacts.h"
#include "world/Facts.h"
#include "world/tasks/AchievementMgr.h"
#include "world/tasks/TaskMgr.h"

namespace tamsel {
namespace {

using enum ETaskActionType;

/// A player past the story, with a task 900000 + N and an achievement 8000 + N of each kind N below, each far from
/// done, so that what the facts of the places count can be read from their progress.
class PlaceFacts : public testing::Test {
protected:
    // A kind read by the test has to stand in this list: without an entry it has no record, and
    // both readers would answer 0, which an expected 0 would take for a pass.
    static constexpr ETaskActionType Kinds[] = {
        // clang-format off
        E_SAY_HELLO, E_BEAR, E_INTIMATE_WITH_PET, E_GET_FRIENDSHIP,
        E_SHOWTIME_MARK, E_CHAMPION_OF_SHOWTIME, E_SHOWTIME_GET_SCORE_A, E_SHOWTIME_GET_SCORE_B,
        E_JUMP_1, E_JUMP_3, E_JUMP_30, E_JUMP_100,
        E_RACE_CHAMPION, E_RACE_JOIN_CRAZY_HURDLE, E_RACE_JOIN_UPD,
        E_PARK_PLAY_ANY_FIRE, E_PARK_PLAY_20BONE_FIRE, E_PARK_PLAY_5BONE_FIRE, E_TRAVEL, E_GET_SOUVENIR_NUM,
        // clang-format on
    };

    void SetUp() override {
        driver.Run(R"(include parts/register.drive
                      sandbox task skip-guide
                      sandbox task done-up-to 100009
                      include parts/adopt.drive
                      wait 8
                      forget)");
        std::string tasks = "<tasks>", achievements = "<achievements>";
        for (const ETaskActionType kind : Kinds) {
            const int n = static_cast<int>(kind);
            // The target of 99 lies far above the highest count told here, 4, so nothing completes
            // midway and the progress stays a plain count. A kind of value 7 would get task 900007
            // and achievement 8007.
            tasks += fmt::format(R"(<task id="{}" type="2" action="{}" val="99"/>)", 900000 + n, n);
            achievements += fmt::format(R"(<achievement id="{}" type="2" action="{}" val="99"/>)", 8000 + n, n);
        }
        TaskMgr::i().SetXml(tasks + "</tasks>");
        // The lists come from the table just set, so this has to follow SetXml.
        TaskMgr::i().BuildLists();
        AchievementMgr::i().SetXml(achievements + "</achievements>");
    }
    void TearDown() override { driver.CheckFaults(); }

    // Answers 0 both for a task without a record and for one without progress.
    static int TaskProgress(ETaskActionType kind) {
        const Ptr<TaskData> data = TaskMgr::i().taskRecord.GetTaskData(900000 + static_cast<int>(kind));
        return data ? data->nTaskProgress : 0;
    }
    static int AchievementProgress(ETaskActionType kind) {
        const Ptr<AchievementData> data = AchievementMgr::i().record.GetAchievementData(8000 + static_cast<int>(kind));
        return data ? data->nProgress : 0;
    }

    drive::Driver driver;
};

TEST_F(PlaceFacts, CountTheKindsOfTaskAndAchievementTheyFeedByWhatTheyBring) {
    // These counts are totals, not additions: summing the two facts would give 5 friends and 3
    // intimate, where 3 and 2 are expected.
    Facts::Tell(RelationsRead{.friends = 3, .intimate = 2, .loving = 1});
    Facts::Tell(RelationsRead{.friends = 2, .intimate = 1});  // raised only: fewer leave the count as it was
    Facts::Tell(LitterBorn{});
    Facts::Tell(PetsInteracted{});
    Facts::Tell(PetsInteracted{});
    Facts::Tell(ShowTimeMarked{.rank = 2});
    Facts::Tell(ShowTimeMarked{.rank = 1});
    Facts::Tell(ShowTimeScored{.score = 15001});
    Facts::Tell(ShowTimeScored{.score = 5000});
    // The jump kinds are limits on the rank: 3 lies within 3, 30 and 100 and misses 1.
    Facts::Tell(JumpRanked{.rank = 3});
    Facts::Tell(RaceFinished{RaceType::CHALLENGERACE, 1});
    Facts::Tell(RaceFinished{RaceType::CHALLENGERACE, 2});
    Facts::Tell(RaceFinished{RaceType::BETRACE, 1});  // a bet race counts the bet, never the place
    Facts::Tell(RaceFinished{RaceType::HURDlERACE, 1});
    // Two promotion results are told, yet E_RACE_JOIN_UPD is expected at 1.
    Facts::Tell(RaceResultSent{RaceType::PROMOTIONPRIMARYRACE});
    Facts::Tell(RaceResultSent{RaceType::PROMOTIONADVANCEDRACE});
    Facts::Tell(FireworkLit{.cost = 20});
    Facts::Tell(FireworkBurst{.cost = 20});
    Facts::Tell(FireworkBurst{.cost = 8});
    Facts::Tell(TravelEnded{});
    Facts::Tell(SouvenirPicked{.held = 4});
    driver.Wait(1);

    // Each row checks both sides, so a 0 beside a number proves that the kind feeds one side
    // alone. E_SAY_HELLO moves its task to 2 and leaves its achievement at 0, while the 4
    // souvenirs held reach the achievement alone.
    const struct {
        ETaskActionType kind;
        int task, achievement;
    } counts[] = {
        {E_GET_FRIENDSHIP, 3, 3},
        {E_INTIMATE_WITH_PET, 2, 2},
        {E_BEAR, 1, 1},
        {E_SAY_HELLO, 2, 0},
        {E_SHOWTIME_MARK, 2, 2},
        {E_CHAMPION_OF_SHOWTIME, 0, 1},
        {E_SHOWTIME_GET_SCORE_A, 1, 0},
        {E_SHOWTIME_GET_SCORE_B, 1, 0},
        {E_JUMP_1, 0, 0},
        {E_JUMP_3, 1, 0},
        {E_JUMP_30, 1, 0},
        {E_JUMP_100, 1, 0},
        {E_RACE_CHAMPION, 1, 1},
        {E_RACE_JOIN_CRAZY_HURDLE, 1, 0},
        {E_RACE_JOIN_UPD, 1, 0},
        {E_PARK_PLAY_ANY_FIRE, 1, 0},
        {E_PARK_PLAY_20BONE_FIRE, 1, 0},
        {E_PARK_PLAY_5BONE_FIRE, 0, 0},
        {E_TRAVEL, 1, 1},
        {E_GET_SOUVENIR_NUM, 0, 4},
    };
    for (const auto& [kind, task, achievement] : counts) {
        EXPECT_EQ(TaskProgress(kind), task) << "task of kind " << static_cast<int>(kind);
        EXPECT_EQ(AchievementProgress(kind), achievement) << "achievement of kind " << static_cast<int>(kind);
    }
}

// The bounds are tight: 5000 earns nothing and 5001 does. Vectors compare in order, so 15001 and
// 20001 differ although they report the same two kinds.
TEST(ShowTimeGrades, ReportTheirKindsInOrder) {
    const struct {
        int score;
        std::vector<ETaskActionType> kinds;
    } cases[] = {
        {5000, {}},
        {5001, {E_SHOWTIME_GET_SCORE_B}},
        {15000, {E_SHOWTIME_GET_SCORE_A}},
        {15001, {E_SHOWTIME_GET_SCORE_B, E_SHOWTIME_GET_SCORE_A}},
        {20001, {E_SHOWTIME_GET_SCORE_A, E_SHOWTIME_GET_SCORE_B}},
    };
    for (const auto& [score, kinds] : cases) EXPECT_EQ(ShowTimeGradeKinds(score), kinds) << score;
}

}  // namespace
}  // namespace tamsel
