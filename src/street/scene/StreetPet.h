// A dog in the street, the player's own or a walker: whose it is, and how fast and which way it walks.
#pragma once

#include "common/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/WalkFG.h"

namespace tamsel {

class PetData;
class UserData;

class StreetPet final : public Component {
public:
    /// The facings of a dog walking toward lower plates, and toward higher ones.
    static constexpr Vec3 vLeft = WalkFG::vLeft, vRight = WalkFG::vRight;

    /// Sets the speed, and for a dog that walks, its facing.
    void Run1(float speed);
    void Run(float speed) { m_speed = speed; }
    void SetData(Ptr<UserData> user, Ptr<PetData> pet);
    void RunOther() {}
    void Stop() {}
    /// A tap on a walker stops it and shows its owner's card.
    void OnClickPet();

    bool IsStop() const { return m_bStop; }
    /// In the units of the walk's velocity: positive toward lower plates, negative toward higher ones.
    float m_Speed() const { return m_speed; }

    Ref<Node> m_tfPet;
    Ptr<UserData> m_user;
    /// None for a dog made from its breed only.
    Ptr<PetData> m_pet;
    bool m_bStop = false;

private:
    float m_speed = 0;
};

}  // namespace tamsel
