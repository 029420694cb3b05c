// The races' requests: what each sends, takes ahead and counts. The replies are taken in by the Action.
#include <utility>

#include "race/RaceFacts.h"
#include "race/RaceMgr.h"
#include "race/RaceProtocol.h"
#include "world/Facts.h"
#include "world/pet/PetData.h"
#include "world/user/MoneyData.h"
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

/// The lowest care stage at which a dog may race is one above this.
constexpr int TiredStage = 2;

bool IsCaredFor(const PetData& pet) {
    return pet.m_eat.GetStage() > TiredStage && pet.m_drink.GetStage() > TiredStage &&
           pet.m_clean.GetStage() > TiredStage;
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

RaceVerdict RaceMgr::SendBetRaceMsg(int slot, bool inBones, int amount, ParamDtoDelegate shown) {
    if (const RaceVerdict verdict = CanBet(slot, inBones, amount); verdict != RaceVerdict::Go) return verdict;
    const Ptr<RaceDto> dto = NewDto(std::move(shown));
    dto->betTrackIdx = slot;
    dto->raceType = RaceConst::RACE_BET;
    dto->betType = inBones ? RaceConst::RACE_BET_BONE : RaceConst::RACE_BET_COIN;
    dto->betAmount = amount;
    dto->Prepay(inBones ? MoneyPayment::Bones(amount) : MoneyPayment::Gold(amount));
    dto->netResponseCallback = Callback([this](BaseDto& reply) {
        if (!reply.IsSuccess() || !BetStands()) return GiveUpRace();
        const bool planned = race.SetUpBetRace();
        if (!planned) GiveUpRace();
        race.BetRacePlanned(planned);
    });
    Logic().SendBetRaceMsg(dto);
    return RaceVerdict::Go;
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

RaceVerdict RaceMgr::SpendRacePower(RaceType type, int racers) {
    if (const RaceVerdict verdict = CanStart(type, racers); verdict != RaceVerdict::Go) return verdict;
    if (const Ptr<UserData> me = UserMgr::i().MyUserData()) me->SetPower(me->Power() - RaceConst::RACE_POWER_COST);
    return RaceVerdict::Go;
}

RaceVerdict RaceMgr::CanRace(RaceType type) const {
    if (!currentPet || !IsCaredFor(*currentPet)) return RaceVerdict::Tired;
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (type == RaceType::HURDlERACE)
        return raceHurdleNum >= RaceConst::RACE_HURDlE_MAX_NUM ? RaceVerdict::HurdlesDone : RaceVerdict::Go;
    if (!me || me->Power() < RaceConst::RACE_POWER_COST) return RaceVerdict::NoPower;
    if (type == RaceType::CHALLENGERACE && raceChallengeNum >= RaceConst::RACE_CHALLENGE_MAX_NUM)
        return RaceVerdict::ChallengesDone;
    if (IsPromotion(type) && racePromotionNum >= RaceConst::RACE_PROMOTION_MAX_NUM) return RaceVerdict::PromotionsDone;
    return RaceVerdict::Go;
}

RaceVerdict RaceMgr::CanBetIn(bool inBones) const {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (inBones && (!me || me->moneyData->TotalBone() < 1)) return RaceVerdict::NoBones;
    return RaceVerdict::Go;
}

RaceVerdict RaceMgr::CanStart(RaceType type, int racers) const {
    constexpr int ChallengeRacers = 3;
    if (type == RaceType::CHALLENGERACE && racers < ChallengeRacers) return RaceVerdict::FewRacers;
    return CanRace(type);
}

RaceVerdict RaceMgr::CanBet() const {
    return CanBet(race.bet.slot, race.bet.inBones, race.bet.amount);
}

RaceVerdict RaceMgr::CanBet(int slot, bool inBones, int amount) const {
    if (amount <= 0) return RaceVerdict::NoAmount;
    if (slot == 0) return RaceVerdict::NoSlot;
    return inBones ? CanBetIn(true) : RaceVerdict::Go;
}

}  // namespace tamsel
