/*
 * Turns the fields of a contest request into the JSON of its command and hands each successful
 * reply to the `BeautyMgr` parser for that command; of the failures, just a sign-up's reaches the
 * manager.
 */
#include "beauty/BeautyProtocol.h"

#include "beauty/BeautyMgr.h"
#include "common/JSONObject.h"

namespace tamsel {

Ptr<JSONObject> BeautyDto::GetSendJSONObject() {
    if (cmd == BtyConst::CMD_GET) return Request({{BtyConst::SIGN_UP_NUMBER, requestIdx}});
    if (cmd == BtyConst::CMD_SIGN_UP)
        return Request({{BtyConst::USER_ID, userId}, {BtyConst::PETS_ID, petId}, {BtyConst::CLOTHES, clothes}});
    if (cmd == BtyConst::CMD_VOTE)
        return Request({{BtyConst::T_USER_ID, votedUserId},
                        {BtyConst::SIGN_UP_NUMBER, signUpId},
                        {BtyConst::ITEM_ID, itemId},
                        {BtyConst::IDX, itemIdx}});
    // SIGN_UP_NUMBER changes meaning with the command: the start offset in a get, the entry's own
    // number in a vote, and here the count of rank rows already held.
    if (cmd == BtyConst::CMD_GET_RANK)
        return Request({{BtyConst::MAX_ID, maxId}, {BtyConst::SIGN_UP_NUMBER, requestIdx}});
    return Request();
}

void BeautyAction::DoSuccess(BaseDto& dto) {
    // A success without a JSON body leaves the manager's records as they were.
    if (!dto.resposeJSON) return;
    const JSONObject& reply = *dto.resposeJSON;
    BeautyMgr& contest = BeautyMgr::i();
    if (dto.cmd == BtyConst::CMD_SIGN_UP) contest.ParseBeautySignUpMsg(reply);
    if (dto.cmd == BtyConst::CMD_GET) contest.ParseBeautyGetMsg(reply);
    if (dto.cmd == BtyConst::CMD_VOTE) contest.ParseBeautyVoteMsg(reply);
    if (dto.cmd == BtyConst::CMD_GET_RANK) contest.ParseBeautyRankMsg(reply);
    if (dto.cmd == BtyConst::CMD_GET_VOTE_RECORD) contest.ParseGetBeautyVoteInfoMsg(reply);
}

void BeautyAction::DoFail(BaseDto& dto) {
    AbstractBaseAction::DoFail(dto);
    if (dto.cmd == BtyConst::CMD_SIGN_UP) BeautyMgr::i().DoBeautySignUpFail();
}

}  // namespace tamsel
