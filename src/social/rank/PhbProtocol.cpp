/*
 * Decides whether a board needs the network, builds the two requests and stores what comes back.
 * GetDatas either sends or answers on the spot, and the window's callback is the same both ways;
 * DoSuccess hands a fetched board to PhbMgr or has the cup report's date written.
 */
#include "social/rank/PhbProtocol.h"

#include "client/GameBridge.h"
#include "common/DebugTool.h"
#include "social/rank/PhbMgr.h"

namespace tamsel {

Ptr<JSONObject> PhbDto::GetSendJSONObject() {
    if (cmd == PHBConst::CMD_GET) return Request({{PHBConst::TYPE, type}, {PHBConst::RANK, rank}});
    if (cmd == PHBConst::CMD_SEND_CUP_NUM) return Request({{PHBConst::BEAUTY_CUP_NUM, beautyCupNum}});
    return Request();
}

void PhbLogic::GetDatas(const Ptr<PhbDto>& dto) {
    const PhbRecord& record = PhbMgr::i().GetRecord(dto->type);
    // These two boards are fetched on each request, however recent their record is.
    const bool alwaysFetched = dto->type == PHBConst::TYPE_SEND || dto->type == PHBConst::TYPE_REC;
    if (dto->isMust || record.NeedUpdate() || alwaysFetched) {
        dto->rank = 0;
        return SendHTTPRequest(dto, PHBConst::MSG_VAL, PHBConst::CMD_GET);
    }
    // Success has to be set by hand as no reply will do it, and PhbUI::FreshUI ignores a result
    // without it.
    dto->SetIsSuccess(true);
    dto->ExecuteUICallback();
}

void PhbLogic::SendBeautyCupNumMsg(const Ptr<PhbDto>& dto) {
    SendHTTPRequest(dto, PHBConst::MSG_VAL, PHBConst::CMD_SEND_CUP_NUM);
}

void PhbAction::DoSuccess(BaseDto& dto) {
    DebugTool::Log("[PhbAction.DoSuccess] {}", dto.cmd);
    if (dto.cmd == PHBConst::CMD_GET) {
        if (const auto* phb = dynamic_cast<const PhbDto*>(&dto)) PhbMgr::i().Parse(*phb);
    } else if (dto.cmd == PHBConst::CMD_SEND_CUP_NUM) {
        GameBridge::tsClient->DispatchToMainThread([] { PhbMgr::RecordSendCupMsgTime(); });
    }
}

}  // namespace tamsel
