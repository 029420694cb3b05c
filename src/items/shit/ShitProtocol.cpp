/*
 * Sends the three dropping requests and takes their replies into ShitMgr. ShitLogic fills a
 * ShitDto and sends it, GetSendJSONObject picks the fields to send by `cmd`, and ShitAction stores
 * what the reply brings, again by `cmd`.
 */
#include "items/shit/ShitProtocol.h"

#include "items/shit/ShitMgr.h"
#include "lang/LocalLang.h"
#include "ui/TipMgr.h"

namespace tamsel {

using namespace ShitConst;

Ptr<JSONObject> ShitDto::GetSendJSONObject() {
    if (cmd == CMD_BACK) return Request({{"t_user_id", tUserId}, {ID, id}});
    if (cmd == CMD_CREATE)
        return Request({{"t_user_id", tUserId}, {"pets_id", petsId}, {POS, ShitMgr::FormatPos(pos)}});
    return Request({{"t_user_id", tUserId}});
}

void ShitLogic::GetShit(int userId, ParamDtoDelegate callback) {
    const auto dto = GetDto<ShitDto>();
    dto->tUserId = userId;
    dto->uiCallback = std::move(callback);
    // An empty table counts as loaded too, so a house without droppings is not asked for again. No
    // request goes out here, so msg and cmd are set by hand.
    if (ShitMgr::i().GetShitDict(userId)) {
        dto->msg = MSG_VAL;
        dto->cmd = CMD_GET;
        return dto->ExecuteUICallback();
    }
    SendHTTPRequest(dto, MSG_VAL, CMD_GET);
}

void ShitLogic::BackShit(int userId, int id, ParamDtoDelegate callback) {
    const auto dto = GetDto<ShitDto>();
    dto->tUserId = userId;
    dto->id = id;
    dto->uiCallback = std::move(callback);
    SendHTTPRequest(dto, MSG_VAL, CMD_BACK);
}

void ShitLogic::CreateShit(int userId, int petsId, Vec3 pos, ParamDtoDelegate callback) {
    const auto dto = GetDto<ShitDto>();
    dto->tUserId = userId;
    dto->petsId = petsId;
    dto->pos = pos;
    dto->uiCallback = std::move(callback);
    SendHTTPRequest(dto, MSG_VAL, CMD_CREATE);
}

void ShitAction::DoSuccess(BaseDto& reply) {
    ShitDto& dto = reply.ParseDto<ShitDto>();
    if (dto.cmd == CMD_GET) return ShitMgr::i().ParseShit(dto.tUserId, dto.Recd().Table(DATA));
    // A CMD_BACK reply ends here and leaves the table as it is; so does a create reply without a
    // record, where dto.shit stays unset.
    if (dto.cmd != CMD_CREATE || !dto.RecHasKey(DATA)) return;
    dto.shit = ShitMgr::ParseOne(dto.Recd().Table(DATA));
    ShitMgr::i().AddShitData(dto.tUserId, dto.shit);
}

void ShitAction::DoFail(BaseDto& dto) {
    AbstractBaseAction::DoFail(dto);
    // Replies are handled on a worker thread, so the tip is handed to the main thread.
    if (dto.cmd == CMD_BACK) Client().DispatchToMainThread([] { TipMgr::i().Alert(LocalLang::SHIT_ALREADY_BACKED); });
}

}  // namespace tamsel
