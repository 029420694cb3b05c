#include "client/http/HTTPClientManager.h"

#include "client/ActType.h"
#include "client/AwaitedOutcomes.h"
#include "client/BaseConst.h"
#include "client/TsClient.h"
#include "common/DebugTool.h"
#include "common/GameUtils.h"
#include "common/TsCfgMgr.h"
#include "engine/core/Background.h"
#include "engine/device/Device.h"

namespace tamsel {
namespace {

constexpr double SleepTime = 0.5;  // of game time between two sends
constexpr double Rounding = 1e-4;  // lest a sum of frames that falls just short of it cost another pump
constexpr size_t MaxRequests = 500;
constexpr int MaxSends = 6;

int SendCount(const JSONObject& json) {
    return json.Sent().Int(BaseConst::TRY_CNT);
}

/// A carrier that loses one form of request may carry the other.
void SwitchCarrierWay() {
    NetSettings& kind = HTTPBase::netSettings;
    if (kind == NetSettings::G3)
        kind = NetSettings::GPRS;
    else if (kind == NetSettings::GPRS)
        kind = NetSettings::G3;
}

}  // namespace

HTTPClientManager::HTTPClientManager(TsClient& owner) : client(owner) {
    CheckNetSettings();
}

void HTTPClientManager::CheckNetSettings() {
    switch (Device::NetworkReachability()) {
        case Reachability::NotReachable: HTTPBase::netSettings = NetSettings::NOREACHABLE; break;
        case Reachability::ViaCarrier: HTTPBase::netSettings = NetSettings::G3; break;
        case Reachability::ViaLocalNetwork: HTTPBase::netSettings = NetSettings::WIFI; break;
    }
}

bool HTTPClientManager::CleintNetAbleAndChkNetSettings() {
    CheckNetSettings();
    return ClientNetAble();
}

void HTTPClientManager::Pump() {
    SendExecute();
    httpBase.Pump();
    ResposeExecute();
}

// Sending

void HTTPClientManager::SendMsg(const Ptr<JSONObject>& json) {
    json->JustAdd(BaseConst::TRY_CNT, 0);
    AddSend(json);
}

void HTTPClientManager::AddSend(const Ptr<JSONObject>& json) {
    // Counts the times that it has gone out: it comes back here only when one got no answer, or a gateway's.
    const int sends = SendCount(*json);
    if (requestList.size() >= MaxRequests) {
        // Answered as unsent, so that the window that asked is not left waiting.
        DebugTool::LogWarning("[HTTPClientManager.AddSend] Too many requests !");
        return GiveUp(json, sends > 0);
    }
    const int allowedInGame = json->Sent().Int(BaseConst::TRY_TOTAL_CNT, 1);
    if (sends >= MaxSends || (client.isEnterGame && sends >= allowedInGame)) return GiveUp(json, sends > 0);

    json->JustAdd(BaseConst::TRY_CNT, sends + 1);
    requestList[json->Sent().Long(BaseConst::REQUEST_ID)] = json;
}

void HTTPClientManager::GiveUp(const Ptr<JSONObject>& json, bool wentOut) {
    // One that went out and got no answer, or only a gateway's, may have been carried out: a later try may not.
    if (wentOut) json->AddRecv(UnansweredKey, true);
    client.DispatchEvent<TsEventType::NET_UNABLE>(json);
}

void HTTPClientManager::SendAllNow() {
    while (!requestList.empty()) {
        preSendTime = -SleepTime;
        SendExecute();
    }
}

void HTTPClientManager::SendExecute() {
    if (requestList.empty() || Time::Now() - preSendTime < SleepTime - Rounding) return;
    preSendTime = Time::Now();
    const Ptr<JSONObject> json = requestList.extract(requestList.begin()).mapped();

    // In the game the device is asked only when there seems to be no network, so that the fallback lasts.
    const bool unreachable = HTTPBase::netSettings == NetSettings::NOREACHABLE;
    const bool usable = client.isEnterGame ? !unreachable || CleintNetAbleAndChkNetSettings()
                                           : !unreachable && CleintNetAbleAndChkNetSettings();
    if (usable)
        Transmit(json);
    else
        GiveUp(json, SendCount(*json) > 1);
}

void HTTPClientManager::Transmit(const Ptr<JSONObject>& json) {
    const JsonTable& sent = json->Sent();
    std::string url = sent.Text(BaseConst::HTTP_URL);
    if (url.empty() && !sent.Has(BaseConst::HTTP_METHOD)) url = TsCfgMgr::i().tsCfgData.httpServer;

    if (sent.Text(BaseConst::HTTP_METHOD) == BaseConst::HTTP_GET)
        httpBase.GetDataThread(url, json, Callback(&HTTPClientManager::AddRespose));
    else
        httpBase.PostDataThread(url, json, Callback(&HTTPClientManager::AddRespose));
}

void HTTPClientManager::HttpTimeOut(const Ptr<JSONObject>& json) {
    const std::string msg = json->Sent().Text(BaseConst::MSG);
    const bool probesNetwork = msg == ActType::ACTTYPE_PING_PONG || msg == ActType::ACTTYPE_HAND_SHAKE;
    if (probesNetwork && SendCount(*json) < MaxSends) SwitchCarrierWay();

    // Any other request may have reached the server, and must not be carried out twice.
    const bool repeatable = probesNetwork || msg == ActType::ACTTYPE_PAY || msg == ActType::ACTTYPE_LOGIN;
    if (repeatable || !client.isEnterGame) return AddSend(json);
    GiveUp(json, true);
}

// Receiving

void HTTPClientManager::AddRespose(ResponseData data) {
    responseList.push_back(std::move(data));
}

void HTTPClientManager::ResposeExecute() {
    if (responseList.empty()) return;
    ResponseData data = std::move(responseList.front());
    responseList.pop_front();
    if (data.respError.empty()) return ParseRespThread(std::move(data));

    DebugTool::Log("[HTTPClientManager.ResposeExecute] respError : {}, data : {}", data.respError, *data.sendJson);
    HttpTimeOut(data.sendJson);
}

void HTTPClientManager::ParseRespThread(ResponseData data) {
    auto decode = [body = std::move(data.resp), gzip = data.gzip] {
        return JSONObject::Parse(gzip ? GameUtils::GzipUncompressStr(body) : body, false);
    };
    auto handle = [this, json = data.sendJson](const Ptr<JSONObject>& reply) {
        json->TakeRecd(*reply);
        client.HandleReply([&] { ParseResp(json); });
    };
    if (client.isThreadSafeMode)
        handle(decode());
    else
        Background::Compute(std::move(decode), Callback(std::move(handle)));
}

void HTTPClientManager::ParseResp(const Ptr<JSONObject>& json) {
    DebugTool::Log("[HTTPClientManager.ParseResp] {}", *json);
    netState = NetState::ABLE;
    if (DoPreProcess(json)) return;

    const Ref<AbstractBaseAction> action = client.actionMgr.GetAction(json->Sent().Text(BaseConst::MSG));
    if (!action) return DebugTool::Log("[HTTPClientManager.ParseResp] baseAction == null .");
    const Ptr<BaseDto> dto = client.eventManager.TakeDto(json->Sent().Long(BaseConst::REQUEST_ID));
    if (!dto) return DebugTool::Log("[HTTPClientManager.ParseResp] no request waits for this reply .");
    dto->resposeJSON = json;
    action->DoProcess(*dto);
}

bool HTTPClientManager::DoPreProcess(const Ptr<JSONObject>& json) {
    const std::string code = json->Recd().Text(BaseConst::RET_VAL);
    if (code == BaseConst::ERR_502 || code == BaseConst::ERR_504) {
        AddSend(json);
        return true;
    }
    if (code == BaseConst::RET_VAL_LOGOUT) httpBase.LogoutGC();
    return client.InterceptReply(json);
}

}  // namespace tamsel
