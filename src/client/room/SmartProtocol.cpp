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

namespace {

bool Succeeded(const BaseDto& dto) {
    return dto.Recd().Text(BaseConst::RET_VAL) == BaseConst::RET_VAL_SUCC;
}

}  // namespace

void SmartEventAction::DoSuccess(BaseDto& dto) {
    DebugTool::Log("[SmartEventAction.DoSuccess]");
    if (dto.msg == ConnectConst::MSG_VAL) ConnectRet(dto);
    if (dto.msg == SocketLoginConst::MSG_VAL) LoginRet(dto);
    if (dto.msg == JoinRoomConst::MSG_VAL) JoinRoomRet(dto);
    if (dto.msg == ExitRoomConst::MSG_VAL) ExitRoomRet(dto);
    if (dto.msg == SocketConst::MSG_VAL) SocketRet(dto);
}

void SmartEventAction::DoFail(BaseDto& dto) {
    DebugTool::Log("[SmartEventAction.DoFail]");
    AbstractBaseAction::DoFail(dto);
    if (dto.msg == ConnectConst::MSG_VAL) ConnectRet(dto);
    if (dto.msg == SocketLoginConst::MSG_VAL) LoginRet(dto);
    if (dto.msg == JoinRoomConst::MSG_VAL) {
        DebugTool::Log("join room failed!");
        JoinRoomRet(dto);
    }
}

/// A connection reply says "0" or "1"; any other value is no news of the connection.
void SmartEventAction::ConnectRet(BaseDto& dto) {
    const std::string retVal = dto.Recd().Text(BaseConst::RET_VAL);
    if (retVal == BaseConst::RET_VAL_SUCC) Raise(SmartEvent::EVENT_CONNECT_SUCCESS, dto);
    if (retVal == BaseConst::RET_VAL_FAIL) Raise(SmartEvent::EVENT_CONNECT_FAIL, dto);
}

void SmartEventAction::LoginRet(BaseDto& dto) {
    DebugTool::Log("[SmartEventAction.LoginRet]");
    if (Succeeded(dto)) return Raise(SmartEvent::EVENT_LOGIN_SUCCESS, dto);
    std::string code = dto.Recd().Text(BaseConst::ERR_CODE);
    if (code.empty()) code = std::to_string(dto.Recd().Int(SocketLoginConst::ERROR_CODE_SMART));
    if (code == SocketLoginConst::ERR_BAD_PASSWORD) DebugTool::Log("[SmartEventAction.LoginRet] bad password . ");
    if (code == SocketLoginConst::ERR_NO_EXIST || code == SocketLoginConst::ERR_BAD_PASSWORD)
        Raise(SmartEvent::EVENT_LOGIN_FAIL, dto, code);
}

/// A join that failed ends the visit as leaving the room does.
void SmartEventAction::JoinRoomRet(BaseDto& dto) {
    DebugTool::Log("[SmartEventAction.JoinRoomRet]");
    if (dto.Recd().Text(BaseConst::RET_VAL) == BaseConst::RET_VAL_FAIL) {
        DebugTool::Log("[SmartEventAction.JoinRoomRet] join room fail");
        return Raise(SmartEvent::EVENT_EXIT_ROOM, dto);
    }
    DebugTool::Log("[SmartEventAction.JoinRoomRet] join room success");
    Raise(SmartEvent::EVENT_JOIN_ROOM, dto);
}

/// The park hears of other players' leaving through its own messages.
void SmartEventAction::ExitRoomRet(BaseDto& dto) {
    if (!Succeeded(dto)) return;
    DebugTool::Log("[SmartEventAction.ExitRoomRet] exit room : {}", JSONObject::ToString(dto.Recd()));
    const auto user = std::any_cast<const RoomEvent&>(dto.param.at(0)).params.Get<RoomObject>(SmartConst::RS_USER);
    if (Client().socketManager->RsClient().IsMySelf(user)) {
        DebugTool::Log("[SmartEventAction.ExitRoomRet] exit room . ");
        return Raise(SmartEvent::EVENT_EXIT_ROOM, dto);
    }
    DebugTool::Log("[SmartEventAction.ExitRoomRet] sync user status . exit rs user id : {}",
                   user.Get<std::int32_t>("id"));
}

void SmartEventAction::SocketRet(BaseDto& dto) {
    DebugTool::Log("[SmartEventAction.SocketRet] soket : {}", JSONObject::ToString(dto.Recd()));
    if (!Succeeded(dto)) DebugTool::Log("[SmartEventAction.SocketRet] soket error . ");
}

void SmartEventAction::Raise(SmartEvent event, BaseDto& dto, std::string errorCode) {
    Client().DispatchEvent<TsEventType::SMART_EVENT>({event, dto.Shared(), std::move(errorCode)});
}

}  // namespace tamsel
