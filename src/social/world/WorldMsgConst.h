// The world messages: short news that the server sends every player with the minute poll, most of them about
// flowers that one player gave another.
#pragma once

#include "client/BaseConst.h"

namespace tamsel {

struct WorldMsgConst : BaseConst {
    static constexpr char MSG_VAL[] = "world_msg";  ///< Never asked for: the poll brings them.
    static constexpr char DATA[] = "world_msg_data";
    static constexpr char MY_DATA[] = "wgiftdata";  ///< Those about the player, in a poll's reply.
    static constexpr char CMD_GET[] = "1";
    static constexpr char ID[] = "id";
    static constexpr char CONTENT[] = "content";

    /// The message id of flowers given: its parameters are the two names in Base64, the item, the two user ids, and
    /// the sender's head picture, its version and the sender's gender.
    static constexpr char GIFT_SEND_FLOWER[] = "GIFT_SEND_FLOWER";
    /// The preference that keeps the latest message id seen on this device.
    static constexpr char WORLD_MSG_MAX_ID[] = "world_msg_max_id";
};

}  // namespace tamsel
