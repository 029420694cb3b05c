/*
 * Turns a finger on the street into a walk, a tap or both. Finger down remembers the node under it
 * in hDownTf and, unless a question mark, dog or light claims the touch, starts the walk held by
 * StreetMgr; moves steer that walk. Finger up ends the walk first and then gives the remembered
 * node its tap, so pressing a house both walks the dog and reaches the house.
 */
#include "street/scene/StreetFG.h"

#include <algorithm>
#include <cmath>

#include "common/Constants.h"
#include "common/DebugTool.h"
#include "engine/input/Recognizers.h"
#include "engine/input/ScreenRaycaster.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "petai/NAIConst.h"
#include "petai/NNPetAI.h"
#include "petai/Petai.h"
#include "street/StreetMgr.h"
#include "street/scene/QuestionMark.h"
#include "street/scene/StreetCamera.h"
#include "street/scene/StreetLight.h"
#include "street/scene/StreetPet.h"
#include "street/scene/StreetScene.h"
#include "street/scene/TreasureCase.h"
#include "street/scene/ZoneItem.h"

namespace tamsel {
namespace {

/// The touch component of a dog's collider, if the node has one.
Ref<ItemBaseFG> PetTouch(const Node& node) {
    const Ref<ItemBaseFG> touch = node.GetComponent<ItemBaseFG>();
    return touch && touch->GetKey() == "pet" ? touch : nullptr;
}

bool IsMarker(const Node& node) {
    // The touched collider may sit on a child of the marker, so parents are searched as well; a
    // dog's touch must be on the node itself.
    return node.GetComponentInParent<QuestionMark>() || node.GetComponentInParent<TreasureCase>();
}

}  // namespace

REGISTER_COMPONENT(StreetFG);

float StreetFG::FPARAM() {
    return Constants::screenWidth();
}

void StreetFG::Awake() {
    WalkFG::Awake();
    instance = this;
}

void StreetFG::Start() {
    // If no camera is found here, MarkerUnder finds no markers and a tapped house is taken to be
    // in the middle of the screen.
    if (const Ref<StreetScene> scene = StreetScene::i(); scene && scene->mainCamera)
        m_MainCamera = scene->mainCamera->GetNode().GetComponent<Camera>();
    CheckEnable();
}

void StreetFG::OnDestroy() {
    // A newer handler may have taken the place already; its entry must not be wiped by the old
    // one's end.
    if (instance.Get() == this) instance = nullptr;
}

Ref<Node> StreetFG::MarkerUnder(Vec2 screenPoint) const {
    const Ref<ScreenRaycaster> picker = GetNode().GetComponent<ScreenRaycaster>();
    if (!m_MainCamera || !picker) return nullptr;
    // A marker counts only on a layer that the picker, the camera and the physics rays all
    // include, so one that the camera does not draw cannot take a tap.
    const LayerMask seen = picker->layers & m_MainCamera->layers & Physics::RayLayers();
    for (const RayHit& hit : Physics::RaycastAll(m_MainCamera->ScreenRay(screenPoint), Physics::Far, seen))
        if (hit.node && IsMarker(*hit.node)) return hit.node;
    return nullptr;
}

void StreetFG::OnFingerDownImpl(const FingerEvent& e) {
    Ref<Node> down = e.selection;
    // A dog walking past a question mark or a case does not take the tap meant for it.
    if (down && PetTouch(*down))
        if (const Ref<Node> marker = MarkerUnder(e.position)) down = marker;
    if (down) {
        hDownTf = down;
        DebugTool::Log("[StreetFG.OnFingerDown] {}", down->Path());
        // A question mark, a dog and a street light take their touch as the finger goes up.
        if (down->GetComponentInParent<QuestionMark>()) return;
        if (const Ref<ItemBaseFG> pet = PetTouch(*down)) return void(pet->CallOnFingerDown(e));
        if (down->GetComponentInParent<StreetLight>()) return;
    }
    // A second finger does not restart a walk under way. A treasure case gets this far too, so
    // pressing one sets the dog off as well as tapping it on release.
    if (!StreetMgr::i().walk.IsWalking()) StartWalk(e.position.x);
}

void StreetFG::StartWalk(float screenX) {
    StreetMgr& street = StreetMgr::i();
    // A finger at the left edge gives about 0.5, which the model turns into a step of about -5.
    street.walk.StartWalk(VelocityAt(screenX));
    street.CallOnStartMove(street.walk.Velocity());
    // A walker that a tap stopped walks on.
    if (const Ref<StreetPet> stopped = street.nowClickStreetPet) {
        stopped->m_bStop = false;
        if (const Ref<NNPetAI> ai = stopped->GetNode().GetComponent<NNPetAI>())
            StreetMgr::DoRun(*ai, stopped->m_Speed());
    }
    street.nowClickStreetPet = nullptr;
}

void StreetFG::OnFingerMoveImpl(const FingerMotionEvent& e) {
    StreetMgr& street = StreetMgr::i();
    // A finger that went down on a dog, a question mark or a light started no walk, so its moves
    // steer nothing.
    if (!street.walk.IsWalking()) return;
    street.walk.SetVelocity(VelocityAt(e.position.x));
    street.CallOnMoving(street.walk.Velocity());
}

void StreetFG::OnFingerUpImpl(const FingerEvent& e) {
    // The walk ends before the tap is passed on, so whatever the tap opens finds the walk over.
    if (StreetMgr::i().walk.IsWalking()) EndWalk();
    if (hDownTf) TapDown(e.selection);
    hDownTf = nullptr;
}

void StreetFG::EndWalk() {
    StreetMgr::i().walk.EndWalk();
    if (const Ref<StreetScene> scene = StreetScene::i(); scene && scene->m_curAI)
        NAIUtils::SetState(scene->m_curAI, NAIStateConst::STATE_AI, NAIBehaviorConst::BEHAVIOR_STREET_ZL_AI);
    // The call that announced the start now reports a speed of 0.
    StreetMgr::i().CallOnStartMove(0);
}

void StreetFG::TapDown(const Ref<Node>& hit) {
    const Ref<Node> down = hDownTf;
    // A marker takes the tap wherever the finger is lifted; the rest only where it went down.
    if (const Ref<QuestionMark> mark = down->GetComponentInParent<QuestionMark>()) return mark->OnTap();
    if (const Ref<TreasureCase> treasure = down->GetComponentInParent<TreasureCase>()) return treasure->OnTap();
    // Sliding off a house, dog or light before lifting the finger cancels its tap.
    if (hit != down) return;
    if (const Ref<ZoneItem> place = PlaceInUnit<ZoneItem>(*down)) {
        const float x = m_MainCamera ? m_MainCamera->WorldToViewport(down->Position()).x : 0.5f;
        // The house gets a pixel x held inside the middle band: on a screen 1000 wide, a house at
        // viewport 0.98 is passed as 960, not 980.
        return place->OnPoint(std::clamp(x, F_SCR_LEFT, F_SCR_RIGHT) * Constants::screenWidth());
    }
    if (const Ref<ItemBaseFG> pet = PetTouch(*down)) return void(pet->CallOnTap());
    if (const Ref<StreetLight> light = down->GetComponentInParent<StreetLight>()) light->CallOnTap();
}

}  // namespace tamsel
