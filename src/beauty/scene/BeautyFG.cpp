/*
 * Turns finger events into a held walking velocity and into taps on entries. A press away from an
 * entry sets the velocity and isMoving, which BeautyScene::Update reads while the finger is down;
 * moves set the velocity anew and the release ends the walk. The pressed node stays in hDownTf
 * until then, so a tap counts only if press and release meet the same node.
 */
#include "beauty/scene/BeautyFG.h"

#include "beauty/BeautyMgr.h"
#include "beauty/scene/BeautyScene.h"
#include "beauty/scene/BeautyUnit.h"
#include "beauty/ui/BeautyUI.h"
#include "common/Constants.h"
#include "common/DebugTool.h"
#include "engine/input/Recognizers.h"
#include "engine/input/ScreenRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "petai/NAIConst.h"
#include "petai/NNPetAI.h"
#include "petai/Petai.h"

namespace tamsel {
namespace {

// A step d of 10 gives a velocity of 70, while the manager hears 4 at the start and 6 on later
// moves.
constexpr float StepFactor = 7, StartShare = 0.4f, MoveShare = 0.6f;
void HideCard() {
    if (const Ref<BeautyUI> window = BeautyUI::i()) window->HideBeautyInfo();
}

}  // namespace

REGISTER_COMPONENT(BeautyFG);

float BeautyFG::FPARAM() {
    return Constants::screenWidth() / 4.5f;
}

void BeautyFG::Awake() {
    WalkFG::Awake();
    instance = this;
}

void BeautyFG::Start() {
    if (const Ref<BeautyScene> scene = BeautyScene::i(); scene && scene->mainCamera)
        m_MainCamera = scene->mainCamera->GetNode().GetComponent<Camera>();
    CheckEnable();
}

void BeautyFG::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void BeautyFG::OnFingerDownImpl(const FingerEvent& e) {
    DebugTool::Log("[BeautyFG.OnFingerDownImpl] {}", e.selection ? e.selection->Path() : "");
    hDownTf = e.selection;
    if (hDownTf) {
        // An item that takes the press itself ends it here, with the card left up and no walk
        // begun.
        if (const Ref<ItemBaseFG> item = hDownTf->GetComponentInParent<ItemBaseFG>(); item && item->CallOnFingerDown(e))
            return;
        // A press on an entry starts no walk, so that the release can open its card.
        if (hDownTf->GetComponent<BeautyItem>()) return HideCard();
    }
    HideCard();
    if (isMoving) return;
    isMoving = true;
    const float d = StepAt(e.position.x);
    SetFVelocity(StepFactor * d);
    BeautyMgr::i().CallOnStartMove(d * StartShare);
}

void BeautyFG::OnFingerMoveImpl(const FingerMotionEvent& e) {
    if (!isMoving) return;
    const float d = StepAt(e.position.x);
    SetFVelocity(StepFactor * d);
    BeautyMgr::i().CallOnMoving(d * MoveShare);
}

void BeautyFG::OnFingerUpImpl(const FingerEvent& e) {
    DebugTool::Log("[BeautyFG.OnFingerUp]");
    if (hDownTf && e.selection == hDownTf)
        if (const Ref<BeautyItem> place = PlaceInUnit<BeautyItem>(*hDownTf)) place->SetDataAndShow(hDownTf->Position());
    if (isMoving) {
        isMoving = false;
        // The dog would otherwise be left in its walking state, so it is put back to standing
        // idle.
        if (const Ref<BeautyScene> scene = BeautyScene::i(); scene && scene->m_curAI)
            NAIUtils::SetState(scene->m_curAI, NAIStateConst::STATE_STAND, NAIBehaviorConst::BEHAVIOR_STAND_IDLE);
        BeautyMgr::i().CallOnStartMove(0);
    }
    hDownTf = nullptr;
}

}  // namespace tamsel
