// The module "ping_pong": the minute poll over HTTP, and the room server's keep-alive, which share its key.
#pragma once

#include "client/BaseConst.h"

namespace tamsel {

struct PingPongConst : BaseConst {
    static constexpr char MSG_VAL[] = "ping_pong";
    static constexpr char CMD_DATA[] = "2";

    static constexpr char PING_PONG_CNT[] = "ping_pong_cnt";
    static constexpr char GIFT_MAX_ID[] = "gift_max_id";
    static constexpr char WORLD_MAX_ID[] = "world_max_id";
    static constexpr char FRD_LIST[] = "frd_list";
    static constexpr char FRD_ONLINE[] = "frd_online";

    // The keep-alive's one parameter.
    static constexpr char PING_PONG_KEY[] = "p";
    static constexpr int PING_PONG_VALUE = 1;
};

}  // namespace tamsel
