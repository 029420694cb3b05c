#include "house/HouseCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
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
/// The steps by which it settles back, and glides along the room, to show a piece whole.
constexpr float SettleStep = 2, AsideStep = 10;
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
    draggedX = draggedY = settledBack = 0;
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

/// The boxes of what hangs on the wall of the room the player is in: the wall pieces put there and those it came with.
std::vector<Bounds> WallPieces(const House& house) {
    std::vector<Bounds> pieces = house.HungDecor(GlobalParameters::CurLocation());
    const Ref<Node> tier = house.paintTier();
    if (!tier) return pieces;
    for (const Ref<PaintItemSrc>& piece : tier->GetComponentsInChildren<PaintItemSrc>())
        if (piece->Data() && PaintSubTypes::IsWallHung(piece->Data()->Sub()))
            pieces.push_back(RenderBounds(piece->GetNode()));
    return pieces;
}

/// How much is hidden of the box the view frames, and then how many of the others and how much of them.
using Hidden = std::tuple<float, int, float>;

/// Whether settling back is worth the view that it gives: one that shows the box whole, where the nearer views do
/// not, or more of the others whole.
bool Worth(const Hidden& settled, const Hidden& nearer) {
    return std::get<0>(settled) == 0 && (std::get<0>(nearer) > 0 || std::get<1>(settled) < std::get<1>(nearer));
}

/// How much of what shows on the screen lies off it or under the rectangles, with a margin.
float HiddenWithGap(const std::optional<Rect>& shown, const std::vector<Rect>& covered) {
    if (!shown) return FreeScreen::HiddenArea(shown, covered);
    return FreeScreen::HiddenArea(
        Rect::Between(shown->Min() - Vec2(FreeScreen::Gap), shown->Max() + Vec2(FreeScreen::Gap)), covered);
}

}  // namespace

void HouseCamera::RevertY() {
    entryWait = 0;
    // A player who chose a height by the drag keeps it.
    const float across = std::exchange(draggedX, 0.f), upDown = std::exchange(draggedY, 0.f);
    if (upDown > ChosenHeight && upDown > across / 2) return;
    RiseForWallPieces(FreeScreen::Covered());
}

void HouseCamera::RiseToShow(const Bounds& box, const std::vector<Bounds>& others, const std::vector<Rect>& covered) {
    const View from = Heading();
    const View view = Framing(box, others, covered, SettleBackDistance - settledBack, AsideDistance);
    if (view.x != from.x) MoveX2(view.x);
    if (view.y != from.y) MoveY2(view.y);
    if (view.back > 0) SettleBack(view.back);
}

HouseCamera::View HouseCamera::Heading() const {
    const Vec3 at = GetNode().Position();
    return {isMoveX ? moveX : at.x, isMoveY ? moveY : at.y, 0};
}

void HouseCamera::SettleBack(float back) {
    settledBack += back;
    if (standingZ) {
        *standingZ += back;
    } else {
        moveZ = (isMoveZ ? moveZ : GetNode().Position().z) + back;
        isMoveZ = true;
    }
}

void HouseCamera::RiseForWallPieces(const std::vector<Rect>& covered) {
    const Ref<House> house = House::i();
    if (!house) return;
    if (const View view = Framing(std::nullopt, WallPieces(*house), covered, 0, 0, true); view.y != Heading().y)
        MoveY2(view.y);
}

std::vector<std::optional<Rect>> HouseCamera::RoomViewRects(const std::vector<Bounds>& boxes, float towardX,
                                                            std::optional<float> atY, float back) {
    const Ref<Camera> camera = GetNode().GetComponentInChildren<Camera>();
    if (!camera) return std::vector<std::optional<Rect>>(boxes.size());
    const Vec3 now = GetNode().Position();
    const float z = (standingZ ? *standingZ : isMoveZ ? moveZ : now.z) + back;
    const float y = atY ? std::clamp(*atY, minY, maxY) : isMoveY ? moveY : now.y;
    GetNode().SetPosition({House::ValidScopeX(towardX, DragOvershoot), y, z});
    std::vector<std::optional<Rect>> shown;
    shown.reserve(boxes.size());
    for (const Bounds& box : boxes) shown.push_back(camera->ScreenRectOf(box));
    GetNode().SetPosition(now);
    return shown;
}

