// The public notices' module ("gg"): the system's notices and the players' own, getting, publishing and deleting.
#pragma once

#include "client/BaseConst.h"

namespace tamsel {

struct PublicNoticeConst : BaseConst {
    static constexpr char MSG_VAL[] = "gg";
    static constexpr char CMD_GET[] = "1";
    static constexpr char CMD_SEND[] = "2";
    static constexpr char CMD_DEL[] = "3";

    static constexpr char DATA[] = "gg_data";
    static constexpr char MAX_ID[] = "max_id";
    static constexpr char TYPE[] = "type";
    static constexpr char TYPE_SYSTEM[] = "1";
    static constexpr char TYPE_CITY[] = "2";
    static constexpr char TYPE_FRD[] = "3";    ///< Friends' notices, which no list shows.
    static constexpr char TYPE_MARRY[] = "4";  ///< Dogs' weddings, which no list shows.
    static constexpr char DATA_JSON[] = "gg_data_json";
    static constexpr char ID[] = "id";
    static constexpr char CONTENT[] = "content";
    static constexpr char PUBLISH_TIME[] = "publish_time";
    static constexpr char LANTERN[] = "lantern";
    static constexpr int LANTERN_FALSE = 0;
    static constexpr int LANTERN_TRUE = 1;
    static constexpr int BONE_IN_PUBLISH = 5;

    /// The recent world messages that come with the system's notices.
    static constexpr char WORLD_MSG_DATA[] = "world_msg_data";
    static constexpr char GIFT_SEND_FLOWER[] = "GIFT_SEND_FLOWER";
};

}  // namespace tamsel
