/*
 * Lets a dropping be dragged onto the menu button to be cleaned away, and keeps it upright and
 * above its floor. While a drag lasts, its data and controller are published in GlobalParameters,
 * and the end of the drag clears them. Cleaning goes through CallGC, which also tells ShitLogic,
 * and each way out frees the pet held in tarPet.
 */
#include "items/shit/ShitController.h"

#include "engine/physics/Collider.h"
#include "game/GameTool.h"
#include "game/GlobalParameters.h"
#include "items/ItemMenu.h"
#include "items/shit/ShitMgr.h"
#include "lang/LocalLang.h"
#include "petai/NAIConst.h"
#include "petai/NNPetAI.h"
#include "ui/NoticeUI.h"
#include "world/user/UserMgr.h"

namespace tamsel {

bool ShitController::CallOnTap() {
    NoticeUI::INote(LocalLang::SHIT_DRAG_TO_BIN);
    return true;
}

bool ShitController::CallOnDrag(const DragGesture& gesture, Vec3 worldPoint) {
    ItemBase::CallOnDrag(gesture, worldPoint);
    ItemMenu::ShowDust(IsOverMenuButton());
    GlobalParameters::curDragShit = shitData;
    GlobalParameters::curDragShitController = this;
    GetNode().SetLocalEuler(Vec3(0));
    return true;
}

bool ShitController::CallOnDragEnd() {
    bFalling = true;
    GetNode().SetLocalEuler(Vec3(0));
    if (ItemMenu::IsPointerOverMenu() && shitData) {
        ShitMgr::i().RemoveShit(UserMgr::i().curVisitUserId(), shitData->shitId);
        CallGC(false);
    }
    ItemMenu::ShowBag();
    GlobalParameters::curDragShit = nullptr;
    GlobalParameters::curDragShitController = nullptr;
    Exit();
    return true;
}

void ShitController::CallGC(bool manual) {
    ItemBase::CallGC(manual);
    Exit();
    GetNode().Destroy();
    if (shitData) GameTool::GetLogic<ShitLogic>().BackShit(UserMgr::i().curVisitUserId(), shitData->shitId);
}

// tarPet is cleared once the pet is back in its AI state, so repeated calls do nothing. That
// matters at the end of a drag, which comes here through CallGC and then once more.
void ShitController::Exit() {
    if (!tarPet) return;
    NAIUtils::SetState(tarPet, NAIStateConst::STATE_AI, NAIBehaviorConst::BEHAVIOR_SIMPLE_DZ_AI);
    tarPet = nullptr;
}

void ShitController::Update() {
    GetNode().SetLocalEuler(Vec3(0));
    Vec3 at = GetNode().LocalPosition();
    // The recorded height, but not below 0: a pos.y of 12 gives 12, and -5 gives 0.
    const float floor = shitData ? std::max(shitData->pos.y, 0.f) : 0.f;
    if (at.y >= floor) return;
    Exit();
    at.y = floor;
    GetNode().SetLocalPosition(at);
}

void ShitController::OnTriggerEnter(Collider& other) {
    ItemBase::OnTriggerEnter(other);
    if (other.GetNode().Tag() == "floor") {
        bFalling = false;
        Vec3 at = GetNode().LocalPosition();
        // The largest of the three can only lift it, so touching the floor never pulls it down.
        at.y = std::max({shitData ? shitData->pos.y : 0.f, at.y, 0.f});
        GetNode().SetLocalPosition(at);
    }
    Exit();
}

REGISTER_COMPONENT(ShitController);

}  // namespace tamsel
