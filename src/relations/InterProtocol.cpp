/*
 * Sends the relation requests and applies their replies. InterLogic picks the command, InterDto
 * builds the body for it, and InterAction takes the reply: a fetch goes to InterMgr::ParseGet, a
 * changed relation through DoUpd, which merges relations, user, pets and bag before it tells the
 * game's facts. PowerTaken and BabyStateAhead change local state ahead of the reply and can put it
 * back. The command number ties these together, so a new command needs its place in
 * GetSendJSONObject and in the reply handling.
 */
#include "relations/InterProtocol.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "lang/LocalLang.h"
#include "relations/InterMgr.h"
#include "relations/RelationsFacts.h"
#include "ui/TipMgr.h"
#include "world/Facts.h"
#include "world/items/BagConst.h"
#include "world/items/BagItem.h"
#include "world/items/BagMgr.h"
#include "world/pet/PetData.h"
#include "world/pet/PetDataMgr.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using C = InterConst;
namespace L = LocalLang;

int CmdNumber(const BaseDto& dto) {
    // Text that is not a number gives 0, which matches no case and so sends a request without
    // fields.
    return std::atoi(dto.cmd.c_str());
}

/// Commands 2 and 4 to 17, whose replies bring the changed relation.
bool IsUpdate(const BaseDto& dto) {
    const int cmd = CmdNumber(dto);
    return cmd == 2 || (cmd >= 4 && cmd <= 17);
}

int OtherPetId(const InterData& data) {
    // The id in the pet record comes first; tPetId serves when that record is unknown.
    const Ptr<PetData> other = data.tPetData();
    return other ? other->m_nPetId : data.tPetId;
}

/// The text of a refusal, or none.
const TextKey* RefusalText(int retType) {
    // Built on the first call and kept for the whole run, so the returned pointer stays good. A
    // code not listed here gives null, and DoFail then shows no text of its own.
    static const std::map<int, TextKey> texts = {
        {C::RET_TYPE_STATE_ERR, L::INTER_STATE_ERR},
        {C::RET_TYPE_VAL_NO_ENOUGH, L::INTER_VAL_NO_ENOUGH},
        {C::RET_TYPE_NO_LOVE, L::INTER__NO_LOVE},
        {C::RET_TYPE_NOT_HIT_RATE, L::INTER_NOT_HIT_RATE},
        {C::RET_TYPE_NO_CNT, L::INTER_NO_CNT},
        {C::RET_TYPE_NEED_REST, L::INTER_NEED_REST},
        {C::RET_TYPE_BABY_TIME_NO_REACHED, L::INTER_BABY_TIME_NO_REACHED},
        {C::RET_TYPE_SEX_SAME, L::INTER_SEX_SAME},
        {C::RET_TYPE_HAVING_BABY, L::INTER_HAVING_BABY},
        {C::RET_TYPE_TOO_MORE_RELATIVE, L::TOO_MORE_OTHER_RELATIVE},
        {C::RET_TYPE_HAS_BLOOD_RELATION, L::HAS_BLOOD_RELATION},
    };
    const auto found = texts.find(retType);
    return found == texts.end() ? nullptr : &found->second;
}

}  // namespace

Ptr<JSONObject> InterDto::GetSendJSONObject() {
    if (interData) {
        // Copied into the dto because DoUpd reads tPetId from it when the reply comes.
        petId = interData->petId;
        tPetId = interData->tPetId;
    }
    const JsonTable::Entry pet{C::PETS_ID, petId};
    const JsonTable::Entry otherPet{C::T_PETS_ID, interData ? OtherPetId(*interData) : tPetId};
    switch (CmdNumber(*this)) {
        case 1:
        case 15: return Request({pet});
        // addVal has two uses: here it is the change of the value, in commands 13, 14, 17 and 18
        // the baby rate.
        case 2: return Request({pet, otherPet, {C::VAL, addVal}});
        case 3:
        case 16: return Request({pet, otherPet});
        case 4:
        case 7:
            return Request({pet, otherPet, {C::ITEM_ID, itemId}, {C::CONTENT, CommonUtils::Base64Encode(sendWord)}});
        case 5:
        case 6:
        case 8:
        case 9: return Request({{C::ID, giftId}});
        case 10:
        case 11:
        case 12: return Request({pet, otherPet, {C::BABY, babyState}});
        case 13:
        case 14:
        case 17:
            return Request({pet,
                            {C::T_PETS_ID, tPetId},
                            {C::BABY_RATE, addVal},
                            {C::ITEM_ID, itemId},
                            {C::IDX, itemIdx},
                            {C::PARTICLE_ITEM_ID, specialParticleItemId},
                            {C::PARTICLE_ITEM_IDX, specialParticleItemIdx},
                            {C::SIGN_ITEM_ID, specialSignItemId},
                            {C::SIGN_ITEM_IDX, specialSignItemIdx}});
        case 18: return Request({{C::BABY_RATE, addVal}});
        default: return Request();
    }
}

