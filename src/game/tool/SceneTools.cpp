/*
 * Moves, turns, shows and merges scene nodes, and turns screen measures into world or design ones.
 * The node functions pass over a null node, so the result of a failed lookup can be handed
 * straight in. RotateTowards and SimpleMove start from where the node is now, so a smooth motion
 * comes from calling them again frame after frame.
 */
#include "game/tool/SceneTools.h"

#include "common/Constants.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace tamsel {
namespace GameTool {
namespace {

constexpr float TurnsPerSecond = 8;
constexpr float ReachAtCenter = 650;

/// Turns the direction and stretches the length, each evenly.
Vec3 SlerpVectors(Vec3 from, Vec3 to, float t) {
    const Vec3 axis = Normalized(glm::cross(from, to));
    // Parallel or opposite vectors give no axis to turn about, so they are blended in a straight
    // line. Otherwise (2,0,0) to (0,0,4) at t = 0.5 turns by 45 degrees and has length 3.
    if (axis == Vec3(0)) return Lerp(from, to, t);
    return AngleAxis(Angle(from, to) * Clamp01(t), axis) * Normalized(from) *
           Lerp(glm::length(from), glm::length(to), t);
}

void Append(MeshData& whole, const Mesh& part) {
    // Both counts must be taken before anything is added. With 4 vertices and 6 indices already
    // there, the part's index 0 becomes 4 and its run from 0 starts at 6.
    const uint32_t firstVertex = whole.vertices.size(), firstIndex = whole.indices.size();
    whole.vertices.insert(whole.vertices.end(), part.Vertices().begin(), part.Vertices().end());
    for (const uint32_t index : part.Indices()) whole.indices.push_back(firstVertex + index);
    for (const SubMesh& run : part.SubMeshes()) whole.subMeshes.push_back({firstIndex + run.first, run.count});
}

}  // namespace

void HideAllChild(Ref<Node> parent) {
    if (parent) SetActive(false, parent->Children());
}

void ShowAllChild(Ref<Node> parent) {
    if (parent) SetActive(true, parent->Children());
}

void DestroyAllChild(Ref<Node> parent) {
    if (parent) parent->DestroyChildren();
}

void SetLayer(Ref<Node> node, int layer) {
    if (node && LayerTool::CheckIdValid(layer)) node->SetLayerRecursively(layer);
}

void RotateTowards(Ref<Node> tf, Vec3 point) {
    if (!tf) return;
    const Vec3 direction = (point - tf->Position()) * Vec3(1, 0, 1);
    // The share is of the turn still left, so the node slows as it nears the direction: a frame of
    // 0.02 s covers 0.16 of it.
    const Quat turned = Slerp(tf->Rotation(), LookRotation(direction), Time::Delta() * TurnsPerSecond);
    // Only the turn about the vertical axis is kept; any pitch or roll the node had is reset to
    // zero.
    tf->SetEuler({0, ToEuler(turned).y, 0});
}

void RotateTowards(Ref<Node> tf, Ref<Node> target) {
    if (target) RotateTowards(tf, target->Position());
}

void SimpleMove(Ref<Node> node, Vec3 target, float t, bool spherical) {
    if (node)
        node->SetPosition(spherical ? SlerpVectors(node->Position(), target, t) : Lerp(node->Position(), target, t));
}

Vec3 GetWorldPos(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return Vec3(0);
    // At a quarter of the screen's width from hScrnH(), aside is 0.25 and the distance 0.875 * 650
    // = 568.75.
    const float aside = std::abs(Constants::hScrnH() - screenPoint.x) / Constants::screenWidth();
    return camera->ScreenRay(screenPoint).At((1 - aside / 2) * ReachAtCenter);
}

float UnPxH(float length) {
    return length / Constants::hPer();
}

float UnPxV(float length) {
    return length / Constants::vPer();
}

Ref<Node> CombineMeshes(Ref<Node> root) {
    if (!root) return root;
    MeshData whole;
    std::vector<Ptr<Material>> materials;
    for (const Ref<MeshRenderer>& part : GetTInChildren<MeshRenderer>(root)) {
        if (!part->GetMesh()) continue;
        Append(whole, *part->GetMesh());
        // One material is added for each submesh, in the order in which Append adds the runs, so
        // that slot and run keep the same number.
        for (size_t slot = 0; slot < part->GetMesh()->SubMeshes().size(); ++slot)
            materials.push_back(part->SharedMaterial(slot));
        SetActive(part, false);
    }
    const Ref<MeshRenderer> renderer = root->GetOrAddComponent<MeshRenderer>();
    // Replaces any mesh the root had: the root is not among the parts, so its own mesh is not
    // merged in.
    renderer->SetMesh(New<Mesh>(std::move(whole)));
    renderer->SetMaterials(std::move(materials));
    return root;
}

}  // namespace GameTool

void LayerTool::SetTag(Ref<Node> node, const std::string& tag) {
    if (node) node->ForEachNode(Search::All, [&](Node& each) { each.SetTag(tag); });
}

}  // namespace tamsel
