// The client of the room server. It talks on a thread of its own and delivers what it heard only when pumped.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/net/RoomObject.h"

namespace engine {

/// What can happen, and the parameters that come with it. A "user" is an object with "id" and "name".
enum class RoomEventType {
    Connection,         ///< "success" (bool)
    ConnectionLost,     ///< "reason": "manual" after Disconnect, "idle", "kick" or "unknown"
    Login,              ///< "user", "zone"
    LoginError,         ///< "errorCode" (int32): 1 no such user, 3 bad password
    RoomJoin,           ///< "room"
    RoomJoinError,      ///< "errorCode": 20 no such room, 21 bad password, 22 full, 23 name taken
    UserExitRoom,       ///< "room", "user"; also for oneself
    ExtensionResponse,  ///< "cmd" (the extension's name), "params" (an object)
    SocketError,        ///< "errorMessage"
};

struct RoomEvent {
    RoomEventType type;
    RoomObject params;
};

struct RoomUser {
    int id = 0;
    std::string name;
};

struct RoomSettings {
    std::string name;
    std::string password;
    int maxUsers = 200;
};

class RoomConnection;

/// Main thread only. Its state changes as events are delivered. A request made while not connected is dropped.
/// Connecting and every request count as background work until the server has dealt with them.
class RoomClient final : public Tracked {
public:
    using Listener = std::function<void(const RoomEvent&)>;

    RoomClient();
    ~RoomClient() override;

    void AddEventListener(RoomEventType type, Listener listener);
    /// Delivers the events received so far, in order.
    void Pump();

    /// Throws if it is connected or connecting already.
    void Connect(const std::string& host, int port);
    /// Takes effect at once, and drops the events that have not been delivered.
    void Disconnect();
    bool IsConnected() const { return connected; }
    bool IsConnecting() const { return connection && !connected; }

    void Login(std::string userName, std::string password, std::string zone, RoomObject params);
    /// Makes the room and joins it, leaving the present one.
    void CreateRoom(const RoomSettings& settings);
    void JoinRoom(std::string name, std::string password = {});
    void LeaveRoom();
    void SendExtension(std::string name, RoomObject params);

    /// The user logged in on this connection, if any.
    const std::optional<RoomUser>& MySelf() const { return self; }
    /// Whether a UserExitRoom event is about this client's own user.
    bool IsMySelf(const RoomObject& user) const;
    /// Empty outside a room.
    const std::string& JoinedRoom() const { return room; }

private:
    void Send(const char* operation, RoomObject message);
    void Follow(const RoomEvent& event);
    void Forget();

    std::unique_ptr<RoomConnection> connection;
    std::deque<RoomEvent> events;
    std::map<RoomEventType, std::vector<Listener>> listeners;
    bool connected = false;
    std::optional<RoomUser> self;
    std::string room;
};

}  // namespace engine
