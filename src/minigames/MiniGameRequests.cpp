// The games' requests: what each checks and takes ahead before it leaves. The Action reads the replies.
#include "client/GameBridge.h"
#include "game/GlobalParameters.h"
#include "minigames/MiniGameMgr.h"
#include "minigames/MiniGameProtocol.h"
#include "world/pet/PetData.h"
#include "world/user/MoneyData.h"
#include "world/user/MoneyPayment.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using C = MiniGameConst;
using Send = void (MiniGameLogic::*)(const Ptr<MiniGameDto>&);

/// A request of the game, which hands its reply to `shown`.
Ptr<MiniGameDto> Request(int gameId, ParamDtoDelegate shown) {
    // Leaves the command unset, because the method of MiniGameLogic that sends the dto chooses it.
    const auto dto = GetDto<MiniGameDto>();
    dto->gameId = gameId;
    dto->uiCallback = std::move(shown);
    return dto;
}

// Takes the logic's method as a member pointer, so each request below differs only in its fields
// and in the method it names.
void Submit(const Ptr<MiniGameDto>& dto, Send send) {
    (GetLogic<MiniGameLogic>().*send)(dto);
}

void Submit(int gameId, ParamDtoDelegate shown, Send send) {
    Submit(Request(gameId, std::move(shown)), send);
}

const MoneyData& Purse() {
    return *UserMgr::i().MyUserData()->moneyData;
}

}  // namespace

void MiniGameMgr::GetAllItems(ParamDtoDelegate shown) {
    Submit(C::MINIMGAME_ID_1, std::move(shown), &MiniGameLogic::GetAllItems);
}

// Judges the costs that SetCost last worked out. Gold is checked first, so a player short of both
// is told about the gold.
MiniGameMgr::TurnCardsVerdict MiniGameMgr::CheckTurnCardsCost() const {
    if (Purse().Gold() < costGold) return TurnCardsVerdict::NoGold;
    if (Purse().TotalBone() < costBone) return TurnCardsVerdict::NoBone;
    return TurnCardsVerdict::Go;
}

// Sends only on Go; with any other verdict nothing is paid and `shown` is never called, so the
// caller must act on the value returned.
MiniGameMgr::TurnCardsVerdict MiniGameMgr::SendTurnCardsMsg(ParamDtoDelegate shown) {
    const TurnCardsVerdict verdict = CheckTurnCardsCost();
    if (verdict != TurnCardsVerdict::Go) return verdict;
    const auto dto = Request(C::MINIMGAME_ID_1, std::move(shown));
    // The list is taken as it stands now, and matches the costs because DoAbandon and DoRecover
    // call SetCost after each change.
    dto->abandonItems = AbandonItems();
    // A cost of 0 books no payment at all. Gold and bones are separate payments on the same
    // request.
    if (costGold > 0) dto->Prepay(MoneyPayment::Gold(costGold));
    if (costBone > 0) dto->Prepay(MoneyPayment::Bones(costBone));
    Submit(dto, &MiniGameLogic::SendTurnCardsMsg);
    return verdict;
}

// The bones are taken with the start, and the later award request carries no payment.
void MiniGameMgr::InitFanFanLe(ParamDtoDelegate shown) {
    const auto dto = Request(C::MINIMGAME_ID_2, std::move(shown));
    dto->Prepay(MoneyPayment::Bones(FanFanLeCost));
    Submit(dto, &MiniGameLogic::InitFanFanLe);
}

void MiniGameMgr::SendFanFanLeAwardMsg(int number, ParamDtoDelegate shown) {
    const auto dto = Request(C::MINIMGAME_ID_2, std::move(shown));
    // The game works with the numbers on the pots, while the server is told the table id, so the
    // number is turned back into its id here.
    dto->fanfanleAward = GetFanFanLeNumberId(number);
    Submit(dto, &MiniGameLogic::SendFanFanLeAwardMsg);
}

