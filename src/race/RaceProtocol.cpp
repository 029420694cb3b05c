/*
 * Turns race commands into requests and hands the replies on. The cmd of a RaceDto decides both
 * which fields GetSendJSONObject packs and which RaceMgr parser DoSuccess calls, so a new command
 * with data of its own needs a branch in both.
 */
#include "race/RaceProtocol.h"

#include "common/DebugTool.h"

namespace tamsel {

// The user id goes into every request. A command without a branch, such as CMD_GET_INFO, sends
// nothing else.
Ptr<JSONObject> RaceDto::GetSendJSONObject() {
    const JsonTable::Entry user{RaceConst::USER_ID, userId};
    if (cmd == RaceConst::CMD_SEND_RESULT)
        return Request(
            {user, {RaceConst::PETS_ID, petId}, {RaceConst::RACE_TYPE, raceType}, {RaceConst::RACE_PLACE, place}});
    if (cmd == RaceConst::CMD_GET_RANK) return Request({user, {RaceConst::RACE_RANK_TYPE, rankType}});
    if (cmd == RaceConst::CMD_SEND_BET)
        return Request({user,
                        {RaceConst::RACE_TYPE, raceType},
                        {RaceConst::RACE_BET_PET_IDX, betTrackIdx},
                        {RaceConst::RACE_BET_MONEY_TYPE, betType},
                        {RaceConst::RACE_BET_MONEY_AMOUNT, betAmount}});
    if (cmd == RaceConst::CMD_SEND_HURDLE)
        return Request({user,
                        {RaceConst::PETS_ID, petId},
                        {RaceConst::RACE_TYPE, raceType},
                        {RaceConst::RACE_HURDLE_BEST_DISTANCE, hurdleDistance},
                        {RaceConst::COLLECTED_COIN_NUM, collectedCoin},
                        {RaceConst::COLLECTED_BONE_NUM, collectedBone},
                        {RaceConst::COLLECTED_ENERGY_NUM, collectedEnergy},
                        {RaceConst::HURDLE_RANDOM_FACTOR, hurdleRandomFactor},
                        {RaceConst::HURDLE_COLLECT_COUNT, hurdleCollectCount}});
    return Request({user});
}

// A bet of zero or less is dropped silently: no request goes out, so a caller must not wait for a
// reply.
void RaceLogic::SendBetRaceMsg(const Ptr<RaceDto>& dto) {
    if (dto->betAmount <= 0) return;
    Send(dto, RaceConst::CMD_SEND_BET);
}

// A command that matches no branch is ignored.
void RaceAction::DoSuccess(BaseDto& dto) {
    RaceMgr& races = RaceMgr::i();
    if (dto.cmd == RaceConst::CMD_GET_INFO) races.ParseRaceInitMsg(dto);
    if (dto.cmd == RaceConst::CMD_SEND_RESULT) races.ParseRaceResultMsg(dto);
    if (dto.cmd == RaceConst::CMD_GET_RANK) races.ParseRaceRankMsg(dto);
    if (dto.cmd == RaceConst::CMD_SEND_BET) races.ParseRaceBetMsg(dto);
    if (dto.cmd == RaceConst::CMD_SEND_HURDLE) races.ParseRaceHurdleMsg(dto);
}

// The base class handles the failure first; the log line then copes with a missing reply by
// printing an empty text.
void RaceAction::DoFail(BaseDto& dto) {
    AbstractBaseAction::DoFail(dto);
    DebugTool::LogError("[RaceAction.DoFail] Recd:{}", dto.resposeJSON ? dto.resposeJSON->ToString() : "");
}

}  // namespace tamsel
