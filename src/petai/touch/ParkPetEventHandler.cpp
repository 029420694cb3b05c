/*
 * Answers taps and drags on dogs in the park. A tap first tells the running command through the
 * base handler, then, if CanTouch allows it, stops a moving dog and plays a reaction, whose end
 * leads to the paired idle in ClickPlayActionEnd. A drag is only ever a stroke: CheckNoGesture
 * begins it and OnDragEnd ends it, with no lifting or carrying.
 */
#include "petai/touch/ParkPetEventHandler.h"

#include "common/CommonUtils.h"
#include "game/GlobalParameters.h"
#include "petai/NAIConst.h"
#include "petai/NAIUtils.h"
#include "petai/NNPetAI.h"
#include "petai/Petai.h"
#include "petai/scene/PetAICtrl.h"
#include "petai/touch/RoomPetEventHandler.h"
#include "petai/touch/TouchTools.h"
#include "world/pet/PetData.h"

namespace tamsel {
namespace {

using namespace NAIActionConst;
using namespace NAIBehaviorConst;

bool IsMine(const NNPetAI& pet) {
    // A dog whose data is absent counts as not one's own.
    const Ptr<PetData> data = pet.mPetData();
    return data && data->IsMy();
}

}  // namespace

bool ParkPetEventHandler::CanTouch(const NNPetAI& pet) {
    if (pet.GiftDog || !Modes::Allows(Act::TouchParkDog) || !IsMine(pet)) return false;
    return !PetAICtrl::Stage().IsBusy();
}

std::optional<TapReaction> ParkPetEventHandler::ChooseReaction(const NNPetAI& pet, PetLocEnum loc) {
    // This leans on the enum's order: HeadL to Nose come after Tail, so the finer head parts get
    // no reaction here.
    if (loc > PetLocEnum::Tail) return std::nullopt;
    const bool paws = pet.ActionName() == ACTION_ZL_PAPINGMU;
    // A standing dog in ACTION_ZL_PAPINGMU skips these moods, and the room's choice gives it
    // BEHAVIOR_ZL_RENLI_HOUGULU for the head.
    if (loc == PetLocEnum::Head && TouchTools::IsStanding(pet) && !paws) {
        static constexpr std::string_view moods[] = {BEHAVIOR_ZL_SHAKEHEAD, BEHAVIOR_ZL_MOHEAD_L, BEHAVIOR_ZL_MOHEAD_R,
                                                     BEHAVIOR_ZL_BARK};
        return TapReaction{moods[CommonUtils::GetRandomInt(0, 4)], BEHAVIOR_SIMPLE_ZL_AI};
    }
    return RoomPetEventHandler::ChooseReaction(pet, loc);
}

void ParkPetEventHandler::OnTap(Ref<NNPetAI> pet, PetLocEnum loc) {
    PetEventHandler::OnTap(pet, loc);
    if (!pet || !CanTouch(*pet)) return;
    PetAIHooks::PetTapped(*pet);
    TouchTools::ShowInPetPanel(*pet);
    pet->freshAITime = Time::Real();
    // Stopping comes before ChooseReaction, which reads the dog's pose and action as the stop
    // leaves them.
    if (pet->isMoving()) pet->ForceStop(NAIStateConst::STATE_AI);
    if (const std::optional<TapReaction> chosen = ChooseReaction(*pet, loc))
        TouchTools::PlayReaction(*pet, *chosen, &ParkPetEventHandler::ClickPlayActionEnd);
}

void ParkPetEventHandler::ClickPlayActionEnd(NAICallbackDelegateParam& param) {
    const Ref<NNPetAI> pet = param.pet;
    // If another behaviour has taken over by the time the reaction ends, the idle must not replace
    // it.
    if (pet && pet->BehaviorName() == TouchTools::ReactionOf(param.param))
        NAIUtils::PlayBehavior(pet, std::string(TouchTools::IdleOf(param.param)));
}

void ParkPetEventHandler::OnDragStart(Ref<NNPetAI> pet, PetLocEnum, Ref<Node>, const DragGesture&) {
    if (pet && CanTouch(*pet)) CheckNoGesture(pet);
}

void ParkPetEventHandler::CheckNoGesture(Ref<NNPetAI> pet) {
    // Ownership is tested again because this is public and static; the mode and a busy stage are
    // left to the caller.
    if (!pet || pet->GiftDog || !IsMine(*pet)) return;
    pet->freshAITime = Time::Real();
    if (pet->ActionType() == NEActionType::MOVE) pet->ForceStop(NAIStateConst::STATE_AI);
    pet->StartTouch();
    if (pet->basePetScript) pet->basePetScript->StartTouch();
}

void ParkPetEventHandler::OnDragEnd(Ref<NNPetAI> pet, PetLocEnum) {
    if (!pet || !CanTouch(*pet)) return;
    pet->EndRenli();
    pet->EndTouch();
}

}  // namespace tamsel
