// What the relations ask of the server: each request is checked, takes ahead what it spends and is sent here, and
// its reply is taken in by InterAction before the window that asked hears it.
#include <cmath>

#include "client/BaseData.h"
#include "engine/core/Random.h"
#include "relations/InterMgr.h"
#include "relations/InterProtocol.h"
#include "relations/RelationsFacts.h"
#include "world/Facts.h"
#include "world/items/BagItem.h"
#include "world/items/ItemConstants.h"
#include "world/items/ItemPayment.h"
#include "world/user/MoneyPayment.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"
#include "world/user/UserProtocol.h"

namespace tamsel {
namespace {

using C = InterConst;

/// One of the row's values, all but the last having an equal chance; the only one if there is one.
int ChosenValue(const InterXmlData& row) {
    // A row without values changes nothing: Interact then sends a change of 0 and still takes the
    // row's power.
    if (row.vals.empty()) return 0;
    if (row.vals.size() == 1) return row.vals.front();
    return row.vals[Random::Range(0, int(row.vals.size()) - 1)];
}

// Without the player's data the answer is no, so CheckAction says PowerLack and CanGreet refuses.
bool HasPower(int power) {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    return me && me->Power() >= power;
}

// Fills in only the pair and the window's call-back. A request that names the two dogs by id, such
// as a mating result or a pill, sets `petId` and `tPetId` itself.
Ptr<InterDto> PairDto(const Ptr<InterData>& pair, ParamDtoDelegate shown) {
    const auto dto = GetDto<InterDto>();
    dto->interData = pair;
    dto->uiCallback = std::move(shown);
    return dto;
}

/// Joins the slots' runes and their places in the bag as the server reads them, "a_b"; the runes put in.
BagItems NameRunes(InterDto& dto, const BagItems& slots) {
    // Empty slots are skipped, so the list never holds a null for the payment. With runes "5"
    // (place 2) in slot 0 and "7" (place 9) in slot 2, `itemId` becomes "5_7" and `itemIdx` "2_9":
    // both strings keep the same order.
    BagItems runes;
    for (size_t n = 0; n < slots.size(); ++n) {
        if (!slots[n]) continue;
        dto.itemId += (n > 0 ? "_" : "") + slots[n]->sId;
        dto.itemIdx += (n > 0 ? "_" : "") + std::to_string(slots[n]->idx);
        runes.push_back(slots[n]);
    }
    return runes;
}

// The item's sub-type picks the pair of fields: MysteriousBlessing fills the particle ones, any
// other item the sign ones.
void NameSpecial(InterDto& dto, const Ptr<BagItem>& special) {
    if (!special) return;
    dto.uiCallbackParam = special;  // the reply of a pregnancy uses it
    const bool glow = special->Sub() == ConsumablesSubs::MysteriousBlessing;
    (glow ? dto.specialParticleItemId : dto.specialSignItemId) = special->sId;
    (glow ? dto.specialParticleItemIdx : dto.specialSignItemIdx) = std::to_string(special->idx);
}

}  // namespace

// With a valid cache `shown` runs before this returns, so the caller must have its own state ready
// first.
void InterMgr::AskRelations(int petId, ParamDtoDelegate shown) {
    const auto dto = GetDto<InterDto>();
    dto->petId = petId;
    dto->uiCallback = std::move(shown);
    GetLogic<InterLogic>().GetInterData(dto);
}

// The level is judged before the power, so a pair short of both hears LevelLow. A relation index
// equal to the row's level is enough.
InterVerdict InterMgr::CheckAction(const InterData& pair, const InterXmlData& row) {
    if (GetRealRelationIndex(pair) < row.lvl) return InterVerdict::LevelLow;
    return HasPower(row.power) ? InterVerdict::Go : InterVerdict::PowerLack;
}

// Gives the value that the pair should reach, for the window to show before any reply; nullopt
// means that nothing was taken or sent.
std::optional<int> InterMgr::Interact(const Ptr<InterData>& pair, const InterXmlData& row, ParamDtoDelegate shown) {
    if (!pair || CheckAction(*pair, row) != InterVerdict::Go) return std::nullopt;
    if (row.type == C::INTER_MENU_INTIMACY) Facts::Tell(IntimacyShown{});
    // `after` is worked out before the request goes, because SendUpdInterData may count the change
    // into the pair itself. A value of 40 with a change of 3 gives 43.
    const int change = ChosenValue(row), after = pair->val + change;
    const auto dto = PairDto(pair, std::move(shown));
    dto->addVal = change;
    // The command is compared because SendUpdInterData may send the change as another command than
    // the plain update.
    dto->netResponseCallback = [](BaseDto& reply) {
        if (reply.IsSuccess() && reply.cmd == C::CMD_UPD && reply.RecHasKey("activity_data")) ActivityDataCame(reply);
    };
    // Taken only after CheckAction has passed, and before sending, so that the request already
    // holds what a refusal must give back.
    dto->Prepay(PowerTaken::Take(row.power));
    GetLogic<InterLogic>().SendUpdInterData(dto);
    return after;
}

void InterMgr::Remove(const Ptr<InterData>& pair, ParamDtoDelegate shown) {
    if (pair) GetLogic<InterLogic>().DelInterData(PairDto(pair, std::move(shown)));
}

// The same state goes to the server and into BabyStateAhead, which needs the number sent to tell
// whether a reply has changed the pair since.
void InterMgr::AskBaby(const Ptr<InterData>& pair, int babyState) {
    if (!pair) return;
    const auto dto = PairDto(pair, {});
    dto->babyState = babyState;
    dto->Prepay(New<BabyStateAhead>(pair, babyState));
    GetLogic<InterLogic>().SenBabyReq(dto);
}

void InterMgr::AskBabiesOfAll() {
    GetLogic<InterLogic>().SendReqBaby(GetDto<InterDto>());
}

// Agreement and refusal carry the same three fields; only the command differs.
void InterMgr::AnswerBirth(int babyState, int otherPetId, int petId, bool agree) {
    const auto dto = GetDto<InterDto>();
    dto->babyState = babyState;
    dto->tPetId = otherPetId;
    dto->petId = petId;
    agree ? GetLogic<InterLogic>().SendAgreeBirth(dto) : GetLogic<InterLogic>().SendRefuseBirth(dto);
}

void InterMgr::AnswerRequest(int giftId, int giftState, bool agree) {
    const auto dto = GetDto<InterDto>();
    dto->giftId = giftId;
    dto->giftState = giftState;
    agree ? GetLogic<InterLogic>().SendAgree(dto) : GetLogic<InterLogic>().SendRefuse(dto);
}

// The caller brings the price, and it is handed to the request before sending so that a refusal
// can return it.
void InterMgr::SendGiftForAdvance(const Ptr<InterData>& pair, const std::string& itemId, const std::string& words,
                                  const Ptr<Prepaid>& price, ParamDtoDelegate shown) {
    if (!pair) return;
    const auto dto = PairDto(pair, std::move(shown));
    dto->itemId = itemId;
    dto->sendWord = words;
    dto->Prepay(price);
    GetLogic<InterLogic>().SendGiftForAdvance(dto);
}

void InterMgr::AskOwner(int userId, ParamDtoDelegate shown) {
    const auto dto = GetDto<UserDto>();
    dto->visitId = userId;
    dto->uiCallback = std::move(shown);
    GetLogic<UserLogic>().GetTargetUserData(dto);
}

bool InterMgr::CanGreet() {
    return HasPower(GreetingPower);
}

// Power is neither checked nor prepaid here, so the caller asks CanGreet first. `petKey` rides
// along in the dto to tell `landed` which dog was greeted.
void InterMgr::Greet(const std::string& petKey, ParamDtoDelegate landed) {
    const auto dto = GetDto<UserDto>();
    dto->uiCallbackParam = petKey;
    dto->netResponseCallback = std::move(landed);
    GetLogic<UserLogic>().SendBaiNianMsg(dto);
}

// The first obstacle found is the one reported. The pair is not const because a new day clears its
// count here.
MatingVerdict InterMgr::CheckMating(InterData& pair) {
    if (pair.IsSameSex()) return MatingVerdict::SameSex;
    if (pair.state != C::STATE_LOVER) return MatingVerdict::NotLovers;
    // The count starts anew with the server's calendar date, while the rest between matings runs
    // in minutes across midnight. SendMatingResult only adds to the count, so this check has to
    // come before it.
    if (pair.xoTime.Date() != BaseData::nowServerDateTime.Date()) pair.xoCnt = 0;
    if (pair.xoCnt >= InterData::MAX_XO_CONT_PER_DAY) return MatingVerdict::DayFull;
    return MatingRestLeft(pair) > 0 ? MatingVerdict::Resting : MatingVerdict::Go;
}

int InterMgr::MatingRestLeft(const InterData& pair) {
    const double passed = (BaseData::nowServerDateTime - pair.xoTime).TotalMinutes();
    // Rounded up, so that 0.2 minutes left give 1 and not 0; CheckMating takes 0 for rested.
    return passed < InterData::XXOO_WAIT_MIN ? int(std::ceil(InterData::XXOO_WAIT_MIN - passed)) : 0;
}

bool InterMgr::SendMatingResult(const Ptr<InterData>& pair, int power, const MatingResult& result,
                                ParamDtoDelegate shown) {
    if (!pair || !HasPower(power)) return false;
    // Counted only now that the result goes out: short of power, nothing is sent and nothing waits.
    pair->xoTime = BaseData::nowServerDateTime;
    ++pair->xoCnt;
    // Saved before sending, so the count is kept even if no reply comes. It is not among the
    // things prepaid below.
    Save();
    const auto dto = PairDto(pair, std::move(shown));
    dto->petId = pair->petId;
    dto->tPetId = pair->tPetId;
    dto->Prepay(PowerTaken::Take(power));
    // NameRunes also writes the names into the dto, so it must run even when no rune was put in.
    // The runes are spent whether the mating was won or lost.
    if (const BagItems runes = NameRunes(*dto, result.slots); !runes.empty()) dto->Prepay(ItemPayment::Units(runes));
    // Must be set before SendXXOOResult, which reads the command from the dto. The added rate and
    // the special item go only with a win.
    dto->cmd = result.won ? C::CMD_XXOO : C::CMD_XXOO_FAIL;
    if (result.won) {
        dto->addVal = result.addedRate;
        NameSpecial(*dto, result.special);
    }
    GetLogic<InterLogic>().SendXXOOResult(dto);
    return true;
}

bool InterMgr::BuyPill(const Ptr<InterData>& pair, ParamDtoDelegate shown) {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // False means that no bones were taken and no request went out.
    if (!pair || !me || !me->HasEnoughBone(PillBones)) return false;
    const auto dto = PairDto(pair, std::move(shown));
    dto->petId = pair->petId;
    dto->tPetId = pair->tPetId;
    dto->Prepay(MoneyPayment::Bones(PillBones));
    GetLogic<InterLogic>().SendAddBayRate(dto);
    return true;
}

}  // namespace tamsel
