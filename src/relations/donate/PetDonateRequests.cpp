// Giving a dog up to a job and compounding its runes: the requests, and what their replies change in the bag and
// among the dogs.
#include "bag/BagLogic.h"
#include "pet/Pet.h"
#include "petai/scene/PetAICtrl.h"
#include "relations/donate/PetDonateMgr.h"
#include "world/items/BagConst.h"
#include "world/items/BagMgr.h"
#include "world/pet/PetData.h"
#include "world/pet/PetDataMgr.h"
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

void Compounded(BaseDto& reply, const std::string& runeId) {
    if (!reply.IsSuccess()) return;
    if (const Ptr<BagItem> used = FirstHeld(runeId)) {
        used->SetNum(used->Num() - 2);
        if (used->Num() < 1) BagMgr::i().DeleteItem(used);
    }
    TakeRunes(reply);
}

}  // namespace

void PetDonateMgr::Donate(const Ptr<PetData>& pet, int jobId, ParamDtoDelegate shown) {
    if (!pet) return;
    const auto dto = GetDto<PetDto>();
    dto->petId = pet->m_nPetId;
    dto->jobId = jobId;
    dto->netResponseCallback = &Donated;
    dto->uiCallback = std::move(shown);
    GetLogic<PetLogic>().DonatePet(dto);
}

bool PetDonateMgr::Compound(const Ptr<BagItem>& rune, ParamDtoDelegate shown) {
    const Ptr<BagItem> first = rune ? FirstHeld(rune->sId) : nullptr;
    if (!first || first->Num() < 2) return false;
    const auto dto = GetDto<BagDto>();
    dto->itemId = first->sId;
    dto->idx = first->idx;
    dto->netResponseCallback = [runeId = first->sId](BaseDto& reply) { Compounded(reply, runeId); };
    dto->uiCallback = std::move(shown);
    GetLogic<BagLogic>().CompoundBlessing(dto);
    return true;
}

Ptr<BagItem> PetDonateMgr::RuneOf(const BaseDto& reply) {
    const auto* rune = std::any_cast<Ptr<BagItem>>(&reply.uiCallbackParam);
    return rune ? *rune : nullptr;
}

}  // namespace tamsel
