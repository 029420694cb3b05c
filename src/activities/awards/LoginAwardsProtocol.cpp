/*
 * Chooses the fields that each sign-in command sends, and applies the replies that bring the
 * player's record or prizes.
 */
#include "activities/awards/LoginAwardsProtocol.h"

#include "world/items/BagConst.h"
#include "world/items/BagMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {

using C = LoginAwardsConst;

Ptr<JSONObject> LoginAwardsDto::GetSendJSONObject() {
    // The month step's field carries the package id here; 0 stands for the claim from the charge
    // panel.
    if (cmd == C::CMD_FIRST_PAY_REWARD) return Request({{C::FIRST_CHARGE_PACK_IDS, monthRewarIdx}});
    if (cmd == C::CMD_INVITE_FRIEND)
        return Request({{C::INDEX, inviteIndex}, {C::INVITE_USER_ACCONT, inviteUserAccont}});
    if (cmd == C::CMD_GET_INVITE_GIFT) return Request({{C::T_USER_ID, awardUserId}});
    if (cmd == C::CMD_GET_SUPER_INVITE_GIFT) return Request({{C::INDEX, superAwardIndex}});
    if (cmd == C::CMD_DAILY_RESIGN) return Request({{C::DAILY_SIGN_DAYS, resignDays}});
    if (cmd == C::CMD_NEW_MONTH_LOGIN_REWARD)
        return Request({{C::MONTH_LOGIN_REWARD_IDX, monthRewarIdx}, {C::MONTH_AWARDS_ID, nAwardsId}});
    // The draw, the daily sign and the refresh of invited friends send no fields of their own.
    return Request();
}

void LoginAwardsAction::DoSuccess(BaseDto& dto) {
    const std::string& cmd = dto.cmd;
    const bool paysOut =
        cmd == C::CMD_DAILY_LOGIN_REWARD || cmd == C::CMD_NEW_MONTH_LOGIN_REWARD || cmd == C::CMD_FIRST_PAY_REWARD;
    // Invitation commands stop here: their own reply callbacks take the bag, and taking it here as
    // well would process it twice.
    if (!paysOut && cmd != C::CMD_DAILY_SIGN && cmd != C::CMD_DAILY_RESIGN) return;
    UserMgr::i().ParseUserData(*dto.resposeJSON);
    if (paysOut) BagMgr::i().ParseDataAndAddItem(dto.Recd().Table(BagConst::DATA), UserMgr::i().strMyUserId());
}

}  // namespace tamsel
