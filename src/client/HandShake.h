// The first request of a run: the client says what it is, and the server answers with its version and its switches.
#pragma once

#include "client/ABaseLogic.h"
#include "client/AbstractBaseAction.h"
#include "client/BaseConst.h"

namespace tamsel {

struct HandShakeConst : BaseConst {
    static constexpr char MSG_VAL[] = "handshake";
    static constexpr char CMD_HANDSHAKE[] = "1";
    static constexpr char DATA[] = "handshake_data";

    static constexpr char RES_UPD_VER[] = "res_upd_ver";
    static constexpr char DYNAMIC_VER[] = "dynamic_ver";
    static constexpr char IMG_FOLDER[] = "img_folder";
    static constexpr char FILE_FOLDER[] = "file_folder";
    static constexpr char CUR_ROOT_VER[] = "cur_root_ver";
    static constexpr char CLIENT_NATIVE_VER[] = "client_native_ver";
    static constexpr char CLIENT_NATIVE_VER_GG[] = "client_native_ver_gg";
    static constexpr char CLIENT_RW_PATH_VER[] = "client_rw_path_ver";
    static constexpr char CLIENT_RW_PATH_VER_VAL[] = "20150403";
    static constexpr char DOWN_URL[] = "down_url";
    static constexpr char HAND_CONTENT[] = "hand_content";
    static constexpr char SHOW_CONTENT[] = "show_content";

    static constexpr char ACT_START_TIME[] = "act_start_time";
    static constexpr char ACT_END_TIME[] = "act_end_time";
    static constexpr char ACT_SPRING_START_TIME[] = "act_spring_start_time";
    static constexpr char ACT_SPRING_END_TIME[] = "act_spring_end_time";
    static constexpr char ACT_BN_START_TIME[] = "act_bn_start_time";
    static constexpr char ACT_BN_END_TIME[] = "act_bn_end_time";
    static constexpr char ACT_WEATHER_START_TIME[] = "act_weather_start_time";
    static constexpr char ACT_WEATHER_END_TIME[] = "act_weather_end_time";

    static constexpr char IGNORE_ONLINE[] = "ignore_online";
    static constexpr char IGNORE_ONLINE_YES[] = "1";
    static constexpr char IGNORE_ONLINE_NO[] = "2";
    static constexpr char CLIENT_FIRST_PAY_DOUBLE[] = "first_pay_double";
    static constexpr int CLIENT_FIRST_PAY_DOUBLE_YES = 0, CLIENT_FIRST_PAY_DOUBLE_NO = 1;
    static constexpr char BONE_N_DAY[] = "bone_n_day";
    static constexpr int BONE_N_DAY_NO = 0, BONE_N_DAY_YES = 1;
    static constexpr char STAR_5[] = "star_5";
    static constexpr int STAR_5_NO = 0, STAR_5_YES = 1;
    static constexpr char GIFT_PACKAGE_VIEW[] = "gift_package_view";
    static constexpr int GIFT_PACKAGE_VIEW_NO = 0, GIFT_PACKAGE_VIEW_YES = 1;
    static constexpr char CHARTBOOST_OPEN[] = "cb_open";
    static constexpr int CHARTBOOST_OPEN_NO = 0, CHARTBOOST_OPEN_YES = 1;
    static constexpr char CHARTBOOST_MAX_CNT_DEVICE[] = "cb_max_cnt_device";
    static constexpr int CHARTBOOST_MAX_CNT_DEVICE_VAL = 20;
    static constexpr char CHARTBOOST_MAX_CNT_USERID[] = "cb_max_cnt_userid";
    static constexpr int CHARTBOOST_MAX_CNT_USERID_VAL = 20;
    static constexpr char OPEN_PAY[] = "open_pay";
    static constexpr int OPEN_PAY_NO = 0, OPEN_PAY_YES = 1;
    static constexpr char ACT_IPHONE_PAY_CLOSE[] = "act_iphone_pay_close";
    static constexpr int ACT_IPHONE_PAY_CLOSE_YES = 1, ACT_IPHONE_PAY_CLOSE_NO = 2;
    static constexpr char OPEN_CHECK_IP_PAY[] = "check_ip_pay";
    static constexpr int OPEN_CHECK_IP_PAY_NO = 0, OPEN_CHECK_IP_PAY_YES = 1;
    static constexpr char PAY_NEED_LOGIN_DAYS[] = "pay_need_login_days";
    static constexpr int PAY_NEED_LOGIN_DAYS_VAL = 3;
    static constexpr char PAY_NEED_LOGIN_CNT[] = "pay_need_login_cnt";
    static constexpr char PLAT_OPEN_BIND[] = "plat_open_bind";

    static constexpr char RET_TYPE_LOCKED[] = "3";
};

/// Send it with `TsClient::HandShake`.
class HandShakeDto final : public BaseDto {
public:
    Ptr<JSONObject> GetSendJSONObject() override;
};

class HandShakeLogic final : public ABaseLogic {
public:
    void HandShake(const Ptr<BaseDto>& dto) {
        SendHTTPRequest(dto, HandShakeConst::MSG_VAL, HandShakeConst::CMD_HANDSHAKE);
    }
};

/// Raises HAND_SHAKE, VER_UPDATE or VER_UPDATE_MUST; without a usable answer, HAND_SHAKE_NATIVE.
class HandShakeAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override;
    void DoFail(BaseDto& dto) override;
    void DoNative(BaseDto& dto) override;

    void SetCookies(const JsonTable& sent);
    void SetFolders(const JsonTable& data);
    void CompareVersions(BaseDto& dto, const std::string& serverVer);

    /// The read-write folder before and after the first answer moved it into its version's folder.
    std::string movedFrom, movedTo;
};

}  // namespace tamsel
