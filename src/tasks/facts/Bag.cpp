// What the tasks and the achievements count of the bag's things.
#include "bag/BagFacts.h"
#include "tasks/facts/Facts.h"
#include "world/Facts.h"
#include "world/tasks/AchievementMgr.h"
#include "world/tasks/TaskMgr.h"

namespace tamsel {

void HearBagFacts(Tracked& owner) {
    using enum ETaskActionType;
    Facts::Hear<MedicineUsed>(owner, [](const MedicineUsed&) {
        AchievementMgr::i().UpdateAchievementProgress(E_CARE_ILL_PET_HEALTH);
        TaskMgr::i().UpdateTaskProgress(E_CARE_ILL_PET_HEALTH);
    });
    Facts::Hear<GoldHarvested>(owner, [](const GoldHarvested& harvest) {
        if (!harvest.forFriend) return AchievementMgr::i().UpdateAchievementProgress(E_GAINS_GOLD_NUM);
        AchievementMgr::i().UpdateAchievementProgress(E_HELP_FRD_GAIN_GOLDS);
        TaskMgr::i().UpdateTaskProgress(E_HELP_FRD_GAIN_GOLDS);
    });
    Facts::Hear<FurnitureFound>(owner,
                                [](const FurnitureFound&) { TaskMgr::i().UpdateTaskProgress(E_FIND_FURNITURE); });
    Facts::Hear<ClothesChanged>(owner, [](const ClothesChanged&) { TaskMgr::i().UpdateTaskProgress(E_DRESS_CLOTH); });
    // A whole set counts as six at once; otherwise the achievement is raised to the garments worn.
    Facts::Hear<OutfitWorn>(owner, [](const OutfitWorn& outfit) {
        if (outfit.fullSet) return AchievementMgr::i().UpdateAchievementProgress(E_WEAR_CLOTHES_NUM, 6, true);
        AchievementMgr::i().UpdateAchievementProgress(E_WEAR_CLOTHES_NUM, outfit.garments, false);
    });
    Facts::Hear<FurniturePlaced>(owner, [](const FurniturePlaced& piece) {
        TaskMgr::i().UpdateTaskProgress(E_LAYOUT_FURNITURE, 1, true);
        TaskMgr::i().UpdateTaskProgress(E_PAINT_HOUSE_WITH_GRASS, 1, true, piece.itemId);
    });
}

}  // namespace tamsel
