// The protocol constants that all modules share.
#pragma once

#include <string_view>

namespace tamsel {

/// A module adds its own: `struct ShopConst : BaseConst { static constexpr char MSG_VAL[] = "shop"; ... };`
struct BaseConst {
    // Keys of every request and reply.
    static constexpr char MSG[] = "msg";
    // Replies find their Action by module key alone, so an Action that serves several commands has
    // to tell them apart by itself.
    static constexpr char CMD[] = "cmd";
    // AwaitedOutcomes compares these as numbers, so later requests need higher ids. If an answer
    // is given up when the next id is 57, a reply to request 56 that does not list the stamp
    // settles nothing, while one to request 57 does.
    static constexpr char REQUEST_ID[] = "req_id";
    /// A request that takes money or items ahead carries its id here; a balance lists those that it has charged.
    static constexpr char SPEND_ID[] = "spend_id";
    /// Every request, while spends are on their way: the server need remember no charged stamp below it.
    static constexpr char SETTLED_BELOW[] = "settled_below", SPENT[] = "spent";
    /// With "spent", once the server has had to forget charged stamps to keep its list short: the list holds every
    /// stamp charged from this one on, and says nothing of those below.
    static constexpr char SPENT_FROM[] = "spent_from";
    // The two constants below are its values, not further keys, and are text rather than numbers.
    static constexpr char HTTP_METHOD[] = "http_method";
    static constexpr char HTTP_POST[] = "1";
    static constexpr char HTTP_GET[] = "2";
    static constexpr char HTTP_URL[] = "url";
    static constexpr char VER[] = "ver";
    // AwaitedOutcomes ignores a reply without this key, so such a reply can neither keep nor give
    // back what a request took.
    static constexpr char RET_VAL[] = "ret_val";
    // Read as a number into the dto's `retType` before the handlers run. The text constants below
    // therefore have to go through Code before they are compared with it.
    static constexpr char RET_TYPE[] = "ret_type";
    /// The game's own server kept nothing of the request: its disk is full.
    static constexpr int RET_DISK_FULL = 10001;
    static constexpr char ERR_CODE[] = "err_code";
    // AbstractBaseAction looks for it in every reply and moves the clock of BaseData when it is
    // there; a text that does not parse leaves the clock alone.
    static constexpr char NOW_SERVER_TIME[] = "now_server_time";
    static constexpr char STOP_SERVER_MSG[] = "stop_server_msg";
    static constexpr char MSG_SERVER[] = "msg_server";
    static constexpr char EVENT_ID[] = "event_id";
    static constexpr char TRY_CNT[] = "try_cnt";
    static constexpr char TRY_TOTAL_CNT[] = "try_total_cnt";
    static constexpr char SOCKET_KEY[] = "socket_key";
    static constexpr char SOCKET_USER_CMD[] = "user_cmd";

    // Values of "ret_val".
    static constexpr char RET_VAL_SUCC[] = "0";
    static constexpr char RET_VAL_FAIL[] = "1";
    static constexpr char RET_VAL_NATIVE[] = "2";
    static constexpr char RET_VAL_DEF[] = "-1";
    static constexpr char RET_VAL_97[] = "97";
    static constexpr char RET_VAL_LOGOUT[] = "98";
    static constexpr char RET_VAL_NONE[] = "99";
    // The digits of this and the next value recur among the "ret_type" values: "10000" is also
    // RET_TYPE_DB_ERR and "10005" is also RET_TYPE_NO_POWER. A number means nothing until it is
    // known which of the two keys it was read from.
    static constexpr char RET_VAL_STOP_SERVER[] = "10000";
    static constexpr char RET_VAL_SYS_ERRO[] = "10005";
    static constexpr char ERR_404[] = "404";
    static constexpr char ERR_502[] = "502";
    static constexpr char ERR_503[] = "503";
    static constexpr char ERR_504[] = "504";

    // Values of "ret_type" that all modules share.
    static constexpr char RET_TYPE_DB_ERR[] = "10000";
    static constexpr char RET_TYPE_MEM_ERR[] = "10001";
    static constexpr char RET_TYPE_NO_USER_ID[] = "10002";
    static constexpr char RET_TYPE_NO_RMB_MONEY[] = "10003";
    static constexpr char RET_TYPE_NO_GAME_MONEY[] = "10004";
    static constexpr char RET_TYPE_NO_POWER[] = "10005";
    static constexpr char RET_TYPE_NO_RECODE[] = "10006";
    static constexpr char RET_TYPE_HAS_DIRTY_WORD[] = "10007";
    // Already a number, unlike its neighbours, so it is compared with `retType` directly and does
    // not go through Code.
    static constexpr int RET_TYPE_NOT_REACH_LEVEL = 10008;

