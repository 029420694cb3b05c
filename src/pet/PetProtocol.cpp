/*
 * Builds the body of each request about pets and applies successful replies to the local records.
 * One `PetDto` serves all these commands, so its `cmd` decides which fields are sent. The same
 * object is there when the reply is handled, which is how handlers know the ids and texts that
 * were asked for. `PetLogic` sends; `PetAction` passes practice replies to another action and
 * handles the rest in `DoSuccess` and `DoFail`.
 */
#include "pet/PetProtocol.h"

#include "common/CommonUtils.h"
#include "lang/LocalLang.h"
#include "petai/scene/PetAICtrl.h"
#include "ui/Refusals.h"
#include "ui/TipMgr.h"
#include "world/pet/PetCareMgr.h"
#include "world/pet/PetData.h"
#include "world/pet/PetDataMgr.h"
#include "world/platform/IPlatform.h"
#include "world/platform/TsPlat.h"
#include "world/tasks/TaskMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {

using namespace PetConst;
using CommonUtils::Base64Encode;

namespace {

constexpr int AdoptionHours = 12;

bool IsOneOf(const std::string& cmd, std::initializer_list<std::string_view> commands) {
    return std::ranges::find(commands, cmd) != commands.end();
}

// Adds to the object it is given and returns that same one, so it can wrap a `Request` in place.
Ptr<JSONObject> WithPlatParam(Ptr<JSONObject> json) {
    TsPlat::GetCurrentPlatform().AddPlatParam(*json);
    return json;
}

// Does nothing for an id without a record. The scene is optional: with none shown, the dog still
// leaves the player's record.
void RemoveMyPet(int petId) {
    const Ptr<PetData> pet = PetDataMgr::i().GetPetData(petId);
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (!pet || !me) return;
    if (const Ref<PetAICtrl> scene = PetAICtrl::i()) scene->DelPet(pet->PetKey());
    me->RemovePetData(pet);
}

void ApplyInfo(const PetDto& dto) {
    if (!dto.petName.empty()) dto.petData->m_NickName = dto.petName;
    // Returning here keeps `chgedSex` as it was, so a mere rename does not put a price on the next
    // change of sex.
    if (dto.sexChange.empty()) return;
    dto.petData->SetGender(dto.sexChange);
    dto.petData->chgedSex = PETS_CHGED_SEX_YES;  // the next change has a price
}

void BeginAdoption(const PetDto& dto) {
    // The player is told first, because the adoption has succeeded even if the owner's record is
    // not at hand and the rest is skipped.
    TipMgr::i().Alert(LocalLang::ADOPT_SUCESS);
    const Ptr<UserData> owner = UserMgr::i().GetUserData(dto.tUserId), me = UserMgr::i().MyUserData();
    const Ptr<PetData> pet = owner ? owner->GetPetData(dto.tPetId) : nullptr;
    if (!pet || !me) return;
    me->AddPetData(pet);
    pet->m_AdoptUserId = me->userId;
    // The end is reckoned here from the server's clock, not read from the reply: a stay begun at
    // 20:00 ends at 08:00 the next day.
    pet->m_AdoptEndTime = BaseData::nowServerDateTime.AddHours(AdoptionHours);
}

// The roles are the reverse of `BeginAdoption`: `tUserId` is now the player who looked after the
// dog, and the dog is looked up among the player's own.
void EndAdoption(const PetDto& dto) {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    const Ptr<PetData> pet = me ? me->GetPetData(dto.tPetId) : nullptr;
    if (!pet) return;
    pet->m_AdoptUserId = 0;
    pet->m_AdoptEndTime = BaseData::nowServerDateTime;
    // Comes last and is optional, so the dog's own fields are reset even when the adopter has no
    // record here.
    if (const Ptr<UserData> adopter = UserMgr::i().GetUserData(dto.tUserId)) adopter->RemovePetData(pet);
}

}  // namespace

