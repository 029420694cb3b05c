/*
 * Keeps the main thread's view of a room session. The connection's receiver only queues events;
 * Pump takes them off one by one, lets Follow update the state, then calls the listeners, so a
 * listener sees the state that its event brought about. Requests go the other way, through Send,
 * as objects whose "op" names the operation.
 */
#include "engine/net/RoomClient.h"

#include "engine/core/Log.h"
#include "engine/net/RoomConnection.h"

namespace engine {

RoomClient::RoomClient() = default;

RoomClient::~RoomClient() = default;

void RoomClient::AddEventListener(RoomEventType type, Listener listener) {
    listeners[type].push_back(std::move(listener));
}

void RoomClient::Pump() {
    const Ref<RoomClient> alive(this);  // a listener may log the player out
    while (alive && !events.empty()) {
        // Taken off the queue before anyone hears of it, since a listener may call Disconnect,
        // which clears the queue, or call Pump again.
        const RoomEvent event = std::move(events.front());
        events.pop_front();
        Follow(event);
        // Iterates over a copy, because a listener may add another for the same type and so
        // reallocate the vector. The newcomer first hears the next event.
        for (const Listener& listener : std::vector(listeners[event.type]))
            if (alive) Guarded("room event", [&] { listener(event); });
    }
}

void RoomClient::Follow(const RoomEvent& event) {
    const auto user = event.params.Get<RoomObject>("user");
    switch (event.type) {
        case RoomEventType::Connection:
            connected = event.params.Get<bool>("success");
            // Drops the failed connection before the listeners run, so that one of them may call
            // Connect again at once.
            if (!connected) Forget();
            break;
        case RoomEventType::ConnectionLost:
            // After Disconnect there is nothing left to forget, but there may be a new connection.
            if (connected) Forget();
            break;
        case RoomEventType::Login: self = {user.Get<std::int32_t>("id"), user.Get<std::string>("name")}; break;
        case RoomEventType::RoomJoin: room = event.params.Get<std::string>("room"); break;
        case RoomEventType::UserExitRoom:
            if (IsMySelf(user)) room.clear();
            break;
        default: break;
    }
}

void RoomClient::Forget() {
    connection.reset();
    connected = false;
    self.reset();
    room.clear();
}

void RoomClient::Connect(const std::string& host, int port) {
    if (connection) throw Error("the room client is connected already");
    connection =
        std::make_unique<RoomConnection>(host, port, [this](RoomEvent event) { events.push_back(std::move(event)); });
}

void RoomClient::Disconnect() {
    if (!connection) return;
    events.clear();
    // Queued for the next Pump, and only if the connection was up: giving up while still
    // connecting raises no event.
    if (connected) events.push_back({RoomEventType::ConnectionLost, RoomObject().Put("reason", "manual")});
    Forget();
}

void RoomClient::Send(const char* operation, RoomObject message) {
    // `connected` turns true when Pump delivers the Connection event, not when the socket opens,
    // so a request made between the two is dropped.
    if (connected) connection->Send(message.Put("op", operation));
}

void RoomClient::Login(std::string userName, std::string password, std::string zone, RoomObject params) {
    Send("login", RoomObject()
                      .Put("user", std::move(userName))
                      .Put("password", std::move(password))
                      .Put("zone", std::move(zone))
                      .Put("params", std::move(params)));
}

void RoomClient::CreateRoom(const RoomSettings& settings) {
    Send("create",
         RoomObject().Put("room", settings.name).Put("password", settings.password).Put("maxUsers", settings.maxUsers));
}

void RoomClient::JoinRoom(std::string name, std::string password) {
    Send("join", RoomObject().Put("room", std::move(name)).Put("password", std::move(password)));
}

void RoomClient::LeaveRoom() {
    Send("leave", {});
}

void RoomClient::SendExtension(std::string name, RoomObject params) {
    Send("extension", RoomObject().Put("cmd", std::move(name)).Put("params", std::move(params)));
}

bool RoomClient::IsMySelf(const RoomObject& user) const {
    // Without a login nobody matches, not even a user object that lacks an "id" and so reads as 0.
    return self && user.Get<std::int32_t>("id") == self->id;
}

}  // namespace engine
