// What the mini-games send and where their replies go. Every game shares the module "minigame"; the server decides
// each outcome, and the client sends the player's choices.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "client/Protocol.h"
#include "minigames/MiniGameConst.h"

namespace tamsel {

struct BroadJumpInfoData;

/// Hands the rank list to whoever asked for it, with the value that they gave.
using GetJumpDataCallBack = std::function<void(const std::vector<Ptr<BroadJumpInfoData>>&, const std::any&)>;

class MiniGameDto final : public BaseDto {
public:
    Ptr<JSONObject> GetSendJSONObject() override;

    int gameId = 0;
    std::string abandonItems;  ///< The turn cards set aside, joined by "_" in the order set aside.
    int fanfanleAward = 0;     ///< The table id of the number whose triple is claimed.
    int wishIdx = 0;           ///< The pot thrown at; kept for the call-back, never sent.
    int winLuckyNum = 0;       ///< The lucky prize claimed.
    float jumpLength = 0;      ///< Metres.
    GetJumpDataCallBack rankCallBack;
    std::any rankCallBackParam;
    int consumeId = 0;
    int petId = 0;
    std::string storyId;      ///< Only with the story's award.
    std::string processList;  ///< The passages shown, joined by "_"; only with the award.
};

/// One method a command. None waits for the reply.
class MiniGameLogic final : public ABaseLogic {
public:
    void GetAllItems(const Ptr<MiniGameDto>& dto) { Send(dto, MiniGameConst::CMD_GETITEM); }
    void SendTurnCardsMsg(const Ptr<MiniGameDto>& dto) { Send(dto, MiniGameConst::CMD_GETAWARD); }
    void InitFanFanLe(const Ptr<MiniGameDto>& dto) { Send(dto, MiniGameConst::CMD_FANFANLE_INIT); }
    void SendFanFanLeAwardMsg(const Ptr<MiniGameDto>& dto) { Send(dto, MiniGameConst::CMD_FANFANLE_AWARD); }
    void SendWishFountainStartMsg(const Ptr<MiniGameDto>& dto) { Send(dto, MiniGameConst::CMD_XYC_START); }
    void GetWishFountainNumber(const Ptr<MiniGameDto>& dto) { Send(dto, MiniGameConst::CMD_XYC_GET); }
    void SendLuckyNumberInitMsg(const Ptr<MiniGameDto>& dto) { Send(dto, MiniGameConst::CMD_XYSZ_INIT); }
    void SendLuckyNumberAwardMsg(const Ptr<MiniGameDto>& dto) { Send(dto, MiniGameConst::CMD_XYSZ_AWARD); }
    /// Raises the record at once when the jump beats it, so that it counts even if no reply comes.
    void SendJumpMsg(const Ptr<MiniGameDto>& dto);
    void SendJumpRecordMsg(const Ptr<MiniGameDto>& dto) { Send(dto, MiniGameConst::CMD_GET_JUMP_RECORD); }
    /// Answers at once from the list held, if it holds rows; otherwise asks, and answers only if rows come.
    void GetJumpRank(GetJumpDataCallBack callBack, std::any param = {});
    void SendWZYXConsumrMsg(const Ptr<MiniGameDto>& dto) { Send(dto, MiniGameConst::CMD_WZYX_CONSUME); }
    void SendWZYXInitMsg(const Ptr<MiniGameDto>& dto) { Send(dto, MiniGameConst::CMD_WZYX_INIT); }
    void SendTravelLuckyNumberInitMsg(const Ptr<MiniGameDto>& dto) { Send(dto, MiniGameConst::CMD_LY_INIT); }
    void SendTravelLuckyNumberAwardMsg(const Ptr<MiniGameDto>& dto) { Send(dto, MiniGameConst::CMD_LY_AWARD); }

private:
    void Send(const Ptr<MiniGameDto>& dto, const char* command) {
        SendHTTPRequest(dto, MiniGameConst::MSG_VAL, command);
    }
    void GetRankCallBack(BaseDto& dto);
};

/// A successful reply goes to the manager's parser of its command; a refusal changes nothing here.
class MiniGameAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override;
};

}  // namespace tamsel
