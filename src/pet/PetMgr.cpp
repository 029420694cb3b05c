/*
 * Sends the player's requests about the dogs and guards them first. A request runs through a check
 * on the player's record, a `PetDto` filled with what was asked, a bone payment where there is a
 * price, and a send through `PetLogic`. The senders repeat the check that a window may have made
 * earlier, since bones or dogs can change in between. Records mostly wait for the reply:
 * `ChangeCareType` and `SaveStorage` bind a `netResponseCallback`, while renames, recycling and
 * adoption are applied by `PetAction`.
 */
#include "pet/PetMgr.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "lang/LocalLang.h"
#include "pet/PetProtocol.h"
#include "petai/scene/PetAICtrl.h"
#include "world/pet/PetConst.h"
#include "world/pet/PetData.h"
#include "world/user/MoneyPayment.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// Without a user record the answer is false, even for a price of 0.
bool HasBones(int bones) {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    return me && me->HasEnoughBone(bones);
}

/// The player's own house, if it is shown, holds only the dogs that now live in it.
void ShowHomeDogs() {
    // The dogs are made again from the record, so each dog's `store` has to be up to date before
    // this runs.
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    if (!UserMgr::IsHouseShown() || !UserMgr::i().IsMyRoom() || !pets) return;
    pets->DestroyAllMyPets();
    pets->GenPetAtMySittingRoom(UserMgr::i().MyUserData());
}

// The window's callback goes into `uiCallback`, which leaves `netResponseCallback` free for record
// changes that must not depend on the window.
Ptr<PetDto> Dto(ParamDtoDelegate shown) {
    const auto dto = GetDto<PetDto>();
    dto->uiCallback = std::move(shown);
    return dto;
}

/// The ids of the dogs that move to `place`, "a_b".
std::string IdsAt(const std::vector<std::pair<Ptr<PetData>, int>>& places, int place) {
    // With dogs 7 and 12 bound for the depot and 9 for a floor, the depot's text is "7_12". A
    // place that gets no dog yields an empty text, which `StoreRequest` leaves out.
    std::string ids;
    for (const auto& [pet, at] : places)
        if (at == place) ids += (ids.empty() ? "" : "_") + std::to_string(pet->m_nPetId);
    return ids;
}

}  // namespace

void PetMgr::ChoosePet(const std::string& name, int type, int sex, ParamDtoDelegate shown) {
    const auto dto = Dto(std::move(shown));
    dto->petName = name;
    dto->type = type;
    dto->sex = sex;
    GetLogic<PetLogic>().ChoosePets(dto);
}

int PetMgr::SaveInfoCost(const PetData& pet, bool sexChanged) {
    // A rename alone and a first change of sex both come to 0; a later change comes to 50.
    return sexChanged && pet.changedSex() ? ModifySexBones : 0;
}

GameTool::Refusal PetMgr::CanSaveInfo(const PetData& pet, bool sexChanged) {
    const int cost = SaveInfoCost(pet, sexChanged);
    if (HasBones(cost)) return std::nullopt;
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    return (sexChanged ? LocalLang::MODIFY_PET_SEX_HINT(ModifySexBones) : "") + "\n" +
           LocalLang::BUY_USE_BONE_LACK(CommonUtils::MoneyText(me ? me->moneyData->TotalBone() : 0),
                                        CommonUtils::MoneyText(cost));
}

GameTool::Refusal PetMgr::SaveInfo(const Ptr<PetData>& pet, const std::string& name, const std::string& sexChange,
                                   ParamDtoDelegate shown) {
    // `pet` is dereferenced here, so it must not be null.
    if (GameTool::Refusal why = CanSaveInfo(*pet, !sexChange.empty())) return why;
    const auto dto = Dto(std::move(shown));
    // The reply's handler, `ApplyInfo`, writes the new name and sex to this same record.
    dto->petData = pet;
    dto->petName = name;
    dto->sexChange = sexChange;
    // A cost of 0 skips the payment, so a free change goes out with none attached.
    if (const int cost = SaveInfoCost(*pet, !sexChange.empty())) dto->Prepay(MoneyPayment::Bones(cost));
    GetLogic<PetLogic>().SavePetInfo(dto);
    return std::nullopt;
}

void PetMgr::ChangeCareType(const Ptr<PetData>& pet, int careType, ParamDtoDelegate shown) {
    if (!pet) return;
    const auto dto = Dto(std::move(shown));
    dto->petId = pet->m_nPetId;
    dto->careType = careType;
    // Captures by value, because the parameters are gone by the time the reply comes.
    dto->netResponseCallback = [pet, careType](BaseDto& reply) {
        if (reply.IsSuccess()) pet->careType = careType;
    };
    GetLogic<PetLogic>().ChangeCareType(dto);
}

// Expects all the player's dogs, not just those that move, since the depot's count is compared
// with the size of the list. With three dogs and a limit of 1, one in the depot passes, two exceed
// the limit, and three get the hint first. An empty list is refused too, as 0 equals 0.
GameTool::Refusal PetMgr::CanSaveStorage(const std::vector<std::pair<Ptr<PetData>, int>>& places) {
    const auto inDepot = static_cast<int>(
        std::ranges::count_if(places, [](const auto& moved) { return moved.second == PetConst::STORE_STORE; }));
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    const int limit = me ? me->maxDepotNumber : 0;
    if (inDepot == static_cast<int>(places.size())) return std::string(LocalLang::SAVE_SET_HINT());
    if (inDepot > limit) return LocalLang::EXCEED_DEPOT_LIMIT(limit, inDepot);
    return std::nullopt;
}

