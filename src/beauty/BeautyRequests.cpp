// The contest's requests: what a sign-up and a vote check and take ahead, and what their replies change.
#include <algorithm>

#include "beauty/BeautyFacts.h"
#include "beauty/BeautyMgr.h"
#include "beauty/BeautyProtocol.h"
#include "client/BaseData.h"
#include "common/Text.h"
#include "world/Facts.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemPayment.h"
#include "world/pet/PetData.h"
#include "world/user/MoneyPayment.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// The days are numbered from Sunday as 0, so the weekend is not one run of numbers: Saturday is
// the highest day and Sunday the lowest.
constexpr int Sunday = 0, Thursday = 4, Friday = 5;
constexpr int VotingEndsOnSunday = 22;

using Send = void (BeautyLogic::*)(const Ptr<BeautyDto>&);

Ptr<BeautyDto> Request(ParamDtoDelegate shown) {
    auto dto = GetDto<BeautyDto>();
    dto->uiCallback = std::move(shown);
    return dto;
}

void Submit(const Ptr<BeautyDto>& dto, Send send) {
    (GetLogic<BeautyLogic>().*send)(dto);
}

}  // namespace

void BeautyMgr::SendBeautyGetMsg(int start, ParamDtoDelegate shown) {
    const auto dto = Request(std::move(shown));
    dto->requestIdx = start;
    // A platform filled before its entries came counts as empty, and an empty platform ends the
    // row. Reading the numbers again lets the walk go on.
    dto->netResponseCallback = [](BaseDto&) { i().walk.Refill(); };
    Submit(dto, &BeautyLogic::SendBeautyGetMsg);
}

void BeautyMgr::SendGetRankInfoMsg(int held, ParamDtoDelegate shown) {
    const auto dto = Request(std::move(shown));
    dto->requestIdx = held;
    dto->maxId = m_nMaxNo;
    Submit(dto, &BeautyLogic::SendGetRankInfoMsg);
}

void BeautyMgr::SendGetVoteInfoMsg(ParamDtoDelegate shown) {
    const auto dto = Request(std::move(shown));
    dto->userId = UserMgr::i().MyUserId();
    Submit(dto, &BeautyLogic::SendGetVoteInfoMsg);
}

// Signing up

bool BeautyMgr::InRegisterTime() {
    const int day = BaseData::nowServerDateTime.DayOfWeek();
    return day == Thursday || day == Friday;
}

BeautyMgr::SignUpVerdict BeautyMgr::CheckRegister() const {
    if (!InRegisterTime()) return SignUpVerdict::NotSignUpTime;
    if (hasParticipateBeauty) return SignUpVerdict::Entered;
    return SignUpVerdict::Go;
}

// The dog is tested first because its level is read next. Missing user data gives `NoBone`, so
// after `Go` both the dog and the user data were there.
BeautyMgr::SignUpVerdict BeautyMgr::CheckSignUp(const Ptr<PetData>& pet) {
    if (!pet) return SignUpVerdict::NoPet;
    if (pet->level() < BtyConst::BEAUTY_REQUIR_LEVEL) return SignUpVerdict::LowLevel;
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (!me || !me->HasEnoughBone(BtyConst::BEAUTY_REQUIR_BONE)) return SignUpVerdict::NoBone;
    return SignUpVerdict::Go;
}

BeautyMgr::SignUpVerdict BeautyMgr::SendBeautyApplyMsg(const Ptr<PetData>& pet, ParamDtoDelegate shown) {
    // Looks at the dog and the bones only; the days and an earlier entry are answered by
    // `CheckRegister`.
    const SignUpVerdict verdict = CheckSignUp(pet);
    if (verdict != SignUpVerdict::Go) return verdict;
    const auto dto = Request(std::move(shown));
    dto->userId = UserMgr::i().MyUserId();
    dto->petId = pet->m_nPetId;
    dto->clothes = text::Join(pet->Cloths(), "_");
    // The bones are taken after the check, so a refused verdict costs nothing.
    dto->Prepay(MoneyPayment::Bones(BtyConst::BEAUTY_REQUIR_BONE));
    dto->netResponseCallback = [](BaseDto&) { BeautyMgr::i().AskForNewEntry(); };
    Submit(dto, &BeautyLogic::SendBeautyApplyMsg);
    return verdict;
}

