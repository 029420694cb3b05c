/*
 * Turns what a window asks of the board into requests, and takes the replies back to the records.
 * The calls of MsgBoradLogic set the command, and all but the clear also note the highest message
 * id held. GetSendJSONObject then picks the fields by that command. A successful reply goes to
 * MsgBoradMgr, whose records the windows read when they draw, so no rows pass through here.
 */
#include "social/news/MsgBoradProtocol.h"

#include "common/Coding.h"
#include "common/DebugTool.h"
#include "lang/LocalLang.h"
#include "social/news/MsgBoradMgr.h"
#include "ui/Refusals.h"
#include "ui/TipMgr.h"
#include "world/platform/IPlatform.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserMgr.h"

namespace tamsel {

// A get and a send name the owner of the house visited at the time of this call, not the `userId`
// of the dto. A delete names no owner, and a clear adds no fields.
Ptr<JSONObject> MsgBoradDto::GetSendJSONObject() {
    const int owner = UserMgr::i().curVisitUserId();
    if (cmd == MsgBoardConst::CMD_GET)
        return Request({{MsgBoardConst::T_USER_ID, owner}, {MsgBoardConst::MAX_ID, curMaxId}});
    if (cmd == MsgBoardConst::CMD_SEND) {
        // Base64 keeps quotes, line breaks and non-Latin words plain ASCII in the body.
        Ptr<JSONObject> json = Request({{MsgBoardConst::MAX_ID, curMaxId},
                                        {MsgBoardConst::T_USER_ID, owner},
                                        {MsgBoardConst::CONTENT, CommonUtils::Base64Encode(content)}});
        TsPlat::GetCurrentPlatform().AddPlatParam(*json);
        return json;
    }
    if (cmd == MsgBoardConst::CMD_DEL) return Request({{MsgBoardConst::MAX_ID, curMaxId}, {MsgBoardConst::ID, id}});
    return Request();
}

void MsgBoradLogic::GetMsgBoradData(const Ptr<MsgBoradDto>& dto) {
    // Set before the local callback, which gets this same dto and may choose what to draw by
    // `cmd`.
    dto->msg = MsgBoardConst::MSG_VAL;
    dto->cmd = MsgBoardConst::CMD_GET;
    if (dto->uiLocalDataCallback) dto->uiLocalDataCallback(*dto);
    MsgBoradMgr& mgr = MsgBoradMgr::i();
    // Needed even without the log: this call uses up the first-time pass ahead of the check that
    // decides.
    const bool stale = mgr.NeedUpdateUI(dto->userId);
    DebugTool::Log("[MsgBoradLogic.GetMsgBoradData] limited: {}, stale: {}", dto->needToLimitTime, stale);
    // The first call has used up the first-time pass, so the rule decides alone.
    if (dto->needToLimitTime && !mgr.NeedUpdateUI(dto->userId)) return;
    dto->curMaxId = mgr.GetMaxId(dto->userId);
    SendHTTPRequest(dto, MsgBoardConst::MSG_VAL, MsgBoardConst::CMD_GET);
}

void MsgBoradLogic::LeaveMsg(const Ptr<MsgBoradDto>& dto) {
    dto->curMaxId = MsgBoradMgr::i().GetMaxId(dto->userId);
    SendHTTPRequest(dto, MsgBoardConst::MSG_VAL, MsgBoardConst::CMD_SEND);
}

void MsgBoradLogic::DelMsg(const Ptr<MsgBoradDto>& dto) {
    dto->curMaxId = MsgBoradMgr::i().GetMaxId(dto->userId);
    SendHTTPRequest(dto, MsgBoardConst::MSG_VAL, MsgBoardConst::CMD_DEL);
}

void MsgBoradLogic::ClearMsg(const Ptr<MsgBoradDto>& dto) {
    SendHTTPRequest(dto, MsgBoardConst::MSG_VAL, MsgBoardConst::CMD_CLEAR);
}

void MsgBoradAction::DoSuccess(BaseDto& dto) {
    DebugTool::Log("[MsgBoradAction.DoSuccess] {}", dto.cmd);
    if (const auto* board = dynamic_cast<const MsgBoradDto*>(&dto)) MsgBoradMgr::i().ParseData(*board);
}

// The alert is for a refused send alone; the same refusal of another command shows nothing from
// here.
void MsgBoradAction::DoFail(BaseDto& dto) {
    AbstractBaseAction::DoFail(dto);
    DebugTool::Log("[MsgBoradAction.DoFail] {} {}", dto.cmd, dto.retType);
    if (dto.cmd == MsgBoardConst::CMD_SEND && dto.retType == Refusals::DirtyWord)
        TipMgr::i().Alert(LocalLang::DIRTY_WORD);
}

}  // namespace tamsel
