// The races' requests: what each sends, takes ahead and counts. The replies are taken in by the Action.
#include <utility>

#include "race/RaceFacts.h"
#include "race/RaceMgr.h"
#include "race/RaceProtocol.h"
#include "world/Facts.h"
#include "world/pet/PetData.h"
#include "world/user/MoneyPayment.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

Ptr<RaceDto> NewDto(ParamDtoDelegate shown) {
    const Ptr<RaceDto> dto = GetDto<RaceDto>();
    dto->userId = UserMgr::i().MyUserId();
    dto->uiCallback = std::move(shown);
    return dto;
}

RaceLogic& Logic() {
    return GetLogic<RaceLogic>();
}

}  // namespace

void RaceMgr::SendRaceInitMsg(ParamDtoDelegate shown) {
    Logic().SendRaceInitMsg(NewDto(std::move(shown)));
}

void RaceMgr::SendRaceResultMsg(RaceType type, int place, ParamDtoDelegate shown) {
    Facts::Tell(RaceResultSent{type});
    const Ptr<RaceDto> dto = NewDto(std::move(shown));
    if (currentPet) dto->petId = currentPet->m_nPetId;
    dto->raceType = static_cast<int>(type);
    dto->place = place;
    Logic().SendRaceResultMsg(dto);
}

void RaceMgr::SendGetRankMsg(int rankType, ParamDtoDelegate shown) {
    const Ptr<RaceDto> dto = NewDto(std::move(shown));
    dto->rankType = rankType;
    Logic().SendGetRankMsg(dto);
}

void RaceMgr::SendBetRaceMsg(int slot, bool inBones, int amount, ParamDtoDelegate shown) {
    if (amount <= 0) return;
    const Ptr<RaceDto> dto = NewDto(std::move(shown));
    dto->betTrackIdx = slot;
    dto->raceType = RaceConst::RACE_BET;
    dto->betType = inBones ? RaceConst::RACE_BET_BONE : RaceConst::RACE_BET_COIN;
    dto->betAmount = amount;
    dto->Prepay(inBones ? MoneyPayment::Bones(amount) : MoneyPayment::Gold(amount));
    dto->netResponseCallback = Callback([this](BaseDto& reply) {
        if (!reply.IsSuccess() || !BetStands()) InitRace();
    });
    Logic().SendBetRaceMsg(dto);
}

void RaceMgr::SendHurdleRaceMsg(ParamDtoDelegate shown) {
    const Ptr<RaceDto> dto = NewDto(std::move(shown));
    if (currentPet) dto->petId = currentPet->m_nPetId;
    dto->raceType = RaceConst::RACE_HURDlE;
    dto->hurdleDistance = race.playerHurdlingDistance;
    dto->collectedCoin = race.coinNum;
    dto->collectedBone = race.bindBoneNum;
    dto->collectedEnergy = race.energyNum;
    dto->hurdleRandomFactor = race.hurdleRandom;
    dto->hurdleCollectCount = race.hurdleCollectCount;
    Logic().SendHurdleRaceMsg(dto);
}

void RaceMgr::SpendRacePower() {
    if (const Ptr<UserData> me = UserMgr::i().MyUserData()) me->SetPower(me->Power() - RaceConst::RACE_POWER_COST);
}

}  // namespace tamsel
