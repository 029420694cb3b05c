/*
 * Turns a wish for a state, behaviour, action or clip into a request record and passes it to the
 * manager of that level. SetState and PlayBehavior first give the pet a fresh play record, while
 * PlayAction and PlayAnim go on with the present one. BeginRequest then notes the level asked for
 * and the caller's call-back. As the request plays, NAICallback compares each step with that level
 * and calls the caller only when the two agree.
 */
#include "petai/NAIUtils.h"

#include "common/CommonUtils.h"
#include "petai/NAICmdMgr.h"
#include "petai/NAIConst.h"
#include "petai/NNPetAI.h"
#include "petai/commands/NAICmdFollow.h"
#include "petai/play/NAIActionMgr.h"
#include "petai/play/NAIAnimMgr.h"
#include "petai/play/NAIBehaviorMgr.h"
#include "world/pet/PetData.h"

namespace tamsel::NAIUtils {
namespace {

using Origin = NEAICallbackOrigin;

/// The record of a new request, which becomes the pet's running one.
Ptr<NAICallbackDelegateParam> BeginRequest(NNPetAI& pet, Origin origin, NAICallbackDelegate callback, std::any param) {
    // Reads the pet's present play record, so a caller that wants a fresh one must renew it first.
    // The action is not copied; PlayAnim fills it in itself.
    NPetAIParam& play = *pet.curPetAIParam();
    const auto record = New<NAICallbackDelegateParam>();
    record->pet = pet;
    record->origin = origin;
    record->callback = std::move(callback);
    record->processCallback = NAICallback;
    record->param = std::move(param);
    record->aiParam = play.curPlayAI;
    record->stateParam = play.curPlayState;
    record->behaviorParam = play.curPlayBehavior;
    play.naiCallbackParam = record;
    return record;
}

void RenewPlayRecord(NNPetAI& pet, const std::any& param) {
    // The new record starts as a copy of what is playing, and the old one is kept as the pet's
    // previous record. `param` is copied because the callers move theirs away afterwards.
    pet.SetCurPetAIParam(pet.GenNPetAIParam());
    pet.curPetAIParam()->param = param;
}

/// How long an idle pet keeps up a looping clip: the happier it is, the sooner it is off to something else.
float LoopTimeByMood(const Ptr<PetData>& data) {
    if (!data) return 2;
    switch (data->m_emotion.GetStage()) {
        case 1:
        case 2: return CommonUtils::GetRandom(1, 4);
        case 3: return CommonUtils::GetRandom(0.1f, 4);
        case 4: return CommonUtils::GetRandom(0.1f, 2);
        default: return 0;
    }
}

// Steps that end no level give ANY, which NAICallback takes as nothing to report.
Origin LevelThatEndsWith(NAIProcess step) {
    switch (step) {
        case NAIProcess::ANIM_END: return Origin::ANIM;
        case NAIProcess::ACTION_END: return Origin::ACTION;
        case NAIProcess::BEHAVIOR_END: return Origin::BEHAVIOR;
        case NAIProcess::STATE_END: return Origin::STATE;
        default: return Origin::ANY;
    }
}

}  // namespace

void SetAI(Ref<NNPetAI> pet, std::string_view ai, bool startDft) {
    if (pet) NAIMgr::i().PlayAI(*pet, ai, startDft);
}

void SetState(Ref<NNPetAI> pet, std::string_view state, std::string_view behavior, NAICallbackDelegate callback,
              std::any param) {
    if (!pet) return;
    // Both rows are fetched before the move is stopped or the record renewed, so a failed look-up
    // leaves the pet as it was.
    const Ptr<NAIStateProp> stateRow = NAIStateMgr::i().Table().Get(state);
    const Ptr<NAIBehaviorProp> row =
        behavior.empty() ? stateRow->behaviors.front() : NAIBehaviorMgr::i().Table().Get(behavior);
    if (pet->isMoving()) pet->ForceStop(stateRow->name);

    RenewPlayRecord(*pet, param);
    const auto stateParam = New<NAIStateParam>(stateRow, pet->curPetAIParam()->curPlayAI);
    const auto record = BeginRequest(*pet, Origin::STATE, std::move(callback), std::move(param));
    // Replaces the behaviour that BeginRequest copied, which belonged to the state being left.
    record->behaviorParam = New<NAIBehaviorParam>(row, stateParam);
    NAIStateMgr::PlayState(*pet, stateParam, record->behaviorParam, *record);
}

void PlayBehavior(Ref<NNPetAI> pet, std::string_view behavior, NAICallbackDelegate callback, std::any param) {
    if (!pet) return;
    const Ptr<NAIBehaviorProp> row = NAIBehaviorMgr::i().Table().Get(behavior);
    // Other behaviours leave a move running; only this one stops it here, under the state the pet
    // is already in.
    if (pet->isMoving() && behavior == NAIBehaviorConst::BEHAVIOR_GOTO_SCREEN) pet->ForceStop(pet->StateName());

    RenewPlayRecord(*pet, param);
    const auto record = BeginRequest(*pet, Origin::BEHAVIOR, std::move(callback), std::move(param));
    record->behaviorParam = New<NAIBehaviorParam>(row, record->stateParam);
    NAIBehaviorMgr::PlayBehavior(*pet, record->behaviorParam, {}, *record);
}

void PlayAction(Ref<NNPetAI> pet, std::string_view action, NAICallbackDelegate callback, std::any param) {
    if (!pet) return;
    // May be null when no behaviour is playing, in which case the action is tied to none.
    const Ptr<NAIBehaviorParam> behavior = pet->curPetAIParam()->curPlayBehavior;
    const auto actionParam =
        New<NAIActionParam>(NAIActionMgr::i().Table().Get(action), behavior ? behavior->behavior : nullptr);
    const auto record = BeginRequest(*pet, Origin::ACTION, std::move(callback), std::move(param));
    NAIActionMgr::PlayAction(*pet, actionParam, {}, *record);
}

void PlayAnim(Ref<NNPetAI> pet, std::string_view anim, float speed, NAICallbackDelegate callback, std::any param,
              bool isReplaceCallback) {
    if (!pet) return;
    const auto animParam = New<NAIAnimParam>(NAIAnimMgr::i().Table().Get(anim));
    animParam->speed = speed;
    // Only a pet in STATE_AI has its loop time set by its mood; in other states the new parameter
    // keeps its own value.
    if (pet->StateName() == NAIStateConst::STATE_AI) animParam->loopTime = LoopTimeByMood(pet->mPetData());

    // Must be read before BeginRequest, which overwrites it. If the clip interrupts a behaviour
    // request and does not replace the call-back, the new record takes over origin BEHAVIOR and
    // the old call-back, so the end of the clip does not call the caller. The `callback` and
    // `param` passed in are then ignored. With nothing running, origin ANY keeps the record
    // silent.
    const Ptr<NAICallbackDelegateParam> running = pet->curPetAIParam()->naiCallbackParam;
    const auto record = isReplaceCallback ? BeginRequest(*pet, Origin::ANIM, std::move(callback), std::move(param))
                        : running         ? BeginRequest(*pet, running->origin, running->callback, running->param)
                                          : BeginRequest(*pet, Origin::ANY, {}, {});
    record->actionParam = pet->curPetAIParam()->curPlayAction;
    NAIAnimMgr::PlayAnimN(*pet, animParam, {}, *record);
}

void PlayActionNext(Ref<NNPetAI> pet) {
    if (!pet) return;
    if (const auto record = pet->curPetAIParam()->naiCallbackParam)
        NAIActionMgr::PlayAction(*pet, record->actionCallback, *record);
}

void PlayMix(Ref<NNPetAI> pet, std::string_view anim) {
    NAIAnimationPlayer::PlayMix(pet, anim);
}

void HoldFrisbee(Ref<NNPetAI> pet) {
    NAICmdMgr::i().GetAICmd<NAICmdFollowFrisbee>(pet, NAIBehaviorConst::BEHAVIOR_FOLLOW_FRISBEE).isCatched = true;
}

void NAICallback(NAICallbackDelegateParam& record) {
    const Origin ended = LevelThatEndsWith(record.process);
    // A state request hears nothing of an ACTION_END, since ACTION is not STATE. Without the test
    // for ANY, a request of origin ANY would match every step that ends no level.
    if (ended != Origin::ANY && ended == record.origin) record.ExecuteCallBack();
}

}  // namespace tamsel::NAIUtils
