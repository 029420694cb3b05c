#include "items/ItemScene.h"

#include "game/GlobalParameters.h"
#include "house/HouseCamera.h"

namespace tamsel::ItemScene {

bool InHouse() {
    return bool(House::i());
}

bool IsInYard() {
    return InHouse() && House::IsInYard();
}

const Scope& ActScope() {
    return ActScopeOf(GlobalParameters::CurLocation());
}

const Scope& ActScopeOf(Location location) {
    return House::GetActScope(location);
}

Ref<Node> CurrentFloor() {
    return InHouse() ? House::i()->CurrentFloor() : nullptr;
}

Ref<Node> CurrentTempFloor() {
    return InHouse() ? House::i()->CurrentTempFloor() : nullptr;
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

void SetCameraTargetX(float x) {
    const Ref<GlobalParameters> global = GlobalParameters::Instance();
    const Ref<Node> camera = global ? global->ActCamera() : nullptr;
    if (const Ref<HouseCamera> houseCamera = camera ? camera->GetComponent<HouseCamera>() : nullptr)
        houseCamera->moveX = x;
}

}  // namespace tamsel::ItemScene
