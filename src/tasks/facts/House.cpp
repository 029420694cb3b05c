// What the tasks count of the house.
#include "house/HouseFacts.h"
#include "tasks/facts/Facts.h"
#include "world/Facts.h"
#include "world/tasks/TaskMgr.h"

namespace tamsel {

void HearHouseFacts(Tracked& owner) {
    Facts::Hear<GeneralVisited>(
        owner, [](const GeneralVisited&) { TaskMgr::i().UpdateTaskProgress(ETaskActionType::E_VISIT_GENERAL); });
}

}  // namespace tamsel
