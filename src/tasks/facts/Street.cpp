// What the tasks count of the street.
#include "street/StreetFacts.h"
#include "tasks/facts/Facts.h"
#include "world/Facts.h"
#include "world/tasks/TaskMgr.h"

namespace tamsel {

void HearStreetFacts(Tracked& owner) {
    Facts::Hear<StreetEntered>(owner, [](const StreetEntered&) {
        TaskMgr::i().UpdateTaskProgress(ETaskActionType::E_GO_STREET, 1, true, {}, false);
    });
}

}  // namespace tamsel
