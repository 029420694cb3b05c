#include "house/HouseCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "client/GameBridge.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "game/GlobalParameters.h"
#include "house/House.h"
#include "house/paint/PaintItemSrc.h"
#include "house/paint/PaintMgr.h"
#include "house/paint/PaintSubTypes.h"
#include "hud/FreeScreen.h"

namespace tamsel {
namespace {

/// A glide that has come this near its target stops there.
constexpr float Arrived = 1;
/// Drags may pull the camera this far past the room's edge; let go, it comes back this far inside it.
constexpr float DragOvershoot = 15, RestInside = -10;
/// The steps by which it rises to show the wall pieces clear.
constexpr float RiseStep = 1;
/// The steps by which it settles back to show a piece whole.
constexpr float SettleStep = 1;
/// A drag that moved it up or down by more than this, and by more than half as much as along the room, chose its
/// height.
constexpr float ChosenHeight = 3;
/// After a room is entered, the view rises for its wall pieces within this many seconds of their being there with
/// the head-up display, which may come later, and waits for that no longer than the second figure.
constexpr float EntryRiseTime = 1, EntryWaitTime = 5;

/// Critically damped: fast at first, and no overshoot.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

/// One frame of a glide along an axis; false once it has arrived.
bool Glide(float& at, float& target, float& speed, float time, float dt) {
    at = SmoothDamp(at, target, speed, time, dt);
    if (std::abs(at - target) >= Arrived) return true;
    speed = 0;
    target = at;
    return false;
}

}  // namespace

void HouseCamera::Bind(Binder& bind) {
    BaseCam::Bind(bind);
    bind.State(isInit, initX, initY, moveX, moveY, minY, maxY);
}

void HouseCamera::Start() {
    TakeStart();
}

void HouseCamera::OnEnable() {
    if (!isInit) return;
    TakeStart();
    moveX = GetNode().Position().x;
    isMoveZ = false;
    // Each room places the camera afresh.
    if (std::exchange(standingZ, std::nullopt)) StandBack(true);
}

void HouseCamera::TakeStart() {
    isInit = true;
    entryRise = EntryRiseTime;
    entryWait = EntryWaitTime;
    draggedX = draggedY = 0;
    const Vec3 at = GetNode().Position();
    initX = at.x;
    initY = at.y;
    InitPosi();
    if (GameBridge::tsClient && GameBridge::tsClient->isEnterGame) SwitchMusic(Location::Lobby);
}

void HouseCamera::InitPosi() {
    if (!isInit) return;
    GetNode().SetPosition({initX, initY, GetNode().Position().z});
    moveX = initX;
    moveY = initY;
    minY = initY - BelowInit;
    maxY = initY + AboveInit;
    isMoveX = isMoveY = false;
    moveSpeedX = moveSpeedY = 0;
}

void HouseCamera::MoveX(float delta) {
    draggedX += std::abs(delta);
    MoveX2(moveX + delta);
    moveTimeX = DragTime;
}

void HouseCamera::MoveX2(float tar) {
    moveX = House::ValidScopeX(tar, DragOvershoot);
    isMoveX = true;
    moveTimeX = GlideTime;
}

void HouseCamera::RevertX() {
    const float inside = House::ValidScopeX(moveX, RestInside);
    if (inside != moveX) MoveX2(inside);
}

namespace {

/// The boxes of the wall pieces of the room's floor.
std::vector<Bounds> WallPieces(const House& house) {
    std::vector<Bounds> pieces;
    const Ref<Node> tier = house.paintTier();
    if (!tier) return pieces;
    for (const Ref<PaintItemSrc>& piece : tier->GetComponentsInChildren<PaintItemSrc>())
        if (piece->Data() && PaintSubTypes::IsWallHung(piece->Data()->Sub()))
            pieces.push_back(RenderBounds(piece->GetNode()));
    return pieces;
}

}  // namespace

void HouseCamera::RevertY() {
    entryWait = 0;
    // A player who chose a height by the drag keeps it.
    const float across = std::exchange(draggedX, 0.f), upDown = std::exchange(draggedY, 0.f);
    if (upDown > ChosenHeight && upDown > across / 2) return;
    RiseForWallPieces();
}

void HouseCamera::RiseToShow(const Bounds& box, const std::vector<Rect>& covered) {
    const std::optional<float> y = RiseFor({box}, covered, false);
    if (y) MoveY2(*y);
    const float at = y ? *y : isMoveY ? moveY : GetNode().Position().y;
    if (HiddenFrom({box}, covered, at, 0) > 0) SettleBackFor(box, covered, at);
}

void HouseCamera::SettleBackFor(const Bounds& box, const std::vector<Rect>& covered, float y) {
    for (float back = SettleStep; back <= SettleBackDistance; back += SettleStep) {
        if (HiddenFrom({box}, covered, y, back) > 0) continue;
        // While the editor stands the view back, it comes in only so far.
        if (standingZ) {
            *standingZ += back;
        } else {
            moveZ = (isMoveZ ? moveZ : GetNode().Position().z) + back;
            isMoveZ = true;
        }
        return;
    }
}

void HouseCamera::RiseForWallPieces() {
    const Ref<House> house = House::i();
    if (!house) return;
    const std::vector<Bounds> pieces = WallPieces(*house);
    if (pieces.empty()) return;
    if (const std::optional<float> y = RiseFor(pieces, FreeScreen::Covered(), true)) MoveY2(*y);
}

float HouseCamera::HiddenFrom(const std::vector<Bounds>& boxes, const std::vector<Rect>& covered, float y, float back) {
    const Ref<Camera> camera = GetNode().GetComponentInChildren<Camera>();
    if (!camera) return 0;
    const Rect screen = camera->ScreenRect();
    const float x = isMoveX ? moveX : GetNode().Position().x;
    // Only what shows across its whole width: a piece at the screen's side waits for the drag that brings it in.
    float area = 0;
    for (const Bounds& box : boxes)
        if (const std::optional<Rect> shown = RoomViewRect(box, x, y, back);
            shown && shown->Min().x >= screen.Min().x && shown->Max().x <= screen.Max().x)
            area += FreeScreen::HiddenArea(
                Rect::Between(shown->Min() - Vec2(FreeScreen::Gap), shown->Max() + Vec2(FreeScreen::Gap)), covered);
    return area;
}

std::optional<float> HouseCamera::RiseFor(const std::vector<Bounds>& boxes, const std::vector<Rect>& covered,
                                          bool clearOnly) {
    if (boxes.empty() || !GetNode().GetComponentInChildren<Camera>()) return std::nullopt;
    const float from = isMoveY ? moveY : GetNode().Position().y;
    const auto hidden = [&](float y) { return HiddenFrom(boxes, covered, y, 0); };
    float least = hidden(from);
    std::optional<float> best;
    for (float y = from + RiseStep; least > 0 && y <= maxY; y += RiseStep) {
        const float area = hidden(y);
        if (area == 0) return y;
        if (!clearOnly && area < least) {
            best = y;
            least = area;
        }
    }
    return best;
}

void HouseCamera::MoveY(float delta) {
    draggedY += std::abs(delta);
    MoveY2(moveY + delta);
    moveTimeY = DragTime;
}

void HouseCamera::MoveY2(float tar) {
    moveY = Clamp(tar, minY, maxY);
    isMoveY = true;
    moveTimeY = GlideTime;
}

void HouseCamera::StandBack(bool back) {
    if (back == standingZ.has_value()) return;
    const float z = GetNode().Position().z;
    moveZ = back ? z + StandBackDistance : *standingZ;
    standingZ = back ? std::optional(z) : std::nullopt;
    isMoveZ = true;
}

std::optional<Rect> HouseCamera::RoomViewRect(const Bounds& box, float towardX, std::optional<float> atY, float back) {
    const Ref<Camera> camera = GetNode().GetComponentInChildren<Camera>();
    if (!camera) return std::nullopt;
    const Vec3 now = GetNode().Position();
    const float z = (standingZ ? *standingZ : isMoveZ ? moveZ : now.z) + back;
    const float y = atY ? std::clamp(*atY, minY, maxY) : isMoveY ? moveY : now.y;
    GetNode().SetPosition({House::ValidScopeX(towardX, DragOvershoot), y, z});
    const std::optional<Rect> shown = camera->ScreenRectOf(box);
    GetNode().SetPosition(now);
    return shown;
}

float HouseCamera::ClearX(const Bounds& box, const std::vector<Rect>& covered, std::optional<float> from) {
    const float start = from ? *from : isMoveX ? moveX : GetNode().Position().x;
    const float low = House::ValidScopeX(std::numeric_limits<float>::lowest(), RestInside);
    const float high = House::ValidScopeX(std::numeric_limits<float>::max(), RestInside);
    return FreeScreen::ClearestPlace(
        start, low, high, [&](float x) { return RoomViewRect(box, x); }, covered);
}

void HouseCamera::ShowClearOf(const Bounds& box, const std::vector<Rect>& covered, std::optional<float> from) {
    const float to = ClearX(box, covered, from);
    if (to != (isMoveX ? moveX : GetNode().Position().x)) MoveX2(to);
}

void HouseCamera::Update() {
    if (entryWait > 0) RiseOnEntry();
    if (!isMoveX && !isMoveY && !isMoveZ) return;
    Vec3 at = GetNode().Position();
    const float dt = Time::Delta();
    if (isMoveX) isMoveX = Glide(at.x, moveX, moveSpeedX, moveTimeX, dt);
    if (isMoveY) isMoveY = Glide(at.y, moveY, moveSpeedY, moveTimeY, dt);
    if (isMoveZ) {
        const float target = moveZ;  // arrives exactly, so that standing back and in again leaves no drift
        isMoveZ = Glide(at.z, moveZ, moveSpeedZ, GlideTime, dt);
        if (!isMoveZ) at.z = moveZ = target;
    }
    GetNode().SetPosition(at);
}

void HouseCamera::RiseOnEntry() {
    const float dt = Time::Delta();
    entryWait -= dt;
    // A drag, the bath, dressing and decorating place the view themselves.
    const Ref<House> house = House::i();
    if (entryWait <= 0 || entryRise <= 0 || draggedX > 0 || draggedY > 0 || !house || !house->mAbleDragCamera ||
        GlobalParameters::isDressMode || standingZ || (PaintMgr::Exists() && PaintMgr::i().IsInPaintState()))
        return void(entryWait = 0);
    // The room's view as it shows once its pieces and the head-up display are there, and any window that came up
    // with it is closed.
    const std::vector<Bounds> pieces = WallPieces(*house);
    if (pieces.empty()) return;
    const std::vector<Rect> covered = FreeScreen::HudCovered();
    if (covered.empty()) return;
    entryRise -= dt;
    if (const std::optional<float> y = RiseFor(pieces, covered, true)) {
        MoveY2(*y);
        entryWait = 0;
    }
}

REGISTER_COMPONENT(HouseCamera);

}  // namespace tamsel
