// Where a module enters its commands, its hooks and its controls.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sandbox/core/Json.h"

namespace sandbox {

class Request;
class User;
class World;

using Handler = std::function<void(Request&)>;

/// The call-backs that modules attach to one occasion: `add.onNewAccount += GiveStarterBag;`.
template <class... Args>
class Hook {
public:
    void operator+=(std::function<void(Args...)> call) { calls.push_back(std::move(call)); }
    void operator()(Args... args) const {
        for (const auto& call : calls) call(args...);
    }

private:
    std::vector<std::function<void(Args...)>> calls;
};

class Registry {
public:
    struct Route {
        Handler handler;
        bool needsLogin = true;
    };
    struct NamedControl {
        std::string parameters;
        Handler handler;
    };

    /// An HTTP command of a logged-in player.
    void Command(const std::string& module, int command, Handler handler);
    /// An HTTP command that needs no login.
    void OpenCommand(const std::string& module, int command, Handler handler);
    /// An extension request to the room server. One that carries no "cmd" is command 0.
    void RoomCommand(const std::string& module, int command, Handler handler);
    /// A control for tests: Control("give", "item [count]", Give) runs `give 20110001 3` with the fields "item" and
    /// "count". Controls cannot be reached over the wire.
    void Control(const std::string& words, std::string parameters, Handler handler);

    /// Furnishes a new account, a resident's too.
    Hook<User> onNewAccount;
    /// Furnishes a resident further, once all of them have accounts. The number counts from 0, the official account.
    Hook<User, int> onResident;
    /// Runs at every start, once the residents are settled: for what a module adds to a data folder, an older one too.
    Hook<World&> onStart;
    /// Adds to a copy of a user's "user_data" that is about to be sent.
    Hook<User, Json&> onRecord;
    /// Adds to a reply that brings a user's household: the caller's own at the login, or a host's on a visit.
    Hook<Request&, User> onUserReply;
    /// The caller has picked up experience for a pet: its id, and the amount. The reply takes "pets_data".
    Hook<Request&, int, int> onPetExp;
    /// Runs when a user is first looked at on a new day, however many have passed.
    Hook<User> onNewDay;
    /// Adds to "handshake_data".
    Hook<Request&, Json&> onHandshake;
    /// Adds to the reply to the minute poll.
    Hook<Request&> onPoll;
    /// The caller has left Room(), or lost the connection. There is no reply, but the room can be told.
    Hook<Request&> onLeaveRoom;
    /// The caller asks to join Room(). A refusal keeps him out, with its ret_type as the room server's error code.
    Hook<Request&> onJoinRoom;
    /// Runs about once a second on the server's clock while a room is occupied, with nobody as the caller.
    Hook<Request&> onRoomTick;

    const Route* FindRoute(bool room, const std::string& module, const std::string& command) const;
    const std::map<std::string, NamedControl>& Controls() const { return controls; }

private:
    void AddRoute(bool room, const std::string& module, int command, Route route);

    std::map<std::tuple<bool, std::string, std::string>, Route> routes;
    std::map<std::string, NamedControl> controls;
};

/// Enters every module of Modules.def.
void AddModules(Registry& add);

}  // namespace sandbox
