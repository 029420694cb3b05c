#include "petai/play/NAIActionMgr.h"

#include "common/CommonUtils.h"
#include "common/Xml.h"
#include "petai/NAICmdMgr.h"
#include "petai/NAIConst.h"
#include "petai/NNPetAI.h"
#include "petai/commands/NAICmdMove.h"
#include "petai/play/NAIAnimMgr.h"

namespace tamsel {
namespace {

constexpr float TrainingLoopTime = 5;

// The list must not be empty, since front() of an empty deque is undefined.
template <class T>
T PopFront(std::deque<T>& list) {
    T first = std::move(list.front());
    list.pop_front();
    return first;
}

// Goes by the behaviour the action was queued for, which may no longer be the pet's current one
// when an old animation ends.
NAICmdBase& CommandOf(NNPetAI& pet, const NAIActionParam& action) {
    return NAICmdMgr::i().GetAICmd(pet, action.behavior ? action.behavior->name : "");
}

float LoopTimeOf(const NAIAnimProp& row, const NNPetAI& pet) {
    if (!row.IsLoop()) return pet.GetAnimTime(row.anim);
    if (pet.StateName() == NAIStateConst::STATE_AI) return CommonUtils::GetRandom(0.1f, 2);
    if (RowName(pet.curPetAIParam()->curPlayAI) == NAIConst::KEY_TRAINING) return TrainingLoopTime;
    return CommonUtils::GetRandom(static_cast<float>(row.minTime), static_cast<float>(row.maxTime));
}

void QueueAnims(NNPetAI& pet, const NAIActionProp& action) {
    pet.agenda.todoAnimList.clear();
    for (const Ptr<NAIAnimProp>& row : action.anims) {
        const auto anim = New<NAIAnimParam>(row);
        anim->loopTime = LoopTimeOf(*row, pet);
        pet.agenda.todoAnimList.push_back(anim);
    }
}

// Compares the parameter objects, so the same behaviour started afresh counts as a different one.
bool IsBehaviorCurrent(const NAICallbackDelegateParam& record) {
    return record.behaviorParam == record.pet->curPetAIParam()->curPlayBehavior;
}

// The action is compared by name, unlike the behaviour: a restart of the same action within one
// behaviour still counts as current.
bool IsActionCurrent(const NAICallbackDelegateParam& record) {
    return IsBehaviorCurrent(record) && record.ActionName() == record.pet->ActionName();
}

/// After an action: plays the idle one or the next, unless a call-back has started another since `ended` was current.
/// False if the behaviour has nothing more to play.
bool Continue(NAICallbackDelegateParam& record, const Ptr<NAIActionParam>& ended) {
    if (!IsBehaviorCurrent(record)) return false;
    NNPetAI& pet = *record.pet;
    const Ptr<NAIActionParam> idle = record.behaviorParam ? record.behaviorParam->idleAction : nullptr;
    const bool idleIsDue = idle && idle != ended;
    if (!idleIsDue && pet.agenda.todoActionList.empty()) return false;
    // A hook has already started another action; playing one here would cut it short.
    if (pet.curPetAIParam()->curPlayAction != ended) return true;

    if (idleIsDue) pet.agenda.mustActionList.push_front(idle);
    // A loopTime of 0 marks an animation that goes on looping, so it does not pull the next action
    // from the queue; a due idle action starts regardless.
    if (idleIsDue || record.animParam->loopTime > 0) NAIActionMgr::PlayAction(pet, record.actionCallback, record);
    return true;
}

// The action is over when its last animation had a positive loopTime, or when the pet has gone on
// to a behaviour of another name. Otherwise it is marked as looping and no call-back runs.
void Finish(NAICallbackDelegateParam& record) {
    NNPetAI& pet = *record.pet;
    const auto isReplaced = [&] { return record.BehaviorName() != pet.BehaviorName(); };
    const bool isPlayedOut = record.animParam->loopTime > 0 && pet.agenda.todoAnimList.empty();
    if (!isPlayedOut && !isReplaced()) {
        record.process = NAIProcess::ACTION_LOOP;
        return;
    }
    record.process = NAIProcess::ACTION_END;
    record.ExecuteActionCallBack();
    // Asked again because the action call-back may itself have started another behaviour, which
    // must not be told of this one's end.
    if (isReplaced()) return;

    // A behaviour that has made a move has no action call-back any more: its caller hears of the end only here.
    record.ExecuteProcessCallBack();
    record.Report(NAIProcess::BEHAVIOR_END);
}

}  // namespace

void NAIActionMgr::SetXml(std::string_view text) {
    if (text.empty()) return;
    const auto& anims = NAIAnimMgr::i().Table();
    blendActionList.clear();
    for (const XmlRow& row : XmlRows(text)) {
        const std::string name = row.Text("name");
        const auto action = New<NAIActionProp>(NAIActionProp{
            .id = row.Int("id"),
            .name = name,
            .actionType = row.Enum<NEActionType>("action_type"),
            .anims = anims.Resolve(row.Texts("anims"), name),
            .idle = anims.Resolve(row.Text("idle"), name),
            .actionMode = row.Enum<NEActionPlayMode>("action_mode"),
            .playMode = row.Enum<NEAIPlayMode>("play_mode"),
            .next = row.Text("next"),
            .end = row.Text("end"),
            .postion = row.Texts("position"),
        });
        // PlayAction pops the first animation without checking, so an action without one must stay
        // out of the table.
        if (action->anims.empty()) {
            ReportCaught(name, "the action has no animation");
            continue;
        }
        table.Add(action);
        if (action->actionType == NEActionType::FACE || action->actionType == NEActionType::FLY)
            blendActionList.push_back(action);
    }
    // Done after all rows are in, because an action may name one further down as its end. Unknown
    // names are cleared, as PlayAction looks up whatever is left.
    for (const auto& [name, action] : table)
        if (!table.Resolve(action->end, name)) action->end.clear();
}

// A later row for the same pair of postures replaces the earlier one.
void NAIActionMgr::SetCrossXML(std::string_view text) {
    if (text.empty()) return;
    for (const XmlRow& row : XmlRows(text))
        actionTypeChangeCrossLDict[{row.Enum<NEActionType>("from"), row.Enum<NEActionType>("to")}] =
            table.Resolve(row.Texts("action"), "a change of posture");
}

NAIActionMgr::Actions NAIActionMgr::GetCrossAction(const Ptr<NAIActionProp>& from, const Ptr<NAIActionProp>& to) const {
    if (!from || !to || from->actionType == to->actionType) return {};
    const auto found = actionTypeChangeCrossLDict.find({from->actionType, to->actionType});
    return found == actionTypeChangeCrossLDict.end() ? Actions{} : found->second;
}

void NAIActionMgr::PlayAction(NNPetAI& pet, NAICallbackDelegate callback, NAICallbackDelegateParam& record) {
    const NPetAIParam& play = *pet.curPetAIParam();
    auto& must = pet.agenda.mustActionList;
    auto& todo = pet.agenda.todoActionList;
    // The closing action of the last one goes ahead of everything queued. If the last action names
    // E as its end and the queue holds B, E plays first and B waits for the next call.
    if (const Ptr<NAIActionParam>& last = play.curPlayAction; last && !last->action->end.empty())
        must.push_front(New<NAIActionParam>(i().table.Get(last->action->end), last->behavior));
    if (must.empty() && todo.empty()) return;

    const Ptr<NAIActionParam> next = !must.empty()                                              ? PopFront(must)
                                     : play.curPlayBehavior->playMode() == NEAIPlayMode::RANDOM ? Random::Pick(todo)
                                                                                                : PopFront(todo);
    PlayAction(pet, next, std::move(callback), record);
}

void NAIActionMgr::PlayAction(NNPetAI& pet, Ptr<NAIActionParam> action, NAICallbackDelegate callback,
                              NAICallbackDelegateParam& record) {
    NPetAIParam& play = *pet.curPetAIParam();
    // The action becomes the current one before any hook runs, so that the check after StartAction
    // can tell whether the hook has replaced it.
    play.prePlayAction = std::exchange(play.curPlayAction, action);
    record.actionCallback = std::move(callback);
    record.actionParam = action;
    action->Start();
    QueueAnims(pet, *action->action);
    // Taken before StartAction, because a hook that plays another action refills the animation
    // list.
    const Ptr<NAIAnimParam> first = PopFront(pet.agenda.todoAnimList);

    record.Report(NAIProcess::ACTION_START);
    CommandOf(pet, *action).StartAction(record);
    // The hook may have ended the pet or started another action; this one's animation must then
    // not play over it.
    if (!pet.IsAlive() || pet.curPetAIParam()->curPlayAction != action) return;

    // A move plays its own gait, and goes on with the next action when it stops.
    if (pet.isMoving() && action->actionType() == NEActionType::MOVE) return;
    NAIAnimMgr::PlayAnimN(pet, first, EndAnimCallback, record);
}

void NAIActionMgr::DropCarriedItem(NNPetAI& pet) {
    using namespace NAIBehaviorConst;
    const std::string& behavior = pet.BehaviorName();
    if (behavior == BEHAVIOR_TAKE || behavior == BEHAVIOR_IA_FOOD || behavior == BEHAVIOR_IA_WATER) return;
    const Ref<Node> mouth = pet.tfTakeParent();
    if (!mouth || mouth->ChildCount() == 0) return;
    // The take command need not be the one that is running, so it is told what hangs in the mouth
    // before it is asked to let go.
    auto& take = NAICmdMgr::i().GetAICmd<NAICmdTake>(pet, BEHAVIOR_TAKE);
    take.targetTf = mouth->Child(0);
    take.ReleaseItem();
}

// Runs when an animation ends and also when a loop comes round. The hook EndAction or LoopAction
// goes first, then the process call-back, and only then is the next action chosen.
void NAIActionMgr::EndAnimCallback(NAICallbackDelegateParam& record) {
    if (!record.pet) return;
    NNPetAI& pet = *record.pet;
    DropCarriedItem(pet);
    if (pet.DoRandomBehav()) return;

    record.actionParam->End();
    NAICmdBase& command = CommandOf(pet, *record.actionParam);
    const bool wasCurrent = IsActionCurrent(record);
    // An action that has been replaced counts as ended even if its loopTime is 0.
    const bool hasEnded = !wasCurrent || record.animParam->loopTime > 0;
    // The action still has animations to play, so its end hook waits until the last of them.
    if (wasCurrent && hasEnded && !pet.agenda.todoAnimList.empty())
        return NAIAnimMgr::PlayAnimN(pet, PopFront(pet.agenda.todoAnimList), EndAnimCallback, record);

    // Remembered before the hooks run; Continue compares it with the action current afterwards to
    // see whether a hook has started another.
    const Ptr<NAIActionParam> current = pet.curPetAIParam()->curPlayAction;
    record.process = hasEnded ? NAIProcess::ACTION_END : NAIProcess::ACTION_LOOP;
    if (hasEnded)
        command.EndAction(record);
    else
        command.LoopAction(record);
    if (wasCurrent) record.ExecuteProcessCallBack();

    // The hooks and call-backs above may have cost the record its pet.
    if (!record.pet) return;
    if (!wasCurrent || !Continue(record, current)) Finish(record);
}

}  // namespace tamsel
