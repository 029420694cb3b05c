// The keys that single channels use.
#pragma once

namespace tamsel {

namespace QQData {
// MSG_VAL is a channel's short code, while the QQ_ names below it are values and field names of
// the QQ channel.
inline constexpr char MSG_VAL[] = "qq";
inline constexpr char QQ_ZONE[] = "qzone";
inline constexpr char QQ_ZONE_M[] = "qzone_m";
inline constexpr char QQ_PENGYOU[] = "pengyou";
inline constexpr char QQ_PENGYOU_M[] = "pengyou_m";
inline constexpr char QQ_QPLUS[] = "qplus";
inline constexpr char QQ_QPLUS_M[] = "qplus_m";
inline constexpr char QQ_TAPP[] = "tapp";
inline constexpr char QQ_TAPP_M[] = "tapp_m";
inline constexpr char QQ_QQGAME[] = "qqgame";
inline constexpr char QQ_QQGAME_M[] = "qqgame_m";
inline constexpr char QQ_LOGON[] = "lg";
inline constexpr char QQ_BUYOK[] = "buyok";
inline constexpr char QQ_DATA[] = "data";
// WebQQPlatform reads openid, openkey, pf and pfkey from the page's token answer and sends them on
// under the same names in AddPlatParam, so a changed text here affects both directions.
inline constexpr char QQ_OPENID[] = "openid";
inline constexpr char QQ_OPENKEY[] = "openkey";
inline constexpr char QQ_PF[] = "pf";
inline constexpr char QQ_PFKEY[] = "pfkey";
inline constexpr char QQ_PAY_TOKEN[] = "pay_token";
inline constexpr char CMD_CHECK_WORD[] = "1";
inline constexpr char CMD_BUYGOODS[] = "2";
inline constexpr char CONTENT[] = "content";
}  // namespace QQData

namespace QiHooData {
inline constexpr char MSG_VAL[] = "360";
// Names the table in a login reply that AndroidQihooPlatform prefers over the general data table
// when it looks for the platform id.
inline constexpr char DATA[] = "qihoo_data";
}  // namespace QiHooData

namespace MiuiData {
inline constexpr char MSG_VAL[] = "miui";
inline constexpr char DATA[] = "minu_data";
}  // namespace MiuiData

namespace HuaWeiData {
inline constexpr char MSG_VAL[] = "huawei";
inline constexpr char DATA[] = "huawei_data";
}  // namespace HuaWeiData

namespace PlatBaiduConst {
// WebBaiduPlatform joins the values from API_KEY to SIGN into one login string.
inline constexpr char API_KEY[] = "api_key";
inline constexpr char SERVER_ID[] = "server_id";
inline constexpr char CM_FLAG[] = "cm_flag";
inline constexpr char TIMESTAMP[] = "timestamp";
inline constexpr char SIGN[] = "sign";
// FCMURL and PAYURL stay out of that login string; their values go to GlobalParameters instead.
inline constexpr char FCMURL[] = "fcmurl";
inline constexpr char PAYURL[] = "payurl";
}  // namespace PlatBaiduConst

}  // namespace tamsel
