// What the beauty contest sends and where its replies go: contestants (1), a sign-up (2), a vote (3), rank rows (4)
// and the vote histories (5).
#pragma once

#include <string>

#include "beauty/BeautyConst.h"
#include "client/Protocol.h"

namespace tamsel {

class BeautyDto final : public BaseDto {
public:
    Ptr<JSONObject> GetSendJSONObject() override;

    int petId = 0;
    /// The start offset of a get, or the rank rows already held.
    int requestIdx = 0;
    int currentId = 0;
    int signUpId = 0;
    int votedUserId = 0;
    int maxId = 0;
    std::string clothes;
    /// The vote ticket's id and instance number; both empty for a vote paid with bones.
    std::string itemId, itemIdx;
};

class BeautyLogic final : public ABaseLogic {
public:
    void SendBeautyGetMsg(const Ptr<BeautyDto>& dto) { Send(dto, BtyConst::CMD_GET); }
    void SendBeautyApplyMsg(const Ptr<BeautyDto>& dto) { Send(dto, BtyConst::CMD_SIGN_UP); }
    void SendBeautyVoteMsg(const Ptr<BeautyDto>& dto) { Send(dto, BtyConst::CMD_VOTE); }
    void SendGetRankInfoMsg(const Ptr<BeautyDto>& dto) { Send(dto, BtyConst::CMD_GET_RANK); }
    void SendGetVoteInfoMsg(const Ptr<BeautyDto>& dto) { Send(dto, BtyConst::CMD_GET_VOTE_RECORD); }

private:
    void Send(const Ptr<BeautyDto>& dto, const char* cmd) { SendHTTPRequest(dto, BtyConst::MSG_VAL, cmd); }
};

class BeautyAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override;
    /// Any refusal of a sign-up is taken to mean that the player has entered already.
    void DoFail(BaseDto& dto) override;
};

}  // namespace tamsel
