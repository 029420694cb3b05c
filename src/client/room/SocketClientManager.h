// The client's side of the connection to the room server, on which the park and the chat run.
#pragma once

#include <string>

#include "client/BaseDto.h"
#include "engine/net/RoomClient.h"
#include "engine/scene/Routine.h"

namespace tamsel {

/// Connection and room events become replies of the module "socket_event". An extension response goes to the Action
/// of its module: with the request that waits for it or, if the server pushed it, with a new one.
class SocketClientManager final : public Tracked {
public:
    static constexpr int DefaultPort = 9933;

    explicit SocketClientManager(TsClient& owner);

    /// Drops any connection that there is, without an event.
    void Connect(const std::string& name, int port);
    void Connect();
    void DisConnect();
    void LogoutGC() { DisConnect(); }
    bool IsConnected() const { return rsClient && rsClient->IsConnected(); }
    bool IsConnecting() const { return rsClient && rsClient->IsConnecting(); }

    /// The values of `param` travel as texts.
    void Login(const std::string& userName, const std::string& pwd, const std::string& zone, RequestFields param);
    void JoinRoom(const std::string& roomId, const std::string& pwd = {}) { RsClient().JoinRoom(roomId, pwd); }
    void CreateRoom(const std::string& roomId, const std::string& pwd = {});
    void ExitRoom() { RsClient().LeaveRoom(); }

    void SendMsg(const BaseDto& dto) { SendMsgNow(*dto.resposeJSON); }
    void SendMsgNow(const JSONObject& json);

    void Pump();

    /// Made at the first use.
    RoomClient& RsClient();

private:
    void Start();
    Routine PingPong();
    void SocketMsgRet(const RoomEvent& evt, const char* retMsg, bool success, const char* cmd = nullptr);
    void OnExtensionResponse(const RoomEvent& evt);

    TsClient& client;
    std::string serverName;
    int serverPort = DefaultPort;
    Ptr<RoomClient> rsClient;
    RoutineHandle pingTimer;
};

}  // namespace tamsel