void MiniGameMgr::SendWishFountainStartMsg(ParamDtoDelegate shown) {
    // The counts of numbers already shown belong to one game. InitWishFrountain does not clear
    // them, so they must go here before a new game starts.
    showBoneDic.clear();
    Submit(C::MINIMGAME_ID_3, std::move(shown), &MiniGameLogic::SendWishFountainStartMsg);
}

// Each throw is paid for by itself. False means too few bones: nothing was sent and `shown` will
// not be called.
bool MiniGameMgr::GetWishFountainNumber(int index, ParamDtoDelegate shown) {
    if (!Purse().HasEnoughBone(WishThrowCost)) return false;
    const auto dto = Request(C::MINIMGAME_ID_3, std::move(shown));
    // Stays on the dto so that the call-back can tell which pot this throw was aimed at.
    dto->wishIdx = index;
    dto->Prepay(MoneyPayment::Bones(WishThrowCost));
    Submit(dto, &MiniGameLogic::GetWishFountainNumber);
    return true;
}

void MiniGameMgr::SendLuckyNumberInitMsg(ParamDtoDelegate shown) {
    const auto dto = Request(C::MINIMGAME_ID_4, std::move(shown));
    dto->Prepay(MoneyPayment::Bones(LuckyNumberCost));
    Submit(dto, &MiniGameLogic::SendLuckyNumberInitMsg);
}

// The game id 0 is only a filler, as CMD_LY_INIT does not send that field.
void MiniGameMgr::SendTravelLuckyNumberInitMsg(ParamDtoDelegate shown) {
    Submit(0, std::move(shown), &MiniGameLogic::SendTravelLuckyNumberInitMsg);
}

void MiniGameMgr::SendLuckyNumberAwardMsg(int prize, ParamDtoDelegate shown) {
    const auto dto = Request(C::MINIMGAME_ID_4, std::move(shown));
    dto->winLuckyNum = prize;
    Submit(dto, &MiniGameLogic::SendLuckyNumberAwardMsg);
}

// Only the prize travels with this command; the game id 0 stays in the dto.
void MiniGameMgr::SendTravelLuckyNumberAwardMsg(int prize, ParamDtoDelegate shown) {
    const auto dto = Request(0, std::move(shown));
    dto->winLuckyNum = prize;
    Submit(dto, &MiniGameLogic::SendTravelLuckyNumberAwardMsg);
}

// Ties the jump to its request: each length that Measured reports goes through SendJumpMsg, so the
// scene need not send it.
MiniGameMgr::MiniGameMgr() {
    jump.Measured.Add([this](float length) { SendJumpMsg(length); });
}

// Passes no call-back. The logic raises the held record before sending, and the reply goes to
// ParseJumpMsg.
void MiniGameMgr::SendJumpMsg(float length) {
    const auto dto = Request(C::MINIMGAME_ID_5, {});
    dto->jumpLength = length;
    Submit(dto, &MiniGameLogic::SendJumpMsg);
}

void MiniGameMgr::SendJumpRecordMsg(ParamDtoDelegate shown) {
    Submit(0, std::move(shown), &MiniGameLogic::SendJumpRecordMsg);
}

void MiniGameMgr::GetJumpRank(GetJumpDataCallBack callBack) {
    GetLogic<MiniGameLogic>().GetJumpRank(std::move(callBack));
}

// Called for each cost of a story and once more or together with its end; only with `end` do the
// story and its path go along.
void MiniGameMgr::SendWZYXConsumrMsg(int consumeId, bool end, ParamDtoDelegate shown) {
    const auto dto = Request(C::MINIMGAME_ID_6, std::move(shown));
    dto->consumeId = consumeId;
    // With no pet selected the pet id stays 0.
    if (const Ptr<PetData> pet = GlobalParameters::CurSelectedMyPetData()) dto->petId = pet->m_nPetId;
    if (end) {
        // Reads the story's state at the moment of sending, so InitMiniStory must not run before
        // this. Passages 3, 8 and 12 become "3_8_12".
        dto->storyId = std::to_string(currentGameId);
        dto->processList = fmt::format("{}", fmt::join(currentProcessList, "_"));
    }
    Submit(dto, &MiniGameLogic::SendWZYXConsumrMsg);
}

}  // namespace tamsel
