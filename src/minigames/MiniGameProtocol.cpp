#include "minigames/MiniGameProtocol.h"

#include "engine/core/Log.h"
#include "minigames/MiniGameMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using C = MiniGameConst;

bool Is(const std::string& cmd, const char* command) {
    return cmd == command;
}

}  // namespace

Ptr<JSONObject> MiniGameDto::GetSendJSONObject() {
    Ptr<JSONObject> json = Request({{C::USER_ID, UserMgr::i().strMyUserId()}});
    const auto add = [&json](RequestFields fields) {
        for (const auto& [key, value] : fields) json->Add(key, value);
    };
    if (Is(cmd, C::CMD_GETITEM) || Is(cmd, C::CMD_FANFANLE_INIT) || Is(cmd, C::CMD_XYC_START) ||
        Is(cmd, C::CMD_XYC_GET) || Is(cmd, C::CMD_XYSZ_INIT))
        add({{C::GAME_ID, gameId}});
    else if (Is(cmd, C::CMD_GETAWARD))
        add({{C::GAME_ID, gameId}, {C::ABANDON_ITEM, abandonItems}});
    else if (Is(cmd, C::CMD_FANFANLE_AWARD))
        add({{C::GAME_ID, gameId}, {C::FANFANLE_AWARD_NUMBER, fanfanleAward}});
    else if (Is(cmd, C::CMD_XYSZ_AWARD))
        add({{C::GAME_ID, gameId}, {C::XYSZ_AWARD, winLuckyNum}});
    else if (Is(cmd, C::CMD_JUMP_SEND))
        add({{C::GAME_ID, gameId}, {C::JUMP_LENGTH, jumpLength}});
    else if (Is(cmd, C::CMD_WZYX_CONSUME))
        add({{C::GAME_ID, gameId},
             {C::WZYX_CONSUME_ID, consumeId},
             {C::PETS_ID, petId},
             {C::WZYX_GAME_ID, storyId},
             {C::WZYX_RESULT_ID, processList}});
    else if (Is(cmd, C::CMD_LY_AWARD))
        add({{C::XYSZ_AWARD, winLuckyNum}});
    return json;
}

void MiniGameLogic::SendJumpMsg(const Ptr<MiniGameDto>& dto) {
    MiniGameMgr& mgr = MiniGameMgr::i();
    mgr.jumpRecord = std::max(mgr.jumpRecord, dto->jumpLength);
    Send(dto, C::CMD_JUMP_SEND);
}

void MiniGameLogic::GetJumpRank(GetJumpDataCallBack callBack, std::any param) {
    if (const auto& rows = MiniGameMgr::i().jumpRankDataLst; !rows.empty()) return callBack(rows, param);
    const auto dto = GetDto<MiniGameDto>();
    dto->rankCallBack = std::move(callBack);
    dto->rankCallBackParam = std::move(param);
    dto->uiCallback = Callback(&MiniGameLogic::GetRankCallBack);
    Send(dto, C::CMD_GET_JUMP_RANK);
}

void MiniGameLogic::GetRankCallBack(BaseDto& dto) {
    auto& asked = dto.ParseDto<MiniGameDto>();
    if (dto.IsSuccess()) MiniGameMgr::i().ParseJumpRankData(dto.Recd());
    const auto& rows = MiniGameMgr::i().jumpRankDataLst;
    if (!rows.empty() && asked.rankCallBack) asked.rankCallBack(rows, asked.rankCallBackParam);
}

void MiniGameAction::DoSuccess(BaseDto& dto) {
    MiniGameMgr& mgr = MiniGameMgr::i();
    const JsonTable& recd = dto.Recd();
    const std::string& cmd = dto.cmd;
    Debug("mini-game reply {}", cmd);
    // A start that cannot be played leaves its game unready, and the window that asked closes.
    if (Is(cmd, C::CMD_GETITEM))
        mgr.ParseGetItem(recd);
    else if (Is(cmd, C::CMD_FANFANLE_INIT))
        mgr.ParseFanFanLeInit(recd);
    else if (Is(cmd, C::CMD_XYC_START))
        mgr.ParseWishFountainStart(recd);
    else if (Is(cmd, C::CMD_XYSZ_INIT))
        mgr.ParseLuckyNumberInit(recd);
    else if (Is(cmd, C::CMD_LY_INIT))
        mgr.ParseTravelLuckyNumberInit(recd);
    else if (Is(cmd, C::CMD_GETAWARD))
        mgr.ParseGetAward(dto);
    else if (Is(cmd, C::CMD_FANFANLE_AWARD))
        mgr.ParseFanFanLeAward(dto);
    else if (Is(cmd, C::CMD_XYC_GET))
        mgr.ParseWishFountain(recd);
    else if (Is(cmd, C::CMD_XYSZ_AWARD))
        mgr.ParseLuckyNumberAward(dto);
    else if (Is(cmd, C::CMD_JUMP_SEND))
        mgr.ParseJumpMsg(recd);
    else if (Is(cmd, C::CMD_GET_JUMP_RECORD))
        mgr.ParseJumpRecord(recd);
    else if (Is(cmd, C::CMD_WZYX_CONSUME))
        mgr.ParseWZYXConsumeMsg(dto);
    else if (Is(cmd, C::CMD_WZYX_INIT))
        mgr.ParseWZYXInitMsg(recd);
}

}  // namespace tamsel
