// What the races send and where their replies go: the day's counts (1), a finished race (2), a ranking (3), a bet (4)
// and an endless race (5).
#pragma once

#include "client/Protocol.h"
#include "race/RaceConst.h"
#include "race/RaceMgr.h"

namespace tamsel {

class RaceDto final : public BaseDto {
public:
    Ptr<JSONObject> GetSendJSONObject() override;

    int petId = 0;
    int raceType = 0;
    int place = 0;
    int rankType = 0;
    float hurdleDistance = 0;  ///< metres
    int collectedCoin = 0, collectedBone = 0, collectedEnergy = 0;
    int hurdleRandomFactor = 0, hurdleCollectCount = 0;
    int betType = 0;  ///< RACE_BET_COIN or RACE_BET_BONE
    int betAmount = 0;
    int betTrackIdx = 0;  ///< the slot bet on, from 1
};

class RaceLogic final : public ABaseLogic {
public:
    void SendRaceInitMsg(const Ptr<RaceDto>& dto) { Send(dto, RaceConst::CMD_GET_INFO); }
    void SendRaceResultMsg(const Ptr<RaceDto>& dto) { Send(dto, RaceConst::CMD_SEND_RESULT); }
    void SendGetRankMsg(const Ptr<RaceDto>& dto) { Send(dto, RaceConst::CMD_GET_RANK); }
    /// Sends nothing for an amount of 0 or less.
    void SendBetRaceMsg(const Ptr<RaceDto>& dto);
    void SendHurdleRaceMsg(const Ptr<RaceDto>& dto) { Send(dto, RaceConst::CMD_SEND_HURDLE); }

    /// The street is left: its cards become the pool of opponents.
    static void InitHomeDataList(const RaceMgr::StreetCache& cache) { RaceMgr::i().InitHomeDataList(cache); }
    static std::optional<RaceAwardItem> GetRaceAward(int type, int place) { return RaceMgr::GetRaceAward(type, place); }

private:
    void Send(const Ptr<RaceDto>& dto, const char* cmd) { SendHTTPRequest(dto, RaceConst::MSG_VAL, cmd); }
};

class RaceAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override;
    void DoFail(BaseDto& dto) override;
};

}  // namespace tamsel
