/*
 * Moves the street through the view and keeps its house places supplied with plates. The walk
 * model in StreetMgr holds the positions, the speed and the plates; while it moves, each fixed
 * step copies the positions to the units, shows the card of a place in the middle of the view,
 * hangs the weather on that place and scrolls the background more slowly. Awake must subscribe to
 * UnitFilled before Start places the street, since refills reach the places through that event.
 */
#include "street/scene/ZoneUnit.h"

#include "common/Constants.h"
#include "common/DebugTool.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Binder.h"
#include "lang/LocalLang.h"
#include "street/StreetMgr.h"
#include "street/scene/StreetCamera.h"
#include "street/scene/StreetFG.h"
#include "street/scene/StreetPet.h"
#include "street/scene/StreetScene.h"
#include "street/scene/ZoneItem.h"
#include "street/ui/StreetUI.h"
#include "ui/NoticeUI.h"

namespace tamsel {
namespace {

Vec3 WithX(const Node& node, float x) {
    Vec3 at = node.LocalPosition();
    at.x = x;
    return at;
}

void MoveX(Node& node, float step) {
    node.SetLocalPosition(node.LocalPosition() + Vec3(step, 0, 0));
}

/// Where the scene's camera sees a place across the screen, from 0 at its left edge to 1 at its right.
std::optional<float> ViewportX(const ZoneItem& place) {
    const Ref<StreetScene> scene = StreetScene::i();
    const Ref<Camera> camera =
        scene && scene->mainCamera ? scene->mainCamera->GetNode().GetComponent<Camera>() : nullptr;
    if (!camera) return std::nullopt;
    return camera->WorldToViewport(place.GetNode().Position()).x;
}

void AnchorWeather(const ZoneItem& place) {
    StreetMgr::i().SetEffectParent(&place.GetNode());
}

StreetWalkModel& Walk() {
    return StreetMgr::i().walk;
}

}  // namespace

REGISTER_COMPONENT(ZoneUnit);

void ZoneUnit::Bind(Binder& bind) {
    BIND_FIELDS(bind, Unit1, Unit2, tfMove, tfSky1, tfSky2, tfCloud1, tfCloud2, mount1, mount2, tree1, tree2);
    BIND_FIELDS(bind, cloud, sun, house1, house2);
    BIND_OPTIONAL_FIELDS(bind, tfRainbow, windMills, meteors, allSceneObjects);
    BIND_PROPERTIES(bind, dayBG, nightBG, dayShanpo, nightShanpo, sunDay, sunNight, sunNight2);
}

void ZoneUnit::Awake() {
    // A wrong count is only logged; Place and SetInfoHouse check their bounds, so short lists
    // leave places out instead of reading past the end.
    if (house1.size() != UNIT_ZONE_CNT || house2.size() != UNIT_ZONE_CNT)
        DebugTool::LogError("[ZoneUnit.Awake] a unit has {} and {} places", house1.size(), house2.size());
    StreetWalkModel& walk = Walk();
    walk.UnitFilled.Add(this, [this](int unit, bool move) { unit == 0 ? SetInfoHouse1(move) : SetInfoHouse2(move); });
    walk.EndReached.Add(this, [](bool highest) {
        NoticeUI::INote(highest ? LocalLang::Street::REACH_END : LocalLang::Street::REACH_START);
    });
    // bIsDay starts as true, so without the forced call a start by day would count as no change
    // and apply nothing.
    ChkDay(true);
}

Ref<ZoneItem> ZoneUnit::Place(const std::vector<Ref<ZoneItem>>& places, int index) {
    return index >= 0 && index < static_cast<int>(places.size()) ? places[index] : nullptr;
}

void ZoneUnit::Start() {
    SetStart(StreetMgr::i().m_StartPlate());
}

// Placing the street

void ZoneUnit::SetStart(int plate) {
    Walk().SetStart(plate);
    PlaceUnits();
    if (const Ref<ZoneItem> place = Place(house1, StreetWalkModel::StartPlace(plate))) {
        place->OnPoint(Constants::screenWidth() / 2);
        AnchorWeather(*place);
    }
}

// The x values are written outright from the walk, not added up here, so the nodes cannot drift
// from it. Call it after the walk's SetStart or Scroll.
void ZoneUnit::PlaceUnits() {
    const StreetWalkModel& walk = Walk();
    Unit1->SetLocalPosition({walk.UnitX(0), 0, 0});
    Unit2->SetLocalPosition({walk.UnitX(1), 0, 0});
}

void ZoneUnit::SetInfoHouse(const std::vector<Ref<ZoneItem>>& places, const StreetWalkModel::Plates& plates,
                            bool move) {
    for (size_t i = 0; i < places.size() && i < plates.size(); ++i)
        if (places[i]) places[i]->SetZoneInfo(plates[i], move);
}

void ZoneUnit::SetInfoHouse1(bool move) {
    SetInfoHouse(house1, Walk().UnitPlates(0), move);
}

void ZoneUnit::SetInfoHouse2(bool move) {
    SetInfoHouse(house2, Walk().UnitPlates(1), move);
}

int ZoneUnit::GetPostCode(int house) const {
    return Walk().GetPostCode(house);
}

// Walking

void ZoneUnit::FixedUpdate() {
    const StreetWalkModel& walk = Walk();
    const bool moves = walk.Moves();
    if (moves) DoMoveScene(walk.Step());
    // The cloud drifts even when the walk stands still. With PARAM2 at 2 it moves -0.5 a step at
    // rest, -2 at a velocity of 3, and 1 at -3.
    if (cloud) MoveCloud(moves ? (-1 - walk.Velocity()) / PARAM2 : -1 / PARAM2, *cloud, m_bg2a, m_bg2b);
}

void ZoneUnit::DoMoveScene(float step) {
    MoveUnit(step);
    DoMoveOnlyBg(step);
    ChkDay(false);
}

void ZoneUnit::MoveUnit(float step) {
    StreetMgr& street = StreetMgr::i();
    street.walk.Scroll(step, street.m_nMinPlate, street.m_nMaxPlate);
    PlaceUnits();
    if (const Ref<StreetScene> scene = StreetScene::i(); scene && scene->m_curPet)
        scene->m_curPet->Run(street.walk.Velocity());
    CheckShowHomeInfo();
}

// Looks at place 0 of both units, then place 1 of both, and so on, and stops at the first in the
// band. The units must have been placed already. Without a camera no place counts and the card is
// hidden.
void ZoneUnit::CheckShowHomeInfo() {
    for (int i = 0; i < UNIT_ZONE_CNT; ++i)
        for (const Ref<ZoneItem>& place : {Place(house1, i), Place(house2, i)}) {
            if (!place) continue;
            const std::optional<float> x = ViewportX(*place);
            if (!x || *x < StreetFG::F_SCR_LEFT || *x > StreetFG::F_SCR_RIGHT) continue;
            place->OnPoint(*x * Constants::screenWidth());
            AnchorWeather(*place);
            return;
        }
    if (const Ref<StreetUI> window = StreetUI::i()) window->HideHomeInfo();
}

// The background

void ZoneUnit::DoMoveOnlyBg(float step) {
    // A larger divisor makes a layer look farther away: a step of 40 moves the sky by 1, the
    // clouds by 2, the hills by 4 and the trees by 20.
    MoveBg(step / PARAM_SKY, *tfSky1, *tfSky2, mBgSky);
    MoveBg(step / PARAM_CLOUD, *tfCloud1, *tfCloud2, mBgCloud);
    MoveBg(step / PARAM3, *mount1, *mount2, m_bg3);
    MoveBg(step / PARAM4, *tree1, *tree2, m_bg4);
}

// The tests use the x from before this step, and a wrap sets both tiles from it, one width apart.
// With a width of 2500 and the first tile at -2510, the first goes to 2490 and the second to -10.
void ZoneUnit::MoveBg(float step, Node& t1, Node& t2, float width) {
    const float a = t1.LocalPosition().x, b = t2.LocalPosition().x;
    MoveX(t1, step);
    MoveX(t2, step);
    // Both tiles keep the first one's height and depth.
    const auto place = [&](float x1, float x2) {
        t1.SetLocalPosition(WithX(t1, x1));
        t2.SetLocalPosition(WithX(t1, x2));
    };
    if (a < -width)
        place(a + 2 * width, a + width);
    else if (b < -width)
        place(b + width, b + 2 * width);
    else if (a > width)
        place(a - 2 * width, a - width);
    else if (b > width)
        place(b - width, b - 2 * width);
}

// Shifts by the whole span instead of setting the cloud to the far end, so the overshoot is kept:
// between 1000 and -1000, an x of -1000.5 becomes 999.5.
void ZoneUnit::MoveCloud(float step, Node& tf, float a, float b) {
    const float x = tf.LocalPosition().x;
    MoveX(tf, step);
    if (x < b)
        tf.SetLocalPosition(WithX(tf, x + a - b));
    else if (x > a)
        tf.SetLocalPosition(WithX(tf, x + b - a));
}

// A place in the middle of the view

void ZoneItem::OnPoint(float offsetX) {
    // The panel opens on the first house shown in the street.
    if (const Ref<StreetUI> window = StreetUI::OpenUI()) return window->ShowHomeInfo(m_nPlate, m_data, offsetX, 0);
    pointOffset = offsetX;
    // One retry waits at a time. It reads pointOffset, the plate and the card when it runs, so
    // calls made meanwhile only update what it will show.
    if (!pointRetry.IsRunning()) pointRetry = Invoke(StreetScene::RetrySeconds, [this] { OnPoint(pointOffset); });
}

}  // namespace tamsel
