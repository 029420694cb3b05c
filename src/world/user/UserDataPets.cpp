// The pets of a player's record.
#include <algorithm>

#include "world/pet/PetData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// Applies to the overload of GetAllMyPetVisibleDatas that takes no store. The one for a single
// store returns its whole list.
constexpr size_t MostPetsShown = 200;
constexpr int DaysOfGrace = 3;

// The result shares the record's pets rather than copying them, and keeps the dictionary's order.
// The test gets a dereferenced pet, so no entry may be null; AddPetData keeps to that by ignoring
// null.
template <class Test>
UserData::Pets PetsWhere(const UserData& user, Test test) {
    UserData::Pets pets;
    for (const auto& [petId, pet] : user.m_petDict)
        if (test(*pet)) pets.push_back(pet);
    return pets;
}

template <class Test>
int CountPets(const UserData& user, Test test) {
    return static_cast<int>(std::ranges::count_if(user.m_petDict, [&](auto& entry) { return test(*entry.second); }));
}

}  // namespace

// Being in the record is not enough: the pet must also belong to this user.
bool UserData::ContainsMyPet(int petId) const {
    const auto pet = GetPetData(petId);
    return pet && pet->IsBelong(userId);
}

void UserData::AddPetData(const Ptr<PetData>& pet) {
    if (pet) m_petDict[pet->m_nPetId] = pet;
}

void UserData::RemovePetData(const Ptr<PetData>& pet) {
    // The id is copied into a temporary, because the erase may release the last reference to the
    // pet that holds it.
    if (pet) m_petDict.erase(int{pet->m_nPetId});
}

int UserData::CalcMyPetsNotInStorageCnt() const {
    return CountPets(*this, [](const PetData& pet) { return !pet.IsInStorage(); });
}

UserData::Pets UserData::GetAllVisablePetDatas(bool containsTrade) const {
    return PetsWhere(*this, [&](const PetData& pet) { return pet.IsVisible(userId, containsTrade); });
}

UserData::Pets UserData::GetAllVisablePetDatasInCurLoc(bool containsTrade) const {
    // In Lobby2 only the pets of the second floor pass. Anywhere else every visible pet that is
    // not on that floor passes, whatever its store.
    const bool upstairs = UserMgr::PlayerLocation() == Location::Lobby2;
    return PetsWhere(*this, [&](const PetData& pet) {
        return pet.IsVisible(userId, containsTrade) && (pet.store == PetConst::STORE_FLOOR_2) == upstairs;
    });
}

int UserData::GetAllVisablePetCnt(bool containsTrade) const {
    return CountPets(*this, [&](const PetData& pet) { return pet.IsVisible(userId, containsTrade); });
}

int UserData::petsVisibleExpireCnt() const {
    return CountPets(*this, [](const PetData& pet) {
        return pet.IsMyOccupyAdoptCard() &&
               (nowServerDateTime - CommonUtils::DateParse(pet.m_Birthday)).TotalDays() > DaysOfGrace;
    });
}

int UserData::GetAdoptedDogNum() const {
    return CountPets(*this, [&](const PetData& pet) { return pet.IsBelong(userId) && pet.IsAdopted(); });
}

UserData::Pets UserData::GetAllMyVisiblePetDatasForStorage(int storeState) const {
    Pets pets;
    for (const auto& pet : GetAllMyPetDatas(true, false)) {
        if (pet->IsAdopted() || (pet->IsInStorage() && pet->store != storeState)) continue;
        // A pet that IsConceive goes to the front, the rest to the back. With B and D such pets,
        // A, B, C, D become D, B, A, C, so the front group ends up in reverse order.
        pets.insert(pet->IsConceive() ? pets.begin() : pets.end(), pet);
    }
    return pets;
}

UserData::Pets UserData::GetAllMyPetDatas(bool containStorage, bool containsTrade) const {
    return PetsWhere(*this, [&](const PetData& pet) {
        return pet.IsBelong(userId) && (containStorage || !pet.IsInStorage()) &&
               (containsTrade || pet.store != PetConst::STORE_TRADE);
    });
}

UserData::Pets UserData::GetAllMyPetVisibleDatas(bool containsTrade) const {
    Pets pets = PetsWhere(
        *this, [&](const PetData& pet) { return pet.IsBelong(userId) && pet.IsVisible(userId, containsTrade); });
    // The minimum matters, since resizing to a larger number would pad the list with null pets:
    // 250 pets become 200, but 30 stay 30.
    pets.resize(std::min(pets.size(), MostPetsShown));
    return pets;
}

UserData::Pets UserData::GetAllMyPetVisibleDatas(int store, bool containsTrade) const {
    return PetsWhere(*this, [&](const PetData& pet) {
        return pet.IsBelong(userId) && pet.IsVisible(userId, containsTrade) && pet.store == store;
    });
}

}  // namespace tamsel
