// What the tasks and the achievements count of the beauty contest and the charm show.
#include "tasks/facts/Beauty.h"
#include "beauty/BeautyFacts.h"
#include "tasks/facts/Facts.h"
#include "world/Facts.h"
#include "world/tasks/AchievementMgr.h"
#include "world/tasks/TaskMgr.h"

namespace tamsel {

std::vector<ETaskActionType> ShowTimeGradeKinds(int score) {
    using enum ETaskActionType;
    if (score <= 5000) return {};
    if (score <= 10000) return {E_SHOWTIME_GET_SCORE_B};
    if (score <= 15000) return {E_SHOWTIME_GET_SCORE_A};
    if (score <= 20000) return {E_SHOWTIME_GET_SCORE_B, E_SHOWTIME_GET_SCORE_A};
    return {E_SHOWTIME_GET_SCORE_A, E_SHOWTIME_GET_SCORE_B};
}

void HearBeautyFacts(Tracked& owner) {
    using enum ETaskActionType;
    Facts::Hear<BeautyContestWon>(owner, [](const BeautyContestWon&) {
        AchievementMgr::i().UpdateAchievementProgress(E_CHAMPION_OF_BEAUTY, 1, true);
    });
    Facts::Hear<BeautyContestJoined>(owner, [](const BeautyContestJoined&) {
        AchievementMgr::i().UpdateAchievementProgress(E_JOIN_BEAUTY, 1, true);
        TaskMgr::i().UpdateTaskProgress(E_JOIN_BEAUTY, 1, true);
    });
    Facts::Hear<BeautyVoteCast>(
        owner, [](const BeautyVoteCast&) { TaskMgr::i().UpdateTaskProgress(E_BEAUTY_VOTE_NUM, 1, true); });
    Facts::Hear<ShowTimeMarked>(owner, [](const ShowTimeMarked& marked) {
        if (marked.rank == 1) AchievementMgr::i().UpdateAchievementProgress(E_CHAMPION_OF_SHOWTIME, 1);
        TaskMgr::i().UpdateTaskProgress(E_SHOWTIME_MARK, 1);
        AchievementMgr::i().UpdateAchievementProgress(E_SHOWTIME_MARK, 1);
    });
    Facts::Hear<ShowTimeScored>(owner, [](const ShowTimeScored& scored) {
        for (const ETaskActionType kind : ShowTimeGradeKinds(scored.score)) TaskMgr::i().UpdateTaskProgress(kind, 1);
    });
}

}  // namespace tamsel
