// The house message board's module ("msg_board"): getting a board, leaving, deleting and clearing messages.
#pragma once

#include "client/BaseConst.h"

namespace tamsel {

struct MsgBoardConst : BaseConst {
    static constexpr char MSG_VAL[] = "msg_board";
    static constexpr char CMD_GET[] = "1";
    static constexpr char CMD_SEND[] = "2";
    static constexpr char CMD_DEL[] = "3";
    static constexpr char CMD_CLEAR[] = "4";

    static constexpr char DATA[] = "msg_board_data";
    static constexpr char MAX_ID[] = "max_id";
    static constexpr char DATA_JSON[] = "msg_board_data_json";
    static constexpr char ID[] = "id";
    static constexpr char CONTENT[] = "content";
};

}  // namespace tamsel
