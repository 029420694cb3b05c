#include "game/AstarTool.h"

#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "game/LayerDef.h"

namespace tamsel {
namespace {

Ref<Collider> ObstacleOf(const Ref<Node>& node) {
    return node && node->Layer() == Layers::Index(LayerDef::LAYER_OBSTACLE) ? node->GetComponent<Collider>() : nullptr;
}

}  // namespace

void AstarTool::PlaceObject(Ref<Node> obj) {
    if (const Ref<Collider> obstacle = ObstacleOf(obj); obstacle && issueGUOs) UpdateGround(obstacle->WorldBounds());
}

void AstarTool::RemoveObject(Ref<Node> obj) {
    const Ref<Collider> obstacle = ObstacleOf(obj);
    if (!obstacle || !issueGUOs) return;
    obstacle->SetEnabled(false);  // the node lasts to the frame's end, which is too late for a direct update
    obj->Destroy();
    UpdateGround(obstacle->WorldBounds());
}

void AstarTool::UpdateGround(const Bounds& area) {
    Navigation::Update(area);
    if (direct) Navigation::Flush();
}

}  // namespace tamsel
