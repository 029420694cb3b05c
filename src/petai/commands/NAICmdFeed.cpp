#include "petai/commands/NAICmdFeed.h"

#include "pet/BasePetScript.h"
#include "petai/NAICmdMgr.h"
#include "petai/NAIUtils.h"
#include "petai/commands/NAICmdTools.h"

namespace tamsel {
namespace {

using namespace NAIActionConst;
using namespace NAIBehaviorConst;
using namespace NAIStateConst;

constexpr float CircleWithin = 50;  ///< closer than this, it circles the bowl before it goes up to it
constexpr float ReaimAfter = 0.5f;

}  // namespace

REGISTER_AI_COMMAND(NAICmdFeed, BEHAVIOR_FEED);

void NAICmdFeed::StartAction(NAICallbackDelegateParam& param) {
    const std::string& action = param.ActionName();
    if (NAICmdTools::IsLocomotion(action)) {
        Log(LogLevel::Info, "[NAICmdFeed.PreStartAction] param.curPlayAction.name " + pet->ActionName());
        if (!targetTf) return NAIUtils::SetState(pet, STATE_AI, BEHAVIOR_SIMPLE_ZL_AI);
        if (NAICmdTools::DistanceSq(pet->GetNode().Position(), targetTf->Position()) < CircleWithin * CircleWithin)
            return pet->RotateAroundTarget(targetTf, Callback(&NAICmdFeed::EndRotate));
        RunToBowl(distance * NAICmdTools::ModelScale(*pet));
    } else if (action == ACTION_ZL_CHISHI_START && targetTf) {
        NAICmdTools::Face(*pet, targetTf->Position());
    }
}

void NAICmdFeed::EndRotate() {
    if (!target.has_value()) return NAIUtils::SetState(pet, STATE_AI, BEHAVIOR_SIMPLE_ZL_AI);
    RunToBowl(distance * NAICmdTools::FbxScale(*pet));
}

void NAICmdFeed::RunToBowl(float stopDistance) {
    if (!targetTf) return NAIUtils::SetState(pet, STATE_AI, BEHAVIOR_SIMPLE_ZL_AI);
    pet->SetTarget(pet->GetNode(), targetTf, stopDistance);
    pet->DoMove(PetMoveType::Run, Callback(&NAICmdFeed::Reached));
    pet->StartRoutine(ResetTarget(targetTf, stopDistance));
}

Routine NAICmdFeed::ResetTarget(Ref<Node> tf, float fDistance) {
    co_await Seconds(ReaimAfter);
    Log(LogLevel::Info,
        "[NAICmdFeed.ResetTarget] this.pet.curPetAIParam.curPlayBehavior.name : " + pet->BehaviorName());
    if (pet->BehaviorName() == BEHAVIOR_FEED && tf) pet->SetTarget(pet->GetNode(), tf, fDistance);
}

void NAICmdFeed::Reached() {
    if (!target.has_value()) return NAIUtils::SetState(pet, STATE_AI, BEHAVIOR_SIMPLE_ZL_AI);
    // TODO(items): a FoodPot or WaterPot in `target` that is there and not isDraged: log "[NAICmdFeed.Reached]
    // reached 1111...", start the care of the meal if its mData->isMy (basePetScript->StartEating or StartDrinking of
    // mData), NAIUtils::PlayActionNext(pet), and return; a dragged or vanished one goes to FollowTheBowl()
    Log(LogLevel::Info, "[NAICmdFeed.Reached] reached 33333333333333333333333333333333333333333333333");
}

void NAICmdFeed::EndAction(NAICallbackDelegateParam& param) {
    if (param.ActionName() != ACTION_ZL_CHISHI_END) return;
    Log(LogLevel::Info, "[NAICmdFeed.EndAction] EndActionEndActionEndActionEndAction ");
    // TODO(items): food->AllEndEat(false) for a FoodPot in `target`, water->AllEndDrink(false) for a WaterPot
}

void NAICmdFeed::EndBehavior(NAICallbackDelegateParam&) {
    EndMeal();
}

void NAICmdFeed::Interrupt(NAICallbackDelegateParam&) {
    EndMeal();
}

void NAICmdFeed::EndMeal() {
    if (!target.has_value()) return NAIUtils::SetState(pet, STATE_AI, BEHAVIOR_SIMPLE_ZL_AI);
    // TODO(items): pet->EndEat() and food->RemovePet(pet) for a FoodPot, pet->EndDrink() and water->RemovePet(pet) for
    // a WaterPot
}

}  // namespace tamsel