HouseCamera::View HouseCamera::Framing(const std::optional<Bounds>& box, const std::vector<Bounds>& others,
                                       const std::vector<Rect>& covered, float mostBack, float mostAside, bool fewer) {
    const View from = Heading();
    const Ref<Camera> camera = GetNode().GetComponentInChildren<Camera>();
    if (!camera || (!box && others.empty())) return from;
    const Rect screen = camera->ScreenRect();
    std::vector<Rect> above;
    for (const Rect& cover : covered)
        if (cover.Min().y > screen.Center().y) above.push_back(cover);
    // What counts shows across the screen's whole width from where the view is going, as the box does where it fits
    // between the screen's sides: a piece at the side waits for the drag that brings it in. Of the others, only those
    // in the screen's upper half count: what shows lower stays there as the view rises or settles back.
    const auto across = [&](const std::optional<Rect>& shown) {
        return shown && shown->Min().x >= screen.Min().x && shown->Max().x <= screen.Max().x;
    };
    const bool framed = box && across(RoomViewRect(*box, from.x, from.y));
    std::vector<Bounds> boxes;
    if (framed) boxes.push_back(*box);
    const std::vector<std::optional<Rect>> now = RoomViewRects(others, from.x, from.y, 0);
    for (size_t index = 0; index < others.size(); ++index)
        if (across(now[index]) && now[index]->Max().y >= screen.Center().y) boxes.push_back(others[index]);
    if (boxes.empty()) return from;
    const auto hidden = [&](const View& view) {
        const std::vector<std::optional<Rect>> shown = RoomViewRects(boxes, view.x, view.y, view.back);
        Hidden area{0, 0, 0};
        for (size_t index = 0; index < shown.size(); ++index)
            if (framed && index == 0) {
                std::get<0>(area) = HiddenWithGap(shown[index], covered);
            } else if (const float under = HiddenWithGap(shown[index], above); under > 0) {
                ++std::get<1>(area);
                std::get<2>(area) += under;
            }
        return area;
    };
    // Nearest first: rising, then gliding a little along the room within it, then settling back.
    std::vector<float> alongs{from.x};
    const float low = House::ValidScopeX(std::numeric_limits<float>::lowest(), RestInside);
    const float high = House::ValidScopeX(std::numeric_limits<float>::max(), RestInside);
    for (float aside = AsideStep; aside <= mostAside; aside += AsideStep)
        for (const float along : {from.x - aside, from.x + aside})
            if (along >= low && along <= high) alongs.push_back(along);
    const Hidden there = hidden(from);
    const auto search = [&] {
        std::pair<View, Hidden> best{from, there};
        for (float back = 0; back <= mostBack; back += SettleStep)
            for (const float along : alongs)
                for (float y = from.y; y <= maxY; y += RiseStep) {
                    if (best.second == Hidden(0, 0, 0)) return best;
                    if (const View view{along, y, back}; back > 0 || along != from.x || y != from.y)
                        if (const Hidden area = hidden(view);
                            area < best.second && (back == 0 || Worth(area, best.second)))
                            best = {view, area};
                }
        return best;
    };
    const auto [best, least] = search();
    // With `fewer`, only a view that shows more of the others whole is worth the move.
    return fewer && std::get<1>(least) >= std::get<1>(there) ? from : best;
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
    return RoomViewRects({box}, towardX, atY, back).front();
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
    if (WallPieces(*house).empty()) return;
    const std::vector<Rect> covered = FreeScreen::HudCovered();
    if (covered.empty()) return;
    entryRise -= dt;
    RiseForWallPieces(covered);
}

REGISTER_COMPONENT(HouseCamera);

}  // namespace tamsel
