// The relations' module "inter": its twenty commands and keys, the states a relation passes through, the levels that
// open the menus, and the limits of a day's matings.
#pragma once

#include <array>

#include "client/BaseConst.h"

namespace tamsel {

/// The relation index that the value, the state and the sexes give, lowest first.
enum class InterLevel { ENEMY, INDIFFERENCE, NORMAL, FRIEND, GOOD_FRIEND, INTIMAC, FOLLOWER, FOUNDATION_FRIEND };

struct InterConst : BaseConst {
    static constexpr char MSG_VAL[] = "inter";

    static constexpr char CMD_GET[] = "1";
    static constexpr char CMD_UPD[] = "2";
    static constexpr char CMD_DEL[] = "3";
    static constexpr char CMD_REQ_LA[] = "4";
    static constexpr char CMD_AGREEN_LA[] = "5";
    static constexpr char CMD_REFUSE_LA[] = "6";
    static constexpr char CMD_REQ_LOVE[] = "7";
    static constexpr char CMD_AGREEN_LOVE[] = "8";
    static constexpr char CMD_REFUSE_LOVE[] = "9";
    static constexpr char CMD_REQ_BABY[] = "10";
    static constexpr char CMD_AGREE_BABY[] = "11";
    static constexpr char CMD_REFUSE_BABY[] = "12";
    static constexpr char CMD_ADD_BABY_RATE[] = "13";
    static constexpr char CMD_XXOO[] = "14";
    static constexpr char CMD_BABY[] = "15";
    static constexpr char CMD_REMOVE[] = "16";
    static constexpr char CMD_XXOO_FAIL[] = "17";
    static constexpr char CMD_XXOO_ALL[] = "18";
    static constexpr char CMD_XXOO_ALL_CNT[] = "19";
    static constexpr char CMD_REQ_BABY_ALL[] = "20";

    static constexpr char DATA[] = "inter_data";
    static constexpr char DATA_JSON[] = "inter_data_json";
    static constexpr char BABY[] = "baby";
    static constexpr char XO_CNT[] = "xxoo_cnt";
    static constexpr char XO_TIME[] = "xxoo_time";
    static constexpr char GIFT_ID[] = "gift_id";
    static constexpr char BABY_RATE[] = "baby_rate";
    static constexpr char VAL[] = "val";
    static constexpr char STATE[] = "state";
    static constexpr char BABY_REQ_TIME[] = "baby_req_time";
    static constexpr char INTER_STATE[] = "inter_state";
    static constexpr char PARTICLE_ITEM_ID[] = "particle_item_id";
    static constexpr char PARTICLE_ITEM_IDX[] = "particle_item_idx";
    static constexpr char SIGN_ITEM_ID[] = "sign_item_id";
    static constexpr char SIGN_ITEM_IDX[] = "sign_item_idx";
    static constexpr char CONTENT[] = "content";
    static constexpr char ID[] = "id";
    static constexpr char IDX[] = "idx";

    // Why the server refused.
    static constexpr int RET_TYPE_STATE_ERR = 1;
    static constexpr int RET_TYPE_VAL_NO_ENOUGH = 2;
    static constexpr int RET_TYPE_NO_LOVE = 3;
    static constexpr int RET_TYPE_BABY_ERR = 4;
    static constexpr int RET_TYPE_NOT_HIT_RATE = 5;
    static constexpr int RET_TYPE_NO_CNT = 6;
    static constexpr int RET_TYPE_NEED_REST = 7;
    static constexpr int RET_TYPE_BABY_TIME_NO_REACHED = 8;
    static constexpr int RET_TYPE_SEX_SAME = 9;
    static constexpr int RET_TYPE_HAVING_BABY = 10;
    static constexpr int RET_TYPE_TOO_MORE_RELATIVE = 11;
    static constexpr int RET_TYPE_HAS_BLOOD_RELATION = 12;

