/*
 * Joins the transports, the event queue and the Actions into one client, which Pump drives. A
 * request passes through Register, which numbers it and files its dto with the event manager, then
 * goes to the HTTP or the socket manager, or to NetUnable when there is no network. HandleReply
 * runs the handling of a reply, and what that dispatches waits in the queue for a later step.
 * Settle repeats the same steps in a loop for the quit, with IsBusy telling it whether a stage
 * still holds work.
 */
#include "client/TsClient.h"

#include <algorithm>

#include "client/ActType.h"
#include "client/AwaitedOutcomes.h"
#include "client/BaseData.h"
#include "client/GameBridge.h"
#include "client/HandShake.h"
#include "client/ReplyInHand.h"
#include "client/http/HTTPClientManager.h"
#include "client/resource/EngineTools.h"
#include "client/resource/RootMgr.h"
#include "client/room/SmartProtocol.h"
#include "client/room/SocketClientManager.h"
#include "common/DebugTool.h"
#include "engine/core/Background.h"
#include "engine/scene/Node.h"

namespace tamsel {
namespace {

/// How often a quit that waits for replies lets its caller show that it does.
constexpr std::chrono::milliseconds SettleLook{100};

}  // namespace

void TsEngineClient::Awake() {
    GetNode().SurviveSceneLoads();
}

// Members are built in the order the class declares them, so the event queue and the logic, action
// and dto managers exist when the HTTP manager receives *this, while the socket and root managers
// do not yet. GameBridge names this client only once all of them are built.
TsClient::TsClient(std::unique_ptr<ClientHost> clientHost, bool threadSafeMode)
    : host(std::move(clientHost)),
      isThreadSafeMode(threadSafeMode),
      engineClient(Node::Create("TsEngineClient")->AddComponent<TsEngineClient>()),
      httpManager(std::make_unique<HTTPClientManager>(*this)),
      socketManager(std::make_unique<SocketClientManager>(*this)),
      rootMgr(std::make_unique<RootMgr>(*this)) {
    GameBridge::tsClient = this;
    BaseData::StartClock();
    actionMgr.AddAction<HandShakeAction>(ActType::ACTTYPE_HAND_SHAKE);
    actionMgr.AddAction<SmartEventAction>(ActType::ACTTYPE_SOCKET_EVENT);
    AddEventListener<TsEventType::NET_UNABLE>(Callback(&TsClient::NetUnable));
}

TsClient::~TsClient() {
    AwaitedOutcomes::Forget();
    EndLife();
    Destroy(engineClient);
}

void TsClient::Pump() {
    Guarded("requests", [&] { httpManager->Pump(); });
    Guarded("room server", [&] { socketManager->Pump(); });
    Guarded("downloads", EngineTools::Update);
    eventManager.ExecuteMainEvents();
}

bool TsClient::Settle(std::chrono::milliseconds patience, const std::function<void()>& meanwhile) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + patience;
    // Rounded up, so that a remainder of 0.4 ms still counts as 1 ms and not as time run out.
    const auto left = [&] { return std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()); };
    do {
        httpManager->SendAllNow();
        // With a patience of 250 ms and a worker that stays busy, the waits are 100, 100 and 50
        // ms, with `meanwhile` called after the first two.
        while (!Background::WaitUntilIdle(std::min(left(), SettleLook))) {
            if (left().count() <= 0) return false;
            if (meanwhile) meanwhile();
        }
        // Finished background work is delivered before the pump, so that this same round can
        // handle it.
        Background::Deliver();
        Pump();
    } while (IsBusy() && left().count() > 0);
    return !IsBusy();
}

bool TsClient::IsBusy() const {
    // A reply goes from the transport to a decoding worker, to its handling, to the calls that handling queued.
    return httpManager->Outstanding() > 0 || eventManager.HasQueuedEvents() || Background::Pending() > 0 ||
           Background::HasResults();
}

void TsClient::GC() {
    isEnterGame = false;
    AwaitedOutcomes::Forget();
    httpManager->GC();
    socketManager->LogoutGC();
}

void TsClient::HandShake(const Ptr<BaseDto>& dto) {
    HTTPClientManager::CheckNetSettings();
    GetLogic<HandShakeLogic>().HandShake(dto);
}

