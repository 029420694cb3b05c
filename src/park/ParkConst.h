// The park's module: command 1 counts the players of each room over HTTP; commands 2 to 14 travel over the room
// server's socket while the player is in a room.
#pragma once

#include "client/BaseConst.h"

namespace tamsel {

struct ParkConst : BaseConst {
    static constexpr char MSG_VAL[] = "park";
    static constexpr char CMD_GET_LOBBY_DATAS[] = "1";
    static constexpr char CMD_USE_FACILITIES[] = "2";
    static constexpr char CMD_USE_ITEM[] = "3";
    static constexpr char CMD_SYNC_DATA[] = "4";
    static constexpr char CMD_EXIT_ROOM[] = "5";
    static constexpr char CMD_END_USE_FACILITIES[] = "6";
    static constexpr char CMD_RUN[] = "7";
    static constexpr char CMD_CLOTH[] = "8";
    static constexpr char CMD_SET_BUBBLE_TYPE[] = "9";
    static constexpr char CMD_FIREWORK[] = "10";
    static constexpr char CMD_ADD_BLOCK[] = "11";
    static constexpr char CMD_REMOVE_BLOCK[] = "12";
    static constexpr char CMD_START_INTER[] = "13";
    static constexpr char CMD_END_INTER_FOOD[] = "14";

    static constexpr char CLOTH[] = "cloth";
    static constexpr char PUT_ON_CLOTH[] = "on_cloth";
    static constexpr char PUT_OFF_CLOTH[] = "off_cloth";
    static constexpr char DATA[] = "park_data";
    static constexpr char INTER_CMD[] = "inter_cmd";
    static constexpr char INTER_VALUE[] = "inter_value";
    static constexpr char FACILITIES_ID[] = "facilities_id";
    static constexpr char POSITION[] = "position";
    static constexpr char FIREWORK_ID[] = "firework_id";
    static constexpr char BUBBLE_TYPE[] = "bubble_type";

    /// The park opens at this player level.
    static constexpr int LEVEL_ENTER_PARK_LIMIT = 10;
};

}  // namespace tamsel
