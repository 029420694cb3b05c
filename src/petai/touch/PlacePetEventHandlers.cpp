/*
 * Handles touches on furniture, in the yard and on the street. On furniture a tap selects the dog
 * and plays an action that suits its pose, the yard ends whatever hold a drag left, and the street
 * passes a pressed finger to the stage.
 */
#include "petai/touch/PlacePetEventHandlers.h"

#include "common/CommonUtils.h"
#include "petai/NAIConst.h"
#include "petai/NAIUtils.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "petai/touch/TouchTools.h"

namespace tamsel {
namespace {

using namespace NAIActionConst;
using enum PetLocEnum;

// Leg and foot of one side share an action. Hip and Tail fall to the default, and the empty view
// means that nothing is played.
std::string_view Seated(PetLocEnum loc) {
    switch (loc) {
        case Head: return ACTION_DZ_BARK;
        case LegL:
        case FootL: return ACTION_DZ_TAISHOU_L;
        case LegR:
        case FootR: return ACTION_DZ_TAISHOU_R;
        case Body: return CommonUtils::GetRandomInt(0, 2) == 0 ? ACTION_DZ_HTNBZ_R : ACTION_DZ_HTNBZ_L;
        default: return {};
    }
}

std::string_view Standing(PetLocEnum loc) {
    switch (loc) {
        case Head: return CommonUtils::GetRandomInt(0, 2) == 0 ? ACTION_ZL_BARK : ACTION_ZL_SHAKEHEAD;
        case LegL:
        case FootL: return ACTION_ZL_SHOUTUI_L;
        case LegR:
        case FootR: return ACTION_ZL_SHOUTUI_R;
        case Body: return ACTION_ZL_BANDUN;
        case Hip: return ACTION_ZL_SHAKEHIP;
        case Tail: return ACTION_ZL_ZHUIWEIBA;
        default: return {};
    }
}

}  // namespace

std::string_view FurnPetEventHandler::ChooseAction(const NNPetAI& pet, PetLocEnum loc) {
    // Parts after Tail in the enum, such as HeadL or Nose, give no action, nor does a dog in
    // another state than STATE_ON_FURN.
    if (loc > Tail || pet.StateName() != NAIStateConst::STATE_ON_FURN) return {};
    switch (pet.ActionType()) {
        case NEActionType::SIT: return Seated(loc);
        case NEActionType::GET_DOWN: return loc == Head ? ACTION_PX_TIANPINGMU : std::string_view();
        case NEActionType::STAND: return Standing(loc);
        default: return {};
    }
}

void FurnPetEventHandler::OnTap(Ref<NNPetAI> pet, PetLocEnum loc) {
    PetEventHandler::OnTap(pet, loc);
    if (!pet) return;
    if (const Ref<PetAICtrl> ctrl = PetAICtrl::i()) ctrl->SetCurrPetAI(pet);
    TouchTools::ShowInPetPanel(*pet);
    // Only an action is played, with no ForceStop or SetState as in the room, so this handler
    // itself asks for no change of state.
    if (const std::string_view action = ChooseAction(*pet, loc); !action.empty()) NAIUtils::PlayAction(pet, action);
}

void YardPetEventHandler::OnDragEnd(Ref<NNPetAI> pet, PetLocEnum) {
    if (!pet || pet->GiftDog) return;
    pet->EndRenli();
    pet->EndLinqi();
    pet->EndTouch();
}

void StreetPetEventHandler::OnFingerDown(Ref<NNPetAI> pet, PetLocEnum) {
    // The base is not called, so this press is not logged; a stage that does not override Pressed
    // ignores it.
    if (pet) PetAICtrl::Stage().Pressed(*pet);
}

}  // namespace tamsel
