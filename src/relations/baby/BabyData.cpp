/*
 * Answers from one litter's record whether the player may adopt now and which newborns remain,
 * comparing its ids with the player's and its birth time with the server's clock.
 */
#include "relations/baby/BabyData.h"

#include <algorithm>

#include "client/BaseData.h"
#include "relations/baby/BabyConst.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace tamsel {

bool BabyData::IsMyFirst() const {
    return (baby == BabyConst::BABY_HAVE_U ? userId : tUserId) == UserMgr::i().MyUserId();
}

bool BabyData::CanChoose() const {
    const int me = UserMgr::i().MyUserId();
    // Once somebody has adopted, the turn order no longer counts: the other owner may choose at
    // once, and the one who adopted is done.
    if (adoptUserId != 0) return adoptUserId != me;
    if (IsMyFirst()) return true;
    return (BaseData::nowServerDateTime - birthTime).TotalDays() > BabyConst::FIRST_CHOICE_DAYS;
}

bool BabyData::HasAdopt(const Ptr<PetData>& pet) const {
    // Null counts as adopted, so nothing is offered for it.
    return !pet || pet->m_nPetId == adoptPetsId;
}

std::vector<Ptr<PetData>> BabyData::GetValidPetDatas() const {
    std::vector<Ptr<PetData>> valid;
    for (const Ptr<PetData>& pet : petDatas)
        if (pet->m_nPetId != adoptPetsId) valid.push_back(pet);
    return valid;
}

void BabyData::AddPetData(const Ptr<PetData>& pet) {
    if (!pet) return;
    const auto same =
        std::ranges::find_if(petDatas, [&](const Ptr<PetData>& known) { return known->m_nPetId == pet->m_nPetId; });
    if (same != petDatas.end())
        *same = pet;
    else
        petDatas.push_back(pet);
}

}  // namespace tamsel