    /// A "ret_type" given as text, as the number that a reply's `retType` holds.
    static constexpr int Code(std::string_view value) {
        // Builds the number digit by digit: "10003" passes through 1, 10, 100 and 1000 to 10003.
        // Empty text gives 0. Nothing is checked, so the text must hold digits only and fit an
        // int: a minus sign would be counted as a digit, and RET_VAL_DEF, "-1", would come out as
        // -29.
        int code = 0;
        for (const char digit : value) code = code * 10 + (digit - '0');
        return code;
    }

    // Who and what a request is about.
    static constexpr char PLAT[] = "plat";
    static constexpr char MIEI[] = "miei";
    static constexpr char PLAT_MIEI[] = "plat_miei";
    static constexpr char PLAT_TOKEN[] = "plat_token";
    static constexpr char AUTHOR_CODE[] = "author_code";
    static constexpr char GAME_ID[] = "game_id";
    static constexpr char USER_ID[] = "user_id";
    static constexpr char NICK_NAME[] = "nick_name";
    static constexpr char PETS_ID[] = "pets_id";
    static constexpr char PETS_NAME[] = "pets_name";
    // The T_ keys repeat the user and pet keys above under other names, so that one message can
    // carry both sets without one overwriting the other.
    static constexpr char T_USER_ID[] = "t_user_id";
    static constexpr char T_NICK_NAME[] = "t_nick_name";
    static constexpr char T_PETS_ID[] = "t_pets_id";
    static constexpr char T_PETS_NAME[] = "t_pets_name";
    static constexpr char ITEM_ID[] = "item_id";
    static constexpr char UUID[] = "uuid";
    static constexpr char SYSTEM_INFO[] = "system_info";
    static constexpr char TIME_STAMP[] = "time_stamp";

    // Cache files and native call-backs.
    static constexpr char LAST_UPD_TIME[] = "last_upd_time";
    static constexpr char LAST_RQ_TIME[] = "last_rq_time";
    static constexpr char CALL_BACK_FUC[] = "call_back_fuc";
    // The text is the key, so whoever writes or reads this field must spell it exactly as it
    // stands here.
    static constexpr char CALL_BACK_PARAM[] = "call_bcak_param";
    static constexpr char CALL_BACK_TARGET[] = "call_back_target";
    static constexpr char CALL_BACK_TYPE[] = "call_back_type";
    static constexpr char LOCAL_CMD_DATA_KEY[] = "local_cmd_data_key";
    static constexpr char SEND_DATA_KEY[] = "send_data_key";
    static constexpr char REC_DATA_KEY[] = "rec_data_key";
    static constexpr char DATA_TIME[] = "data_time";
    static constexpr char GMT_CREATE[] = "gmt_create";
    static constexpr char GMT_MODIFIED[] = "gmt_modified";
    static constexpr char CLIENT_FILE_VER[] = "client_file_ver";
    static constexpr char CLIENT_FILE_VER_VAL[] = "1";
    // Both are text. Used as a condition, either array converts to true, so a value has to be
    // compared with them by its characters.
    static constexpr char BOOL_TRUE[] = "true";
    static constexpr char BOOL_FALSE[] = "false";

    // Switches of the handshake.
    static constexpr char WEATHER[] = "weather";
    // BaseData holds one such number and compares it with the three values below, so at most one
    // kind of weather is on at a time, and none at 0.
    static constexpr int WEATHER_NONE = 0;
    static constexpr int WEATHER_SNOWING = 1;
    static constexpr int WEATHER_RAINING = 2;
    static constexpr int WEATHER_CLOUDY = 3;
    static constexpr char UNICOM_OPEN[] = "unicom_open";
    // Zero means yes for the three carrier switches, so they cannot be tested as plain booleans.
    static constexpr int UNICOM_OPEN_YES = 0;
    static constexpr int UNICOM_OPEN_NO = 1;
    static constexpr char TELECOM_OPEN[] = "telecom_open";
    static constexpr int TELECOM_OPEN_YES = 0;
    static constexpr int TELECOM_OPEN_NO = 1;
    static constexpr char MOBILE_OPEN[] = "mobile_open";
    static constexpr int MOBILE_OPEN_YES = 0;
    static constexpr int MOBILE_OPEN_NO = 1;
    static constexpr char PARK_IP[] = "park_ip";
    static constexpr char PARK_PORT[] = "park_port";
    static constexpr char SHOW_AD[] = "show_ad";
    // The other way round from the carrier switches above: here 1 means yes.
    static constexpr int SHOW_AD_YES = 1;
    static constexpr int SHOW_AD_NO = 0;
    static constexpr char AD_URL[] = "ad_url";
    // Brings its own question mark, so the address before it must not already have a query. The
    // value of "msg" in it is the same as ActType::ACTTYPE_PAY.
    static constexpr char AD_URL_VAL[] = "?msg=pay&cmd=1";  ///< Follows the address of the payment server.
    static constexpr char AD_IMG[] = "ad_img";
    static constexpr char AD_IMG_VAL[] = "res/mycard.png";
    static constexpr char TradeType[] = "TradeType";
    static constexpr char TradeType_Mobile[] = "1";
    static constexpr char AuthCode[] = "AuthCode";

