// What the tasks and the achievements count of the races.
#include "race/RaceFacts.h"
#include "tasks/facts/Facts.h"
#include "world/Facts.h"
#include "world/tasks/AchievementMgr.h"
#include "world/tasks/TaskMgr.h"

namespace tamsel {

namespace {

void CountFinish(const RaceFinished& race) {
    using enum ETaskActionType;
    TaskMgr& tasks = TaskMgr::i();
    if (race.type == RaceType::HURDlERACE) return tasks.UpdateTaskProgress(E_RACE_JOIN_CRAZY_HURDLE, 1, true);
    // The server's place decides the task, whatever the run showed.
    if (race.type == RaceType::BETRACE) {
        if (race.betWon) tasks.UpdateTaskProgress(E_RACE_JOIN_GAMING_AND_GOT_AWARD, 1, true);
        return;
    }
    if (race.place != 1) return;
    tasks.UpdateTaskProgress(E_RACE_CHAMPION, 1, true);
    AchievementMgr::i().UpdateAchievementProgress(E_RACE_CHAMPION, 1, true);
}

}  // namespace

void HearRaceFacts(Tracked& owner) {
    using enum ETaskActionType;
    Facts::Hear<RaceResultSent>(owner, [](const RaceResultSent& sent) {
        if (sent.type == RaceType::PROMOTIONPRIMARYRACE) TaskMgr::i().UpdateTaskProgress(E_RACE_JOIN_UPD, 1, true);
        if (sent.type == RaceType::CHALLENGERACE) TaskMgr::i().UpdateTaskProgress(E_RACE_JOIN_CHALLENGE, 1, true);
    });
    Facts::Hear<RaceFinished>(owner, CountFinish);
    Facts::Hear<HurdleRankingTopped>(owner, [](const HurdleRankingTopped&) {
        AchievementMgr::i().UpdateAchievementProgress(E_KUALAN_CHAMPION, 1, true);
    });
}

}  // namespace tamsel