void BeautyMgr::AskForNewEntry() {
    if (hasParticipateBeauty) return;
    // Rounds down to the offset of a page. In pages of 20, a highest number of 47 gives 40, the
    // page of 41 to 60; a highest of 40 also gives 40, since the next entry, 41, opens a new page.
    const int start = m_nMaxNo - m_nMaxNo % BtyConst::RECORD_CNT;
    // The offset is noted once, but the request goes out even if it was noted before: a page
    // fetched earlier may lack the new entry.
    if (std::ranges::find(requestedIdList, start) == requestedIdList.end()) requestedIdList.push_back(start);
    SendGet(start);
}

// Voting

bool BeautyMgr::InVoteTime() {
    const DateTime& now = BaseData::nowServerDateTime;
    const int day = now.DayOfWeek();
    // The first test covers Thursday to Saturday, and Sunday as 0 needs its own. Sunday 21:59 is
    // still in time, 22:00 is not.
    return day >= Thursday || (day == Sunday && now.Hour() < VotingEndsOnSunday);
}

Ptr<BagItem> BeautyMgr::VoteTicket() {
    const auto tickets = BagMgr::i().GetItemListByItemId(UserMgr::i().strMyUserId(), BtyConst::VOTE_ITEM_ID);
    return tickets.empty() ? nullptr : tickets.front();
}

BeautyMgr::VoteVerdict BeautyMgr::CheckVote(bool withTicket) {
    if (!InVoteTime()) return VoteVerdict::NotVoteTime;
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (!me || me->m_nLv() < BtyConst::BEAUTY_VOTE_REQUIR_LEVEL) return VoteVerdict::LowLevel;
    // The cost divides in whole numbers: a `btyCnt` of 0 to 10 costs 2 bones, 11 to 20 costs 3.
    // With a ticket the bones are not looked at.
    if (!withTicket && me->moneyData->Bone() < VoteCost(me->btyCnt)) return VoteVerdict::NoBone;
    return VoteVerdict::Go;
}

BeautyMgr::VoteVerdict BeautyMgr::SendBeautyVoteMsg(int no, int votedUserId, bool withTicket, ParamDtoDelegate shown) {
    // The check is told whether a ticket was found, not whether one was wanted. With none in the
    // bag the vote falls back to bones, and these must then suffice.
    const Ptr<BagItem> ticket = withTicket ? VoteTicket() : nullptr;
    const VoteVerdict verdict = CheckVote(ticket != nullptr);
    if (verdict != VoteVerdict::Go) return verdict;
    const auto dto = Request(std::move(shown));
    if (ticket) {
        dto->itemId = ticket->sId;
        dto->itemIdx = std::to_string(ticket->idx);
        dto->Prepay(ItemPayment::Units({ticket}));
    } else {
        // The user data needs no null test here, as `CheckVote` has just returned `Go`. The price
        // comes from the same `btyCnt` that was checked.
        dto->Prepay(MoneyPayment::Price(CurrencyType::BoneNotBind, VoteCost(UserMgr::i().MyUserData()->btyCnt)));
    }
    dto->signUpId = no;
    dto->votedUserId = votedUserId;
    // Only a success is told to `Facts`, while the platforms read their entries again after a
    // refusal too.
    dto->netResponseCallback = [](BaseDto& reply) {
        if (reply.IsSuccess()) Facts::Tell(BeautyVoteCast{});
        i().walk.Refill();
    };
    Submit(dto, &BeautyLogic::SendBeautyVoteMsg);
    return verdict;
}

// Finding a number

BeautyMgr::FindResult BeautyMgr::FindAnswered(int no) {
    if (!isInFindState) return FindResult::NoFind;
    const FindResult result = isFindFail ? FindResult::Failed : FindResult::Found;
    if (result == FindResult::Failed)
        FindFail();
    else
        FindDirect(std::min(no, m_nMaxNo));
    // Cleared last, so `FindFail` and `FindDirect` still run with the find under way; a later page
    // then gives `NoFind`.
    isInFindState = false;
    return result;
}

}  // namespace tamsel
