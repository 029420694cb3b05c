#include "client/room/SmartProtocol.h"

#include "client/TsClient.h"
#include "client/room/SocketClientManager.h"
#include "common/DebugTool.h"
#include "common/TsCfgMgr.h"

namespace tamsel {

SmartDto::SmartDto() : ip(TsCfgMgr::i().tsCfgData.socketIP), port(SocketClientManager::DefaultPort) {}

void SmartLogic::QuickEnter() {
    const bool wasConnected = Client().socketManager->IsConnected();
    Disconnect();
    if (wasConnected)
        pendingConnect = Client().StartRoutine(ConnectSoon());
    else
        Connect();
}

/// The server gets a moment to see the player off.
Routine SmartLogic::ConnectSoon() {
    co_await Seconds(1);
    Connect();
}

void SmartLogic::Connect() {
    Client().socketManager->Connect(smartDto->ip, smartDto->port);
}

void SmartLogic::Login(const std::string& userName, const std::string& pwd, const std::string& zone,
                       RequestFields param) {
    Client().socketManager->Login(userName, pwd, zone, param);
}

void SmartLogic::JoinRoom() {
    Client().socketManager->JoinRoom(smartDto->roomId);
}

void SmartLogic::ExitRoom() {
    if (Client().socketManager->IsConnected()) Client().socketManager->ExitRoom();
}

void SmartLogic::Disconnect() {
    pendingConnect.Stop();
    Client().socketManager->DisConnect();
}

void SmartEventAction::DoSuccess(BaseDto& dto) {
    if (dto.msg == ConnectConst::MSG_VAL) Raise(SmartEvent::EVENT_CONNECT_SUCCESS, dto);
    if (dto.msg == SocketLoginConst::MSG_VAL) Raise(SmartEvent::EVENT_LOGIN_SUCCESS, dto);
    if (dto.msg == JoinRoomConst::MSG_VAL) Raise(SmartEvent::EVENT_JOIN_ROOM, dto);
    if (dto.msg == ExitRoomConst::MSG_VAL) ExitRoomRet(dto);
}

void SmartEventAction::DoFail(BaseDto& dto) {
    DebugTool::Log("[SmartEventAction.DoFail] {}", JSONObject::ToString(dto.Recd()));
    if (dto.msg == ConnectConst::MSG_VAL) Raise(SmartEvent::EVENT_CONNECT_FAIL, dto);
    if (dto.msg == SocketLoginConst::MSG_VAL) LoginFailed(dto);
    if (dto.msg == JoinRoomConst::MSG_VAL) Raise(SmartEvent::EVENT_EXIT_ROOM, dto);  // ends the visit like leaving
}

void SmartEventAction::LoginFailed(BaseDto& dto) {
    std::string code = dto.Recd().Text(BaseConst::ERR_CODE);
    if (code.empty()) code = std::to_string(dto.Recd().Int(SocketLoginConst::ERROR_CODE_SMART));
    if (code == SocketLoginConst::ERR_NO_EXIST || code == SocketLoginConst::ERR_BAD_PASSWORD)
        Raise(SmartEvent::EVENT_LOGIN_FAIL, dto, code);
}

/// The park hears of other players' leaving through its own messages.
void SmartEventAction::ExitRoomRet(BaseDto& dto) {
    const auto user = std::any_cast<const RoomEvent&>(dto.param.at(0)).params.Get<RoomObject>(SmartConst::RS_USER);
    if (Client().socketManager->RsClient().IsMySelf(user)) Raise(SmartEvent::EVENT_EXIT_ROOM, dto);
}

void SmartEventAction::Raise(SmartEvent event, BaseDto& dto, std::string errorCode) {
    Client().DispatchEvent<TsEventType::SMART_EVENT>({event, dto.Shared(), std::move(errorCode)});
}

}  // namespace tamsel
