// The news module ("msg") and the system messages that the server's poll brings: their keys, kinds and ids.
#pragma once

#include "client/BaseConst.h"

namespace tamsel {

struct MsgConst : BaseConst {
    static constexpr char MSG_VAL[] = "msg";
    static constexpr char CMD_GET[] = "1";
    static constexpr char CMD_DEL[] = "2";

    static constexpr char DATA[] = "msg_data";
    static constexpr char MAX_ID[] = "max_id";
    static constexpr char DATA_JSON[] = "msg_data_json";

    // A record's keys
    static constexpr char ID[] = "id";
    static constexpr char MSG_ID[] = "msg_id";
    static constexpr char TYPE[] = "type";
    static constexpr char PARAM[] = "param";
    static constexpr char HEAD_IMG[] = "head_img";
    static constexpr char HEAD_IMG_VER[] = "head_img_ver";
    static constexpr char USER_GENDER[] = "user_gender";

    static constexpr int DFT_MSG_COUNT = 100;

    // How a pushed message is dealt
    static constexpr int TYPE_DISPLAY = 1;         ///< Only listed.
    static constexpr int TYPE_ALERT = 2;           ///< An alert, a question or a silent action, by its id.
    static constexpr int TYPE_SYNC = 3;            ///< A change of the friend lists.
    static constexpr int TYPE_SYNC_NO_RECODE = 4;  ///< The same.

    // The tabs of the news and board window
    static constexpr char TYPE_MSG_BORAD[] = "0";
    static constexpr char TYPE_FRESH_NEWS[] = "1";
    static constexpr char TYPE_SEND_GIFT[] = "2";

    // The message ids: each is also the key of its text.
    static constexpr char MSG_ID_10001[] = "10001";  ///< A visit.
    static constexpr char MSG_ID_10002[] = "10002";  ///< A friend request.
    static constexpr char MSG_ID_10003[] = "10003";  ///< A request was accepted.
    static constexpr char MSG_ID_10004[] = "10004";  ///< A friendship was ended.
    static constexpr char MSG_ID_10005[] = "10005";  ///< The player was black-listed.
    static constexpr char MSG_ID_10010[] = "10010";  ///< A birth request.
    static constexpr char MSG_ID_10011[] = "10011";
    static constexpr char MSG_ID_10012[] = "10012";
    static constexpr char MSG_ID_10013[] = "10013";  ///< The babies changed, and 10014, 10015.
    static constexpr char MSG_ID_10014[] = "10014";
    static constexpr char MSG_ID_10015[] = "10015";
    static constexpr char MSG_ID_10016[] = "10016";
    static constexpr char MSG_ID_10017[] = "10017";  ///< A pet's relation ended.
    static constexpr char MSG_ID_10018[] = "10018";  ///< A request to take one of the player's dogs.
    static constexpr char MSG_ID_10019[] = "10019";  ///< A dog came to the player.
    static constexpr char MSG_ID_10020[] = "10020";
    static constexpr char MSG_ID_10021[] = "10021";
    static constexpr char MSG_ID_10022[] = "10022";  ///< A payment went through.
    static constexpr char MSG_ID_10023[] = "10023";
    static constexpr char MSG_ID_10024[] = "10024";
    static constexpr char MSG_ID_10025[] = "10025";  ///< The player's own record changed, and 10026.
    static constexpr char MSG_ID_10026[] = "10026";
};

}  // namespace tamsel
