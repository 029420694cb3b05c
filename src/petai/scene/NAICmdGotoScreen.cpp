#include "petai/scene/NAICmdGotoScreen.h"

#include <cmath>

#include "common/CommonUtils.h"
#include "engine/render/Model.h"
#include "petai/NAICmdMgr.h"
#include "petai/NAIConst.h"
#include "petai/NAIUtils.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "ui/TSTweenTool.h"

namespace tamsel {
namespace {

using namespace NAIActionConst;
using namespace NAIBehaviorConst;
using namespace NAIStateConst;

constexpr float Reaim = 0.5f;     ///< seconds between two aims at a moving view
constexpr double LeftAlone = 30;  ///< seconds in which it chooses nothing by itself
constexpr float OnItsSlot = 10;   ///< nearer than this, it only steps aside to arrive
constexpr float FaceTurnTime = 0.5f;

/// Where in the view's wedge of slots that one lies, as the view is now.
Vec3 SlotPoint(int total, int slot) {
    const Ref<PetAICtrl> scene = PetAICtrl::i();
    return scene ? scene->GetScreenPos(total, slot, scene->GetSceenCenterPos()) : Vec3(0);
}

/// How tall a pet stands on four legs, as it sets off.
float Height(const NNPetAI& pet) {
    return RenderBounds(pet.GetNode()).Size().y;
}

/// The view keeps the pet in sight while it stands called.
void ShowWhenCalled(const Ref<NNPetAI>& pet, int total, int slot) {
    if (const Ref<PetAICtrl> scene = PetAICtrl::i()) scene->Called(pet, Height(*pet), total, slot);
}

Vec3 ViewCentre() {
    const Ref<PetAICtrl> scene = PetAICtrl::i();
    return scene ? scene->GetSceenCenterPos() : Vec3(0);
}

int PetCount() {
    const Ref<PetAICtrl> scene = PetAICtrl::i();
    return scene ? static_cast<int>(scene->mPetList().size()) : 0;
}

}  // namespace

REGISTER_AI_COMMAND(NAICmdGotoScreen, BEHAVIOR_GOTO_SCREEN);
REGISTER_AI_COMMAND(NAICmdGiftGotoScreen, BEHAVIOR_GIFT_GOTO_SCREEN);

// Any pet

void NAICmdGotoScreen::StartAction(NAICallbackDelegateParam& param) {
    if (param.ActionName() == ACTION_YD_RUN) {
        const ScreenTarget* wanted = std::any_cast<ScreenTarget>(&target);
        const int slot = wanted ? wanted->slot : pet->petsModIdx();
        const bool bFirst = wanted && wanted->bFirst;
        const int total = PetCount();
        const Vec3 point = SlotPoint(total, slot);
        ShowWhenCalled(pet, total, slot);
        if (Distance(pet->GetNode().Position(), point) < OnItsSlot) {
            // A walk of a few steps, so that it still arrives and turns to the player.
            const float aside = 8 + 12 * CommonUtils::GetRandomInt(0, 100) / 100.f;
            pet->GotoScreen(point + Vec3(aside, 0, 0), bFirst);
        } else {
            pet->GotoScreen(point, bFirst);
            pet->StartRoutine(ResetTarget(param.behaviorParam, total, pet->petsModIdx()));
        }
    }
    pet->freshAITime = Time::Real() + LeftAlone;
}

void NAICmdGotoScreen::EndAction(NAICallbackDelegateParam& param) {
    if (param.ActionName() == ACTION_ZL_PAPINGMU) NAIUtils::SetState(pet, STATE_AI, BEHAVIOR_SIMPLE_ZL_AI);
    if (pet) pet->freshAITime = Time::Real() + LeftAlone;
}

Routine NAICmdGotoScreen::ResetTarget(Ptr<NAIBehaviorParam> behavior, int total, int slot) {
    for (;;) {
        co_await Seconds(Reaim);
        const Ptr<NPetAIParam>& playing = pet->curPetAIParam();
        if (behavior && playing && (playing->curPlayBehavior != behavior || RowName(behavior) != BEHAVIOR_GOTO_SCREEN))
            co_return;
        pet->SetTarget(SlotPoint(total, slot));
    }
}

// The messenger of a gift

void NAICmdGiftGotoScreen::StartAction(NAICallbackDelegateParam& param) {
    if (param.ActionName() == ACTION_YD_WALK) {
        pet->SetTarget(ViewCentre());
        ShowWhenCalled(pet, 1, PetAICtrl::ScreenSlots);
        pet->DoMove(PetMoveType::Jog);
        pet->StartRoutine(ResetTarget(param.actionParam));
    } else if (param.ActionName() == ACTION_ZL_PAPINGMU) {
        Node& model = pet->GetNode();
        const Vec3 angles = model.LocalEuler();
        const float facing = std::fmod(angles.y, 360.f) >= 180 ? 360.f : 0.f;
        TSTweenTool::SetTweenRotation(model, 0, FaceTurnTime, angles, {0, facing, 0});
    }
}

void NAICmdGiftGotoScreen::EndAction(NAICallbackDelegateParam& param) {
    if (param.ActionName() == ACTION_ZL_PAPINGMU) CallBackEndMove(pet->curPetAIParam()->param);
}

Routine NAICmdGiftGotoScreen::ResetTarget(Ptr<NAIActionParam> walk) {
    for (;;) {
        co_await Seconds(Reaim);
        if (pet->curPetAIParam()->curPlayAction != walk) co_return;
        pet->SetTarget(ViewCentre());
    }
}

void NAICmdGiftGotoScreen::CallBackEndMove(const std::any& gift) {
    pet->GetNode().Destroy();
    const auto* carried = std::any_cast<Ptr<GiftData>>(&gift);
    PetAICtrl::Stage().Rooms().GiftDelivered(carried ? *carried : nullptr);
}

}  // namespace tamsel
