// Giving a dog up to a job and compounding its runes: the requests, and what their replies change in the bag and
// among the dogs.
#include "bag/BagLogic.h"
#include "lang/LocalLang.h"
#include "pet/Pet.h"
#include "petai/scene/PetAICtrl.h"
#include "relations/donate/PetDonateMgr.h"
#include "world/items/BagConst.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemPayment.h"
#include "world/pet/PetData.h"
#include "world/pet/PetDataMgr.h"
#include "world/user/MoneyPayment.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// The reply's runes, put into the player's bag, and the last of them kept for the window.
void TakeRunes(BaseDto& reply) {
    Ptr<BagItem> last;
    for (const auto& [key, entry] : reply.Recd().Table(BagConst::DATA).Entries())
        if (const Ptr<BagItem> item = BagMgr::ParseBagItem(entry.As<JsonTable>(), UserMgr::i().strMyUserId()))
            last = BagMgr::i().AddItem(item);
    reply.uiCallbackParam = last;
}

void Donated(BaseDto& reply) {
    if (!reply.IsSuccess()) return;
    if (const Ptr<PetData> pet = PetDataMgr::i().GetPetData(reply.Sent().Int(BaseConst::PETS_ID))) {
        if (const Ref<PetAICtrl> scene = PetAICtrl::i()) scene->DelPet(pet->PetKey());
        if (const Ptr<UserData> me = UserMgr::i().MyUserData()) me->RemovePetData(pet);
        PetDataMgr::i().RemovePetData(pet);
    }
    TakeRunes(reply);
}

/// The first entry of the bag that holds `runeId`, or null.
Ptr<BagItem> FirstHeld(const std::string& runeId) {
    const BagItems held = BagMgr::i().GetDataListByItemId(runeId);
    return held.empty() ? nullptr : held.front();
}

void Compounded(BaseDto& reply) {
    if (reply.IsSuccess()) TakeRunes(reply);
}

/// The fee of compounding, in the purse that pays it.
Ptr<MoneyPayment> FeeTaken(const BlessingCompoundFee& fee) {
    return fee.feeType == BlessingCompoundFee::Gold ? MoneyPayment::Gold(fee.feeNum) : MoneyPayment::Bones(fee.feeNum);
}

}  // namespace

GameTool::Refusal PetDonateMgr::Donate(const Ptr<PetData>& pet, int jobId, ParamDtoDelegate shown) {
    if (!pet) return std::nullopt;
    if (GameTool::Refusal why = PetMgr::CanDonate(*pet)) return why;
    const auto dto = GetDto<PetDto>();
    dto->petId = pet->m_nPetId;
    dto->jobId = jobId;
    dto->netResponseCallback = &Donated;
    dto->uiCallback = std::move(shown);
    GetLogic<PetLogic>().DonatePet(dto);
    return std::nullopt;
}

GameTool::Refusal PetDonateMgr::Compound(const Ptr<BagItem>& rune, ParamDtoDelegate shown) {
    const Ptr<BagItem> first = rune ? FirstHeld(rune->sId) : nullptr;
    if (!first || first->Num() < 2) return std::string(LocalLang::DONATE::BLESSING_NOT_ENOUGH());
    const std::optional<BlessingCompoundFee> fee = FeeOfMaking(GetUpperStageBlessingItemId(first->sId));
    if (!fee || (fee->feeType != BlessingCompoundFee::Gold && fee->feeType != BlessingCompoundFee::Bones))
        return std::string(LocalLang::DONATE::BLESSING_NOT_ENOUGH());
    if (GameTool::Refusal why = CanPay(*fee)) return why;
    const auto dto = GetDto<BagDto>();
    dto->itemId = first->sId;
    dto->idx = first->idx;
    dto->Prepay(FeeTaken(*fee));
    dto->Prepay(ItemPayment::Units({first}, 2));  // the two runes leave the entry; one that runs out leaves the bag
    dto->netResponseCallback = &Compounded;
    dto->uiCallback = std::move(shown);
    GetLogic<BagLogic>().CompoundBlessing(dto);
    return std::nullopt;
}

Ptr<BagItem> PetDonateMgr::RuneOf(const BaseDto& reply) {
    const auto* rune = std::any_cast<Ptr<BagItem>>(&reply.uiCallbackParam);
    return rune ? *rune : nullptr;
}

}  // namespace tamsel
