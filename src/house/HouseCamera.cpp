#include "house/HouseCamera.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <tuple>
#include <utility>

#include "client/GameBridge.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "game/BaseCam.h"
#include "game/FreeScreen.h"
#include "game/GlobalParameters.h"
#include "game/Modes.h"
#include "house/House.h"
#include "house/paint/PaintItemSrc.h"
#include "house/paint/PaintMgr.h"
#include "house/paint/PaintSubTypes.h"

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
    draggedX = draggedY = settledBack = calledBack = 0;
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

/// The steps along the room within reach of an x, nearest first, that stay within the room.
std::vector<int> Asides(float from, float mostAside) {
    const float low = House::ValidScopeX(std::numeric_limits<float>::lowest(), RestInside);
    const float high = House::ValidScopeX(std::numeric_limits<float>::max(), RestInside);
    std::vector<int> asides{0};
    for (int aside = 1; aside <= static_cast<int>(mostAside / AsideStep); ++aside)
        for (const int side : {-aside, aside})
            if (const float along = from + side * AsideStep; along >= low && along <= high) asides.push_back(side);
    return asides;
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

Vec3 HouseCamera::PlaceOf(float towardX, std::optional<float> atY, float back) const {
    const Vec3 now = GetNode().Position();
    const float z = (standingZ ? *standingZ : isMoveZ ? moveZ : now.z) + back;
    const float y = atY ? std::clamp(*atY, minY, maxY) : isMoveY ? moveY : now.y;
    return {House::ValidScopeX(towardX, DragOvershoot), y, z};
}

namespace {

/// Where a box shows with the camera moved by an offset: the box moved the other way shows there from where the
/// camera stands, which leaves the scene untouched.
std::optional<Rect> ShownFrom(const Camera& camera, Vec3 offset, const Bounds& box) {
    return camera.ScreenRectOf({box.min - offset, box.max - offset});
}

/// A view that framing weighs, in steps from where the view is going: settled back, along the room (negative to the
/// left) and risen.
struct Step {
    int back = 0, aside = 0, rise = 0;
};

/// The views within reach, nearest first: rising, then gliding a little along the room, then settling back. The
/// search weighs every few of them first, and then each one around the best of those, since how much a view hides
/// changes little from one step to the next.
class ViewSearch {
public:
    ViewSearch(Step last, std::vector<int> asides, std::function<Hidden(const Step&)> hidden)
        : last(last), asides(std::move(asides)), hidden(std::move(hidden)), there(this->hidden({})) {}

    /// The first view that hides the least, settled back only where that is worth it, and how much it hides.
    std::pair<Step, Hidden> Best() const {
        const Found coarse = Search([&](const Step& step) { return IsCoarse(step); });
        // Around the best coarse view, and around the best of those that do not settle back, which the search in
        // fine steps weighs a settled view against.
        const Found fine = Search([&](const Step& step) { return Near(step, coarse.best) || Near(step, coarse.near); });
        return {fine.best, fine.area};
    }

    const Hidden& There() const { return there; }

private:
    /// The coarse search weighs every so many steps on each axis, and the last ones; the fine one, around a view, every
    /// step less than that from it.
    static constexpr Step Every{5, 2, 4};

    struct Found {
        Step best, near;  ///< the best view, and the best one that does not settle back
        Hidden area;
    };

    bool IsCoarse(const Step& step) const {
        return (step.back % Every.back == 0 || step.back == last.back) && step.aside % Every.aside == 0 &&
               (step.rise % Every.rise == 0 || step.rise == last.rise);
    }

    static bool Near(const Step& step, const Step& to) {
        return std::abs(step.back - to.back) < Every.back && std::abs(step.aside - to.aside) < Every.aside &&
               std::abs(step.rise - to.rise) < Every.rise;
    }

    template <typename Weighs>
    Found Search(const Weighs& weighs) const {
        Found found{{}, {}, there};
        for (int back = 0; back <= last.back; ++back)
            for (const int aside : asides)
                for (int rise = 0; rise <= last.rise; ++rise) {
                    if (found.area == Hidden(0, 0, 0)) return found;
                    const Step step{back, aside, rise};
                    if ((back == 0 && aside == 0 && rise == 0) || !weighs(step)) continue;
                    const Hidden area = hidden(step);
                    if (area >= found.area || (back > 0 && !Worth(area, found.area))) continue;
                    found.best = step;
                    found.area = area;
                    if (back == 0) found.near = step;
                }
        return found;
    }

    Step last;
    std::vector<int> asides;  ///< nearest first
    std::function<Hidden(const Step&)> hidden;
    Hidden there;
};

/// Of the rectangles, those that lie within a margin of the one given.
std::vector<Rect> WithinGapOf(const Rect& rect, const std::vector<Rect>& rects) {
    const Rect grown = Rect::Between(rect.Min() - Vec2(FreeScreen::Gap), rect.Max() + Vec2(FreeScreen::Gap));
    std::vector<Rect> near;
    std::ranges::copy_if(rects, std::back_inserter(near),
                         [&](const Rect& other) { return !grown.Intersection(other).IsEmpty(); });
    return near;
}

/// What framing weighs: the box, if `framed`, first, and then the others.
struct Counted {
    bool framed = false;
    std::vector<Bounds> boxes;
};

/// Of the box, if any, first, and the others, where each shows from where the view is going, what counts. What counts
/// shows across the screen's whole width, as the box does where it fits between the screen's sides: a piece at the
/// side waits for the drag that brings it in. Of the others, only those in the screen's upper half count: what shows
/// lower stays there as the view rises or settles back.
Counted Counts(bool hasBox, const std::vector<Bounds>& boxes, const std::vector<std::optional<Rect>>& shown,
               const Rect& screen) {
    const auto across = [&](const std::optional<Rect>& rect) {
        return rect && rect->Min().x >= screen.Min().x && rect->Max().x <= screen.Max().x;
    };
    Counted counted{hasBox && across(shown.front()), {}};
    for (size_t index = 0; index < boxes.size(); ++index)
        if (hasBox && index == 0 ? counted.framed : across(shown[index]) && shown[index]->Max().y >= screen.Center().y)
            counted.boxes.push_back(boxes[index]);
    return counted;
}

/// The offsets of the camera at the corners of the views within reach.
template <typename OffsetAt>
std::vector<Vec3> Farthest(const Step& last, const std::vector<int>& asides, const OffsetAt& offsetAt) {
    std::vector<Vec3> farthest;
    const auto [left, right] = std::ranges::minmax(asides);
    for (const int back : {0, last.back})
        for (const int aside : {left, right})
            for (const int rise : {0, last.rise})
                if (const Vec3 offset = offsetAt(Step{back, aside, rise});
                    std::ranges::find(farthest, offset) == farthest.end())
                    farthest.push_back(offset);
    return farthest;
}

/// Where the box shows from any view within reach: within the rectangle around where it shows from the farthest ones,
/// as a point moves across the screen one way only while the camera moves along one axis. None where it does not show
/// from one of them.
std::optional<Rect> Reach(const Camera& camera, const Bounds& box, const std::vector<Vec3>& farthest) {
    std::optional<Rect> reach;
    for (const Vec3& offset : farthest) {
        const std::optional<Rect> shown = ShownFrom(camera, offset, box);
        if (!shown) return std::nullopt;
        reach =
            reach ? Rect::Between(glm::min(reach->Min(), shown->Min()), glm::max(reach->Max(), shown->Max())) : *shown;
    }
    return reach;
}

/// For each box counted, what may cover it from some view within reach, with a margin: all that covers the screen for
/// the box framed, what covers its upper half for the others.
std::vector<std::vector<Rect>> MayHide(const Camera& camera, const Counted& counted, const std::vector<Vec3>& farthest,
                                       const std::vector<Rect>& covered, const Rect& screen) {
    std::vector<Rect> above;
    std::ranges::copy_if(covered, std::back_inserter(above),
                         [&](const Rect& cover) { return cover.Min().y > screen.Center().y; });
    std::vector<std::vector<Rect>> hiders;
    for (size_t index = 0; index < counted.boxes.size(); ++index) {
        const std::vector<Rect>& covers = counted.framed && index == 0 ? covered : above;
        const std::optional<Rect> reach = Reach(camera, counted.boxes[index], farthest);
        hiders.push_back(reach ? WithinGapOf(*reach, covers) : covers);
    }
    return hiders;
}

}  // namespace

std::vector<std::optional<Rect>> HouseCamera::RoomViewRects(const std::vector<Bounds>& boxes, float towardX,
                                                            std::optional<float> atY, float back) {
    const Ref<Camera> camera = GetNode().GetComponentInChildren<Camera>();
    if (!camera) return std::vector<std::optional<Rect>>(boxes.size());
    const Vec3 offset = PlaceOf(towardX, atY, back) - GetNode().Position();
    std::vector<std::optional<Rect>> shown;
    shown.reserve(boxes.size());
    for (const Bounds& box : boxes) shown.push_back(ShownFrom(*camera, offset, box));
    return shown;
}

HouseCamera::View HouseCamera::Framing(const std::optional<Bounds>& box, const std::vector<Bounds>& others,
                                       const std::vector<Rect>& covered, float mostBack, float mostAside, bool fewer) {
    const View from = Heading();
    const Ref<Camera> camera = GetNode().GetComponentInChildren<Camera>();
    if (!camera || (!box && others.empty())) return from;
    std::vector<Bounds> all = others;
    if (box) all.insert(all.begin(), *box);
    const Rect screen = camera->ScreenRect();
    const Counted counted = Counts(box.has_value(), all, RoomViewRects(all, from.x, from.y, 0), screen);
    if (counted.boxes.empty()) return from;

    const auto viewAt = [&](const Step& step) {
        return View{from.x + step.aside * AsideStep, from.y + step.rise * RiseStep, step.back * SettleStep};
    };
    const auto offsetAt = [&, standing = GetNode().Position()](const Step& step) {
        const View view = viewAt(step);
        return PlaceOf(view.x, view.y, view.back) - standing;
    };
    const Step last{static_cast<int>(mostBack / SettleStep), static_cast<int>(mostAside / AsideStep),
                    static_cast<int>((maxY - from.y) / RiseStep)};
    std::vector<int> asides = Asides(from.x, mostAside);
    const std::vector<std::vector<Rect>> hiders =
        MayHide(*camera, counted, Farthest(last, asides, offsetAt), covered, screen);
    const auto hidden = [&](const Step& step) {
        const Vec3 offset = offsetAt(step);
        Hidden area{0, 0, 0};
        for (size_t index = 0; index < counted.boxes.size(); ++index)
            if (const float under = HiddenWithGap(ShownFrom(*camera, offset, counted.boxes[index]), hiders[index]);
                counted.framed && index == 0) {
                std::get<0>(area) = under;
            } else if (under > 0) {
                ++std::get<1>(area);
                std::get<2>(area) += under;
            }
        return area;
    };
    const ViewSearch search(last, std::move(asides), hidden);
    const auto [best, least] = search.Best();
    // With `fewer`, only a view that shows more of the others whole is worth the move.
    return fewer && std::get<1>(least) >= std::get<1>(search.There()) ? from : viewAt(best);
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

void HouseCamera::ShowCalled(const std::vector<Bounds>& dogs) {
    framing = dogs;
    FrameCalled();
}

void HouseCamera::FrameCalled() {
    // Dressing and the mirror place the view themselves and glide it there and back: meanwhile it stays drawn back
    // as far as it was, and the dogs are framed as they stand once they are done.
    const Ref<TweenPosition> glide = GetNode().GetComponent<TweenPosition>();
    if (!framing || !Modes::Allows(Act::SettleView) || (glide && glide->IsPlaying())) return;
    const std::vector<Bounds> dogs = *std::exchange(framing, std::nullopt);
    const Ref<Camera> lens = GetNode().GetComponentInChildren<Camera>();
    float back = 0;
    while (lens && !dogs.empty() && back < StandBackDistance && !ShowsCalled(*lens, dogs, back)) back += CalledBackStep;
    if (back == calledBack) return;
    const float further = back - calledBack;
    calledBack = back;
    if (standingZ) *standingZ += further;
    moveZ = (isMoveZ ? moveZ : GetNode().Position().z) + further;
    isMoveZ = true;
}

bool HouseCamera::ShowsCalled(const Camera& lens, const std::vector<Bounds>& dogs, float back) const {
    // Seen from the camera drawn back so far, a dog stands as much further off along the room's depth.
    const float going = (isMoveZ ? moveZ : GetNode().Position().z) - calledBack + back;
    const Vec3 off(0, 0, going - GetNode().Position().z);
    const Rect screen = lens.ScreenRect();
    const float high = (FreeScreen::OpenBand().high - FreeScreen::Gap - screen.Min().y) / screen.height;
    const float low = FreeScreen::Gap / screen.height;
    return std::ranges::all_of(dogs, [&](const Bounds& dog) {
        const Vec3 middle = dog.Center() - off;
        const float top = lens.WorldToViewport({middle.x, dog.max.y, middle.z}).y;
        const float bottom = lens.WorldToViewport({middle.x, dog.min.y, middle.z}).y;
        const float left = lens.WorldToViewport({dog.min.x, dog.min.y, middle.z}).x;
        const float right = lens.WorldToViewport({dog.max.x, dog.min.y, middle.z}).x;
        return top <= high && bottom >= low && top - bottom <= MostForADog && std::min(left, right) >= 0 &&
               std::max(left, right) <= 1;
    });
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
    if (framing) FrameCalled();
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
        !Modes::Allows(Act::SettleView) || standingZ || (PaintMgr::Exists() && PaintMgr::i().IsInPaintState()))
        return void(entryWait = 0);
    // The room's view as it shows once its pieces and the head-up display are there, and any window that came up
    // with it is closed.
    if (WallPieces(*house).empty()) return;
    const std::vector<Rect> covered = FreeScreen::HudCovered();
    if (covered.empty()) return;
    entryRise -= dt;
    RiseForWallPieces(covered);
}

void HouseCamera::GlideTo(float x) {
    const Ref<GlobalParameters> global = GlobalParameters::Instance();
    const Ref<Node> camera = global ? global->ActCamera() : nullptr;
    if (const Ref<HouseCamera> house = camera ? camera->GetComponent<HouseCamera>() : nullptr) house->moveX = x;
}

REGISTER_COMPONENT(HouseCamera);

}  // namespace tamsel
