// Carries out requests one at a time, each in a transaction, whichever wire they came over.
#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sandbox/Sandbox.h"
#include "sandbox/core/Registry.h"
#include "sandbox/core/Request.h"

namespace sandbox {

/// Any thread may call it.
class Backend {
public:
    /// `options.clock` and `options.seed` must be set.
    explicit Backend(const Options& options);
    ~Backend() = default;  // waits for the residents

    /// Furnishes the residents on a thread of its own; whatever is asked of the backend meanwhile waits for them.
    /// Call it once the servers are up, which connect to the backend as they start.
    void Furnish();

    /// The reply to an HTTP request, whose caller is who its cookies say.
    Json Answer(const Incoming& incoming);
    /// The reply to a request of a caller who is already known.
    Json AnswerAs(int callerId, const Incoming& incoming);
    /// A reply with these codes, without carrying anything out.
    Json Decline(const Incoming& incoming, int retVal, int retType);

    /// Runs `handler` in a transaction and commits it. Refusals and faults go to the caller.
    Json Run(int callerId, const Incoming& incoming, const Handler& handler);
    /// Runs a module's control. Throws std::runtime_error if there is none, or if it refuses.
    Json Control(std::vector<std::string> words);
    std::vector<std::string> ControlUsages() const;

    /// Sets who gets the pushes of committed requests, those of one request together. It is called with the backend
    /// locked.
    void ConnectRooms(int port, std::function<void(std::vector<Push>)> deliver);
    void EnterRoom(const std::string& room, int userId);
    /// Also runs the modules' hooks.
    void LeaveRoom(const std::string& room, int userId);
    std::vector<int> RoomMembers(const std::string& room);
    /// Asks the modules whether the user may join the room: 0 if he may, else the error code of the refusal.
    int Admit(const std::string& room, int userId);
    /// Runs the modules' room tick, if a second has passed on the clock since the last and a room is occupied.
    void Tick();

    /// Runs `call`, and notes what it throws as a fault of the sandbox. Returns whether it ran to its end.
    bool Guarded(const std::string& where, const std::function<void()>& call);
    std::vector<std::string> TakeErrors();

private:
    /// The user whom the cookies name, and whether they prove it.
    std::pair<int, bool> Identify(const Incoming& incoming);
    /// As Run, at that date.
    Json RunAt(Time now, int callerId, const Incoming& incoming, const Handler& handler);
    /// For a control: the request as if it came from the room that the player who logged in last is in.
    Incoming InPlayersRoom(Incoming incoming);
    Json Refused(int callerId, const Incoming& incoming, const Refusal& refusal);

    const std::function<double()> clock;
    Registry registry;
    std::recursive_mutex mutex;
    Realm realm;
    std::function<void(std::vector<Push>)> deliver;
    std::vector<std::string> errors;
    double lastTick = 0;
    std::jthread furnishing;  ///< last, so that it ends first
};

}  // namespace sandbox
