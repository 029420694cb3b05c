/*
 * Run1 keeps the signed speed and turns the dog's model by it, or the component's own node while
 * no model is set.
 */
#include "street/scene/StreetPet.h"

#include "engine/scene/Binder.h"
#include "world/pet/PetData.h"
#include "world/user/UserData.h"

namespace tamsel {

REGISTER_COMPONENT(StreetPet);

void StreetPet::Run1(float speed) {
    m_speed = speed;
    WalkFG::FaceTheWay(m_tfPet ? *m_tfPet : GetNode(), speed);
}

void StreetPet::SetData(Ptr<UserData> user, Ptr<PetData> pet) {
    m_user = std::move(user);
    m_pet = std::move(pet);
}

}  // namespace tamsel
