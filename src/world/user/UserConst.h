// The "user" module: its commands, and the keys of a player's record.
#pragma once

namespace tamsel::UserConst {

inline constexpr char MSG_VAL[] = "user";

// Commands are text because they are compared with the text in a reply's `cmd`. Success here leads
// into the player's own house, and failure opens the authorization screen.
inline constexpr char CMD_GET[] = "1";
inline constexpr char CMD_ONLINE_USER[] = "2";
// Only the first half of a visit: the host's bag is requested afterwards, and the house is shown
// when that succeeds.
inline constexpr char CMD_VISIT[] = "3";
inline constexpr char CMD_UPLOAD_HEAD[] = "4";
// The reply is parsed as a user record with no further step, as for CMD_GET_USER_INFO,
// CMD_CHG_INFO and CMD_UPD_SVIP_MONTH.
inline constexpr char CMD_HELP_CLEAN[] = "5";
inline constexpr char CMD_GET_USER_INFO[] = "6";
inline constexpr char CMD_CHG_INFO[] = "7";
inline constexpr char CMD_SHUOSHUO[] = "8";
inline constexpr char CMD_UPDGPS[] = "9";
// The reply holds new totals and not gains: levels and experience for pets and player, and what is
// left in both experience pools.
inline constexpr char CMD_EXP[] = "10";
inline constexpr char CMD_COIN[] = "11";
// Handled just like CMD_GET_DAILY_POWER: the record is parsed, and then the prize is reported.
inline constexpr char CMD_VIP_DAILY_PACKAGE[] = "12";
inline constexpr char CMD_GET_DAILY_POWER[] = "13";
inline constexpr char CMD_ROBOT[] = "14";
inline constexpr char CMD_QUESTION_MARK[] = "15";
// The reply does not have to name the money won, as the client works it out from the balances
// before and after.
inline constexpr char CMD_TREASURES[] = "16";
inline constexpr char CMD_USER_CARE[] = "17";
inline constexpr char CMD_MLYC_PLAY[] = "18";
inline constexpr char CMD_UPD_SVIP_MONTH[] = "19";
inline constexpr char CMD_STAR_FIVE[] = "20";
inline constexpr char CMD_FOR_NEW_YEAR[] = "21";
// Refusals 4, 5 and 6 get messages of their own in UserAction::DoFail.
inline constexpr char CMD_GIFT_PACKAGE[] = "22";
inline constexpr char CMD_SET_TRADE_PWD[] = "23";
inline constexpr char CMD_CHG_TRADE_PWD[] = "24";
inline constexpr char CMD_ONLINE_PACKAGE[] = "25";
// Takes in a record with its tasks and pets like CMD_GET and CMD_VISIT, but neither enters a house
// nor begins a visit.
inline constexpr char CMD_GET_T_USER_DATA[] = "26";
inline constexpr char CMD_VUNGLE[] = "27";

// The record.
inline constexpr char DATA[] = "user_data";
inline constexpr char PLATE[] = "plate";
inline constexpr char NICK_NAME_DES[] = "nick_name_des";
// In the reply to CMD_EXP this and EXP lie inside the DATA table, whereas the two experience pools
// lie beside it.
inline constexpr char LEVEL[] = "user_level";
inline constexpr char EXP[] = "user_exp";
inline constexpr char COIN[] = "user_coin";
inline constexpr char LEVEL_UP_TIME[] = "level_up_time";
inline constexpr char LAST_RESET_TIME[] = "last_reset_time";
inline constexpr char MAIN_PETS_ID[] = "main_pets_id";
inline constexpr char MAIN_PETS_TYPE[] = "main_pets_type";
inline constexpr char GENDER[] = "user_gender";
inline constexpr char ONLINE[] = "user_online";
inline constexpr char POS_X[] = "pos_x";
inline constexpr char POS_Y[] = "pos_y";
inline constexpr char HEAD_IMG[] = "head_img";
inline constexpr char HEAD_IMG_VER[] = "head_img_ver";
// The reply to CMD_USER_CARE holds this at its top level and not under DATA.
inline constexpr char CARE[] = "user_care";
inline constexpr char POPULAR[] = "user_popu";
inline constexpr char VIP[] = "vip";
inline constexpr char EXTREME_CARD_EXPIRE[] = "extreme_card_expire";
inline constexpr char USER_DATA_JSON[] = "user_data_json";

// Its extras, under USER_DATA_JSON.
inline constexpr char MAIN_PETS_CLOTHES[] = "main_pets_clothes";
inline constexpr char SIGN[] = "sign";
inline constexpr char ADDRESS[] = "address";
inline constexpr char BIRTHDAY[] = "birthday";
inline constexpr char FAMILY_ID[] = "family_id";
inline constexpr char FAMILY_POSITION[] = "family_position";
inline constexpr char FAMILY_NAME[] = "family_name";
inline constexpr char FAMILY_BUY[] = "family_buy";
inline constexpr char TRAVEL_EXP[] = "travel_exp";
// Read together with SETTLE_COINS from the top level of the reply to CMD_COIN; a missing key keeps
// the present count.
inline constexpr char STROKE_COINS[] = "stroke_coins";
inline constexpr char CARE_COINS[] = "care_coins";
inline constexpr char SETTLE_COINS[] = "settle_coins";
inline constexpr char BTY_COINS[] = "bty_coins";
inline constexpr char BTY_CNT[] = "bty_cnt";
// Both experience pools are optional in the reply to CMD_EXP, and an absent one leaves the stored
// value as it is.
inline constexpr char USER_EXP_POOL[] = "user_exp_pool";
inline constexpr char PETS_EXP_POOL[] = "pets_exp_pool";
inline constexpr char USER_CARE_POOL[] = "user_care_pool";
inline constexpr char VIP_DAILY_PACKAGE[] = "vip_daily_package";
inline constexpr char VIP_DAILY_POWER[] = "daily_power";
inline constexpr char VIP_DAILY_MLXC[] = "vip_daily_mlxc";
inline constexpr char VIP_DAILY_YGDF[] = "vip_daily_mlxc";
inline constexpr char POWER[] = "power";
inline constexpr char MAX_POWER[] = "max_power";
inline constexpr char LOGIN_REWARD_CNT[] = "login_reward_cnt";
inline constexpr char DAILY_SIGN_ALL_TIMES[] = "daily_sign_all_times";
inline constexpr char MONTH_LOGIN_DAYS_REWARD[] = "month_login_days_reward";
inline constexpr char DAILY_SIGN_DAYS[] = "daily_sign_days";
inline constexpr char LAST_REWARDS_TIME[] = "last_rewards_time";
inline constexpr char DAILY_RESIGNED_TIMES[] = "daily_resign_times";
inline constexpr char FIRST_CHARGE_PACK_IDS[] = "first_charge_pack_ids";
inline constexpr char FIRST_PAY_REWARD_GET[] = "first_pay_reward_get";
inline constexpr char LAST_FIRST_TRADE_TIME[] = "last_first_trade_time";
inline constexpr char QUESTION_MARK_CNT[] = "question_mark_cnt";
inline constexpr char GIFT_PACKAGE[] = "gift_package_2019";
inline constexpr char TRADE_PWD[] = "trade_pwd";
inline constexpr char PAY_LIBAO[] = "pay_libao";
inline constexpr char CHARTBOOST_CNT[] = "cb_cnt";

// Requests and refusals.
inline constexpr char OLD_PWD[] = "old_pwd";
inline constexpr char BATTERY_ID[] = "id";
inline constexpr char RET_TYPE_NO_USER[] = "1";

// The preferences that hold the switches for music and for sound effects.
inline constexpr char IS_PLAY_SOUND[] = "IsPlaySound";
inline constexpr char IS_PLAY_EFFECT[] = "IsPlayEffect";

// UserData::m_IsBoy is false for GENDER_NONE as well as for GENDER_FEMALE, and SetIsBoy picks one
// of the other two, so it cannot restore GENDER_NONE.
inline constexpr int GENDER_NONE = 0, GENDER_MALE = 1, GENDER_FEMALE = 2;
// UserData::IsOpenedVipPackage compares with exactly 1, so any other number counts as not opened.
inline constexpr int VIP_DAILY_PACKAGE_NONE = 0, VIP_DAILY_PACKAGE_GET = 1;
// UserData::IsGotVipEnergy likewise accepts only 1 as received.
inline constexpr int DAILY_POWER_NO = 0, DAILY_POWER_YES = 1;
inline constexpr int FIRST_PAY_REWARD_GET_NO = 0, FIRST_PAY_REWARD_GET_YES = 1;
inline constexpr int DFT_BACKED_PLATE_ID = 0;
inline constexpr int LOGIN_REWARD_CNT_VAL = 2;
inline constexpr int INIT_STROKE_COINS_VAL = 400;
inline constexpr int BAINIAN_ENERGY = 4;
// For example, 31.23045 degrees travels as 3123045. Five decimals survive, which is about one
// metre of latitude, and even 180 degrees gives only 18000000, well within an int.
inline constexpr int POS_MULITY = 100000;  ///< Positions travel as whole numbers of degrees times this.

/// The preferences that keep the account that was bound last, even after a switch.
inline constexpr char PREFS_ACCOUNT[] = "prefsRememberAccount", PREFS_PASSWORD[] = "prefsRememberPWD";

}  // namespace tamsel::UserConst
