// The records that the park room's tests meet: a player with the dog he brought, and a dog of an owner.
#pragma once

#include <string>

#include "world/pet/PetData.h"
#include "world/user/UserData.h"

namespace tamsel::park_records {

inline Ptr<UserData> Player(int userId, int petId) {
    auto user = New<UserData>();
    user->userId = userId;
    user->parkCurSelPetId = petId;
    return user;
}

inline Ptr<PetData> Dog(int owner, int petId) {
    auto pet = New<PetData>();
    pet->m_nPetId = petId;
    pet->SetUserId(std::to_string(owner));
    return pet;
}

}  // namespace tamsel::park_records
