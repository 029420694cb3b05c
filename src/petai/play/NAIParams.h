// What a pet is playing: one record for each level, and the record that follows a request through the levels.
// A record refers only to rows and to records of the levels above, or to its own successors, so none keeps itself
// alive.
#pragma once

#include <any>
#include <deque>
#include <functional>
#include <string>

#include "petai/play/NAIProps.h"

namespace tamsel {

class NNPetAI;
struct NAIActionParam;
struct NAICallbackDelegateParam;

struct NAIParamBase {
    void Start() { isPlaying = true; }
    void End() { isPlaying = false; }
    bool IsPlaying() const { return isPlaying; }

private:
    bool isPlaying = false;
};

struct NAIParam : NAIParamBase {
    explicit NAIParam(Ptr<NAIProp> row) : ai(std::move(row)) {}
    const std::string& name() const { return ai->name; }

    Ptr<NAIProp> ai;
};

struct NAIStateParam : NAIParamBase {
    NAIStateParam(Ptr<NAIStateProp> row, Ptr<NAIParam> within) : state(std::move(row)), ai(std::move(within)) {}
    const std::string& name() const { return state->name; }

    Ptr<NAIStateProp> state;
    Ptr<NAIParam> ai;
};

struct NAIBehaviorParam : NAIParamBase {
    NAIBehaviorParam(Ptr<NAIBehaviorProp> row, Ptr<NAIStateParam> within);
    const std::string& name() const { return behavior->name; }
    NEAIPlayMode playMode() const { return behavior->playMode; }

    Ptr<NAIBehaviorProp> behavior;
    Ptr<NAIStateParam> state;
    Ptr<NAIActionParam> idleAction;
};

struct NAIActionParam : NAIParamBase {
    NAIActionParam(Ptr<NAIActionProp> row, Ptr<NAIBehaviorProp> within)
        : action(std::move(row)), behavior(std::move(within)) {}
    const std::string& name() const { return action->name; }
    NEActionType actionType() const { return action->actionType; }

    Ptr<NAIActionProp> action;
    Ptr<NAIBehaviorProp> behavior;  ///< whose command hears of this action
};

struct NAIAnimParam : NAIParamBase {
    explicit NAIAnimParam(Ptr<NAIAnimProp> row) : anim(std::move(row)) {}
    const std::string& name() const { return anim->name; }
    const std::string& animName() const { return anim->anim; }
    bool IsLoop() const { return anim->IsLoop(); }

    Ptr<NAIAnimProp> anim;
    float loopTime = 0;  ///< seconds until it counts as ended; with 0 it loops until it is replaced
    float speed = 1;     ///< exactly 1 stands for the row's
};

/// The name of a record's row; empty without a record.
template <class Record>
const std::string& RowName(const Ptr<Record>& record) {
    static const std::string none;
    return record ? record->name() : none;
}

enum class NAIProcess {
    NONE,
    ANIM_START,
    ANIM_LOOP,
    ANIM_END,
    ACTION_START,
    ACTION_LOOP,
    ACTION_END,
    BEHAVIOR_START,
    BEHAVIOR_LOOP,
    BEHAVIOR_END,
    STATE_START,
    STATE_LOOP,
    STATE_END,
};

enum class NEAICallbackOrigin { ANY, AI, STATE, BEHAVIOR, ACTION, ANIM };

using NAICallbackDelegate = std::function<void(NAICallbackDelegateParam&)>;

/// Follows one request through the levels: the step that it has reached, and whom each level tells of its end.
struct NAICallbackDelegateParam : std::enable_shared_from_this<NAICallbackDelegateParam> {
    const std::string& StateName() const { return RowName(stateParam); }
    const std::string& BehaviorName() const { return RowName(behaviorParam); }
    const std::string& ActionName() const { return RowName(actionParam); }
    const std::string& AnimName() const { return RowName(animParam); }

    // Each calls its call-back, if there is one, with this record.
    void ExecuteCallBack() { Execute(callback); }
    void ExecuteProcessCallBack() { Execute(processCallback); }
    void ExecuteBehaviorCallBack() { Execute(behaviorCallback); }
    void ExecuteActionCallBack() { Execute(actionCallback); }
    void ExecuteAnimCallBack() { Execute(animCallback); }
    /// Notes the step and tells the observer.
    void Report(NAIProcess step);

    Ref<NNPetAI> pet;
    NAIProcess process = NAIProcess::NONE;
    NEAICallbackOrigin origin = NEAICallbackOrigin::ANY;
    NAICallbackDelegate callback;         ///< the caller's; it may hear of the same end more than once
    NAICallbackDelegate processCallback;  ///< observes every step
    std::any param;                       ///< the caller's value

    Ptr<NAIParam> aiParam;
    Ptr<NAIStateParam> stateParam;
    Ptr<NAIBehaviorParam> behaviorParam;
    Ptr<NAIActionParam> actionParam;
    Ptr<NAIAnimParam> animParam;
    NAICallbackDelegate behaviorCallback, actionCallback, animCallback;

private:
    /// Takes a copy, since the call may put another call-back in its place.
    void Execute(NAICallbackDelegate call);
};

/// Where a pet stands in each level. Every request for a state or a behaviour makes a new one.
struct NPetAIParam {
    Ptr<NAIParam> curPlayAI;
    Ptr<NAIStateParam> prePlayState, curPlayState;
    Ptr<NAIBehaviorParam> prePlayBehavior, curPlayBehavior;
    Ptr<NAIActionParam> prePlayAction, curPlayAction;
    Ptr<NAIAnimParam> curPlayAnim;
    std::any param;  ///< the value of the last request for a state or a behaviour
    Ptr<NAICallbackDelegateParam> naiCallbackParam;
};

/// What a pet has still to play.
struct NAIAgenda {
    std::deque<Ptr<NAIActionParam>> mustActionList;  ///< closing, posture-changing and idle actions: these come first
    std::deque<Ptr<NAIActionParam>> todoActionList;  ///< the behaviour's own
    std::deque<Ptr<NAIAnimParam>> todoAnimList;      ///< the rest of the running action
    Ptr<NAIBehaviorParam> pendingBehavior;           ///< waits for a closing behaviour to end
};

}  // namespace tamsel
