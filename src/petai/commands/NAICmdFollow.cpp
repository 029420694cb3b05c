/*
 * Sends a dog after something that moves, by setting a target, starting a move and setting the
 * target again from a routine: every second for a dog, every frame for a frisbee, once for a ball.
 * Such a routine can outlast the behaviour that began it, so the ball, frisbee and item routines
 * look at the current behaviour before they steer the dog. The two item commands pass the dog to
 * and fro, one running and one watching, until a bowl is put down and the meal begins. They share
 * no target: each hands its own to the next command before it changes the state.
 */
#include "petai/commands/NAICmdFollow.h"

#include "petai/NAICmdMgr.h"
#include "petai/NAIUtils.h"
#include "petai/commands/NAICmdFeed.h"
#include "petai/commands/NAICmdTools.h"
#include "petai/scene/PetAICtrl.h"

namespace tamsel {
namespace {

using namespace NAIAnimConst;
using namespace NAIActionConst;
using namespace NAIBehaviorConst;
using namespace NAIStateConst;

constexpr float FollowDistance = 30, ReaimInterval = 1;
constexpr float BallReaimAfter = 0.5f, BallChaseTime = 20;
constexpr float FrisbeeDistance = 10, FrisbeeDropShift = 50;
// Following starts again only beyond 40, while a run needs more than 30. A dog sent back by the
// watcher is thus far enough away to run, and one at 35 is left in peace.
constexpr float ItemRunFrom = 30, ItemStopDistance = 20, ItemFollowFrom = 40;
constexpr float ItemCheckInterval = 0.5f;

}  // namespace

REGISTER_AI_COMMAND(NAICmdFollow, BEHAVIOR_FOLLOW);
REGISTER_AI_COMMAND(NAICmdFollowBall, BEHAVIOR_FOLLOW_BALL);
REGISTER_AI_COMMAND(NAICmdFollowFrisbee, BEHAVIOR_FOLLOW_FRISBEE);
REGISTER_AI_COMMAND(NAICmdFollowItem, BEHAVIOR_FOLLOW_ITEM);
REGISTER_AI_COMMAND(NAICmdFollowItemAI, BEHAVIOR_FOLLOW_ITEM_AI);
REGISTER_AI_COMMAND(NAICmdViewPlayBall, BEHAVIOR_VIEW_PLAY_BALL);

// Another dog

void NAICmdFollow::StartAction(NAICallbackDelegateParam&) {
    if (!tarPet) return GotoAI();
    pet->SetTarget(pet->GetNode(), tarPet->GetNode(), FollowDistance);
    pet->DoMove(PetMoveType::None, Callback(&NAICmdFollow::GotoAI));
    pet->StartRoutine(Pursue(pet->curPetAIParam()->curPlayBehavior));
}

Routine NAICmdFollow::Pursue(Ptr<NAIBehaviorParam> following) {
    // The behaviour object is compared, not its name, so a newer follow with an object of its own
    // ends this loop too. In that case the name is still the same and `tarPet` is kept, for it now
    // serves the newer follow.
    while (pet->curPetAIParam()->curPlayBehavior == following) {
        co_await Seconds(ReaimInterval);
        if (tarPet && pet->isMoving()) pet->SetTarget(pet->GetNode(), tarPet->GetNode(), FollowDistance);
    }
    // Replaced by something else, it forgets the dog it followed.
    if (pet->BehaviorName() != BEHAVIOR_FOLLOW) tarPet = nullptr;
}

void NAICmdFollow::GotoAI() {
    tarPet = nullptr;  // it has caught up, and must not follow the same dog again unasked
    NAIUtils::SetState(pet, STATE_AI, BEHAVIOR_SIMPLE_ZL_AI);
}

// A ball

void NAICmdFollowBall::StartAction(NAICallbackDelegateParam& param) {
    // Another action of this behaviour starts neither a second run nor a second pair of timers.
    if (param.ActionName() != ACTION_YD_RUN || !targetTf) return;
    const float stopDistance = StopDistance();
    pet->SetTarget(pet->GetNode(), targetTf, stopDistance);
    pet->DoMove(PetMoveType::Run, Callback(&NAICmdFollowBall::Reached));
    pet->StartRoutine(ResetTarget(targetTf, stopDistance));
    pet->StartRoutine(EndFollowBall());
}

float NAICmdFollowBall::StopDistance() const {
    // With a distance of 0 the scale makes no difference; a distance of 10 and a scale of 1.5
    // would stop the dog 15 units away.
    return distance * NAICmdTools::ModelScale(*pet);
}

void NAICmdFollowBall::Reached() {
    if (!target.has_value() || !targetTf) return NAIUtils::SetState(pet, STATE_AI, BEHAVIOR_SIMPLE_ZL_AI);
    // Arriving does not end the chase. The run starts again with this method as its callback,
    // until the target is gone or the behaviour changes, as EndFollowBall sees to when its time is
    // up.
    pet->SetTarget(pet->GetNode(), targetTf, StopDistance());
    pet->DoMove(PetMoveType::Run, Callback(&NAICmdFollowBall::Reached));
    Debug("[NAICmdFeed.Reached] reached 33333333333333333333333333333333333333333333333");
}

Routine NAICmdFollowBall::ResetTarget(Ref<Node> tf, float fDistance) {
    co_await Seconds(BallReaimAfter);
    if (pet->BehaviorName() == BEHAVIOR_FOLLOW_BALL && tf) pet->SetTarget(pet->GetNode(), tf, fDistance);
}

Routine NAICmdFollowBall::EndFollowBall() {
    co_await Seconds(BallChaseTime);
    // The chasing dog itself is asked, so that a ball let go by the player is given up as well as a toy's.
    if (pet && pet->StateName() == STATE_HUMER && pet->BehaviorName() == BEHAVIOR_FOLLOW_BALL)
        NAIUtils::SetState(pet, STATE_AI, BEHAVIOR_GOTO_SCREEN);
}

// The frisbee

void NAICmdFollowFrisbee::StartAction(NAICallbackDelegateParam&) {
    Log(LogLevel::Debug, "[NAICmdFollowFrisbee.StartAction]");
    if (!targetTf) return NAIUtils::SetState(pet, STATE_AI);
    // The command is kept between chases and still holds the last catch; left set, it would end
    // the aiming routine before its first step.
    isCatched = false;
    pet->SetTarget(pet->GetNode(), targetTf, FrisbeeDistance);
    pet->DoMove(PetMoveType::Run, Callback(&NAICmdFollowFrisbee::ReachTarget));
    pet->StartRoutine(ResetTarget(pet->curPetAIParam()->curPlayBehavior));
}

Routine NAICmdFollowFrisbee::ResetTarget(Ptr<NAIBehaviorParam> chase) {
    // Every frame until the catch, for as long as this chase goes on.
    while (!isCatched && targetTf && pet->curPetAIParam()->curPlayBehavior == chase) {
        pet->SetTarget(pet->GetNode(), targetTf, FrisbeeDistance);
        co_await EndOfFrame();
    }
}

void NAICmdFollowFrisbee::ReachTarget() {
    Log(LogLevel::Debug, "[NAICmdFollowFrisbee.ReachTarget]");
    // EndCatch waits for the animation's callback. Until then `isCatched` stays false and the
    // routine keeps the dog aimed at the frisbee.
    NAIUtils::PlayAnim(
        pet, ANIM_ZL_TAKE_START, 1, [this](NAICallbackDelegateParam&) { EndCatch(); }, {}, true);
}

void NAICmdFollowFrisbee::EndCatch() {
    // Set before the new target, or the routine would turn the dog back to the frisbee in the next
    // frame.
    isCatched = true;
    const Ref<PetAICtrl> scene = PetAICtrl::i();
    // Without a scene the drop is reckoned from where the dog stands: a z of 120 becomes 70.
    Vec3 drop = scene ? scene->GetSceenCenterPos() : pet->GetNode().LocalPosition();
    drop.z -= FrisbeeDropShift;
    pet->SetTarget(drop);
    pet->DoMove(PetMoveType::Run, Callback(&NAICmdFollowFrisbee::ReleaseFrisbee));
    if (const Ref<PetItem> toy = targetTf ? targetTf->GetComponent<PetItem>() : nullptr) toy->CaughtBy(*pet);
}

void NAICmdFollowFrisbee::ReleaseFrisbee() {
    // No callback is given, so the toy is let go as the animation begins and not at its end. A toy
    // that has vanished on the way is passed over, and the dog still goes back to its AI.
    NAIUtils::PlayAnim(pet, ANIM_ZL_TAKE_END, 1, {}, {}, true);
    if (const Ref<PetItem> toy = targetTf ? targetTf->GetComponent<PetItem>() : nullptr) toy->ReleasedBy(*pet);
    NAIUtils::SetState(pet, STATE_AI, BEHAVIOR_SCREEN_AI);
}

// A dragged item

void NAICmdFollowItem::StartAction(NAICallbackDelegateParam&) {
    Log(LogLevel::Debug, "[NAICmdFollowItem.StartAction]");
    if (!targetTf) return NAIUtils::SetState(pet, STATE_AI);
    const float farSq = ItemRunFrom * ItemRunFrom;
    // A dog that is moving already, or is within 30 units, goes straight to watching: 25 units
    // give 625 against 900. At 35 units, 1225, it runs first and stops 20 units short.
    if (pet->isMoving() || NAICmdTools::DistanceSq(pet->GetNode().Position(), targetTf->Position()) <= farSq)
        return ReachTarget();
    pet->SetTarget(pet->GetNode(), targetTf, ItemStopDistance);
    pet->DoMove(PetMoveType::Run, Callback(&NAICmdFollowItem::ReachTarget));
    pet->ResetTarget(targetTf, ItemStopDistance);
}

void NAICmdFollowItem::ReachTarget() {
    Log(LogLevel::Debug, "[NAICmdFollowItem.ReachTarget]");
    RotateEnd();
}

void NAICmdFollowItem::RotateEnd() {
    // The watcher reads its own `targetTf` and gives up without one, so it is handed over before
    // the state changes.
    NAICmdMgr::i().GetAICmd(pet, BEHAVIOR_FOLLOW_ITEM_AI).targetTf = targetTf;
    NAIUtils::SetState(pet, STATE_HUMER, BEHAVIOR_FOLLOW_ITEM_AI);
}

void NAICmdFollowItemAI::StartAction(NAICallbackDelegateParam&) {
    pet->StartRoutine(ChkItemMove(pet->curPetAIParam()));
}

Routine NAICmdFollowItemAI::ChkItemMove(Ptr<NPetAIParam>) {
    while (true) {
        co_await Seconds(ItemCheckInterval);
        // The item may vanish during any of the waits, so it is tested each round before it is
        // used below.
        if (!targetTf) co_return NAIUtils::SetState(pet, STATE_AI);
        if (pet->BehaviorName() != BEHAVIOR_FOLLOW_ITEM_AI) co_return;
        // An item that is no bowl fails this test even when it lies still, and goes on being
        // watched.
        if (const BowlRef bowl = BowlRef::On(*targetTf); bowl && !bowl.Item()->isDraged)
            co_return NAIUtils::SetState(pet, STATE_HUMER, BEHAVIOR_FEED);
        const float farSq = ItemFollowFrom * ItemFollowFrom;
        if (!pet->isMoving() && NAICmdTools::DistanceSq(pet->GetNode().Position(), targetTf->Position()) > farSq)
            co_return NAIUtils::SetState(pet, STATE_HUMER, BEHAVIOR_FOLLOW_ITEM);
    }
}

}  // namespace tamsel
