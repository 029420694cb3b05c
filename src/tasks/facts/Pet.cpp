// What the tasks count of the care and the training of the player's dogs.
#include "pet/Pet.h"
#include "pet/PetFacts.h"
#include "tasks/facts/Facts.h"
#include "world/Facts.h"
#include "world/tasks/TaskMgr.h"

namespace tamsel {
namespace {

using enum ETaskActionType;

ETaskActionType TaskOfBathStep(int step) {
    switch (step) {
        case BathStep::Wash: return E_BATH_WIPE_SOAP;
        case BathStep::Rinse: return E_BATH_WASH;
        default: return E_BATH_BRUSHING;
    }
}

void HearCare(Tracked& owner) {
    Facts::Hear<DogStroked>(owner, [](const DogStroked&) { TaskMgr::i().UpdateTaskProgress(E_TOUCH_PET); });
    Facts::Hear<MealEaten>(owner, [](const MealEaten& meal) {
        TaskMgr::i().WaitUpdateTaskProgress(meal.water ? E_FEED_WATER : E_FEED_MEAL);
    });
    Facts::Hear<BathStepDone>(
        owner, [](const BathStepDone& done) { TaskMgr::i().WaitUpdateTaskProgress(TaskOfBathStep(done.step)); });
    Facts::Hear<DogCleanedFully>(owner,
                                 [](const DogCleanedFully&) { TaskMgr::i().UpdateTaskProgress(E_CLEAN_TO_MAX); });
}

void HearTraining(Tracked& owner) {
    // Each rank's task is raised to one once all its ways are learned, and left at nought before.
    Facts::Hear<TrainingRanksRead>(owner, [](const TrainingRanksRead& ranks) {
        for (const auto& [task, learned] : {std::pair{E_TRAIN_PET_1STAR_ALL_COMPLETE, ranks.oneStar},
                                            std::pair{E_TRAIN_PET_2STAR_ALL_COMPLETE, ranks.twoStars},
                                            std::pair{E_TRAIN_PET_3STAR_ALL_COMPLETE, ranks.threeStars}})
            TaskMgr::i().UpdateTaskProgress(task, learned ? 1 : 0);
    });
    Facts::Hear<PracticeDone>(owner, [](const PracticeDone& practice) {
        TaskMgr::i().UpdateTaskProgress(E_PRACTICE_LEARN_NUM);
        TaskMgr::i().UpdateTaskProgress(E_TRAIN_PET_SIDE_LAY, 1, true, practice.practiceId, true);
        TaskMgr::i().UpdateTaskProgress(E_TRAIN_PET_FALL_DOWN, 1, true, practice.practiceId, true);
    });
    Facts::Hear<NameLearned>(owner, [](const NameLearned&) { TaskMgr::i().UpdateTaskProgress(E_TRAIN_PET_RENAME); });
}

}  // namespace

void HearPetFacts(Tracked& owner) {
    HearCare(owner);
    HearTraining(owner);
}

}  // namespace tamsel