// The key "pets_id" carries different things by command: one dog's id, several joined ids or, for
// a gift, `itemId`. A command with no branch, such as `CMD_RESPITE_PET`, sends the bare
// `Request()`.
Ptr<JSONObject> PetDto::GetSendJSONObject() {
    if (IsOneOf(cmd, {CMD_CARE, CMD_PET_BATH, CMD_PET_TOUCH})) return CareRequest();
    if (IsOneOf(cmd, {CMD_SICK_SLEEP, CMD_FRESH, CMD_PET_ONE_KEY_CLEAN})) return Request({{"pets_id", petId}});
    if (IsOneOf(cmd, {CMD_AGREE_SEND, CMD_REFUSE_SEND}))
        return Request({{"pets_id", petId}, {"t_user_id", tUserId}, {"send_code", sendCode}});
    if (cmd == CMD_GET) return Request({{"t_user_id", tUserId}});
    // The name is encoded only in the body; `petName` itself stays plain, as `ApplyInfo` needs it.
    if (cmd == CMD_CHOOSE)
        return WithPlatParam(Request({{"pets_name", Base64Encode(petName)}, {"pets_sex", sex}, {"type", type}}));
    if (cmd == CMD_CHANGE_PET_INFO) return WithPlatParam(InfoRequest());
    if (cmd == CMD_ADOPT_FRIEND_PET) return Request({{"t_user_id", tUserId}, {"t_pets_id", tPetId}});
    if (cmd == CMD_ADOPT_BACK_MY_PET)
        return Request({{"user_id", userId}, {"t_user_id", tUserId}, {"t_pets_id", tPetId}});
    if (cmd == CMD_REQ_SEND) return Request({{"send_code", adoptCode}});
    if (cmd == CMD_STORE) return StoreRequest();
    if (cmd == CMD_CHANGE_ADOPT_CARE_TYPE) return Request({{"pets_id", petId}, {ADOPT_CARE_TYPE, careType}});
    if (cmd == CMD_GET_All_PETS) return Request({{"pets_id", strParkPetsId}});
    if (cmd == CMD_GET_All_PETS_BY_USERID) return Request({{"user_id", strUserId}});
    if (cmd == CMD_PET_GET_FROM_GIFT)
        return Request({{"id", GiftId}, {"pets_name", Base64Encode(petName)}, {"pets_sex", sex}, {"pets_id", itemId}});
    if (cmd == CMD_RECYCLE_PET) return Request({{"pets_id", petIds}});
    if (cmd == CMD_DONATION) return Request({{"pets_id", petId}, {DONATE_JOB, jobId}});
    return Request();
}

Ptr<JSONObject> PetDto::CareRequest() const {
    const auto json = Request({{"item_id", itemId}, {"idx", itemIdx}, {"pets_id", petList}, {"num", itemLastNum}});
    // "care_type" comes from two fields: the needs in `careType` for a touch, the text `itemType`
    // for care and baths.
    if (cmd == CMD_PET_TOUCH)
        json->Add("care_type", careType).Add("emotion", happiness).Add("max_ball_play_count", playCount);
    else
        json->Add("care_type", itemType);
    if (cmd == CMD_PET_BATH) json->Add("clean", clean);
    return json;
}

// A key is left out when its text is empty, matching `ApplyInfo`, which then leaves that value
// alone. `petData` must be set.
Ptr<JSONObject> PetDto::InfoRequest() const {
    const auto json = Request({{"pets_id", petData->m_nPetId}});
    if (!petName.empty()) json->Add("pets_name", Base64Encode(petName));
    if (!sexChange.empty()) json->Add("pets_sex", sexChange);
    return json;
}

Ptr<JSONObject> PetDto::StoreRequest() const {
    const auto json = Request();
    // Each key is the place's number as text, its value the ids that go there. With "7_12" in
    // `store`, "9" in `floor1` and nothing in `floor2`, the body gains two keys.
    for (const auto& [place, pets] : {std::pair{STORE_STORE, store}, {STORE_FLOOR_1, floor1}, {STORE_FLOOR_2, floor2}})
        if (!pets.empty()) json->Add(std::to_string(place), pets);
    return json;
}

void PetLogic::Fresh(const PetData& petData) {
    const auto dto = GetDto<PetDto>();
    dto->petId = petData.m_nPetId;
    Send(dto, CMD_FRESH);
}

void PetLogic::AgreeAdopt(Dto dto) {
    // Replaces any `uiCallback` the caller had set. The given dog is removed through this
    // callback, as `DoSuccess` has no branch for `CMD_AGREE_SEND`.
    dto->uiCallback = FreshAgreeAdopt;
    Send(dto, CMD_AGREE_SEND);
}

