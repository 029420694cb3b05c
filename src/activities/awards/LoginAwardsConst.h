// The module of the daily sign-in, the prize draw, the month steps, the first-purchase packages and invitations.
#pragma once

#include "client/BaseConst.h"

namespace tamsel {

struct LoginAwardsConst : BaseConst {
    static constexpr char MSG_VAL[] = "login_reward";

    static constexpr char CMD_DAILY_LOGIN_REWARD[] = "1";  ///< Today's prize draw.
    static constexpr char CMD_MONTH_LOGIN_REWARD[] = "2";  ///< Never sent.
    static constexpr char CMD_FIRST_PAY_REWARD[] = "3";
    static constexpr char CMD_INVITE_FRIEND[] = "4";
    static constexpr char CMD_GET_INVITE_GIFT[] = "5";  ///< The next award that one invited friend has earned.
    static constexpr char CMD_GET_SUPER_INVITE_GIFT[] = "6";
    static constexpr char CMD_FRESH_INVITED_DATAS[] = "7";
    static constexpr char CMD_DAILY_SIGN[] = "8";
    static constexpr char CMD_DAILY_RESIGN[] = "9";  ///< A missed day of this month.
    static constexpr char CMD_NEW_MONTH_LOGIN_REWARD[] = "10";

    static constexpr char DAILY_LOGIN_REWARD_IDX[] = "daily_reward_id";
    static constexpr char MONTH_LOGIN_REWARD_IDX[] = "mon_reward_idx";
    static constexpr char GET_SUPER_INVITE_GIFTS_IDX[] = "get_super_invite_gifts_idx";  ///< A set of bits.
    static constexpr char MONTH_AWARDS_ID[] = "month_awards_id";
    static constexpr char INDEX[] = "index";
    static constexpr char GET_AWARD_INDEX[] = "get_award_index";
    static constexpr char INVITE_USER_ACCONT[] = "invite_user_accont";
    static constexpr char DATA[] = "login_reward_data";
    static constexpr char DATA_JSON[] = "login_reward_data_json";
    static constexpr char INVITED_FRIEND_DATAS[] = "invited_friends_data";
    static constexpr char FIRST_CHARGE_PACK_IDS[] = "first_charge_pack_ids";
    static constexpr char DAILY_SIGN_DAYS[] = "daily_sign_days";
    static constexpr char T_USER_ID[] = "t_user_id";

    // What a prize is; the client reads none of them.
    static constexpr int REWARD_TYPE_ITEM = 1;
    static constexpr int REWARD_TYPE_GAME_MONEY = 2;
    static constexpr int REWARD_TYPE_RMB_MONEY = 3;
    static constexpr int REWARD_TYPE_EXP = 4;

    // The "ret_type" of an invitation; any other is accepted.
    static constexpr char INVITE_RET_TYPE_SUCESS[] = "0";
    static constexpr char INVITE_RET_TYPE_INVITED[] = "1";
    static constexpr char INVITE_RET_TYPE_OLD_USER[] = "2";
    static constexpr char INVITE_RET_TYPE_USED_MACHINE[] = "3";
    static constexpr char INVITE_RET_TYPE_NOT_EXITS[] = "4";
};

}  // namespace tamsel