void TsClient::Register(const Ptr<BaseDto>& dto) {
    dto->client = this;
    dto->resposeJSON = dto->GetSendJSONObject();
    // Thrown before Leave and before the dto is filed, so an unknown command takes no request id
    // and leaves no listener behind.
    if (!dto->resposeJSON) throw Error("{} has no command \"{}\"", TypeName(typeid(*dto.get())), dto->cmd);
    dto->resposeJSON->Add(BaseConst::REQUEST_ID, dto->Leave());
    if (dto->HasPrepaid()) dto->resposeJSON->Add(BaseConst::SPEND_ID, dto->SpendId());
    // ReplyInHand::Saw reads this bound back from the sent fields; without it, Saw falls back on
    // the request id.
    if (const auto settled = OpenStamp::Lowest()) dto->resposeJSON->Add(BaseConst::SETTLED_BELOW, *settled);
    eventManager.AddEventListener(dto);
}

void TsClient::SendHTTP(const Ptr<BaseDto>& dto) {
    Register(dto);
    SendHTTP(Ptr<JSONObject>(dto->resposeJSON));  // a copy, since a call-back may send the object again
}

void TsClient::SendHTTP(const Ptr<JSONObject>& json) {
    if (ClientNetAble() || HTTPClientManager::CleintNetAbleAndChkNetSettings())
        httpManager->SendMsg(json);
    else
        NetUnable(json);
}

void TsClient::SendSocket(const Ptr<BaseDto>& dto) {
    Register(dto);
    socketManager->SendMsg(*dto);
}

bool TsClient::ClientNetAble() const {
    return HTTPClientManager::ClientNetAble();
}

void TsClient::NetUnable(const Ptr<JSONObject>& json) {
    json->AddRecv(BaseConst::RET_VAL, BaseConst::RET_VAL_NATIVE);
    const std::string msg = json->Sent().Text(BaseConst::MSG);
    const Ref<AbstractBaseAction> action = actionMgr.GetAction(msg);
    if (!action) return DebugTool::LogWarning("[TsClient.NetUnable] no message recieve action : {}", msg);

    // The dto is looked up by request id, and by now it may hold another JSON object than `json`,
    // so the result is written to its own as well. If no dto is found, the Action does not run.
    if (const Ptr<BaseDto> dto = eventManager.TakeDto(json->Sent().Long(BaseConst::REQUEST_ID))) {
        dto->resposeJSON->AddRecv(BaseConst::RET_VAL, BaseConst::RET_VAL_NATIVE);
        if (json->Recd().Has(UnansweredKey)) dto->resposeJSON->AddRecv(UnansweredKey, true);
        action->DoProcess(*dto);
    }
}

void TsClient::DispatchToMainThread(ParamDtoDelegate call, BaseDto& dto) {
    // The closure holds the dto until its turn in the queue, and names the reply again for the
    // length of the call, since the handling that queued it has returned by then.
    eventManager.Dispatch([call = std::move(call), held = dto.Shared()] {
        const ReplyInHand inHand(*held);
        call(*held);
    });
}

RoutineHandle TsClient::StartRoutine(Routine routine) {
    // Once the component is gone the routine is not started, and the caller gets an empty handle.
    return engineClient ? engineClient->StartRoutine(std::move(routine)) : RoutineHandle();
}

void TsClient::HandleReply(const std::function<void()>& handle) {
    std::optional<EventManager::Deferral> deferral;
    // Lives until this method returns, so it spans the whole handling. In thread-safe mode it
    // stays empty and dispatches run at once.
    if (!isThreadSafeMode) deferral.emplace(eventManager);
    eventManager.Shielded("reply", handle);
}

bool TsClient::InterceptReply(const Ptr<JSONObject>& json) {
    const std::string code = json->Recd().Text(BaseConst::RET_VAL);
    if (code == BaseConst::RET_VAL_STOP_SERVER)
        DispatchEvent<TsEventType::STOP_SERVER>(json);
    else if (code == BaseConst::RET_VAL_97)
        DispatchEvent<TsEventType::LOGIN_ANOTHER>(json);
    else if (code == BaseConst::RET_VAL_LOGOUT)
        DispatchEvent<TsEventType::LOGOUT>(json);
    else if (code == BaseConst::RET_VAL_NONE || code == BaseConst::ERR_404)
        DispatchEvent<TsEventType::USER_EXTENSION>(json);
    else
        return false;
    return true;
}

}  // namespace tamsel
