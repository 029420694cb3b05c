/*
 * Takes one reply through a fixed sequence: clock, result code, payments, the handler of its
 * result, then the call-backs of the request. ActionMgr finds the Action for a module key and
 * keeps it, so fields of an Action last from one reply to the next.
 */
#include "client/AbstractBaseAction.h"

#include "client/AwaitedOutcomes.h"
#include "client/BaseConst.h"
#include "client/BaseData.h"
#include "client/ReplyInHand.h"
#include "client/TsClient.h"
#include "common/DebugTool.h"

namespace tamsel {

void AbstractBaseAction::DoProcess(BaseDto& dto) {
    const ReplyInHand inHand(dto);
    if (dto.RecHasKey(BaseConst::NOW_SERVER_TIME)) BaseData::SetServerTime(dto.Recd().Text(BaseConst::NOW_SERVER_TIME));
    // Must precede the handlers, which read the reason for a refusal from it.
    dto.retType = dto.Recd().Int(BaseConst::RET_TYPE);
    AwaitedOutcomes::Hear(dto);
    dto.SettlePrepaid();  // before the handlers, so that they and the windows see the purse as it stands

    // A reply that is none of the three runs no handler, yet its call-backs still run.
    if (dto.IsSuccess())
        DoSuccess(dto);
    else if (dto.IsFail())
        DoFail(dto);
    else if (dto.IsNative())
        DoNative(dto);

    dto.ExecuteNetResponseCallback();
    dto.ExecuteUICallback();
    if (doProcessEnd) Client().DispatchToMainThread(doProcessEnd, dto);
}

void AbstractBaseAction::DoFail(BaseDto& dto) {
    DebugTool::LogWarning("[AbstractBaseAction.DoFail]\nSend: {}\nReceive: {}", JSONObject::ToString(dto.Sent()),
                          JSONObject::ToString(dto.Recd()));
}

void AbstractBaseAction::DoNative(BaseDto& dto) {
    DebugTool::Log("[AbstractBaseAction.DoNative]\nSend: {}\nReceive: {}", JSONObject::ToString(dto.Sent()),
                   JSONObject::ToString(dto.Recd()));
}

TsClient& AbstractBaseAction::Client() const {
    if (!actionMgr) throw Error("{} did not come from GetAction", TypeName(typeid(*this)));
    return actionMgr->client;
}

Ref<AbstractBaseAction> ActionMgr::GetAction(const std::string& msg) {
    const auto type = actionTypeDict.find(msg);
    if (type == actionTypeDict.end()) return nullptr;
    // The lookup leaves an empty slot, filled just below. The end delegate is copied then, so a
    // later change misses this Action.
    std::unique_ptr<AbstractBaseAction>& action = actionDict[msg];
    if (!action) {
        action = type->second();
        action->SetActionMgr(*this);
        action->SetDoProcessEndDelegate(doProcessEnd);
    }
    return action.get();
}

}  // namespace tamsel