Ptr<PowerTaken> PowerTaken::Take(int cost) {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (!me) return New<PowerTaken>(0);
    // Takes no more than the player has: a cost of 5 with a power of 3 takes 3, and GiveBack later
    // returns 3, not 5. The inner max keeps the upper bound from falling below 0, which std::clamp
    // requires.
    const int taken = std::clamp(cost, 0, std::max(me->Power(), 0));
    me->SetPower(me->Power() - taken);
    return New<PowerTaken>(taken);
}

BabyStateAhead::BabyStateAhead(Ptr<InterData> pair, int sent)
    : pair(std::move(pair)), before(this->pair->baby), sent(sent) {
    this->pair->baby = sent;
}

void BabyStateAhead::GiveBack(const BaseDto&) {
    // Undoes just its own change. With 1 before and 3 sent, a 3 goes back to 1, but a 2 that a
    // reply has stored meanwhile stays.
    if (pair->baby == sent) pair->baby = before;
}

void PowerTaken::GiveBack(const BaseDto&) {
    // Adds to the present power instead of restoring the old total, so changes made in between
    // survive. The exchange leaves 0 behind, so a second call adds nothing.
    if (const Ptr<UserData> me = UserMgr::i().MyUserData()) me->SetPower(me->Power() + std::exchange(power, 0));
}

void InterLogic::GetInterData(const Ptr<InterDto>& dto) {
    dto->msg = C::MSG_VAL;
    dto->cmd = C::CMD_GET;
    if (InterMgr::i().GetRecord().IsInvalid()) return SendHTTPRequest(dto);
    // The cache answers in place of the server: success is set first, then the window's callback
    // runs before this returns.
    dto->SetIsSuccess(true);
    dto->ExecuteUICallback();
}

void InterLogic::SendUpdInterData(const Ptr<InterDto>& dto) {
    // The dto must carry a pair, as it is dereferenced unchecked here and in DelInterData and
    // SendGiftForAdvance.
    InterData& data = *dto->interData;
    DebugTool::Log("inter value {} changes by {}", data.val, dto->addVal);
    dto->msg = C::MSG_VAL;
    dto->cmd = C::CMD_UPD;
    if (!data.IsFromServer()) {
        // While a pair unknown to the server stays plain, its changes are gathered in the record;
        // no request goes out and the dto's callback is not run.
        if (InterMgr::GetRelationIndexByVal(data.val + dto->addVal) == C::INTER_INDEX_NONE) {
            data.val += dto->addVal;
            return InterMgr::i().Save();
        }
        // With 10 gathered and a change of 8, the sum of 18 reaches the bound of 15 and addVal
        // goes out as 18. The record keeps its 10 until a reply is parsed.
        dto->addVal += data.val;  // the first request carries all that was gathered
    }
    SendHTTPRequest(dto);
}

void InterLogic::DelInterData(const Ptr<InterDto>& dto) {
    const InterData& data = *dto->interData;
    // A formal tie is ended with CMD_REMOVE, other relations with CMD_DEL. DoSuccess drops the
    // record from the cache for CMD_DEL.
    const bool ends = data.state == C::STATE_LOVER || (!data.IsSameSex() && data.state == C::STATE_LA);
    Send(dto, ends ? C::CMD_REMOVE : C::CMD_DEL);
}

void InterLogic::SendGiftForAdvance(const Ptr<InterDto>& dto) {
    const InterData& data = *dto->interData;
    // Two sexes pass through the LA stage first, while one sex goes straight to the love request;
    // GetRealRelationIndex asks for the LA state by the same rule.
    const bool asksLa = !data.IsSameSex() && data.state <= C::STATE_T_GB;
    Send(dto, asksLa ? C::CMD_REQ_LA : C::CMD_REQ_LOVE);
}

