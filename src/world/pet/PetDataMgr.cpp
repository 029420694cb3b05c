/*
 * Turns the pet tables in server replies into records and keeps one record per pet id. Each parse
 * function ends in the two-argument ParsePetData, which finds or makes the record, lets Read fill
 * it and then files it. A known pet's record is refilled, not replaced, so whoever already holds a
 * pointer to it sees the new values. Lookups by user go through the user records, which decide
 * what is visible.
 */
#include "world/pet/PetDataMgr.h"

#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/JSONObject.h"
#include "world/pet/PetData.h"
#include "world/pet/PetTypeCfgMgr.h"
#include "world/tasks/TaskMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// A higher level in a reply is cut to this: 120 is stored as 100.
constexpr int MaxLevel = 100;

/// An unknown breed becomes the default one, but the player's first pet has none until it is chosen.
int UsableType(const PetData& pet, int type) {
    // Read sets the user id before it comes here, so a reused record is judged by the owner in the
    // reply.
    const bool unchosen = type == PetConst::TYPE_NONE && pet.IsMy();
    // HasId() also refuses a breed that is not in use, so such a dog becomes a shiba, type 1. So
    // does another player's dog without a breed.
    return unchosen || PetTypeCfgMgr::i().HasId(type) ? type : PetTypeCfgMgr::DftTypeId;
}

// Refills a reused record in place. A reply without "store" puts the dog back to STORE_FLOOR_1,
// whatever the record held before.
void Read(PetData& pet, const JsonTable& table) {
    pet.SetUserId(table.Text("user_id"));
    pet.SetPetType(UsableType(pet, table.Int("type")));
    pet.Sex = static_cast<SexDef>(table.Int("pets_sex"));
    pet.m_NickName = table.Base64Text("pets_name");
    pet.m_Birthday = table.Text("birthday");
    pet.SetPetExp(table.Int("exp"));
    pet.SetLevel(std::min(table.Int("level"), MaxLevel));
    pet.store = table.Int("store", PetConst::STORE_FLOOR_1);
    pet.ParseDataJson(table.Table(PetConst::DATA_JSON));
    pet.preHealth = table.Int("pre_health");
}

}  // namespace

Ptr<PetData> PetDataMgr::ParsePetData(const JsonTable& petTable, bool add) {
    if (!petTable) {
        DebugTool::Log("[PetDataMgr.ParsePetData] petTable is empty.");
        return nullptr;
    }
    const int petId = petTable.Int("pets_id");
    // Without `add` the table is not even searched, so a pet that is already known keeps its own
    // record untouched.
    Ptr<PetData> pet = add ? GetPetData(petId) : nullptr;
    if (!pet) pet = New<PetData>();
    pet->m_nPetId = petId;
    Read(*pet, petTable);
    if (!add) return pet;
    AddPetData(pet);
    // KeeperId() is right only after Read has filled the record. If the keeper's user record is
    // not loaded, the pet is in the table alone.
    if (const auto keeper = UserMgr::i().GetUserData(pet->KeeperId())) keeper->AddPetData(pet);
    return pet;
}

Ptr<PetData> PetDataMgr::ParsePetData(const Ptr<JSONObject>& json) {
    return json ? ParsePetData(json->Recd().Table(PetConst::DATA), true) : nullptr;
}

std::vector<Ptr<PetData>> PetDataMgr::ParsePetsData(const JsonTable& petsTable) {
    std::vector<Ptr<PetData>> pets;
    // The keys are not used, as the id comes from the record's own "pets_id". Entries that give no
    // record are dropped, so the result can be shorter than the table.
    for (const auto& [key, record] : petsTable.Entries())
        if (const Ptr<PetData> pet = ParsePetData(record.As<JsonTable>(), true)) pets.push_back(pet);
    return pets;
}

void PetDataMgr::ParseKeeperPets(const JSONObject& json, const Ptr<UserData>& keeper) {
    // Leaves before parsing, so without a keeper nothing enters the table either.
    if (!keeper) return;
    for (const Ptr<PetData>& pet : ParsePetsData(json.Recd().Table(PetConst::DATA))) {
        // Parsing has filed the pet with the user whom KeeperId() names; this files it with the
        // given keeper, who need not be the same record.
        keeper->AddPetData(pet);
        UserMgr::i().inPetsDict[pet->m_nPetId] = pet->m_emotion.GetStage();
    }
    // Looks at the player's own visible pets and not at those just read, so it also applies when
    // the keeper is someone else.
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (me && std::ranges::any_of(me->GetAllMyPetVisibleDatas(), [](const auto& pet) { return pet->m_IsSick(); }))
        TaskMgr::i().AddTriggerTaskToCurrent(ETaskActionType::E_CARE_ILL_PET_HEALTH, TaskConst::TYPE_TASK_BRANCH);
}

void PetDataMgr::AddPetData(const Ptr<PetData>& petData) {
    if (petData) petDatas[petData->m_nPetId] = petData;
}

void PetDataMgr::RemovePetData(const Ptr<PetData>& petData) {
    if (petData) RemovePetData(petData->m_nPetId);
}

Ptr<PetData> PetDataMgr::GetPetData(std::string_view petIdStr) const {
    return GetPetData(CommonUtils::ParseInt(petIdStr));
}

std::vector<Ptr<PetData>> PetDataMgr::GetPetDataByUserId(int userId) const {
    const Ptr<UserData> user = UserMgr::i().GetUserData(userId);
    return user ? user->GetAllVisablePetDatas() : UserData::Pets();
}

int PetDataMgr::GetAllVisibleCnt() const {
    const UserMgr& users = UserMgr::i();
    // At home the host is the player, whose pets would otherwise count twice. With 2 pets of one's
    // own and 3 of the host's, a visit gives 5 and home gives 2.
    const size_t hosts = users.IsMyRoom() ? 0 : GetPetDataByUserId(users.curVisitUserId()).size();
    return static_cast<int>(GetPetDataByUserId(users.MyUserId()).size() + hosts);
}

// Takes the second field of a PetKey(): "10023_57" gives 57, and a key without "_" gives 0.
int PetDataMgr::PetKeyToPetId(std::string_view key) {
    const std::vector<std::string> fields = text::Split(key, '_');
    return fields.size() < 2 ? 0 : CommonUtils::ParseInt(fields[1]);
}

}  // namespace tamsel
