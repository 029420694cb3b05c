// GameTool and LayerTool: showing, finding, turning and moving the things of a scene. A missing one is passed over.
#pragma once

#include <string>
#include <vector>

#include "client/resource/EngineTools.h"
#include "engine/input/Gestures.h"
#include "engine/scene/Node.h"

namespace tamsel {
namespace GameTool {

using engine::SetActive;
using EngineTools::Destroy;
using EngineTools::IsActive;
using EngineTools::SetActive;

void HideAllChild(Ref<Node> parent);
void ShowAllChild(Ref<Node> parent);
void DestroyAllChild(Ref<Node> parent);
/// With all below it.
void SetLayer(Ref<Node> node, int layer);

inline Ref<Node> GetChildGo(Ref<Node> node) {
    return node ? node->Child(0) : nullptr;
}
/// Depth first, the root included.
inline Ref<Node> FindTransformInChildren(Ref<Node> root, std::string_view name) {
    return root ? root->FindDescendant(name) : nullptr;
}
/// Depth first, inactive nodes included and the root left out.
template <class T>
std::vector<Ref<T>> GetTInChildren(Ref<Node> root) {
    std::vector<Ref<T>> found;
    if (!root) return found;
    root->ForEachNode(Search::All, [&](const Node& node) {
        if (const Ref<T> part = node.GetComponent<T>(); part && &node != root.Get()) found.push_back(part);
    });
    return found;
}

/// One frame's share of a turn about the vertical axis.
void RotateTowards(Ref<Node> tf, Vec3 point);
void RotateTowards(Ref<Node> tf, Ref<Node> target);
/// Moves by the fraction `t` of the way: straight, or along an arc about the world's origin.
void SimpleMove(Ref<Node> node, Vec3 target, float t, bool spherical);

/// A point in front of the main camera: 650 away in the screen's middle, and nearer towards its sides.
Vec3 GetWorldPos(Vec2 screenPoint);
/// Where a gesture has hit the scene.
inline Vec3 CovertToVector3(const Gesture& gesture) {
    return gesture.hitPoint;
}
/// Screen pixels in units of the 1024x768 design.
float UnPxH(float length);
float UnPxV(float length);

/// Hides the rigid meshes below the root, and gives the root one mesh with all their parts and materials. The parts'
/// own transforms are not applied.
Ref<Node> CombineMeshes(Ref<Node> root);

}  // namespace GameTool

namespace LayerTool {

inline constexpr int LAYER_CNT = Layers::Count, INVALID_LAYER_ID = -1;

constexpr bool CheckIdValid(int layer) {
    return layer >= 0 && layer < LAYER_CNT;
}
inline int GetLayerId(std::string_view name) {
    return Layers::Index(name);
}
inline std::string GetLayerName(int layer) {
    return CheckIdValid(layer) ? Layers::Name(layer) : "";
}

// These reach all below the node too.
using GameTool::SetLayer;
inline void SetLayer(Ref<Node> node, std::string_view name) {
    SetLayer(node, GetLayerId(name));
}
void SetTag(Ref<Node> node, const std::string& tag);

}  // namespace LayerTool
}  // namespace tamsel
