/*
 * Commands for a single dog that send it across the scene, set how long an animation loops, or let
 * it carry a bowl. The name of the action that starts picks the target and the gait, and an
 * arrival call-back or the end of an action or behaviour passes the dog on to its next state. What
 * a command holds in `target` and `targetTf` outlasts a single call, so later steps depend on what
 * earlier ones left there.
 */
#include "petai/commands/NAICmdMove.h"

#include "common/CommonUtils.h"
#include "game/GlobalParameters.h"
#include "petai/NAICmdMgr.h"
#include "petai/NAIUtils.h"
#include "petai/NNPetAI.h"
#include "petai/commands/NAICmdTools.h"
#include "petai/scene/PetAICtrl.h"
#include "world/pet/PetData.h"

namespace tamsel {
namespace {

using namespace NAIActionConst;
using namespace NAIAnimConst;
using namespace NAIBehaviorConst;
using namespace NAIStateConst;

constexpr float RollTime = 5;
constexpr float TakeDistance = 20;
constexpr Vec3 InMouth{5, 0, 5};
constexpr float LadabianJog = 80, DroppingBehind = 10;

/// The corners of the circuit, from where it began, and the gait that leads to each.
Vec3 CircuitCorner(std::string_view action) {
    // The action name selects only the corner; the move itself is a run on every leg.
    if (action == ACTION_YD_RUN) return {100, 0, -100};
    if (action == ACTION_YD_JOG) return {-100, 0, -100};
    if (action == ACTION_YD_WALK) return {-100, 0, 100};
    return {100, 0, 100};
}

}  // namespace

REGISTER_AI_COMMAND(NAICmdMove, BEHAVIOR_MOVE);
REGISTER_AI_COMMAND(NAICmdRunCircle, BEHAVIOR_RUN_CIRCLE);
REGISTER_AI_COMMAND(NAICmdRoll, BEHAVIOR_ROLL);
REGISTER_AI_COMMAND(NAICmdPapingmu, BEHAVIOR_ZL_PAPINGMU);
REGISTER_AI_COMMAND(NAICmdTake, BEHAVIOR_TAKE);
REGISTER_AI_COMMAND(NAICmdLadabian, BEHAVIOR_ZL_LADABIAN);
REGISTER_AI_COMMAND(NAICmdViewBath, BEHAVIOR_VIEW_BATH);

// A run with a call-back

void NAICmdMove::StartAction(NAICallbackDelegateParam& param) {
    if (!NAICmdTools::IsLocomotion(param.ActionName())) return;
    Log(LogLevel::Debug, "[NAICmdEat.PreStartAction] param.curPlayAction.name " + param.ActionName());
    // Without a controller the target set earlier stays in force.
    if (const Ref<PetAICtrl> scene = PetAICtrl::i()) pet->SetTarget(scene->GetRandomPosAroundCameraView(pet, true));
    pet->DoMove(PetMoveType::Run, Callback(&NAICmdMove::ResetAI));
}

void NAICmdMove::ResetAI() {
    // Comes before the call-back, so the call-back can still change the state again.
    if (PetAICtrl::Stage().Ground().SendsPetsAbout()) pet->ChangeState(STATE_AI);
    // The call-back stays, so a later run that brings none of its own calls it again.
    if (const auto* arrival = std::any_cast<VoidVoidDelegate>(&target); arrival && *arrival) return (*arrival)();
    pet->ResetAI();
    NAIUtils::PlayBehavior(pet, BEHAVIOR_SIMPLE_DZ_AI);
}

// A circuit

void NAICmdRunCircle::StartAction(NAICallbackDelegateParam& param) {
    const std::string& action = param.ActionName();
    if (!NAICmdTools::IsLocomotion(action)) return;
    // Added to where the dog stands as this leg begins. The four offsets sum to zero, so four
    // completed legs bring it home: from (0, 0) over (100, -100), (0, -200) and (-100, -100) back
    // to (0, 0) in x and z.
    const Vec3 corner = pet->GetNode().Position() + CircuitCorner(action);
    target = corner;
    pet->SetTarget(corner);
    // The one leg with an arrival, so this is where the circuit ends.
    if (action == ACTION_YD_SADWALK)
        pet->DoMove(PetMoveType::Run, Callback(&NAICmdRunCircle::EndRatate));
    else
        pet->DoMove(PetMoveType::Run);
}

void NAICmdRunCircle::EndRatate() {
    NAIUtils::SetState(pet, STATE_HUMER, BEHAVIOR_GOTO_SCREEN);
}

void NAICmdRoll::StartAnim(NAICallbackDelegateParam& param) {
    if (param.AnimName() == ANIM_SJCT_IDLE && param.animParam) param.animParam->loopTime = RollTime;
}

void NAICmdPapingmu::EndBehavior(NAICallbackDelegateParam&) {
    NAIUtils::SetState(pet, STATE_AI, BEHAVIOR_SCREEN_AI);
}

// Carrying a bowl

void NAICmdTake::StartAction(NAICallbackDelegateParam& param) {
    if (param.ActionName() != ACTION_YD_RUN || !targetTf) return;
    pet->SetTarget(pet->GetNode(), targetTf, TakeDistance);
    pet->DoMove(PetMoveType::None);
}

// The bowl changes hands when the actions end, not when they start: into the mouth after the
// first, onto the floor after the second.
void NAICmdTake::EndAction(NAICallbackDelegateParam& param) {
    if (param.ActionName() == ACTION_ZL_TAKE_START) TakeItem();
    if (param.ActionName() == ACTION_ZL_TAKE_END) ReleaseItem();
}

void NAICmdTake::Interrupt(NAICallbackDelegateParam&) {
    // An interrupted dog must not keep the bowl. Releasing twice does no harm, as the first call
    // clears `targetTf`.
    ReleaseItem();
}

void NAICmdTake::EndBehavior(NAICallbackDelegateParam&) {
    ReleaseItem();
}

void NAICmdTake::TakeItem() {
    const Ref<Node> mouth = pet->tfTakeParent();
    if (!targetTf || !mouth) return;
    // The parent goes first, because the position and angles below are relative to it.
    targetTf->SetParent(mouth);
    targetTf->SetLocalPosition(InMouth);
    targetTf->SetLocalEuler(Vec3(0));
    // The loop below runs over a copy of the bowl's list, since a change of state can take an
    // eater off it.
    const BowlRef bowl = BowlRef::On(*targetTf);
    if (!bowl) return;
    // The dogs that were eating from it are cross with the one that takes it away.
    for (const Ref<NNPetAI>& eater : std::vector(bowl->GetPets())) {
        // The carrier may be on the list itself and is not to be angry with itself.
        if (!eater || eater == pet) continue;
        NAIUtils::SetState(eater, STATE_AI, BEHAVIOR_SIMPLE_ZL_AI);
        NAIUtils::PlayAction(eater, ACTION_ZL_ANGRY);
        eater->ChangeFace(ANIM_F_ANGRY);
        NAICmdTools::Face(*eater, pet->GetNode().Position());
    }
}

void NAICmdTake::ReleaseItem() {
    if (!targetTf) return;
    if (const BowlRef bowl = BowlRef::On(*targetTf)) {
        bowl->isTake = false;
        const Ref<GlobalParameters> global = GlobalParameters::Instance();
        targetTf->SetParent(global ? global->itemTier : nullptr);
        // Read after the change of parent, so the height is replaced in the new parent's space.
        Vec3 onFloor = targetTf->LocalPosition();
        onFloor.y = GlobalParameters::CurFloorPositionY();  // upstairs too it is put down on the floor it is on
        targetTf->SetLocalPosition(onFloor);
        targetTf->SetLocalEuler(Vec3(0));
    }
    // Cleared for other items too, which turns any further call into a no-op.
    targetTf = nullptr;
}

// A dropping

void NAICmdLadabian::StartAction(NAICallbackDelegateParam& param) {
    const std::string& action = param.ActionName();
    if (action == ACTION_YD_RUN) {
        if (const Ref<PetAICtrl> scene = PetAICtrl::i()) pet->SetTarget(scene->GetRandomPosInCameraView(true));
        pet->DoMove(PetMoveType::Run);
    } else if (action == ACTION_YD_JOG) {
        // Steps aside along the world's x axis, whatever the heading: from x = 10 to 90 or to -70.
        const float side = CommonUtils::GetRandomInt(0, 2) == 0 ? 1.f : -1.f;
        pet->SetTarget(pet->GetNode().Position() + Vec3(side * LadabianJog, 0, 0));
        pet->DoMove(PetMoveType::Jog);
    }
}

void NAICmdLadabian::EndAction(NAICallbackDelegateParam& param) {
    if (param.ActionName() != ACTION_ZL_LADABIAN) return;
    // Without pet data only the time goes unrecorded; the dropping still falls.
    if (const Ptr<PetData> data = pet->mPetData()) data->SetDateTimeShitTime(DateTime::Now());
    // Ten units against the heading: a dog at z = 50 facing +z leaves it at z = 40.
    const Vec3 behind = pet->GetNode().Position() - pet->GetNode().Forward() * DroppingBehind;
    PetAICtrl::Stage().Rooms().DropDung(*pet, behind);
    NAIUtils::PlayBehavior(pet, BEHAVIOR_GOTO_SCREEN);
}

}  // namespace tamsel
