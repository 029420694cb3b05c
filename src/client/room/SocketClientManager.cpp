#include "client/room/SocketClientManager.h"

#include "client/ActType.h"
#include "client/PingPongConst.h"
#include "client/TsClient.h"
#include "client/room/SmartProtocol.h"
#include "common/TsCfgMgr.h"

namespace tamsel {
namespace {

constexpr std::int64_t PingMs = 30'000;
constexpr int MaxRoomUsers = 200;

}  // namespace

SocketClientManager::SocketClientManager(TsClient& owner) : client(owner) {}

RoomClient& SocketClientManager::RsClient() {
    if (!rsClient) Start();
    return *rsClient;
}

void SocketClientManager::Start() {
    rsClient = New<RoomClient>();
    const auto forward = [this](RoomEventType type, const char* msg, bool success, const char* cmd = nullptr) {
        rsClient->AddEventListener(type, Callback([=, this](const RoomEvent& evt) {
                                       SocketMsgRet(evt, msg, evt.params.Get<bool>("success", success), cmd);
                                   }));
    };
    forward(RoomEventType::Connection, ConnectConst::MSG_VAL, false, ConnectConst::CMD_CONNECT);
    forward(RoomEventType::ConnectionLost, ConnectConst::MSG_VAL, false, ConnectConst::CMD_LOST_CONNECT);
    forward(RoomEventType::Login, SocketLoginConst::MSG_VAL, true);
    forward(RoomEventType::LoginError, SocketLoginConst::MSG_VAL, false);
    forward(RoomEventType::RoomJoin, JoinRoomConst::MSG_VAL, true);
    forward(RoomEventType::RoomJoinError, JoinRoomConst::MSG_VAL, false);
    forward(RoomEventType::UserExitRoom, ExitRoomConst::MSG_VAL, true);
    forward(RoomEventType::SocketError, SocketConst::MSG_VAL, false);
    rsClient->AddEventListener(RoomEventType::ExtensionResponse, Callback(&SocketClientManager::OnExtensionResponse));

    if (!pingTimer.IsRunning()) pingTimer = client.StartRoutine(PingPong());
}

/// Timed by the device's date, which the server's idle limit also follows, not by the frames: a slow or stalled
/// frame loop lets its own clocks fall behind, and the room would take the silence for a client that has gone.
Routine SocketClientManager::PingPong() {
    RoomObject pingPongParam;
    pingPongParam.Put(PingPongConst::PING_PONG_KEY, PingPongConst::PING_PONG_VALUE);
    for (std::int64_t last = Time::DateMs();;) {
        co_await Until([&last] {
            const std::int64_t now = Time::DateMs();
            last = std::min(last, now);  // a date set back must not hold the next ping off
            return now - last >= PingMs;
        });
        last = Time::DateMs();
        if (IsConnected() && rsClient->MySelf()) rsClient->SendExtension(ActType::ACTTYPE_PING_PONG, pingPongParam);
    }
}

void SocketClientManager::Connect(const std::string& name, int port) {
    serverName = name;
    serverPort = port;
    Connect();
}

void SocketClientManager::Connect() {
    if (IsConnected() || IsConnecting()) Start();
    RsClient().Connect(serverName.empty() ? TsCfgMgr::i().tsCfgData.socketIP : serverName, serverPort);
}

void SocketClientManager::DisConnect() {
    if (IsConnected() || IsConnecting()) rsClient->Disconnect();
}

void SocketClientManager::Login(const std::string& userName, const std::string& pwd, const std::string& zone,
                                RequestFields param) {
    RoomObject values;
    for (const auto& [key, value] : param) values.Put(key, value.ToString());
    RsClient().Login(userName, pwd, zone, std::move(values));
}

void SocketClientManager::CreateRoom(const std::string& roomId, const std::string& pwd) {
    RsClient().CreateRoom({.name = roomId, .password = pwd, .maxUsers = MaxRoomUsers});
}

void SocketClientManager::SendMsgNow(const JSONObject& json) {
    RsClient().SendExtension(json.Sent().Text(BaseConst::MSG), json.RsSendObj());
}

void SocketClientManager::Pump() {
    if (const Ptr<RoomClient> pumped = rsClient) pumped->Pump();  // held, since a listener may replace it
}

void SocketClientManager::SocketMsgRet(const RoomEvent& evt, const char* retMsg, bool success, const char* cmd) {
    const auto json = New<JSONObject>();
    json->ParseRecdJosn(evt.params);
    json->AddRecv(BaseConst::MSG, retMsg);
    json->AddRecv(BaseConst::RET_VAL, success ? BaseConst::RET_VAL_SUCC : BaseConst::RET_VAL_FAIL);
    if (cmd) json->AddRecv(BaseConst::CMD, cmd);
    json->sendData = json->recdData;

    const auto dto = client.GetDto<BaseDto>();
    dto->msg = retMsg;
    dto->cmd = json->Recd().Text(BaseConst::CMD);
    dto->resposeJSON = json;
    dto->param.emplace_back(evt);
    client.actionMgr.GetAction(ActType::ACTTYPE_SOCKET_EVENT)->DoProcess(*dto);
}

void SocketClientManager::OnExtensionResponse(const RoomEvent& evt) {
    const auto params = New<RoomObject>(evt.params.Get<RoomObject>("params"));
    Ptr<BaseDto> dto = client.eventManager.TakeDto(params->Get<int>(BaseConst::REQUEST_ID, -1));
    if (!dto) dto = client.GetDto<BaseDto>();
    if (!dto->resposeJSON) dto->resposeJSON = New<JSONObject>();

    const Ptr<JSONObject> json = dto->resposeJSON;
    dto->msg = evt.params.Get<std::string>("cmd");
    json->rsRecObj = params;
    json->Add(BaseConst::MSG, dto->msg).ParseRecdJosn(*params).ParseSendJosn(*params);
    dto->cmd = json->Recd().Text(BaseConst::CMD);

    if (client.InterceptReply(json)) return DisConnect();
    if (const Ref<AbstractBaseAction> action = client.actionMgr.GetAction(dto->msg))
        client.HandleReply([&] { action->DoProcess(*dto); });
}

}  // namespace tamsel
