// What the tasks count of what the dogs do.
#include "petai/PetAIFacts.h"
#include "tasks/facts/Facts.h"
#include "world/Facts.h"
#include "world/tasks/TaskMgr.h"

namespace tamsel {

void HearPetAIFacts(Tracked& owner) {
    Facts::Hear<DogCalled>(owner,
                           [](const DogCalled&) { TaskMgr::i().UpdateTaskProgress(ETaskActionType::E_CALL_PET); });
}

}  // namespace tamsel
