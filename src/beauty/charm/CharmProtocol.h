// What the charm show sends and where its replies go: the theme, the player's standing and a page of the ranking (1),
// a play's score (2), and rank information by index (3), which no window asks for.
#pragma once

#include <string>

#include "beauty/charm/CharmConst.h"
#include "beauty/charm/PetPrimpMgr.h"
#include "client/Protocol.h"

namespace tamsel {

class CharmDto final : public BaseDto {
public:
    Ptr<JSONObject> GetSendJSONObject() override;

    int rankIdx = 0;
    int userScore = 0;  ///< this play's final score
    int petId = 0;
    std::string clothes;  ///< the worn item ids joined by "_"
    int rankId = 0;       ///< the ranking rows already loaded
    int maxId = 0;
};

class CharmLogic final : public ABaseLogic {
public:
    void GetRefrashData(const Ptr<CharmDto>& dto) { Send(dto, CharmConst::CMD_REFRESH); }
    void SendGetScoreData(const Ptr<CharmDto>& dto) { Send(dto, CharmConst::CMD_SEND_SCORE); }
    void GetRankData(const Ptr<CharmDto>& dto) { Send(dto, CharmConst::CMD_GET_RANKINFO); }
    static bool JumpToRank(int rank) { return PetPrimpMgr::i().JumpToRank(rank); }

private:
    void Send(const Ptr<CharmDto>& dto, const char* cmd) { SendHTTPRequest(dto, CharmConst::MSG_VAL, cmd); }
};

/// A refused request changes nothing; the window's call-back shows what is known.
class CharmAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override;
    void DoFail(BaseDto&) override {}
};

}  // namespace tamsel