    // The relation's state. T_ is a request the other side sent.
    static constexpr int STATE_NONE = 0;
    static constexpr int STATE_GB = 1;
    static constexpr int STATE_T_GB = 2;
    static constexpr int STATE_LA = 3;
    static constexpr int STATE_QH = 4;
    static constexpr int STATE_T_QH = 5;
    static constexpr int STATE_LOVER = 6;
    static constexpr int STATE_ACCEPT_QH = 7;

    // The baby state. U is this side, T the other; a request's second letter is the side that chooses first.
    static constexpr int BABY_ZERO = 0;
    static constexpr int BABY_NONE = 1;
    static constexpr int BABY_REQ_U_U = 2;
    static constexpr int BABY_REQ_U_T = 3;
    static constexpr int BABY_REQ_T_U = 4;
    static constexpr int BABY_REQ_T_T = 5;
    static constexpr int BABY_ACCEPT_U = 6;
    static constexpr int BABY_ACCEPT_T = 7;
    static constexpr int BABY_HAVE_U = 8;
    static constexpr int BABY_HAVE_T = 9;

    /// The gift states of a received gift that carries a request.
    static constexpr int GIFT_STATE_LA = 101;
    static constexpr int GIFT_STATE_LOVE = 110;

    /// Both dogs need these levels: for any interaction, for the intimacy menu, and for the last step.
    static constexpr int INTER_OPEN_LVL = 5;
    static constexpr int INTER_OPEN_HUG_LVL = 18;
    static constexpr int INTER_LAST_OPEN_LVL = 25;
    static constexpr int INTER_MENU_INTIMACY = 2;
    /// A dog with more relations than these that are not plain cannot begin another.
    static constexpr int RELATION_LIMIT = 30;

    static constexpr int INTER_INDEX_NONE = 2;
    static constexpr int INTER_INDEX_FRD = 3;
    static constexpr int INTER_INDEX_GOOD_FRD = 4;
    static constexpr int INTER_INDEX_INTIMATE = 5;
    static constexpr int INTER_INDEX_LOVING = 6;
    static constexpr int INTER_INDEX_LOVER = 7;

    /// The conditions of the gifts that may carry a request for the next stage.
    static constexpr int GIFT_CON_GB = 15;
    static constexpr int GIFT_CON_QH = 16;

    /// The conception bonus in percentage points, by extreme VIP level.
    static constexpr std::array<int, 21> VIP_ADD_RATE = {0,  0,  0,  5,  10, 15, 30, 30, 30, 30, 30,
                                                         30, 30, 30, 30, 30, 30, 30, 30, 30, 30};
    static int VipAddRate(int extremeVip) {
        return extremeVip < 0 || extremeVip >= int(VIP_ADD_RATE.size()) ? 0 : VIP_ADD_RATE[extremeVip];
    }

    // The interactions that the dogs play, as the table's "cmd" names them.
    static constexpr char CMD_IA_HELLO[] = "cmd_ia_hello";
    static constexpr char CMD_IA_SMELL[] = "cmd_ia_smell";
    static constexpr char CMD_IA_RENLI[] = "cmd_ia_standup";
    static constexpr char CMD_IA_ZHUANQUAN[] = "cmd_ia_circle";
    static constexpr char CMD_IA_FOOD[] = "cmd_ia_take_food";
    static constexpr char CMD_IA_WATER[] = "cmd_ia_take_water";
    static constexpr char CMD_IA_HUG[] = "cmd_ia_hug";
    static constexpr char CMD_IA_LICK[] = "cmd_ia_lick";
    static constexpr char CMD_IA_INTIMATE[] = "cmd_ia_intimate";
    static constexpr char CMD_IA_XXOO[] = "cmd_ia_xxoo";
    static constexpr char CMD_IA_FRIGHTEN[] = "cmd_ia_cow";
    static constexpr char CMD_IA_FIGHT[] = "cmd_ia_fight";
    static constexpr char CMD_IA_BITE[] = "cmd_ia_bite";

    /// The row of the table that leads to mating instead of an interaction.
    static constexpr int MATING_TYPE = 2;
    static constexpr int MATING_ID = 3;
};

}  // namespace tamsel
