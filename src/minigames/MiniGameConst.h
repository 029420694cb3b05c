// The mini-games' module: one command pair for each game, and the keys of their requests and replies.
#pragma once

#include "client/BaseConst.h"

namespace tamsel {

struct MiniGameConst : BaseConst {
    static constexpr char MSG_VAL[] = "minigame";

    static constexpr char CMD_GETITEM[] = "11";   ///< Turn cards: the six cards.
    static constexpr char CMD_GETAWARD[] = "12";  ///< Turn cards: the cards set aside, and the award.
    static constexpr char CMD_FANFANLE_INIT[] = "21";
    static constexpr char CMD_FANFANLE_AWARD[] = "22";  ///< The award of a triple.
    static constexpr char CMD_XYC_START[] = "31";       ///< The wish fountain.
    static constexpr char CMD_XYC_GET[] = "32";         ///< One throw into the fountain.
    static constexpr char CMD_XYSZ_INIT[] = "41";       ///< Lucky numbers.
    static constexpr char CMD_XYSZ_AWARD[] = "42";
    static constexpr char CMD_JUMP_SEND[] = "51";  ///< The broad jump: a measured jump.
    static constexpr char CMD_GET_JUMP_RECORD[] = "52";
    static constexpr char CMD_GET_JUMP_RANK[] = "53";
    static constexpr char CMD_WZYX_CONSUME[] = "61";  ///< The story: a cost or the award.
    static constexpr char CMD_WZYX_INIT[] = "62";     ///< The story: the stories played.
    static constexpr char CMD_LY_INIT[] = "71";       ///< Lucky numbers on the travel board.
    static constexpr char CMD_LY_AWARD[] = "72";

    // The games, as "game_id" names them.
    static constexpr int MINIMGAME_ID_1 = 1;  ///< Turn cards.
    static constexpr int MINIMGAME_ID_2 = 2;  ///< Fan-fan-le.
    static constexpr int MINIMGAME_ID_3 = 3;  ///< The wish fountain.
    static constexpr int MINIMGAME_ID_4 = 4;  ///< Lucky numbers.
    static constexpr int MINIMGAME_ID_5 = 5;  ///< The broad jump.
    static constexpr int MINIMGAME_ID_6 = 6;  ///< The story.

    static constexpr char GAME_ID[] = "game_id";
    static constexpr char PETS_ID[] = "pets_id";
    static constexpr char DATA[] = "minigame_data";
    static constexpr char DATA_JSON[] = "jump_rank_data_json";
    static constexpr char RANK_DATA[] = "rank_data";
    static constexpr char MINIMGAME_ID[] = "minigame_id";
    static constexpr char ALL_ITEM[] = "all_item";
    static constexpr char AWARD_ITEM[] = "award_item";
    static constexpr char ABANDON_ITEM[] = "abandon_item";
    static constexpr char ABANDON_COUNT[] = "abandon_count";
    static constexpr char FANFANLE_ALL_NUMBERS[] = "fanfanle_all_numbers";
    static constexpr char FANFANLE_AWARD_NUMBER[] = "fanfanle_award_number";
    static constexpr char XYC_NUMBER[] = "xyc_number";
    static constexpr char XYSZ_MY_BOX_NUM[] = "xysz_my_box_num";
    static constexpr char XYSZ_OTHER_BOX[] = "xysz_other_box";
    static constexpr char XYSZ_AWARD[] = "xysz_award";
    static constexpr char JUMP_RECORD[] = "jump_record";
    static constexpr char JUMP_LENGTH[] = "jump_length";
    static constexpr char WZYX_CONSUME_ID[] = "wzyx_consume_id";
    static constexpr char WZYX_RECORD[] = "wzyx_record";
    static constexpr char WZYX_GAME_ID[] = "wzyx_game_id";
    static constexpr char WZYX_RESULT_ID[] = "wzyx_result_id";

    // The story's kinds of cost and of choice.
    static constexpr int WZYX_CONSUME_TYPE_1 = 1, WZYX_CONSUME_TYPE_2 = 2, WZYX_CONSUME_TYPE_3 = 3,
                         WZYX_CONSUME_TYPE_4 = 4, WZYX_CONSUME_TYPE_5 = 5, WZYX_CONSUME_TYPE_6 = 6,
                         WZYX_CONSUME_TYPE_7 = 7, WZYX_CONSUME_TYPE_8 = 8;
    static constexpr int WZYX_OPERATE_ID_1 = 1, WZYX_OPERATE_ID_2 = 2, WZYX_OPERATE_ID_3 = 3, WZYX_OPERATE_ID_4 = 4,
                         WZYX_OPERATE_ID_5 = 5;
};

}  // namespace tamsel
