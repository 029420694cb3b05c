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

}  // namespace

REGISTER_COMPONENT(ZoneUnit);

void ZoneUnit::Bind(Binder& bind) {
    BIND_FIELDS(bind, Unit1, Unit2, tfMove, tfSky1, tfSky2, tfCloud1, tfCloud2, mount1, mount2, tree1, tree2);
    BIND_FIELDS(bind, cloud, sun, house1, house2);
    BIND_OPTIONAL_FIELDS(bind, tfRainbow, windMills, meteors, allSceneObjects);
    BIND_PROPERTIES(bind, dayBG, nightBG, dayShanpo, nightShanpo, sunDay, sunNight, sunNight2);
}

void ZoneUnit::Awake() {
    if (house1.size() != UNIT_ZONE_CNT || house2.size() != UNIT_ZONE_CNT)
        DebugTool::LogError("[ZoneUnit.Awake] a unit has {} and {} places", house1.size(), house2.size());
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
    const int pos = StartPlace(plate);
    SetStartPostion(pos);
    SetStartData(plate, pos);
    SetInfoHouse1(false);
    SetInfoHouse2(false);
    if (const Ref<ZoneItem> place = Place(house1, pos)) {
        place->OnPoint(Constants::screenWidth() / 2);
        AnchorWeather(*place);
    }
}

void ZoneUnit::SetStartPostion(int pos) {
    if (pos < 0 || pos >= UNIT_ZONE_CNT) return;
    const float x = m_posX[pos];
    Unit1->SetLocalPosition({x, 0, 0});
    Unit2->SetLocalPosition({pos == 3 ? x - m_unitX : x + m_unitX, 0, 0});
}

void ZoneUnit::SetStartData(int plate, int pos) {
    const int base = plate - pos;
    // Unit 2 lies on the side of the lower plates, except for the last start place, where it lies beyond unit 1.
    const int other = pos < 3 ? base - UNIT_ZONE_CNT : base + UNIT_ZONE_CNT;
    for (int i = 0; i < UNIT_ZONE_CNT; ++i) {
        arrZone1[i] = base + i;
        arrZone2[i] = other + i;
    }
}

void ZoneUnit::SetInfoHouse(const std::vector<Ref<ZoneItem>>& places, const std::array<int, UNIT_ZONE_CNT>& plates,
                            bool move) {
    for (size_t i = 0; i < places.size() && i < plates.size(); ++i)
        if (places[i]) places[i]->SetZoneInfo(plates[i], move);
}

void ZoneUnit::SetInfoHouse1(bool move) {
    SetInfoHouse(house1, arrZone1, move);
}

void ZoneUnit::SetInfoHouse2(bool move) {
    SetInfoHouse(house2, arrZone2, move);
}

int ZoneUnit::GetPostCode(int house) const {
    if (house >= 1 && house <= UNIT_ZONE_CNT) return arrZone1[house - 1];
    if (house > UNIT_ZONE_CNT && house <= 2 * UNIT_ZONE_CNT) return arrZone2[house - UNIT_ZONE_CNT - 1];
    return 0;
}

// Walking

void ZoneUnit::FixedUpdate() {
    const Ref<StreetFG> fg = StreetFG::i();
    const bool moves = fg && fg->isMoving && fg->CanMove();
    if (moves) DoMoveScene(fg->fVelocity * StepPerVelocity);
    if (cloud) MoveCloud(moves ? (-1 - fg->fVelocity) / PARAM2 : -1 / PARAM2, *cloud, m_bg2a, m_bg2b);
}

void ZoneUnit::DoMoveScene(float step) {
    MoveUnit(step);
    DoMoveOnlyBg(step);
    ChkDay(false);
}

void ZoneUnit::MoveUnit(float step) {
    const float a = Unit1->LocalPosition().x, b = Unit2->LocalPosition().x;
    MoveX(*Unit1, step);
    MoveX(*Unit2, step);
    // A unit that has left the view by a whole width goes round to the far side of the other, without this step.
    if (a > m_unitX) {
        Unit1->SetLocalPosition({a - 2 * m_unitX, 0, 0});
        Unit2->SetLocalPosition({a - m_unitX, 0, 0});
        SetInfoHouse1Move(true);
    } else if (b > m_unitX) {
        Unit2->SetLocalPosition({b - 2 * m_unitX, 0, 0});
        Unit1->SetLocalPosition({b - m_unitX, 0, 0});
        SetInfoHouse2Move(true);
    } else if (a < -m_unitX) {
        Unit1->SetLocalPosition({a + 2 * m_unitX, 0, 0});
        Unit2->SetLocalPosition({a + m_unitX, 0, 0});
        SetInfoHouse1Move(false);
    } else if (b < -m_unitX) {
        Unit2->SetLocalPosition({b + 2 * m_unitX, 0, 0});
        Unit1->SetLocalPosition({b + m_unitX, 0, 0});
        SetInfoHouse2Move(false);
    }
    const Ref<StreetScene> scene = StreetScene::i();
    const Ref<StreetFG> fg = StreetFG::i();
    if (scene && scene->m_curPet && fg) scene->m_curPet->Run(fg->fVelocity);
    CheckShowHomeInfo();
}

void ZoneUnit::SetInfoHouse1Move(bool inc) {
    for (int i = 0; i < UNIT_ZONE_CNT; ++i) arrZone1[i] = inc ? arrZone2[3] + 1 + i : arrZone2[0] - UNIT_ZONE_CNT + i;
    DebugTool::Log("[ZoneUnit.SetInfoHouse1Move] {} .. {}", arrZone1[0], arrZone1[3]);
    CheckEnds(arrZone1);
    SetInfoHouse1(true);
}

void ZoneUnit::SetInfoHouse2Move(bool inc) {
    for (int i = 0; i < UNIT_ZONE_CNT; ++i) arrZone2[i] = inc ? arrZone1[3] + 1 + i : arrZone1[0] - UNIT_ZONE_CNT + i;
    DebugTool::Log("[ZoneUnit.SetInfoHouse2Move] {} .. {}", arrZone2[0], arrZone2[3]);
    CheckEnds(arrZone2);
    SetInfoHouse2(true);
}

void ZoneUnit::CheckEnds(const std::array<int, UNIT_ZONE_CNT>& plates) {
    const Ref<StreetFG> fg = StreetFG::i();
    if (!fg) return;
    const StreetMgr& street = StreetMgr::i();
    for (const int plate : plates) {
        fg->CanHeadRight = fg->CanHeadLeft = true;
        if (fg->IsHeadingRight && plate >= street.m_nMaxPlate + EndMargin) {
            NoticeUI::INote(LocalLang::Street::REACH_END);
            fg->CanHeadRight = false;
            return;
        }
        if (!fg->IsHeadingRight && plate <= street.m_nMinPlate - EndMargin) {
            NoticeUI::INote(LocalLang::Street::REACH_START);
            fg->CanHeadLeft = false;
            return;
        }
    }
}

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
    MoveBg(step / PARAM_SKY, *tfSky1, *tfSky2, mBgSky);
    MoveBg(step / PARAM_CLOUD, *tfCloud1, *tfCloud2, mBgCloud);
    MoveBg(step / PARAM3, *mount1, *mount2, m_bg3);
    MoveBg(step / PARAM4, *tree1, *tree2, m_bg4);
}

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
    if (!pointRetry.IsRunning()) pointRetry = Invoke(StreetScene::RetrySeconds, [this] { OnPoint(pointOffset); });
}

}  // namespace tamsel
