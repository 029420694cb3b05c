#include "activities/mirror/MagicalChest.h"

#include "common/DebugTool.h"

namespace tamsel {

void MagicalChestAction::DoSuccess(BaseDto& /*dto*/) {
    DebugTool::Log("[MagicalChestAction].DoSuccess");
}

}  // namespace tamsel
