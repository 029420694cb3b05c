/*
 * Answers questions about the current location's ground, using the house's hooks where the house
 * is open.
 */
#include "items/ItemScene.h"

#include "game/GlobalParameters.h"

namespace tamsel {

Scope ItemScene::ActScope() {
    return ActScopeOf(GlobalParameters::CurLocation());
}

bool ItemScene::IsYardFloor(const Node& node) {
    if (!IsInYard()) return false;
    const auto ground = YardGround();
    return &node == ground[0].Get() || &node == ground[1].Get();
}

float ItemScene::PlayFloorY() {
    const Ref<Node> yard = IsInYard() ? YardGround()[0] : nullptr;
    // If the yard's first ground object is missing, the current floor's height is used instead.
    return yard ? yard->LocalPosition().y : GlobalParameters::CurFloorPositionY();
}

}  // namespace tamsel
