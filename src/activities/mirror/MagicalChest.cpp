#include "activities/mirror/MagicalChest.h"

#include "common/DebugTool.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"
#include "world/user/UserProtocol.h"

namespace tamsel {

void MagicalChestAction::DoSuccess(BaseDto& /*dto*/) {
    DebugTool::Log("[MagicalChestAction].DoSuccess");
}

void MagicalChestMgr::Play(ParamDtoDelegate shown) {
    const auto dto = GetDto<UserDto>();
    dto->uiCallback = std::move(shown);
    GetLogic<UserLogic>().SendPlayMsg(dto);
    if (const Ptr<UserData> me = UserMgr::i().MyUserData()) ++me->mlycPlayCount;
}

}  // namespace tamsel
