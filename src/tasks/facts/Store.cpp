// What the tasks count of the market.
#include "store/StoreFacts.h"
#include "tasks/facts/Facts.h"
#include "world/Facts.h"
#include "world/tasks/TaskMgr.h"

namespace tamsel {

void HearStoreFacts(Tracked& owner) {
    Facts::Hear<MarketOpened>(
        owner, [](const MarketOpened&) { TaskMgr::i().UpdateTaskProgress(ETaskActionType::E_MARKET_OPEN_MARKET, 1); });
}

}  // namespace tamsel
