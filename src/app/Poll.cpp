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
    dto.wordMaxId = WorldMsgMng::i().maxId;
    dto.giftMaxId = GiftMgr::i().newMaxId;
    // TODO(activities): dto.uiCallback calls SummerActivityUI's RefreshCurrentPanel if that is open
}

void Wiring::ReadPoll(BaseDto& dto) {
    MsgMgr::i().ParseMsgData(dto);
    GiftMgr::i().ParseMsgData(dto);
    InterMgr::i().ParseGetFromPingPong(dto);
    FrdMgr::i().ParseOnline(dto);
    PublicNoticeMgr::i().ParseRecord(dto.Recd().Table(PublicNoticeConst::DATA));
    // TODO(activities): CommonActivityMgr::i().onlineTime takes "online_time", if there is one
    WorldMsgMng::i().ParseData(dto.Recd());
}

}  // namespace tamsel
