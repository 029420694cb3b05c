// The leader boards' module ("phb"): fetching a board and reporting the beauty cups, with the boards' types.
#pragma once

#include "client/BaseConst.h"

namespace tamsel {

struct PHBConst : BaseConst {
    static constexpr char MSG_VAL[] = "phb";
    static constexpr char CMD_GET[] = "1";
    static constexpr char CMD_SEND_CUP_NUM[] = "2";

    static constexpr char DATA[] = "phb_data";
    static constexpr char USER_RANK[] = "user_rank";
    static constexpr char RANK[] = "rank";
    static constexpr char BEAUTY_CUP_NUM[] = "beauty_cup_num";
    static constexpr char BEAUTY_CUP_SEND_TIME[] = "beauty_cup_send_time";
    static constexpr char ALL_SEND_VAL[] = "all_send_val";
    static constexpr char WEEK_REC_VAL[] = "week_rec_val";
    static constexpr char VAL[] = "val";
    static constexpr char TYPE[] = "type";
    static constexpr char PLATE[] = "plate";
    static constexpr char USER_LEVEL[] = "user_level";
    static constexpr char GAME_MONEY[] = "game_money";
    static constexpr char USER_POPU[] = "user_popu";
    static constexpr char USER_CARE[] = "user_care";

    static constexpr int TYPE_LEVEL = 1;
    static constexpr int TYPE_MONEY = 2;
    static constexpr int TYPE_POUP = 3;
    static constexpr int TYPE_CARE = 4;
    static constexpr int TYPE_BEAUTY_CUP = 5;
    static constexpr int TYPE_SEND = 6;  ///< The value of the gifts sent.
    static constexpr int TYPE_REC = 7;   ///< The value of the gifts received this week.
};

}  // namespace tamsel
