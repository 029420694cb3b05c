// What the poll asks for, and the sections of its reply and their owners. Each owner ignores a reply that lacks its
// section.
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
    // TODO(social): dto.wordMaxId = WorldMsgMng::i().maxId;
    // TODO(social): dto.giftMaxId = GiftMgr::i().newMaxId;
    // TODO(activities): dto.uiCallback calls SummerActivityUI's RefreshCurrentPanel if that is open
}

void Wiring::ReadPoll(BaseDto& dto) {
    MsgMgr::i().ParseMsgData(dto);
    // TODO(social): GiftMgr::i().ParseMsgData(dto), for "gift_data"
    InterMgr::i().ParseGetFromPingPong(dto);
    FrdMgr::i().ParseOnline(dto);
    PublicNoticeMgr::i().ParseRecord(dto.Recd().Table(PublicNoticeConst::DATA));
    // TODO(activities): CommonActivityMgr::i().onlineTime takes "online_time", if there is one
    // TODO(social): WorldMsgMng::i().ParseData with the reply, for "world_msg_data" and "wgiftdata"
}

}  // namespace tamsel
