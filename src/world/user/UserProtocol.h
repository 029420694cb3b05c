// The "user" module: what is sent about the player's record, and how the replies are taken.
#pragma once

#include <optional>

#include "client/Protocol.h"
#include "world/user/UserConst.h"

namespace tamsel {

class UserData;

class UserDto final : public BaseDto {
public:
    Ptr<JSONObject> GetSendJSONObject() override;

    float latitude = 0, longitude = 0;

    // A visit goes to `visitId`, or else to the owner of `petId`.
    bool isVisitByUserId = false;
    int visitId = 0, petId = 0;
    int shitId = 0;

    // What the player has picked up.
    int userExp = 0, userCare = 0;
    std::string petsId, petsExp;  ///< Two lists in the same order, joined by "_".
    std::string userCoin;         ///< Sources and amounts, as in "0_14,3_5".

    std::string robotType;  ///< "feed_robot" or "defend_robot".
    int robotFuncType = 0;
    std::string batteryId;  ///< "0" for none.
    std::uint64_t batteryIndx = 0;

    // The profile: only what has a value is sent.
    std::optional<std::string> nickName, sexChange, sign, address, birthday;

    std::string inputValue;   ///< A gift code.
    std::string pwd, oldPwd;  ///< The trade password.
    std::string url;

private:
    Ptr<JSONObject> ProfileRequest() const;
};

class UserLogic final : public ABaseLogic {
public:
    void GetUserData(const Ptr<BaseDto>& dto) { Send(dto, UserConst::CMD_GET); }
    void HelpClean(const Ptr<BaseDto>& dto) { Send(dto, UserConst::CMD_HELP_CLEAN); }
    void SaveInfo(const Ptr<BaseDto>& dto) { Send(dto, UserConst::CMD_CHG_INFO); }
    void SendExpMsg(const Ptr<BaseDto>& dto) { Send(dto, UserConst::CMD_EXP); }
    void SendCoinMsg(const Ptr<BaseDto>& dto) { Send(dto, UserConst::CMD_COIN); }
    void SendRobotMsg(const Ptr<BaseDto>& dto) { Send(dto, UserConst::CMD_ROBOT); }
    void SendQuestionMsg(const Ptr<BaseDto>& dto) { Send(dto, UserConst::CMD_QUESTION_MARK); }
    void SendTreasureCase(const Ptr<BaseDto>& dto) { Send(dto, UserConst::CMD_TREASURES); }
    void SendUserCareMsg(const Ptr<BaseDto>& dto) { Send(dto, UserConst::CMD_USER_CARE); }
    void SendPlayMsg(const Ptr<BaseDto>& dto) { Send(dto, UserConst::CMD_MLYC_PLAY); }
    void SendUpdSvipMsg(const Ptr<BaseDto>& dto) { Send(dto, UserConst::CMD_UPD_SVIP_MONTH); }
    void SendStar5(const Ptr<BaseDto>& dto) { Send(dto, UserConst::CMD_STAR_FIVE); }
    void SendBaiNianMsg(const Ptr<BaseDto>& dto) { Send(dto, UserConst::CMD_FOR_NEW_YEAR); }
    void SendGiftPackage(const Ptr<BaseDto>& dto) { Send(dto, UserConst::CMD_GIFT_PACKAGE); }
    void SendSetTradePwd(const Ptr<BaseDto>& dto) { Send(dto, UserConst::CMD_SET_TRADE_PWD); }
    void SendChgTradePwd(const Ptr<BaseDto>& dto) { Send(dto, UserConst::CMD_CHG_TRADE_PWD); }
    void SendOnlinePackage(const Ptr<BaseDto>& dto) { Send(dto, UserConst::CMD_ONLINE_PACKAGE); }
    void GetTargetUserData(const Ptr<BaseDto>& dto) { Send(dto, UserConst::CMD_GET_T_USER_DATA); }
    void SendVungle(const Ptr<BaseDto>& dto) { Send(dto, UserConst::CMD_VUNGLE); }
    /// The caller sets the command: the daily package, or the daily power.
    void SendGetVipPrize(const Ptr<BaseDto>& dto) { Send(dto, dto->cmd); }
    /// Takes a FindPwdDto.
    void SendFindTradePwd(const Ptr<BaseDto>& dto);

    /// Ignores a visit to oneself, and one that follows another within two seconds.
    void Visit(const Ptr<UserDto>& dto);
    void GetUserInfo(int userId, bool useCache);

    /// Uploads the local `file` to the server's `nativiePath`.
    void UploadHead(const std::string& nativiePath, const std::string& file, ParamDtoDelegate callback);
    void UploadFamilyHead(const std::string& nativiePath, const std::string& file, int familyId,
                          ParamDtoDelegate callback);

private:
    void Send(const Ptr<BaseDto>& dto, std::string cmd) { SendHTTPRequest(dto, UserConst::MSG_VAL, cmd); }

    DateTime visitTime = DateTime::Now();
};

class UserAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override;
    void DoFail(BaseDto& dto) override;

    void GetUserDataSuccess(UserDto& dto);
    void TakeOwnRecord(UserDto& dto, UserData& me);
    void OpenTreasureCase(const JSONObject& json);
};

}  // namespace tamsel