void PetLogic::FreshAgreeAdopt(BaseDto& dto) {
    if (dto.IsSuccess()) RemoveMyPet(dto.ParseDto<PetDto>().petId);
}

void PetLogic::ParsePetsData(const JSONObject& json, const Ptr<UserData>& userData) {
    PetDataMgr::i().ParseKeeperPets(json, userData);
}

void PetAction::DoProcess(BaseDto& dto) {
    // Must come before the base's handling, or a practice reply would be processed by both
    // actions.
    if (PreDealAction(dto)) return;
    AbstractBaseAction::DoProcess(dto);
}

bool PetAction::PreDealAction(BaseDto& dto) {
    if (!IsOneOf(dto.cmd,
                 {CMD_PRACTICE_RECODE_SOUND_KEY, CMD_PRACTICE_SOUND, CMD_PRACTICE_GESTURE, CMD_PRACTICE_CLEAR}))
        return false;
    const Ref<AbstractBaseAction> practice = Client().actionMgr.GetAction("practice");
    if (practice) practice->DoProcess(dto);
    // If no practice action is registered, the result is false and the reply takes this module's
    // usual path.
    return static_cast<bool>(practice);
}

void PetAction::DoSuccess(BaseDto& dto) {
    const std::string& cmd = dto.cmd;
    const JSONObject& json = *dto.resposeJSON;
    // Commands missing from this chain, such as `CMD_STORE`, change nothing here; their effect
    // comes from the callbacks bound to the request.
    if (IsOneOf(cmd, {CMD_CHOOSE, CMD_REFUSE_SEND, CMD_PET_GET_FROM_GIFT}))
        PetDataMgr::i().ParsePetData(dto.resposeJSON);
    else if (IsOneOf(cmd, {CMD_CARE, CMD_PET_TOUCH}))
        PetCareMgr::i().ParseCareData(json);
    else if (IsOneOf(cmd, {CMD_PET_BATH, CMD_PET_ONE_KEY_CLEAN}))
        PetCareMgr::i().ParseBatheData(json);
    else if (cmd == CMD_GET)
        PetLogic::ParsePetsData(json, UserMgr::i().GetUserData(dto.ParseDto<PetDto>().tUserId));
    else if (cmd == CMD_CHANGE_PET_INFO)
        ApplyInfo(dto.ParseDto<PetDto>());
    else if (cmd == CMD_ADOPT_FRIEND_PET)
        BeginAdoption(dto.ParseDto<PetDto>());
    else if (cmd == CMD_ADOPT_BACK_MY_PET)
        EndAdoption(dto.ParseDto<PetDto>());
    else if (cmd == CMD_RESPITE_PET)
        UserMgr::i().ParseUserData(json);
    else if (cmd == CMD_RECYCLE_PET) {
        // The ids are those of the request, not of the reply: "7_12" removes dog 7, then dog 12.
        for (const std::string& petId : CommonUtils::Split(dto.ParseDto<PetDto>().petIds, '_'))
            RemoveMyPet(CommonUtils::ParseInt(petId));
    }
}

void PetAction::DoFail(BaseDto& dto) {
    // The base's handling runs for each failure; the alert about the name is added only for the
    // two commands listed below.
    AbstractBaseAction::DoFail(dto);
    const bool dirtyName = dto.retType == Refusals::DirtyWord;
    if (dirtyName && IsOneOf(dto.cmd, {CMD_CHOOSE, CMD_CHANGE_PET_INFO})) TipMgr::i().Alert(LocalLang::DIRTY_WORD);
}

// Copies all the values whatever the command, since `CareRequest` picks those it needs. A report
// that is neither care nor a bath is sent as a touch.
void PetLogic::SendCareReport(const CareReport& report) {
    const auto dto = GetDto<PetDto>();
    dto->itemId = report.itemId;
    dto->itemIdx = report.itemIdx;
    dto->itemType = report.itemType;
    dto->itemLastNum = report.itemLastNum;
    dto->petList = report.petList;
    dto->careType = report.careType;
    dto->happiness = report.happiness;
    dto->clean = report.clean;
    dto->playCount = report.playCount;
    PetLogic& pets = GetLogic<PetLogic>();
    if (report.cmd == PetConst::CMD_CARE) return pets.CarePets(dto);
    if (report.cmd == PetConst::CMD_PET_BATH) return pets.BathPets(dto);
    pets.TouchPets(dto);
}

}  // namespace tamsel
