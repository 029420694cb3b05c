/*
 * Chooses the fields that each charm show command sends and passes successful replies on to the
 * manager, which keeps what they bring. The command string set when the request is sent decides
 * both.
 */
#include "beauty/charm/CharmProtocol.h"

#include "common/DebugTool.h"

namespace tamsel {

Ptr<JSONObject> CharmDto::GetSendJSONObject() {
    if (cmd == CharmConst::CMD_REFRESH)
        return Request(
            {{CharmConst::MLXC_MAX_ID, maxId}, {CharmConst::USER_ID, userId}, {CharmConst::REQUEST_IDX, rankId}});
    if (cmd == CharmConst::CMD_SEND_SCORE)
        return Request({{CharmConst::USER_ID, userId},
                        {CharmConst::USER_SCORE, userScore},
                        {CharmConst::PETS_ID, petId},
                        {CharmConst::CLOTH_INFO, clothes}});
    if (cmd == CharmConst::CMD_GET_RANKINFO) return Request({{CharmConst::RANK_IDX, rankIdx}});
    return Request();
}

// A successful reply to command 3 matches neither test, so it is logged and changes nothing.
void CharmAction::DoSuccess(BaseDto& dto) {
    DebugTool::Log("[CharmAction].DoSuccess");
    if (dto.cmd == CharmConst::CMD_REFRESH) PetPrimpMgr::i().ParseRefrashMsg(dto);
    if (dto.cmd == CharmConst::CMD_SEND_SCORE) PetPrimpMgr::i().ParseScoreMsg(dto);
}

}  // namespace tamsel
