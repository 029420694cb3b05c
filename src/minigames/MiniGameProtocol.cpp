/*
 * Builds the fields each mini-game command sends and routes successful replies back to the
 * manager. A request leaves through MiniGameLogic with its command; GetSendJSONObject then picks
 * the fields by that command, so a dto may hold values that are not sent. A successful reply
 * reaches MiniGameAction::DoSuccess, which looks its command up in Parsers and passes the reply to
 * the matching method of MiniGameMgr. The rank list takes another path: its rows are read in the
 * request's own call-back and kept in the manager, which answers later calls without a request.
 */
#include "minigames/MiniGameProtocol.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"
#include "minigames/MiniGameMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using C = MiniGameConst;

bool Is(const std::string& cmd, const char* command) {
    return cmd == command;
}

// Adapts a parser that takes only the reply's record to the signature that the table stores. A
// bool result is dropped here, so a start that was refused shows only in the manager's state.
template <auto parse>
void FromRecd(MiniGameMgr& mgr, BaseDto& dto) {
    (mgr.*parse)(dto.Recd());
}

// The same for parsers that need the whole dto, for instance to look at what was sent.
template <auto parse>
void FromDto(MiniGameMgr& mgr, BaseDto& dto) {
    (mgr.*parse)(dto);
}

/// Which of the manager's parsers takes a successful reply of a command.
struct CommandParser {
    std::string_view command;
    void (*parse)(MiniGameMgr&, BaseDto&);
};

// A start that cannot be played leaves its game unready, and the window that asked closes.
constexpr CommandParser Parsers[] = {
    {C::CMD_GETITEM, FromRecd<&MiniGameMgr::ParseGetItem>},
    {C::CMD_FANFANLE_INIT, FromRecd<&MiniGameMgr::ParseFanFanLeInit>},
    {C::CMD_XYC_START, FromRecd<&MiniGameMgr::ParseWishFountainStart>},
    {C::CMD_XYSZ_INIT, FromRecd<&MiniGameMgr::ParseLuckyNumberInit>},
    {C::CMD_LY_INIT, FromRecd<&MiniGameMgr::ParseTravelLuckyNumberInit>},
    {C::CMD_GETAWARD, FromDto<&MiniGameMgr::ParseGetAward>},
    {C::CMD_FANFANLE_AWARD, FromDto<&MiniGameMgr::ParseFanFanLeAward>},
    {C::CMD_XYC_GET, FromRecd<&MiniGameMgr::ParseWishFountain>},
    {C::CMD_XYSZ_AWARD, FromDto<&MiniGameMgr::ParseLuckyNumberAward>},
    {C::CMD_JUMP_SEND, FromRecd<&MiniGameMgr::ParseJumpMsg>},
    {C::CMD_GET_JUMP_RECORD, FromRecd<&MiniGameMgr::ParseJumpRecord>},
    {C::CMD_WZYX_CONSUME, FromDto<&MiniGameMgr::ParseWZYXConsumeMsg>},
    {C::CMD_WZYX_INIT, FromRecd<&MiniGameMgr::ParseWZYXInitMsg>},
};

}  // namespace

// Commands without a branch below, such as CMD_LY_INIT or CMD_WZYX_INIT, send the user id alone. A
// new command that needs more fields must get its own branch, or its values stay behind in the
// dto.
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
    MiniGameMgr::i().RaiseJumpRecord(dto->jumpLength);
    Send(dto, C::CMD_JUMP_SEND);
}

void MiniGameLogic::GetJumpRank(GetJumpDataCallBack callBack, std::any param) {
    // The call-back runs inside this call when rows are held, so a caller must be ready for its
    // answer before it asks.
    if (const auto& rows = MiniGameMgr::i().jumpRankDataLst; !rows.empty()) return callBack(rows, param);
    const auto dto = GetDto<MiniGameDto>();
    dto->rankCallBack = std::move(callBack);
    dto->rankCallBackParam = std::move(param);
    dto->uiCallback = Callback(&MiniGameLogic::GetRankCallBack);
    Send(dto, C::CMD_GET_JUMP_RANK);
}

// CMD_GET_JUMP_RANK has no row in Parsers, so the rows are read here before they are handed on.
// After a refusal the list is left as it was, and while it is empty the asker hears nothing.
void MiniGameLogic::GetRankCallBack(BaseDto& dto) {
    auto& asked = dto.ParseDto<MiniGameDto>();
    if (dto.IsSuccess()) MiniGameMgr::i().ParseJumpRankData(dto.Recd());
    const auto& rows = MiniGameMgr::i().jumpRankDataLst;
    if (!rows.empty() && asked.rankCallBack) asked.rankCallBack(rows, asked.rankCallBackParam);
}

void MiniGameAction::DoSuccess(BaseDto& dto) {
    Debug("mini-game reply {}", dto.cmd);
    // The search compares text, not pointers. A command without a row, such as CMD_LY_AWARD,
    // passes with only the log line.
    const auto parser = std::ranges::find(Parsers, std::string_view(dto.cmd), &CommandParser::command);
    if (parser != std::end(Parsers)) parser->parse(MiniGameMgr::i(), dto);
}

}  // namespace tamsel
