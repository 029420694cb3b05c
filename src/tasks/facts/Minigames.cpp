// What the tasks and the achievements count of the mini games.
#include <utility>

#include "minigames/MinigamesFacts.h"
#include "tasks/facts/Facts.h"
#include "world/Facts.h"
#include "world/tasks/AchievementMgr.h"
#include "world/tasks/TaskMgr.h"

namespace tamsel {

namespace {

/// A fact that counts once towards the achievements of `action`.
template <class Fact>
void Achieve(Tracked& owner, ETaskActionType action) {
    Facts::Hear<Fact>(owner, [action](const Fact&) { AchievementMgr::i().UpdateAchievementProgress(action, 1); });
}

}  // namespace

void HearMinigamesFacts(Tracked& owner) {
    using enum ETaskActionType;
    Facts::Hear<JumpRanked>(owner, [](const JumpRanked& ranked) {
        const std::pair<int, ETaskActionType> reached[] = {
            {1, E_JUMP_1}, {3, E_JUMP_3}, {30, E_JUMP_30}, {100, E_JUMP_100}};
        for (const auto& [worst, action] : reached)
            if (ranked.rank <= worst) TaskMgr::i().UpdateTaskProgress(action, 1, true, "", false);
        if (ranked.rank == 1) AchievementMgr::i().UpdateAchievementProgress(E_JUMP_1, 1, true);
    });
    Achieve<CardLeftUnturned>(owner, E_REMAIN_A_CARD_IN_FANFANLE);
    Achieve<CardsAwarded>(owner, E_PLAY_FANFANLE_GET_AWARD);
    Facts::Hear<FountainPlayed>(owner,
                                [](const FountainPlayed&) { TaskMgr::i().UpdateTaskProgress(E_PLAY_TREVI_GAME, 1); });
    Achieve<FountainWished>(owner, E_PLAY_TREVI_SUCC);
    Achieve<LuckyNumberAwarded>(owner, E_PLAY_LUCKY_NUM_GET_AWARD);
}

}  // namespace tamsel
