// The poll. The game server cannot push, so the client asks every minute what other players have done meanwhile.
#pragma once

#include "client/Protocol.h"

namespace tamsel {

struct PingPongConst : BaseConst {
    static constexpr char MSG_VAL[] = "ping_pong";
    static constexpr char CMD_DATA[] = "2";

    static constexpr char PING_PONG_CNT[] = "ping_pong_cnt";
    static constexpr char GIFT_MAX_ID[] = "gift_max_id";
    static constexpr char WORLD_MAX_ID[] = "world_max_id";
    static constexpr char FRD_LIST[] = "frd_list";
    static constexpr char FRD_ONLINE[] = "frd_online";
};

/// `CallFunctions::PingPongData()` sends the one object of this class.
class PingPongDto final : public BaseDto {
public:
    PingPongDto();
    Ptr<JSONObject> GetSendJSONObject() override;

    int wordMaxId = 0;             ///< The latest world message that the client has.
    std::int64_t pingPongCnt = 0;  ///< Polls sent so far.
    std::string frdUserId;         ///< The friends' ids, parted by commas.
};

class PingPongAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override;
};

}  // namespace tamsel
