/*
 * Sends the requests of the head-up display and updates the player's record at once, without
 * waiting for the reply. Care asks CanCare first and sends only on a Go, while the reply to a
 * claimed package passes through TakePackage into the bag.
 */
#include "hud/HudMgr.h"

#include <algorithm>

#include "pet/PetProtocol.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemMgr.h"
#include "world/pet/PetConst.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"
#include "world/user/UserProtocol.h"

namespace tamsel {
namespace {

/// Puts the items of the package's reply in the bag, those of no known kind left out.
void TakePackage(BaseDto& reply) {
    if (!reply.Recd().Has("bag_data")) return;
    for (const auto& [key, value] : reply.Recd().Table("bag_data").Entries()) {
        const auto row = value.As<JsonTable>(nullptr);
        if (ItemMgr::i().GetStdItem(row.Text("item_id"))) BagMgr::i().AddItem(row, "");
    }
}

}  // namespace

bool HudMgr::ClaimOnlinePackage(ParamDtoDelegate shown) {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // The package is due once less than one second is left.
    if (!me || me->onlineLeftSenconds >= 1) return false;
    me->onlinePackageId += 1;
    // The waits stop changing at entry 7: the sixth package takes entry 6, the seventh entry 7,
    // and the eighth and later ones entry 7 again.
    me->onlineLeftSenconds = UserData::NEED_TIME_ARR.at(std::min<std::size_t>(me->onlinePackageId, 7));
    const auto dto = GetDto<UserDto>();
    dto->netResponseCallback = TakePackage;
    dto->uiCallback = std::move(shown);
    GetLogic<UserLogic>().SendOnlinePackage(dto);
    return true;
}

void HudMgr::RateFiveStars() {
    GetLogic<UserLogic>().SendStar5(GetDto<UserDto>());
    if (const Ptr<UserData> me = UserMgr::i().MyUserData()) me->isStar5 = true;
}

CareVerdict HudMgr::CanCare(const PetData& pet, bool isFriend) {
    // The order decides the answer: the player's own dog gives OwnDog even if its care type admits
    // no one.
    if (pet.IsBelong(UserMgr::i().MyUserId())) return CareVerdict::OwnDog;
    if (pet.careType == PetConst::ADOPT_CARE_TYPE_ONLY_FRD && !isFriend) return CareVerdict::FriendsOnly;
    if (pet.careType == PetConst::ADOPT_CARE_TYPE_NO_ONE) return CareVerdict::NoOne;
    return CareVerdict::Go;
}

CareVerdict HudMgr::Care(const PetData& pet, bool isFriend) {
    if (const CareVerdict verdict = CanCare(pet, isFriend); verdict != CareVerdict::Go) return verdict;
    const auto dto = GetDto<PetDto>();
    dto->tUserId = pet.userId;
    dto->tPetId = pet.m_nPetId;
    GetLogic<PetLogic>().AdoptUserPets(dto);
    return CareVerdict::Go;
}

}  // namespace tamsel
