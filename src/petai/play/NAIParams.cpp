/*
 * Builds a behaviour's idle record along with it and passes a request's steps to its call-backs.
 */
#include "petai/play/NAIParams.h"

namespace tamsel {

NAIBehaviorParam::NAIBehaviorParam(Ptr<NAIBehaviorProp> row, Ptr<NAIStateParam> within)
    : behavior(std::move(row)), state(std::move(within)) {
    if (behavior->idleAction) idleAction = New<NAIActionParam>(behavior->idleAction, behavior);
}

void NAICallbackDelegateParam::Report(NAIProcess step) {
    // Stored before the call, so the observer already reads the new step.
    process = step;
    ExecuteProcessCallBack();
}

void NAICallbackDelegateParam::Execute(NAICallbackDelegate call) {
    if (call) call(*this);
}

}  // namespace tamsel
