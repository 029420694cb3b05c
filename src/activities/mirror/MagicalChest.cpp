/*
 * Decides whether a play of the mirror is free, paid or refused, and sends it with payment and
 * count already applied. An undo step travels with the request and takes the count back if the
 * play fails.
 */
#include "activities/mirror/MagicalChest.h"

#include "client/Prepaid.h"
#include "common/DebugTool.h"
#include "lang/LocalLang.h"
#include "world/user/MoneyPayment.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"
#include "world/user/UserProtocol.h"

namespace tamsel {

void MagicalChestAction::DoSuccess(BaseDto& /*dto*/) {
    DebugTool::Log("[MagicalChestAction].DoSuccess");
}

int MagicalChestMgr::Plays() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    return me ? me->mlycPlayCount : 0;
}

GameTool::Refusal MagicalChestMgr::CanPlay() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // An empty text is still a refusal, unlike nullopt. Play returns on it, and so can use the
    // user record untested.
    if (!me) return std::string();
    if (IsNextFree() || me->HasEnoughBone(PlayBones)) return std::nullopt;
    return std::string(LocalLang::ShowTime::MLXC_NEED_BONE());
}

GameTool::Refusal MagicalChestMgr::Play(ParamDtoDelegate shown) {
    if (GameTool::Refusal why = CanPlay()) return why;
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    const auto dto = GetDto<UserDto>();
    dto->uiCallback = std::move(shown);
    // Asked before the count rises: with 1 play made the next is free, but after the increase the
    // count of 2 would charge for it.
    if (!IsNextFree()) dto->Prepay(MoneyPayment::Bones(PlayBones));
    // Counted before it leaves, since without a network the reply comes before the send returns.
    ++me->mlycPlayCount;
    // Holds the record weakly, so the undo does nothing once that record is gone.
    dto->Prepay(New<Undone>([player = std::weak_ptr(me)] {
        if (const Ptr<UserData> me = player.lock()) --me->mlycPlayCount;
    }));
    GetLogic<UserLogic>().SendPlayMsg(dto);
    return std::nullopt;
}

}  // namespace tamsel
