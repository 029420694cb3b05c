// What the sign-in and its awards send, and where their replies go.
#pragma once

#include <string>

#include "activities/awards/LoginAwardsConst.h"
#include "client/Protocol.h"

namespace tamsel {

class LoginAwardsDto final : public BaseDto {
public:
    Ptr<JSONObject> GetSendJSONObject() override;

    int monthRewarIdx = 0;  ///< The month step, 0 to 3; for a first-purchase package, its id.
    int inviteIndex = 0;
    std::string inviteUserAccont;
    int resignDays = 0;  ///< The day of the month, from 1.
    int nAwardsId = 0;   ///< The row of the continuous-login table.
    std::string awardUserId;
    int superAwardIndex = 0;
};

/// One method a command. The windows make the checks before they send.
class LoginAwardsLogic final : public ABaseLogic {
public:
    void ReqLoginReward(const Ptr<LoginAwardsDto>& dto) { Send(dto, LoginAwardsConst::CMD_DAILY_LOGIN_REWARD); }
    void ReqMonthLoginReward(const Ptr<LoginAwardsDto>& dto) {
        Send(dto, LoginAwardsConst::CMD_NEW_MONTH_LOGIN_REWARD);
    }
    void ReqGetChargeGifts(const Ptr<LoginAwardsDto>& dto) { Send(dto, LoginAwardsConst::CMD_FIRST_PAY_REWARD); }
    void ReqInviteFriend(const Ptr<LoginAwardsDto>& dto) { Send(dto, LoginAwardsConst::CMD_INVITE_FRIEND); }
    void ReqGetInviteGift(const Ptr<LoginAwardsDto>& dto) { Send(dto, LoginAwardsConst::CMD_GET_INVITE_GIFT); }
    void ReqGetSuperInviteGift(const Ptr<LoginAwardsDto>& dto) {
        Send(dto, LoginAwardsConst::CMD_GET_SUPER_INVITE_GIFT);
    }
    void ReqFreshInvitedDatas(const Ptr<LoginAwardsDto>& dto) { Send(dto, LoginAwardsConst::CMD_FRESH_INVITED_DATAS); }
    void DailySign(const Ptr<LoginAwardsDto>& dto) { Send(dto, LoginAwardsConst::CMD_DAILY_SIGN); }
    void DailyReSign(const Ptr<LoginAwardsDto>& dto) { Send(dto, LoginAwardsConst::CMD_DAILY_RESIGN); }

private:
    void Send(const Ptr<LoginAwardsDto>& dto, const char* command) {
        SendHTTPRequest(dto, LoginAwardsConst::MSG_VAL, command);
    }
};

/// A prize, a month step or a package brings the player's record and the bag; a sign the record. The windows deal
/// with the rest.
class LoginAwardsAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override;
};

}  // namespace tamsel
