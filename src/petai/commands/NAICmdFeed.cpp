/*
 * Takes a dog to its bowl and through the meal. A locomotion action starts the approach, with a
 * turn round the bowl first if the dog is already close. Reached then starts the eating or
 * drinking and plays the next action, or passes the dog to the follow-item command while the bowl
 * is dragged. A finished and an interrupted behaviour both come to EndMeal. `targetTf` says where
 * to run and `target` holds the bowl itself, so the approach and the meal need both.
 */
#include "petai/commands/NAICmdFeed.h"

#include "petai/NAICmdMgr.h"
#include "petai/NAIUtils.h"
#include "petai/NNPetAI.h"
#include "petai/Petai.h"
#include "petai/commands/NAICmdTools.h"
#include "world/items/BagItem.h"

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
        Log(LogLevel::Debug, "[NAICmdFeed.PreStartAction] param.curPlayAction.name " + pet->ActionName());
        if (!targetTf) return NAIUtils::SetState(pet, STATE_AI, BEHAVIOR_SIMPLE_ZL_AI);
        // Squares are compared, so no root is needed: 40 units away gives 1600, less than 2500,
        // and the dog circles; at exactly 50 it runs straight to the bowl.
        if (NAICmdTools::DistanceSq(pet->GetNode().Position(), targetTf->Position()) < CircleWithin * CircleWithin)
            return pet->RotateAroundTarget(targetTf, Callback(&NAICmdFeed::EndRotate));
        RunToBowl(distance * NAICmdTools::ModelScale(*pet));
    } else if (action == ACTION_ZL_CHISHI_START && targetTf) {
        NAICmdTools::Face(*pet, targetTf->Position());
    }
}

void NAICmdFeed::EndRotate() {
    // Checked again, since the target may have been cleared while the dog circled.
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
    Log(LogLevel::Debug,
        "[NAICmdFeed.ResetTarget] this.pet.curPetAIParam.curPlayBehavior.name : " + pet->BehaviorName());
    // The wait leaves time for another behaviour to begin, whose own target this would overwrite.
    if (pet->BehaviorName() == BEHAVIOR_FEED && tf) pet->SetTarget(pet->GetNode(), tf, fDistance);
}

void NAICmdFeed::Reached() {
    if (!target.has_value()) return NAIUtils::SetState(pet, STATE_AI, BEHAVIOR_SIMPLE_ZL_AI);
    const BowlRef bowl = TargetAs<BowlRef>();
    const bool food = bowl && !bowl->IsWater();
    if (food) Debug("[NAICmdFeed.Reached] reached 11111111111111111111111111111111111111");
    if (bowl && !bowl.Item()->isDraged) {
        // Another player's bowl feeds the dog only for show.
        const Ptr<BagItem>& contents = bowl.Item()->mData;
        if (contents && contents->isMy && pet->basePetScript) {
            if (food)
                pet->basePetScript->StartEating(contents);
            else
                pet->basePetScript->StartDrinking(contents);
        }
        // The eating action follows even if no care was started above, which is what makes the
        // show.
        return NAIUtils::PlayActionNext(pet);
    }
    if (HoldsBowl()) return FollowTheBowl();
    Debug("[NAICmdFeed.Reached] reached 33333333333333333333333333333333333333333333333");
}

bool NAICmdFeed::HoldsBowl() const {
    // Only the stored type counts: a test of the reference itself would fail for a vanished bowl,
    // and the chase would not begin.
    return target.type() == typeid(BowlRef);
}

void NAICmdFeed::FollowTheBowl() {
    NAICmdBase& chase = NAICmdMgr::i().GetAICmd(pet, BEHAVIOR_FOLLOW_ITEM);
    // The chase gives up at once without a `targetTf`, so its fields are filled before the state
    // changes.
    chase.targetTf = targetTf;
    chase.target = target;
    chase.pet = pet;
    NAIUtils::SetState(pet, STATE_HUMER, BEHAVIOR_FOLLOW_ITEM);
}

void NAICmdFeed::EndAction(NAICallbackDelegateParam& param) {
    // Other actions that end during the meal must not break it off for the whole bowl.
    if (param.ActionName() != ACTION_ZL_CHISHI_END) return;
    Debug("[NAICmdFeed.EndAction] EndActionEndActionEndActionEndAction ");
    if (const BowlRef bowl = TargetAs<BowlRef>()) bowl->AllEndMeal(false);
}

void NAICmdFeed::EndBehavior(NAICallbackDelegateParam&) {
    EndMeal();
}

void NAICmdFeed::Interrupt(NAICallbackDelegateParam&) {
    EndMeal();
}

void NAICmdFeed::EndMeal() {
    if (!target.has_value()) return NAIUtils::SetState(pet, STATE_AI, BEHAVIOR_SIMPLE_ZL_AI);
    const BowlRef bowl = TargetAs<BowlRef>();
    if (!bowl) return;
    // Mirrors the choice in Reached, so that the care ended is of the kind that was started.
    if (bowl->IsWater())
        pet->EndDrink();
    else
        pet->EndEat();
    bowl->RemovePet(pet);
}

}  // namespace tamsel
