// What the poll asks for, and the sections of its reply and their owners. Each owner ignores a reply that lacks its
// section.
#include "activities/Activities.h"
#include "game/start/PingPong.h"
#include "game/start/Wiring.h"
#include "relations/Relations.h"
#include "social/Social.h"

#include <fmt/ranges.h>

namespace tamsel {

void Wiring::FillPoll(PingPongDto& dto, bool withFriends) {
    if (withFriends) {
        const std::vector<int>& ids = FrdMgr::i().GetFrdUserIdList();
        dto.frdUserId = fmt::format("{}", fmt::join(ids, ","));
    }
    dto.wordMaxId = WorldMsgMng::i().maxId;
    dto.giftMaxId = GiftMgr::i().newMaxId;
    dto.uiCallback = [](BaseDto&) {
        if (const Ref<SummerActivityUI> window = SummerActivityUI::i()) window->RefreshCurrentPanel();
    };
}

void Wiring::ReadPoll(BaseDto& dto) {
    MsgMgr::i().ParseMsgData(dto);
    GiftMgr::i().ParseMsgData(dto);
    InterMgr::i().ParseGetFromPingPong(dto);
    FrdMgr::i().ParseOnline(dto);
    PublicNoticeMgr::i().ParseRecord(dto.Recd().Table(PublicNoticeConst::DATA));
    if (dto.RecHasKey(ActivityConst::ONLINE_ITME))
        CommonActivityMgr::i().UpdateOnlineTime(dto.GetRecd<int>(ActivityConst::ONLINE_ITME));
    WorldMsgMng::i().ParseData(dto.Recd());
}

}  // namespace tamsel
