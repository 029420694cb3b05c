// The method names, keys and values that the game and the device's native layer agree on.
#pragma once

namespace tamsel::NativeConst {

// The two ways in, and the way back.
inline constexpr char NATIVE_TO_ENGINE_OBJ[] = "Global";
// In the "init" call this text and the one above serve as JSON keys; the record's
// globalSceneObjectName and globalNativeCallbackName are the values under them. Like the other
// texts here it is a char array, so compare it with a std::string or std::string_view: == between
// two arrays compares addresses.
inline constexpr char NATIVE_TO_ENGINE_METHOD[] = "NativeCallBack";
inline constexpr char PLAT_IFLYTECK[] = "android_iflytek";
// Present in each call that NativeDto builds; it holds realMethod, by which the record also picks
// its other keys.
inline constexpr char KEY_METHOD[] = "method";
// Carries the address of an "openURL" call on the way out, and the path of the chosen picture in
// the answer to "getPhoto".
inline constexpr char KEY_PARAM[] = "param";
inline constexpr char PLAT_NATIVE_METHOD_VOID[] = "callNative";
inline constexpr char PLAT_NATIVE_METHOD_RET[] = "callNativeRet";
inline constexpr char PLAT_NATIVE_METHOD_JSON_VOID[] = "callNativeJSON";
inline constexpr char PLAT_NATIVE_METHOD_JSON_RET[] = "callNativeJSONRet";

// Methods.
inline constexpr char METHOD_TEST[] = "test";
inline constexpr char METHOD_INIT[] = "init";
inline constexpr char METHOD_GET_PHOTO[] = "getPhoto";
// TsPlat::GetMIEI reads the answer under the key "miei", which is written out there and has no
// constant here.
inline constexpr char METHOD_GET_MIEI[] = "getMiei";
inline constexpr char METHOD_GET_SYS_LANGUAGE[] = "getSysLanguage";
inline constexpr char METHOD_USER_INFO[] = "userInfo";
// The same text as HAS_SDCARD below, but this one names the call and that one the key of its
// answer.
inline constexpr char METHOD_HAS_SDCARD[] = "hasSDCard";
inline constexpr char METHOD_PAY[] = "pay";
// A "buy" sends pay_type but no item keys of its own; the channel adds its keys only when the type
// is PAY_TYPE_WEB_QQ.
inline constexpr char METHOD_BUY[] = "buy";
inline constexpr char METHOD_PAY_CHOOSE[] = "payChoose";
inline constexpr char METHOD_SET_PAY_SAVE_FILE[] = "setPaySaveFile";
inline constexpr char METHOD_GET_SYS_VER[] = "getSysVer";
// The spelling is part of the agreement with the native layer, so a change here alone would break
// the call.
inline constexpr char METHOD_SAVE_TO_ALBUM[] = "saveToAblum";
inline constexpr char METHOD_GET_TOKEN[] = "getToken";
inline constexpr char METHOD_FRESH_PAGE[] = "freshPage";
inline constexpr char METHOD_LOGIN[] = "login";
inline constexpr char METHOD_LOGOUT[] = "logout";
inline constexpr char METHOD_RECOVER_MUSIC[] = "recoverMusic";
inline constexpr char METHOD_OPEN_URL[] = "openURL";
inline constexpr char METHOD_EXIT[] = "exit";
inline constexpr char METHOD_AUTOLOGIN[] = "autoLogin";
inline constexpr char METHOD_SWITCH_ACCOUNT[] = "switchAccount";
inline constexpr char METHOD_PLAT_SWITCH_ACCOUNT[] = "platSwitchAccount";
inline constexpr char METHOD_IS_TOKEN_VALID[] = "isTokenValid";
inline constexpr char METHOD_PLAT_EXIT[] = "platExit";
inline constexpr char METHOD_CHECK_COOKIE[] = "checkCookie";
inline constexpr char METHOD_FRESH_MONEY[] = "fresh_money";
inline constexpr char METHOD_MAIL_SMS[] = "mail_sms";
inline constexpr char METHOD_OPEN_SYNTHESIZER[] = "showSpeechSynthesizer";
// Sends req_time each time, but save_path only when it is not empty.
inline constexpr char METHOD_OPEN_LISTENER[] = "OpenListener";
inline constexpr char METHOD_READ_RECORD[] = "readRecord";
inline constexpr char METHOD_CLOSE_SPEECK[] = "closeSpeeck";
inline constexpr char METHOD_CANCEL_SPEECK[] = "cancelSpeeck";
inline constexpr char METHOD_SPEECH_SYNTHESIZER[] = "SpeechSynthesizer";
inline constexpr char METHOD_SUBMIT_INFO[] = "submitInfo";
inline constexpr char METHOD_SHOW_GAME_CENTER[] = "showGameCenter";

// Methods of a native layer that relays the room server.
inline constexpr char METHOD_SMART_CONNECT[] = "sm_connect";
inline constexpr char METHOD_SMART_LOGIN[] = "sm_login";
inline constexpr char METHOD_SMART_JOIN_ROOM[] = "sm_join_room";
inline constexpr char METHOD_SMART_EXTENSION[] = "sm_extension";
inline constexpr char METHOD_SMART_EXIT_ROOM[] = "sm_exit_room";
inline constexpr char METHOD_SMART_DISCONNECT[] = "sm_disconnect";
inline constexpr char SMART_IP[] = "ip";
inline constexpr char SMART_PORT[] = "port";
inline constexpr char SMART_LOGIN_NAME[] = "login_name";
inline constexpr char SMART_LOGIN_pwd[] = "login_pwd";
inline constexpr char SMART_ZONE[] = "zone";

// The SD card.
inline constexpr char HAS_SDCARD[] = "hasSDCard";
// The answer is a text, not a JSON boolean. TsPlat::HasSDCard compares it with exactly this, so
// "True", "1" or an empty answer count as no card.
inline constexpr char HAS_SDCARD_TRUE[] = "true";
inline constexpr char HAS_SDCARD_FLASE[] = "false";

// Ways of paying.
inline constexpr char PAY_TYPE_ALI[] = "1";
inline constexpr char PAY_TYPE_GG[] = "2";
inline constexpr char PAY_TYPE_IPHONE[] = "3";
inline constexpr char PAY_TYPE_YL[] = "4";
inline constexpr char PAY_TYPE_CHOOSE_ALI_YL[] = "5";
inline constexpr char PAY_TYPE_VELMOR[] = "6";
inline constexpr char PAY_TYPE_WEB_QQ[] = "7";
inline constexpr char PAY_TYPE_PLAT_PLUGIN[] = "8";
inline constexpr char PAY_TYPE_WEB_QQ_PAY[] = "9";
inline constexpr char PAY_TYPE_YI_DONG[] = "10";
inline constexpr char PAY_TYPE_DIAN_XIN[] = "11";
inline constexpr char PAY_TYPE_UNICOM[] = "12";
inline constexpr char PAY_TYPE_WEI_XIN[] = "13";
inline constexpr char PAY_TYPE_QQ_WALLET[] = "14";
inline constexpr char PAY_TYPE[] = "pay_type";

// The answer to "payChoose".
inline constexpr char PAY_CHOOSE[] = "choose";
// These numbers are not the types above: PAY_CHOOSE_WEI_XIN is 1, while "1" as a type is
// PAY_TYPE_ALI. An answer has to be translated, here to "13", before it can serve as pay_type.
inline constexpr int PAY_CHOOSE_ALI = 0;
inline constexpr int PAY_CHOOSE_WEI_XIN = 1;
inline constexpr int PAY_CHOOSE_YL = 2;
inline constexpr int PAY_CHOOSE_YI_DONG = 3;
inline constexpr int PAY_CHOOSE_DIAN_XIN = 4;
inline constexpr int PAY_CHOOSE_UNICOM = 5;
inline constexpr int PAY_CHOOSE_QQ_WALLET = 6;

// Kinds of login.
inline constexpr char LOGIN_TYPE[] = "login_type";
inline constexpr char LOGIN_TYPE_GAME_CENTER[] = "1";
inline constexpr char LOGIN_TYPE_STAND_ALONE[] = "2";
// NativeDto falls back to this when a login names no type.
inline constexpr char LOGIN_TYPE_LOGIN[] = "3";
inline constexpr char LOGIN_TYPE_SWITCH_ACCOUNT[] = "4";
inline constexpr char LOGIN_TYPE_QQ[] = "1001";
inline constexpr char LOGIN_TYPE_WX[] = "1002";
inline constexpr char JAVA_PAY_SAVE_FILE_GG_NAME[] = "gg_pay_1";

// Keys.
inline constexpr char PLATE[] = "plate";
// Its use depends on the method: "getPhoto" writes the picture there, "readRecord" leaves it out
// when it is empty, and "init" and "saveToAblum" send it as it is.
inline constexpr char FILE_PATH[] = "file_path";
inline constexpr char FILE_PARAM[] = "file_param";
inline constexpr char PAY_SIGNATURE[] = "signature";
inline constexpr char PAY_SIGNED_DATA[] = "signed_data";
inline constexpr char PAY_SUCCESS[] = "pay_success";
inline constexpr char TOKEN[] = "token";
inline constexpr char TOKEN_ID[] = "token_id";
inline constexpr char PLAT_ID[] = "plat_id";
inline constexpr char ORDER_ID[] = "order_id";
// TIME_STAMP below has the same text, so one JSON object cannot hold a separate value for each.
inline constexpr char TIMESTAMP[] = "timestamp";
// In "submitInfo" the nickname is Base64 under this key, so a reader has to decode it.
inline constexpr char USER_NAME[] = "user_name";
inline constexpr char API_KEY[] = "api_key";
inline constexpr char CM_FLAG[] = "cm_flag";
inline constexpr char NATFLAG[] = "natflag";
inline constexpr char SIGN[] = "sign";
inline constexpr char PAY_SERVER[] = "pay_server";
inline constexpr char HTTP_SERVER[] = "http_server";
inline constexpr char DEBUG[] = "debug";
inline constexpr char LEVEL[] = "level";
inline constexpr char GENDER[] = "gender";
inline constexpr char WIDTH[] = "width";
inline constexpr char HEIGHT[] = "height";
inline constexpr char ITEM_NAME[] = "item_name";
inline constexpr char ITEM_DES[] = "item_des";
inline constexpr char PRICE[] = "price";
inline constexpr char SYSTEM_LANGUAGE[] = "sysLanguage";
inline constexpr char REQ_TIME[] = "req_time";
inline constexpr char SOUND_KEY[] = "sound_key";
inline constexpr char SAVE_PATH[] = "save_path";
inline constexpr char PRODUCT_ID[] = "product_id";
inline constexpr char TITLE[] = "title";
inline constexpr char CONTENT[] = "content";
inline constexpr char OPTIONS[] = "options";
inline constexpr char TXT_OK[] = "txt_ok";
inline constexpr char TXT_CANCEL[] = "txt_cancel";
inline constexpr char TXT_RESET[] = "txt_reset";
inline constexpr char PAY_URL[] = "pay_url";
inline constexpr char APP_ID[] = "appid";
inline constexpr char PARTNER_ID[] = "partnerid";
inline constexpr char PREPAY_ID[] = "prepay_id";
inline constexpr char NONCESTR[] = "nonce_str";
inline constexpr char TIME_STAMP[] = "timestamp";
inline constexpr char PACKAGE[] = "package";
inline constexpr char APP_DATA[] = "app_data";
inline constexpr char KEY[] = "key";
// These three carry the record's data, orderId and orderTime for PAY_TYPE_YL. PAY_TYPE_WEI_XIN
// sends the same fields as nonce_str, prepay_id and timestamp.
inline constexpr char YL_LANCH_PAY_REQ_DATA[] = "yl_lanch_data";
inline constexpr char YL_MERCHANT_ORDER_ID[] = "yl_order_id";
inline constexpr char YL_MERCHANT_ORDER_TIME[] = "yl_order_time";
// Both the method and its single argument are called "recoverMusic"; the argument holds
// flagRecoverMusic.
inline constexpr char RECOVER_MUSIC[] = "recoverMusic";
inline constexpr char DATA[] = "vivo_data";
inline constexpr char VIVO_ORDER[] = "vivoOrder";
inline constexpr char VIVO_SIGNATURE[] = "vivoSignature";
inline constexpr char SCENE[] = "scene";
inline constexpr char POWER[] = "power";
inline constexpr char VIP[] = "vip";
inline constexpr char KEY_UID[] = "uid";
inline constexpr char KEY_EXT_INFO[] = "ext_info";
inline constexpr char KEY_TOTAL_PRICE[] = "total_price";

// The speech recogniser.
inline constexpr char CMD_IFLY_SPEEK[] = "speek";
inline constexpr char CMD_IFLY_CHECK[] = "check";
inline constexpr char CMD_IFLY_WEATHER[] = "weather";
inline constexpr char CMD_IFLY_VOLUME_CHANGE[] = "volumeChange";
/// Nothing will be heard: the words are to be typed when the speak button is let go.
inline constexpr char CMD_IFLY_TYPE_WORDS[] = "typeWords";
inline constexpr char IFLY_STATUS[] = "status";
inline constexpr char IFLY_TEXT[] = "text";
inline constexpr char IFLY_ARG_VOLUME[] = "avgVolume";
inline constexpr char IFLY_VOLUME[] = "volume";

}  // namespace tamsel::NativeConst

/// Where the user's record counts the adverts that this device has shown.
namespace tamsel::ChartboostConst {

// NativeConst has a DATA too, with another text. Code that opens both namespaces with
// using-directives must qualify the name, or it is ambiguous.
inline constexpr char DATA[] = "chartboost";
inline constexpr char CNT[] = "cnt";

}  // namespace tamsel::ChartboostConst