GameTool::Refusal PetMgr::SaveStorage(const std::vector<std::pair<Ptr<PetData>, int>>& places, ParamDtoDelegate shown) {
    if (GameTool::Refusal why = CanSaveStorage(places)) return why;
    std::vector<std::pair<Ptr<PetData>, int>> moved;
    // Only dogs whose place changes are sent and later updated; null entries drop out here, before
    // `IdsAt` dereferences them.
    for (const auto& [pet, place] : places)
        if (pet && pet->store != place) moved.emplace_back(pet, place);
    const auto dto = Dto(std::move(shown));
    dto->store = IdsAt(moved, PetConst::STORE_STORE);
    dto->floor1 = IdsAt(moved, PetConst::STORE_FLOOR_1);
    dto->floor2 = IdsAt(moved, PetConst::STORE_FLOOR_2);
    dto->netResponseCallback = [moved](BaseDto& reply) {
        if (!reply.IsSuccess()) return;
        // Places are set before the house is filled again, which reads them from the record.
        for (const auto& [pet, place] : moved) pet->store = place;
        ShowHomeDogs();
    };
    GetLogic<PetLogic>().SaveStorage(dto);
    return std::nullopt;
}

// Sends the list as given; `CanRecycle` is applied only by the overload for a single dog.
void PetMgr::Recycle(const std::string& petIds, ParamDtoDelegate shown) {
    const auto dto = Dto(std::move(shown));
    dto->petIds = petIds;
    GetLogic<PetLogic>().RecyclePet(dto);
}

bool PetMgr::CanRespite() {
    return HasBones(RespiteBones);
}

bool PetMgr::Respite(ParamDtoDelegate shown) {
    if (!CanRespite()) return false;
    const auto dto = Dto(std::move(shown));
    dto->Prepay(MoneyPayment::Bones(RespiteBones));  // given back if the request does not go through
    GetLogic<PetLogic>().RespitePet(dto);
    return true;
}

bool PetMgr::CanRecycle(const PetData& pet) {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    return me && pet.m_UserId() == UserMgr::i().strMyUserId() && me->GetAllVisablePetCnt(false) >= 2;
}

bool PetMgr::Recycle(const PetData& pet, ParamDtoDelegate shown) {
    if (!CanRecycle(pet)) return false;
    Recycle(std::to_string(pet.m_nPetId), std::move(shown));
    return true;
}

// The last dog is refused before its level is looked at; a dog exactly at the required level
// passes.
GameTool::Refusal PetMgr::CanDonate(const PetData& pet) {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (!me || me->GetAllVisablePetCnt(false) < 2) return std::string(LocalLang::DONATE::CANNOT_OPEN_DONATE());
    if (pet.level() < PetConst::PET_DONATE_LEVEL)
        return LocalLang::DONATE::CANNOT_DONATE_PET(PetConst::PET_DONATE_LEVEL);
    return std::nullopt;
}

// Leaves the price out: `KeepFriendPet` tests the bones afterwards, so a refusal by permission
// comes before one for lack of bones.
GameTool::Refusal PetMgr::CanKeepFriendPet(const PetData& pet) {
    if (KeptFromPlayer(pet)) return std::string(LocalLang::LIMIT_FRD());
    if (pet.careType == PetConst::ADOPT_CARE_TYPE_NO_ONE) return std::string(LocalLang::FORBID_CARE());
    const Ptr<UserData> visited = UserMgr::i().VisitData();
    if (visited && visited->m_nMainPetId == pet.m_nPetId) return std::string(LocalLang::CANNT_GET_MAIN_PET());
    return std::nullopt;
}

GameTool::Refusal PetMgr::KeepFriendPet(const PetData& pet, ParamDtoDelegate shown) {
    if (GameTool::Refusal why = CanKeepFriendPet(pet)) return why;
    if (!HasBones(KeepFriendBones)) return std::string(LocalLang::POOR_BONE());
    const auto dto = Dto(std::move(shown));
    // `BeginAdoption` finds the dog again by these two ids when the reply succeeds.
    dto->tUserId = pet.userId;
    dto->tPetId = pet.m_nPetId;
    dto->Prepay(MoneyPayment::Bones(KeepFriendBones));  // given back if the request does not go through
    GetLogic<PetLogic>().AdoptUserPets(dto);
    return std::nullopt;
}

bool PetMgr::CanCleanAtOnce() {
    return HasBones(OneKeyBones);
}

bool PetMgr::OneKeyClean(int petId, ParamDtoDelegate shown) {
    if (!CanCleanAtOnce()) return false;
    const auto dto = Dto(std::move(shown));
    dto->petId = petId;
    dto->Prepay(MoneyPayment::Bones(OneKeyBones));  // given back if the request does not go through
    GetLogic<PetLogic>().OneKeyClean(dto);
    return true;
}

void PetMgr::AskAdopt(const std::string& code, ParamDtoDelegate shown) {
    const auto dto = Dto(std::move(shown));
    dto->adoptCode = code;
    GetLogic<PetLogic>().ReqAdopt(dto);
}

void PetMgr::HealAfterSleep(PetData& pet) {
    // Set at once rather than on the reply, as `PetAction::DoSuccess` has no branch for
    // `CMD_FRESH`.
    pet.m_health.SetValue(PetConst::MAX_HEALTH);
    GetLogic<PetLogic>().Fresh(pet);
}

}  // namespace tamsel
