#include "relations/baby/BabyMgr.h"

#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/Value.h"
#include "relations/baby/BabyConst.h"
#include "world/pet/PetConst.h"
#include "world/pet/PetData.h"
#include "world/pet/PetDataMgr.h"

namespace tamsel {

void BabyMgr::Parse(const JsonTable& reply) {
    const JsonTable litters = reply.Table(BabyConst::DATA).Table(BabyConst::DATA_JSON);
    for (const auto& [key, value] : litters.Entries()) {
        const Ptr<BabyData> litter = ParseBabyData(value.As<JsonTable>());
        if (!litter) continue;
        litter->babyId = CommonUtils::ParseInt(key);
        if (litter->babyId != 0) babyDict[litter->babyId] = litter;
    }
}

Ptr<BabyData> BabyMgr::ParseBabyData(const JsonTable& table) {
    const JsonTable newborns = table.Table(PetConst::DATA);
    if (!newborns) return nullptr;
    auto litter = New<BabyData>();
    litter->userId = table.Int(BabyConst::USER_ID);
    litter->tUserId = table.Int(BabyConst::T_USER_ID);
    litter->baby = table.Int(BabyConst::BABY);
    litter->adoptUserId = table.Int(BabyConst::ADOPT_USER_ID);
    litter->adoptPetsId = table.Int(BabyConst::ADOPT_PETS_ID);
    litter->birthTime = table.Date(BabyConst::BIRTH_TIME);
    for (const auto& [key, value] : newborns.Entries()) {
        const Ptr<PetData> pet = PetDataMgr::i().ParsePetData(value.As<JsonTable>(), false);
        if (!pet) continue;
        litter->petsDict[pet->m_nPetId] = pet;
        litter->AddPetData(pet);
    }
    return litter;
}

void BabyMgr::Check() {
    if (babyDict.empty() || IsChoosing()) return;
    Ptr<BabyData> offered;
    for (const auto& [id, litter] : babyDict) {
        offered = litter;
        if (litter->IsMyFirst()) break;
    }
    babyDict.erase(offered->babyId);
    if (!OfferBaby.IsConnected()) DebugTool::LogError("[BabyMgr.Check] nobody offers litter {}", offered->babyId);
    OfferBaby(offered);
}

}  // namespace tamsel
