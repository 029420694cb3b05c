/*
 * Glides the park's camera towards a separate target on each axis. The Move methods only limit and
 * store a target, raise that axis's flag and choose a smoothing time; Update does the moving and
 * drops the flag on arrival. Begin records the starting place, which InitPosi needs for its reset
 * and for the limits of height. Pinch changes the lens and, with it, the furthest z that later
 * moves may reach.
 */
#include "park/scene/ParkCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "park/scene/ParkScene.h"

namespace tamsel {
namespace {

/// A glide that has come this near its target stops there.
constexpr float Arrived = 1;
constexpr float StepTime = 0.2f, TargetTime = 0.3f;
constexpr float HeightBelow = 8, HeightAbove = 16;
/// The background's depth behind the park at the narrowest view, and how much further it goes at the widest.
constexpr float BackgroundNear = -2000, BackgroundSpan = 474;
/// The interface's units of pinch that widen the view by 23 degrees.
constexpr float PinchUnits = 1280;
constexpr float ZoomDepth = 445;

/// One axis of the glide; false once it has arrived.
bool Glide(float& at, float& target, float& speed, float time, float dt, bool& moving) {
    // On arrival the target takes the actual place, not the other way round: at 10.4 with target
    // 11 both become 10.4, and the next relative move counts from there. The speed is zeroed so
    // that the next glide starts from rest.
    if (std::abs(at - target) < Arrived) {
        moving = false;
        speed = 0;
        target = at;
        return false;
    }
    at = SmoothDamp(at, target, speed, time, dt);
    return true;
}

}  // namespace

REGISTER_COMPONENT(ParkCamera);

Ref<Camera> ParkCamera::Lens() const {
    return GetNode().GetComponentInChildren<Camera>(Search::All);
}

void ParkCamera::OnEnable() {
    Begin();
    moveX = GetNode().Position().x;
}

void ParkCamera::Start() {
    parkIns = GetNode().GetComponentInParent<Park>();
    Begin();
}

void ParkCamera::Begin() {
    // Set before Init, because InitPosi does nothing without it; resetting before a start is
    // recorded would send the camera to x and y 0.
    isInit = true;
    const Vec3 at = GetNode().Position();
    initX = at.x;
    initY = at.y;
    initZ = at.z;
    Init();
    SwitchMusic(Location::Park);
}

void ParkCamera::InitPosi() {
    if (!isInit) return;
    GetNode().SetPosition({initX, initY, GetNode().Position().z});
    moveX = initX;
    moveY = initY;
    moveZ = initZ;
    // A start at height 100 allows 92 to 116. Until this has run both limits are 0, and MoveY2
    // would clamp every target to that.
    minY = initY - HeightBelow;
    maxY = initY + HeightAbove;
}

void ParkCamera::MoveX(float delta) {
    MoveX2(moveX + delta);
    // Must follow MoveX2, which sets the slower time meant for absolute targets; a drag's step
    // answers faster. MoveY and MoveZ keep the same order.
    moveTimeX = StepTime;
}

void ParkCamera::MoveX2(float tar) {
    moveX = parkIns ? parkIns->ValidScopeX(tar, 15) : tar;
    isMoveX = true;
    moveTimeX = TargetTime;
}

void ParkCamera::Face(const Node& target) {
    const Ref<Node> parent = GetNode().Parent();
    // Update glides x in local space, so the target's world position is first brought into the
    // parent's.
    MoveX2((parent ? parent->InverseTransformPoint(target.Position()) : target.Position()).x);
}

void ParkCamera::RevertX() {
    if (!parkIns) return;
    // Asks with a tighter margin than MoveX2 does, and starts a glide only if the current target
    // fails it.
    if (const float back = parkIns->ValidScopeX(moveX, -10); back != moveX) MoveX2(back);
}

void ParkCamera::MoveY(float delta) {
    MoveY2(moveY + delta);
    moveTimeY = StepTime;
}

void ParkCamera::MoveY2(float tar) {
    moveY = std::clamp(tar, minY, maxY);
    isMoveY = true;
    moveTimeY = TargetTime;
}

void ParkCamera::MoveZ(float delta) {
    MoveZ2(moveZ + delta);
    moveTimeZ = StepTime;
}

void ParkCamera::MoveZ2(float tar) {
    moveZ = std::clamp(tar, minZ, maxZ);
    isMoveZ = true;
    moveTimeZ = TargetTime;
}

void ParkCamera::Update() {
    const float dt = Time::Delta();
    Node& node = GetNode();
    if (isMoveX) {
        Vec3 local = node.LocalPosition();
        if (Glide(local.x, moveX, moveSpeedX, moveTimeX, dt, isMoveX)) node.SetLocalPosition(local);
    }
    if (isMoveY) {
        Vec3 at = node.Position();
        if (Glide(at.y, moveY, moveSpeedY, moveTimeY, dt, isMoveY)) node.SetPosition(at);
    }
    if (isMoveZ) {
        Vec3 at = node.Position();
        if (Glide(at.z, moveZ, moveSpeedZ, moveTimeZ, dt, isMoveZ)) node.SetPosition(at);
    }
}

void ParkCamera::Pinch(float pixels) {
    const Ref<Camera> lens = Lens();
    if (!lens) return;
    const float span = FOV_MAX - FOV_MIN;
    // Counted in the interface's units, a pinch zooms as far on every screen.
    const float units = pixels / engine::Canvas::PixelsPerUnit();
    // Positive pinches narrow the view: 640 units from 32 degrees take off 11.5 and give 20.5.
    lens->fieldOfView = std::clamp(lens->fieldOfView + units * -span / PinchUnits, FOV_MIN, FOV_MAX);
    // 0 at the narrowest view and 1 at the widest; 20.5 degrees gives 0.5 and puts the background
    // at -2237.
    const float p = (lens->fieldOfView - FOV_MIN) / span;
    if (parkIns && parkIns->goBackGround) {
        Vec3 local = parkIns->goBackGround->LocalPosition();
        local.z = BackgroundNear - BackgroundSpan * p;
        parkIns->goBackGround->SetLocalPosition(local);
    }
    constexpr float Radian = 3.14159265f / 180;
    const float widening = 1 + std::sin((FOV_MAX - lens->fieldOfView) * Radian);
    // The narrowest view allows 1300. At the widest the sine is 0, so an aspect of 1 gives 1300 -
    // 445 = 855, and wider screens are held at that floor. A camera already beyond a lowered limit
    // stays there until its next MoveZ2.
    maxZ = std::clamp(Z_MAX_MAX - ZoomDepth * p * lens->Aspect() * widening, Z_MAX_MIN, Z_MAX_MAX);
}

}  // namespace tamsel
