/*
 * Converts a point near a scene node into a place on a canvas, so that an interface node stays
 * over it. Follow stores the nodes and the offsets, and LateUpdate recomputes the place from them.
 * The offset that grows with the owner is applied in the scene, before the projection; the other
 * one is added to the local position after it. GetPetHeadLocalPosition makes the same placement
 * once and stores nothing.
 */
#include "game/UIFollowTarget.h"

#include "common/DebugTool.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"

namespace tamsel {
namespace {

/// Units of the scene in one unit of an offset, on a dog of scale 1.
constexpr float PetUnit = 2.5f;

// With a body scale of 1 and an offset of {0, 5} the point lies 5 * 1 * 2.5 = 12.5 scene units
// above the head, with a scale of 2 it lies 25 above.
Vec3 PetPoint(const Node& head, const Node& body, Vec2 petOffset) {
    return head.Position() + Vec3(petOffset * Vec2(body.LocalScale()) * PetUnit, 0);
}

/// Moves a node of the interface to where a point near `target` is seen. False while a camera is missing.
bool PlaceOver(Node& follower, const Node& target, Vec3 point) {
    const Ref<Camera> sceneCamera = Camera::ForLayer(target.Layer());
    const Ref<Canvas> canvas = follower.GetComponentInParent<Canvas>();
    if (!sceneCamera || !canvas || !canvas->GetCamera()) return false;
    // The target's camera gives the screen point and the canvas's camera turns it back into a
    // position. The depth is replaced by 1, so the target's distance doesn't reach the interface.
    follower.SetPosition(canvas->GetCamera()->ScreenToWorld({Vec2(sceneCamera->WorldToScreen(point)), 1}));
    return true;
}

}  // namespace

REGISTER_COMPONENT(UIFollowTarget);

Ref<UIFollowTarget> UIFollowTarget::AddToPetHead(Ref<NNPetAI> petAI, Ref<Node> goAdd, float offX, float offY,
                                                 float petOffX, float petOffY, bool iskeepYasFirst) {
    const PetNodes pet = NodesOfPet(petAI);
    if (!pet.head || !goAdd) {
        DebugTool::LogError("=================================添加UIFollowTarget petAi 或者gogoAdd 为空");
        return {};
    }
    const Ref<UIFollowTarget> follower = goAdd->GetOrAddComponent<UIFollowTarget>();
    follower->Follow(pet.head, pet.body, {offX, offY}, {petOffX, petOffY}, iskeepYasFirst);
    return follower;
}

Vec3 UIFollowTarget::GetPetHeadLocalPosition(Ref<NNPetAI> petAI, Ref<Node> goAdd, float offX, float offY) {
    const PetNodes pet = NodesOfPet(petAI);
    if (!pet.head || !goAdd) {
        DebugTool::LogError("=================================添加GetPetHeadLocalPosition petAi 或者gogoAdd 为空");
        return Vec3(0);
    }
    // Without a camera `goAdd` stays put and the result counts from there. The offset goes into
    // the result only, not into the node.
    PlaceOver(*goAdd, *pet.head, PetPoint(*pet.head, *pet.body, {0, AboveHead}));
    return goAdd->LocalPosition() + Vec3(offX, offY, 0);
}

void UIFollowTarget::Follow(Ref<Node> target, Ref<Node> owner, Vec2 offset, Vec2 petOffset, bool keepsFirstHeight) {
    // The exchange gives back the former target: a new target forgets the held height, while a
    // repeated call for the same one keeps it.
    if (std::exchange(tfTarget, target) != target) yAtFirst.reset();
    tfOwner = owner;
    off = offset;
    petOff = petOffset;
    iskeepYasFirst = keepsFirstHeight;
}

Vec3 UIFollowTarget::GetTargetWorldPostion() {
    const Vec3 point = PetPoint(*tfTarget, *tfOwner, petOff);
    if (!iskeepYasFirst) return point;
    // The height is held from the first use on; x and z go on following.
    if (!yAtFirst) yAtFirst = point.y;
    return {point.x, *yAtFirst, point.z};
}

// After the animation, or it would trail the head by a frame.
void UIFollowTarget::LateUpdate() {
    // PlaceOver sets the position afresh, so the offset added below doesn't pile up from frame to
    // frame. When it fails the offset must be skipped too, or the follower would drift.
    if (tfTarget && tfOwner && PlaceOver(GetNode(), *tfTarget, GetTargetWorldPostion()))
        GetNode().SetLocalPosition(GetNode().LocalPosition() + Vec3(off, 0));
}

}  // namespace tamsel