    // The official account.
    static constexpr int DFT_OFFICIAL_USER_ID = 10000;
    // The same id as the number above, for places that need text; the two have to change together.
    static constexpr char DFT_OFFICIAL_USER_ID_STR[] = "10000";

    // Codes of the distribution channels.
    static constexpr char PLAT_ALL[] = "0";
    // In the families of 100, 200, 300, 500 and 600 the round number stands for the family, and 1
    // to 6 added to it for CN, TW, JP, KR, US and DE. PLAT_IPHONE_KR is thus 200 + 4, "204".
    static constexpr char PLAT_AND[] = "100";
    static constexpr char PLAT_AND_CN[] = "101";
    static constexpr char PLAT_AND_TW[] = "102";
    static constexpr char PLAT_AND_JP[] = "103";
    static constexpr char PLAT_AND_KR[] = "104";
    static constexpr char PLAT_AND_US[] = "105";
    static constexpr char PLAT_AND_DE[] = "106";
    static constexpr char PLAT_IPHONE[] = "200";
    static constexpr char PLAT_IPHONE_CN[] = "201";
    static constexpr char PLAT_IPHONE_TW[] = "202";
    static constexpr char PLAT_IPHONE_JP[] = "203";
    static constexpr char PLAT_IPHONE_KR[] = "204";
    static constexpr char PLAT_IPHONE_US[] = "205";
    static constexpr char PLAT_IPHONE_DE[] = "206";
    static constexpr char PLAT_WEB[] = "300";
    static constexpr char PLAT_WEB_CN[] = "301";
    static constexpr char PLAT_WEB_TW[] = "302";
    static constexpr char PLAT_WEB_JP[] = "303";
    static constexpr char PLAT_WEB_KR[] = "304";
    static constexpr char PLAT_WEB_US[] = "305";
    static constexpr char PLAT_WEB_DE[] = "306";
    static constexpr char PLAT_EDITOR[] = "400";
    static constexpr char PLAT_GG[] = "500";
    static constexpr char PLAT_GG_CN[] = "501";
    static constexpr char PLAT_GG_TW[] = "502";
    static constexpr char PLAT_GG_JP[] = "503";
    static constexpr char PLAT_GG_KR[] = "504";
    static constexpr char PLAT_GG_US[] = "505";
    static constexpr char PLAT_GG_DE[] = "506";
    static constexpr char PLAT_FB[] = "600";
    static constexpr char PLAT_FB_WEB_CN[] = "601";
    static constexpr char PLAT_FB_WEB_TW[] = "602";
    static constexpr char PLAT_FB_WEB_JP[] = "603";
    static constexpr char PLAT_FB_WEB_KR[] = "604";
    static constexpr char PLAT_FB_WEB_US[] = "605";
    static constexpr char PLAT_FB_WEB_DE[] = "606";
    // Lies outside the run of 601 to 606: its last digit does not give the region, which is TW
    // here though TW is 2 elsewhere.
    static constexpr char PLAT_FB_ANR_TW[] = "611";
    static constexpr char PLAT_AND_360[] = "700";
    static constexpr char PLAT_AND_MIUI[] = "800";
    static constexpr char PLAT_AND_HUAWEI[] = "900";
    static constexpr char PLAT_WEB_VELMOR[] = "1000";
    // The final 1 does not mean CN here: this pair differs in web and Android, not in region.
    static constexpr char PLAT_AND_VELMOR[] = "1001";
    static constexpr char PLAT_AND_LENOVO[] = "1600";
    static constexpr char PLAT_WEB_QQ[] = "2000";
    static constexpr char PLAT_OPPO[] = "2100";
    static constexpr char PLAT_QOVA[] = "2200";
    static constexpr char PLAT_BAIDU[] = "2300";
    static constexpr char PLAT_BAIDU_YOUXI[] = "2301";
    static constexpr char PLAT_MYCARD[] = "2500";
    static constexpr char PLAT_VIVO[] = "2600";
    // A code apart from PLAT_WEB_QQ, "2000"; a test for one does not cover the other.
    static constexpr char PLAT_QQ[] = "2700";
    // The one channel value here that is not a number, so it must not be passed to Code.
    static constexpr char HUAWEI_NEW[] = "huawei";
};

}  // namespace tamsel
