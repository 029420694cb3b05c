// The "find" module, which recovers a password (the trade password too): commands, keys and the reasons for a
// refusal.
#pragma once

namespace tamsel {

namespace FindPwdConst {

inline constexpr char MSG_VAL[] = "find";
inline constexpr char CMD_FIND[] = "2";
inline constexpr char CMD_CHG[] = "3";
inline constexpr char CMD_FIND_TRADE_PWD[] = "10";

inline constexpr char USER_NAME[] = "user_name";
inline constexpr char PLATE[] = "plate";
inline constexpr char PWD[] = "pwd";

inline constexpr int RET_TYPE_SEND_MAIL_FAIL = 1;
inline constexpr int RET_TYPE_RAND_ERR = 2;
inline constexpr int RET_TYPE_RAND_EXPIRE = 3;
inline constexpr int RET_TYPE_FIND_LT_1MIN = 4;
inline constexpr int RET_TYPE_FIND_CNT_MORE5 = 5;

}  // namespace FindPwdConst

}  // namespace tamsel
