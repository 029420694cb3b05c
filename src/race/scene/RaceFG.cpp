#include "race/scene/RaceFG.h"

#include <glm/geometric.hpp>

#include "common/DebugTool.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "petai/Petai.h"
#include "race/RaceMgr.h"
#include "race/scene/RaceItems.h"
#include "race/scene/RaceScene.h"

namespace tamsel {
namespace {

Vec3 At(const Gesture& gesture) {
    return {gesture.position.x, gesture.position.y, 0};
}

/// The player's dog has set off and not arrived.
bool RacerRuns() {
    return RaceMgr::i().race.run.Running();
}

Ref<ItemBaseFG> ItemUnder(const Gesture& gesture) {
    return gesture.selection ? gesture.selection->GetComponent<ItemBaseFG>() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(RaceFG);

void RaceFG::Awake() {
    TsBaseFG::Awake();
    instance = this;
}

void RaceFG::Start() {
    if (const Ref<RaceScene> scene = RaceScene::i()) {
        const Ref<Node> eye = scene->MainCameraNode();
        m_MainCamera = eye ? eye->GetComponent<Camera>() : nullptr;
    }
    CheckEnable();
}

void RaceFG::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

bool RaceFG::InBetRace() {
    return RaceMgr::i().race.CurrentRaceType() == RaceType::BETRACE;
}

Vec3 RaceFG::GetWorldPos(Vec2 screenPos) const {
    if (!m_MainCamera) return Vec3(0);
    const Vec3 near = m_MainCamera->ScreenToWorld({screenPos.x, screenPos.y, 1});
    const Vec3 far = m_MainCamera->ScreenToWorld({screenPos.x, screenPos.y, 1000});
    const Vec3 ray = far - near;
    if (std::abs(ray.z) < 1e-6f) return near;
    return near + ray * (-near.z / ray.z);
}

void RaceFG::OnFingerDownImpl(const FingerEvent& e) {
    if (InBetRace()) return;
    if (const Ref<ItemBaseFG> item = ItemUnder(e)) item->CallOnFingerDown(e);
}

void RaceFG::OnTapImpl(const TapGesture& gesture) {
    if (InBetRace()) return;
    if (const Ref<ItemBaseFG> item = ItemUnder(gesture)) item->CallOnTap();
}

void RaceFG::OnFingerMoveImpl(const FingerMotionEvent& e) {
    if (InBetRace()) return;
    isCanJump = false;
    const Ref<RaceScene> scene = RaceScene::i();
    if (e.phase == GesturePhase::Ended) {
        endTouchPos = At(e);
        if (glm::distance(endTouchPos, startTouchPos) <= RaceMgr::jumpOffset && scene && RacerRuns()) isCanJump = true;
    } else if (e.phase == GesturePhase::Started) {
        startTouchPos = At(e);
    }
    if (RaceMgr::i().race.CurrentRaceType() == RaceType::HURDlERACE) return SwipeLane(e);
    if (isMatTouched) StrokeOnMat(e);
}

void RaceFG::SwipeLane(const FingerMotionEvent& e) {
    const Ref<RaceScene> scene = RaceScene::i();
    if (e.phase == GesturePhase::Started) return void(startPos = At(e));
    if (e.phase != GesturePhase::Ended || !scene) return;
    endPos = At(e);
    const float rise = e.position.y - startPos.y;
    if (rise >= RaceMgr::validMoveDistance)
        scene->ChangeTrackUp();
    else if (rise <= -RaceMgr::validMoveDistance)
        scene->ChangeTrackDown();
}

// Each rightward stroke counts from where it began to where the finger stops or turns back.
void RaceFG::StrokeOnMat(const FingerMotionEvent& e) {
    if (e.phase == GesturePhase::Started) {
        endPos = currPos = Vec3(0);
        startPos = At(e);
        return;
    }
    const float x = e.position.x;
    if (x <= currPos.x) {
        swapLength = x - startPos.x;
        DebugTool::Log("swapLength : {}", swapLength);
        if (swapLength > 0)
            if (const Ref<RaceScene> scene = RaceScene::i()) scene->AccelerateRacer(swapLength);
        startPos = At(e);
    }
    currPos = At(e);
}

void RaceFG::OnFingerUpImpl(const FingerEvent& e) {
    const Ref<RaceScene> scene = RaceScene::i();
    if (InBetRace() || !scene || !RacerRuns()) return;
    if (isJiasubiaoTouched && jiasubiao) {
        jiasubiao->AddSpeed();
        isJiasubiaoTouched = false;
        jiasubiao = nullptr;
        return;
    }
    if (const Ref<ItemBaseFG> item = ItemUnder(e); item && item->CallOnFingerUp()) return void(isCanJump = true);
    if (!isCanJump) return void(isCanJump = true);
    DebugTool::Log("OnFingerUp");
    scene->RacerJump();
}

void RaceFG::OnDragImpl(const DragGesture& gesture) {
    if (InBetRace()) return;
    if (gesture.phase == GesturePhase::Started) {
        dragObject = gesture.selection;
        dragFg = ItemUnder(gesture);
        if (dragFg) dragFg->CallOnDragStart(gesture);
        dragFingerIndex = gesture.finger;
        return;
    }
    if (gesture.phase == GesturePhase::Ended) {
        if (dragFg) dragFg->CallOnDragEnd();
        dragObject = nullptr;
        dragFg = nullptr;
        return;
    }
    if (gesture.finger != dragFingerIndex) return;
    if (dragFg) dragFg->CallOnDrag(gesture, GetWorldPos(gesture.position));
}

}  // namespace tamsel
