// What the tasks and the achievements count among friends.
#include "social/SocialFacts.h"
#include "tasks/facts/Facts.h"
#include "world/Facts.h"
#include "world/tasks/AchievementMgr.h"
#include "world/tasks/TaskMgr.h"

namespace tamsel {

void HearSocialFacts(Tracked& owner) {
    using enum ETaskActionType;
    Facts::Hear<FriendsCounted>(owner, [](const FriendsCounted& list) {
        AchievementMgr::i().UpdateAchievementProgress(E_HAVE_FRD_NUM, list.friends, false);
    });
    Facts::Hear<FriendAdded>(owner, [](const FriendAdded&) { TaskMgr::i().UpdateTaskProgress(E_ADD_FRIEND); });
    Facts::Hear<GiftSent>(owner, [](const GiftSent&) {
        TaskMgr::i().UpdateTaskProgress(E_GIVE_GIFTS);
        AchievementMgr::i().UpdateAchievementProgress(E_GIVE_GIFTS);
    });
    Facts::Hear<NoticePosted>(owner, [](const NoticePosted&) {
        AchievementMgr::i().UpdateAchievementProgress(E_SEND_GLOBAL_NOTICE, 1, true);
        TaskMgr::i().UpdateTaskProgress(E_SEND_GLOBAL_NOTICE, 1, true);
    });
}

}  // namespace tamsel
