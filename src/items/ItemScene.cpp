#include "items/ItemScene.h"

#include "game/GlobalParameters.h"

namespace tamsel::ItemScene {

bool InHouse() {
    return bool(House::i());
}

bool IsInYard() {
    return InHouse() && GlobalParameters::CurLocation() == Location::Yard;
}

const Scope& ActScope() {
    return ActScopeOf(GlobalParameters::CurLocation());
}

const Scope& ActScopeOf(Location location) {
    // TODO(house): return House::GetActScope(location);
    static constexpr Scope lobby{-315, 485, -280, 50}, bedroom{-910, -370, -280, 50}, bathroom{585, 945, -280, 50};
    static constexpr Scope yard{-915, 945, -2200, -950};
    switch (location) {
        case Location::BedRoom: return bedroom;
        case Location::BathRoom: return bathroom;
        case Location::Yard: return yard;
        default: return lobby;
    }
}

Ref<Node> CurrentFloor() {
    // TODO(house): return House::i() ? House::i()->CurrentFloor() : nullptr;
    return nullptr;
}

Ref<Node> CurrentTempFloor() {
    // TODO(house): return House::i() ? House::i()->CurrentTempFloor() : nullptr;
    return nullptr;
}

bool IsYardFloor(const Node& node) {
    const Ref<House> house = House::i();
    return IsInYard() && (&node == house->yardFloor1.Get() || &node == house->yardFloor2.Get());
}

float PlayFloorY() {
    const Ref<House> house = House::i();
    if (IsInYard() && house->yardFloor1) return house->yardFloor1->LocalPosition().y;
    return GlobalParameters::CurFloorPositionY();
}

void SetCameraTargetX([[maybe_unused]] float x) {
    // TODO(house): the HouseCamera of the active camera, if it has one, takes moveX = x
}

}  // namespace tamsel::ItemScene
