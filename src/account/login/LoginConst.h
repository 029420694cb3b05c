// The "login" module: commands, keys and the reasons for a refusal.
#pragma once

#include "world/user/FindPwdConst.h"

namespace tamsel {

namespace LoginConst {

inline constexpr char MSG_VAL[] = "login";
inline constexpr char CMD_LOGIN[] = "1";
inline constexpr char CMD_REGISTER[] = "2";
// LoginLogic::BindAccount picks this or CMD_BIND_PLAT by channel; both send the same three fields.
inline constexpr char CMD_BIND[] = "3";
inline constexpr char CMD_CHG_FIND_PWD_EMAIL[] = "5";
inline constexpr char CMD_BIND_PLAT[] = "10";
inline constexpr char CMD_AUTH[] = "100";

// The table within a login reply that holds the user id, LOGIN_RAND, the login times and the days
// in a row. The plate lies beside it, not in it.
inline constexpr char DATA[] = "login_data";
inline constexpr char SHOW_CONTENT[] = "show_content";
inline constexpr char USER_NAME[] = "user_name";
inline constexpr char PWD[] = "pwd";
inline constexpr char FIND_PWD_EMAIL[] = "find_pwd_email";
inline constexpr char LOGIN_RAND[] = "login_rand";
inline constexpr char LAST_LOGIN_TIME[] = "last_login_time";
inline constexpr char PRE_LOGIN_TIME[] = "pre_login_time";
inline constexpr char STATE[] = "state";
// Base64 text giving the reason for a block; when it is empty the player reads a general message.
inline constexpr char STATE_CONTENT[] = "state_content";
inline constexpr char CONTINUE_LOGIN_DAYS[] = "continue_login_days";

// Compared with a reply's retType. DoFail has alerts for 3 and for 5 to 8, while 1, 2 and 4 are
// left for the asking window to word.
inline constexpr int RET_TYPE_NO_EXIST = 1;
inline constexpr int RET_TYPE_USER_NAME_PWD_ERROR = 2;
inline constexpr int RET_TYPE_SYSTEM_BLOCK = 3;
inline constexpr int RET_TYPE_USER_NAME_EXIST = 4;
inline constexpr int RET_TYPE_REGISTER_TOO_MORE = 5;
inline constexpr int RET_TYPE_INVALID_EMAIL = 6;
inline constexpr int RET_TYPE_BINDED = 7;
inline constexpr int RET_TYPE_NOT_BIND = 8;

}  // namespace LoginConst

}  // namespace tamsel
