/*
 * Moves an item with the finger and at the end hands it to the bag or to physics. The start and
 * each move of a drag place the node through UpdatePosition, which relies on PlaceUnderFinger for
 * the room's limits. When the drag ends over the menu the item is recovered and destroyed, else
 * gravity takes over. The trigger callbacks then keep it upright and note the floor it touches.
 */
#include "items/ItemBase.h"

#include "common/DebugTool.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Widgets.h"
#include "game/GameHelper.h"
#include "game/GlobalParameters.h"
#include "items/ItemManager.h"
#include "items/ItemMenu.h"
#include "items/ItemScene.h"
#include "petai/scene/PetAICtrl.h"

namespace tamsel {
namespace {

constexpr float FloorClearance = 2;
/// How deep into the room a drag from the bottom to the top of the screen reaches.
constexpr float DragDepthSpan = 480;

}  // namespace

bool ItemBase::CallOnFingerDown(const FingerEvent&) {
    ItemMenu::Close();
    ItemMenu::ShowBag();
    return false;
}

bool ItemBase::CallOnDragStart(const DragGesture& gesture) {
    DebugTool::Log("CallOnDragStart");
    UpdatePosition(gesture);
    if (const Ref<PetAICtrl> pets = PetAICtrl::i()) pets->FollowItem(this);
    return true;
}

bool ItemBase::CallOnDrag(const DragGesture& gesture, Vec3) {
    // Set only by a move, so a drag that ends without one skips the fall in CallOnDragEnd.
    isDraged = true;
    UpdatePosition(gesture);
    ItemMenu::ShowBag(ItemMenu::IsPointerOverMenu());
    return true;
}

bool ItemBase::CallOnDragEnd() {
    if (ItemMenu::IsPointerOverMenu()) {
        // The entry goes back before the node that carries mData is destroyed; an item without an
        // entry just disappears.
        if (mData) ItemManager::i().RecoverItem(mData, true);
        GetNode().Destroy();
        ItemMenu::ShowBag();
        return true;
    }
    ItemMenu::ShowBag();
    if (!isDraged) return true;
    isDraged = false;
    DropWithGravity();
    return true;
}

void ItemBase::DropWithGravity() {
    GetNode().SetLocalScale(Vec3(1));
    GetNode().SetLocalRotation(Quat(1, 0, 0, 0));
    const Ref<Rigidbody> body = GetNode().GetComponent<Rigidbody>();
    if (!body) return;
    body->SetUseGravity(true);
    body->SetKinematic(false);
    // The push comes after the body stops being kinematic, since a kinematic body does not respond
    // to forces. VelocityChange ignores mass, so light and heavy items start equally fast.
    body->AddForce(Vec3(0, -100, 0), ForceMode::VelocityChange);
}

void ItemBase::OnTriggerEnter(Collider& other) {
    if (other.GetNode().Tag() == "floor") touchedFloor = &other.GetNode();
    Vec3 local = GetNode().LocalPosition();
    // An item that sank below its parent's zero height is lifted: a y of -3 becomes 0, while x and
    // z stay.
    if (local.y < 0) GetNode().SetLocalPosition({local.x, 0, local.z});
    GetNode().SetLocalEuler(Vec3(0));
}

void ItemBase::OnTriggerStay(Collider& other) {
    // Noted again during the contact, which restores touchedFloor if leaving one floor node
    // cleared it while another is still touched.
    if (other.GetNode().Tag() == "floor") touchedFloor = &other.GetNode();
    GetNode().SetLocalEuler(Vec3(0));
}

void ItemBase::OnTriggerExit(Collider& other) {
    if (other.GetNode().Tag() == "floor") touchedFloor = nullptr;
    GetNode().SetLocalEuler(Vec3(0));
}

void ItemBase::UpdatePosition(const DragGesture& gesture) {
    GetNode().SetLocalPosition(PlaceUnderFinger(gesture.position, DragDepthSpan, true));
    GetNode().SetLocalEuler(Vec3(0));
}

void ItemBase::UpdatePosition(float screenX, float screenY) {
    GetNode().SetLocalPosition(PlaceUnderFinger({screenX, screenY}, DragDepthSpan, false));
    GetNode().SetLocalEuler(Vec3(0));
}

Vec3 ItemBase::PlaceUnderFinger(Vec2 screen, float depthSpan, bool clampNear) {
    if (const Ref<Camera> camera = GameUtils::ActiveCamera()) {
        // Keeping the present camera depth makes the node slide across the view without coming
        // nearer. Without a camera it stays put and only the limits below apply.
        const float depth = camera->WorldToScreen(GetNode().Position()).z;
        GetNode().SetPosition(camera->ScreenToWorld(Vec3(screen, depth)));
    }
    Vec3 local = GetNode().LocalPosition();
    if (!ItemScene::InHouse()) return local;

    const Scope& scope = ItemScene::ActScope();
    const float nearZ = static_cast<float>(scope[3]), farZ = static_cast<float>(scope[2]);
    // In the house the screen height decides the depth. With a near bound of 100, a far bound of
    // -300 and a span of 480, the top of the screen gives 100 - 480 = -380, which is held at -300.
    local.z = std::max(DepthUnderFinger(screen.y, depthSpan), farZ);
    if (clampNear) local.z = std::min(local.z, nearZ);
    local.y = std::max(local.y, FloorLimitY());
    return local;
}

float ItemBase::DepthUnderFinger(float screenY, float depthSpan) {
    const Scope& scope = ItemScene::ActScope();
    const float nearZ = static_cast<float>(scope[3]), farZ = static_cast<float>(scope[2]);
    const float towardsFar = farZ < nearZ ? -1.f : 1.f;
    // The bottom of the screen gives nearZ itself. With bounds of 100 and -300 and a span of 480,
    // half the height gives 100 - 240 = -140.
    return nearZ + towardsFar * depthSpan * screenY / static_cast<float>(Screen::Height());
}

float ItemBase::FloorLimitY() {
    return ItemScene::PlayFloorY() + FloorClearance;
}

Ref<Node> ItemBase::GetCurrentHitUIObj() {
    const Ref<Widget> widget = Widgets::At(Input::PointerPosition());
    return widget ? Ref<Node>(widget->GetNode()) : nullptr;
}

bool ItemBase::IsPointerOverMenu() {
    return ItemMenu::IsPointerOverMenu();
}

bool ItemBase::IsOverMenuButton() {
    return ItemMenu::IsPointerOverButton();
}

// FoodFG

bool FoodFG::CallOnFingerDown(const FingerEvent&) {
    m_bClick = true;
    m_fLastDownTime = static_cast<float>(Time::Now());
    DebugTool::Log("finger down on {}", GetKey());
    return true;
}

bool FoodFG::CallOnFingerMove(const FingerMotionEvent&, Vec3) {
    if (m_bClick) DebugTool::Log("Real Move");
    return true;
}

bool FoodFG::CallOnFingerUp() {
    m_bClick = false;
    m_fLastUpTime = static_cast<float>(Time::Now());
    DebugTool::Log("finger up on {}", GetKey());
    const float held = m_fLastUpTime - m_fLastDownTime;
    // A press of 0.3 seconds is logged as a click, and so is one of exactly F_DELAY; a longer one
    // is not.
    if (held > 0 && held <= F_DELAY) DebugTool::Log("Click");
    return true;
}

bool FoodFG::CallOnTap() {
    DebugTool::Log("tap on {}", GetKey());
    return true;
}

// The base method is not called, so the bowl stays in place and no pet is told to follow it.
bool FoodFG::CallOnDragStart(const DragGesture&) {
    DebugTool::Log("drag foodpot");
    return true;
}

REGISTER_COMPONENT(ItemBase);
REGISTER_COMPONENT(FoodFG);

}  // namespace tamsel
