// The friends' module: the lists, requests and their answers, black-listing, and the players near the device.
#pragma once

#include <string_view>

#include "client/BaseConst.h"

namespace tamsel {

struct FrdConst : BaseConst {
    static constexpr char MSG_VAL[] = "frd";
    static constexpr char DATA[] = "frd_data";
    static constexpr char DATA_JSON[] = "frd_data_json";

    static constexpr char CMD_GET[] = "1";
    static constexpr char CMD_ADD[] = "2";
    static constexpr char CMD_DEL[] = "3";
    static constexpr char CMD_BLACK[] = "4";
    static constexpr char CMD_ACCEPT[] = "5";
    static constexpr char CMD_GET_NEAR[] = "6";
    static constexpr char CMD_ADD_SUCC[] = "7";

    static constexpr char FRD_LIST[] = "frd_list";
    static constexpr char BLACK_LIST[] = "black_list";
    static constexpr char BLACKED_LIST[] = "blacked_list";
    static constexpr char NEAR_LIST[] = "near_list";
    static constexpr char VISIT[] = "visit";
    static constexpr char FRD_ONLINE[] = "frd_online";

    /// The system account, which is always online and can only be visited.
    static constexpr int T_TS_USER_ID = 10000;

    // The lists, and the users on none of them.
    static constexpr int TYPE_FRD = 1;
    static constexpr int TYPE_NEAR = 2;
    static constexpr int TYPE_BLACK = 3;
    static constexpr int TYPE_BLACKED = 4;
    static constexpr int TYPE_OTHER = 5;

    /// The list that a reply's key names, or -1.
    static int GetFrdType(std::string_view key);
    /// The key of a list, or the empty text.
    static std::string_view GetFrdTypeStr(int type);
};

}  // namespace tamsel