void InterLogic::SendAgree(const Ptr<InterDto>& dto) {
    // Any other gift state sends nothing, so the dto gets no reply.
    if (dto->giftState == C::GIFT_STATE_LA) return Send(dto, C::CMD_AGREEN_LA);
    if (dto->giftState == C::GIFT_STATE_LOVE) Send(dto, C::CMD_AGREEN_LOVE);
}

void InterLogic::SendRefuse(const Ptr<InterDto>& dto) {
    if (dto->giftState == C::GIFT_STATE_LA) return Send(dto, C::CMD_REFUSE_LA);
    if (dto->giftState == C::GIFT_STATE_LOVE) Send(dto, C::CMD_REFUSE_LOVE);
}

void InterAction::DoSuccess(BaseDto& dto) {
    if (dto.cmd == C::CMD_GET) {
        InterMgr::i().ParseGet(dto, true);
    } else if (dto.cmd == C::CMD_DEL) {
        // The pair is known from the request, not the reply, so a dto of another type removes
        // nothing.
        if (const auto* sent = dynamic_cast<const InterDto*>(&dto); sent && sent->interData)
            InterMgr::i().Del(sent->interData->petId, sent->interData->tPetId);
    } else if (IsUpdate(dto)) {
        DoUpd(dto, true);
    } else if (dto.cmd == C::CMD_XXOO_ALL_CNT) {
        MatingPairsCounted(dto.Recd().Int(C::DATA));
    } else if (dto.cmd == C::CMD_REQ_BABY_ALL) {
        TipMgr::i().Alert(L::SEND_REQUEST_SUCC);
    }
    if (dto.resposeJSON) UserMgr::i().ParseWGiftFlowerData(*dto.resposeJSON);
}

void InterAction::DoFail(BaseDto& dto) {
    if (const TextKey* text = RefusalText(dto.retType)) TipMgr::i().Alert(*text);
    AbstractBaseAction::DoFail(dto);
    // A failed fetch still counts as a refresh, and a table it brings replaces the cache.
    if (dto.cmd == C::CMD_GET) return InterMgr::i().ParseGet(dto, true);
    // Refusals are merged as well, so the records follow what the server holds. A refused CMD_DEL
    // comes here too and leaves the pair in place.
    if (IsUpdate(dto) || dto.cmd == C::CMD_DEL) DoUpd(dto, false);
}

void InterAction::DoUpd(BaseDto& dto, bool succeeded) {
    InterMgr::i().ParseUpd(dto.Recd());
    if (dto.resposeJSON) {
        UserMgr::i().ParseUserData(*dto.resposeJSON);
        // The pets are merged before the facts below, so IsConceive is asked of the state this
        // reply brought.
        PetDataMgr::i().ParsePetData(dto.resposeJSON);
    }
    BagMgr::i().ParseDataAndAddItem(dto.Recd().Table(BagConst::DATA), UserMgr::i().strMyUserId());
    if (!succeeded) return;

    const int petId = dto.GetSend<int>(C::PETS_ID);
    const auto* sent = dynamic_cast<const InterDto*>(&dto);
    const int tPetId = sent ? sent->tPetId : 0;
    // The other dog's id is 0 when the dto is not an InterDto, and then no conception is told.
    if (const Ptr<PetData> pet = PetDataMgr::i().GetPetData(petId); pet && pet->IsConceive() && tPetId != 0)
        Facts::Tell(PetConceived{});
    if (dto.cmd == C::CMD_BABY) {
        Facts::Tell(LitterBorn{});
    } else if (dto.cmd == C::CMD_AGREEN_LA) {
        Facts::Tell(LoveAccepted{});
    } else if (dto.cmd == C::CMD_AGREEN_LOVE) {
        Facts::Tell(ProposalAccepted{});
    } else if (dto.cmd == C::CMD_XXOO) {
        // Read after ParseUpd, so baby is the outcome of this round.
        const Ptr<InterData> pair = InterMgr::i().GetInterData(petId, tPetId);
        // The pointer form of any_cast gives null for an empty or different parameter instead of
        // throwing. One unit of the item is used up when the round brought a BABY_HAVE state;
        // otherwise it stays in the bag.
        const auto* item = std::any_cast<Ptr<BagItem>>(&dto.uiCallbackParam);
        if ((pair->baby == C::BABY_HAVE_U || pair->baby == C::BABY_HAVE_T) && item && *item)
            BagMgr::i().DecreaseItemNum(*item);
    }
    // Told for every successful update, in addition to the specific fact above.
    Facts::Tell(PetsInteracted{});
}

}  // namespace tamsel
