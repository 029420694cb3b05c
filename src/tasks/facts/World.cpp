// What the tasks and the achievements count of the player's records: visits, the purse, the bag and the dogs' health.
#include "social/Social.h"
#include "tasks/facts/Facts.h"
#include "world/Facts.h"
#include "world/items/BagRecordFacts.h"
#include "world/pet/PetRecordFacts.h"
#include "world/tasks/AchievementMgr.h"
#include "world/tasks/TaskMgr.h"
#include "world/user/UserFacts.h"

namespace tamsel {
namespace {

using enum ETaskActionType;

void HearUser(Tracked& owner) {
    Facts::Hear<PlayerVisited>(owner, [](const PlayerVisited& visit) {
        if (FrdMgr::i().ContainsFrd(visit.hostId)) TaskMgr::i().UpdateTaskProgress(E_VISIT_FRIEND);
        AchievementMgr::i().UpdateAchievementProgress(E_VISIT_PLAYER);
        TaskMgr::i().UpdateTaskProgress(E_VISIT_PLAYER);
    });
    Facts::Hear<HeadUploaded>(
        owner, [](const HeadUploaded&) { AchievementMgr::i().UpdateAchievementProgress(E_UPLOAD_HEAD_ICON); });
    Facts::Hear<PopularityRead>(owner, [](const PopularityRead& read) {
        AchievementMgr::i().UpdateAchievementProgress(E_POPULARITY, read.popularity, false);
    });
    // The purse may show its sums before the achievements are made.
    Facts::Hear<GoldShown>(owner, [](const GoldShown& purse) {
        if (AchievementMgr::Exists()) AchievementMgr::i().UpdateAchievementProgress(E_HAVE_GOLD_NUM, purse.gold, false);
    });
}

void HearBag(Tracked& owner) {
    Facts::Hear<BagSlotsRead>(owner, [](const BagSlotsRead& slots) {
        AchievementMgr::i().UpdateAchievementProgress(E_BAG_SLOTS, slots.bought, false);
    });
    Facts::Hear<WardrobeCounted>(owner, [](const WardrobeCounted& wardrobe) {
        AchievementMgr& achievements = AchievementMgr::i();
        if (!wardrobe.bought) achievements.UpdateAchievementProgress(E_HAVE_CLOTHES_NUM, wardrobe.clothes, false);
        if (!wardrobe.bought)
            achievements.UpdateAchievementProgress(E_HAVE_LIMIT_CLOTHES, wardrobe.limitedClothes, false);
        achievements.UpdateAchievementProgress(E_HAVE_SIX_LIMIT_CLOTHES, wardrobe.limitedParts, false);
    });
    Facts::Hear<ItemBought>(owner, [](const ItemBought& bought) {
        TaskMgr::i().UpdateTaskProgress(E_BUY_GOODS, bought.gain, true, bought.itemId);
        AchievementMgr& achievements = AchievementMgr::i();
        if (bought.furniture) achievements.UpdateAchievementProgress(E_BUY_FURNITURE_NUM);
        if (bought.cloth) achievements.UpdateAchievementProgress(E_HAVE_CLOTHES_NUM);
        if (bought.limitedCloth) achievements.UpdateAchievementProgress(E_HAVE_LIMIT_CLOTHES);
    });
}

}  // namespace

void HearWorldFacts(Tracked& owner) {
    HearUser(owner);
    HearBag(owner);
    Facts::Hear<DogHealed>(owner, [](const DogHealed&) {
        TaskMgr::i().UpdateTaskProgress(E_CARE_ILL_PET_HEALTH);
        AchievementMgr::i().UpdateAchievementProgress(E_CARE_ILL_PET_HEALTH);
    });
}

}  // namespace tamsel
