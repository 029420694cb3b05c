// The room server's rules: who is logged in, who is in which room, and what each message leads to.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "sandbox/core/Request.h"

namespace sandbox {

class Backend;
class Tap;

/// One connection, as the rules see it.
class Guest : public std::enable_shared_from_this<Guest> {
public:
    virtual ~Guest() = default;

    /// Any thread may call these three. What is sent arrives in order, and Close comes after it.
    virtual void Send(std::string bytes) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

private:
    friend class RoomHall;

    int userId = 0;
    std::string loginRand, room;
    double lastHeard = 0;
};

/// Knows nothing of sockets, and belongs to one thread.
class RoomHall {
public:
    using GuestPtr = std::shared_ptr<Guest>;

    RoomHall(Backend& backend, Tap& tap, std::function<double()> clock);

    void Arrive(const GuestPtr& guest);
    void Hear(const GuestPtr& guest, const Json& message);
    /// Harmless to repeat.
    void Depart(const GuestPtr& guest);

    /// Sends the pushes of the requests committed so far, on whichever thread.
    void DeliverPushes();
    /// Any thread may call these two. The pushes of one request come together, and go out together.
    void Queue(std::vector<Push> more);
    /// Pushes queued and not yet sent.
    int QueuedPushes() const { return queued; }
    void DismissIdle();
    void DismissAll(const std::string& reason);

private:
    struct RoomRules {
        std::string password;
        int capacity = 0;
    };

    void LogIn(const GuestPtr& guest, const Json& message);
    void Create(Guest& guest, const Json& message);
    void Join(Guest& guest, const Json& message);
    void Leave(Guest& guest);
    void Extend(const GuestPtr& guest, const Json& message);
    Json Respond(const Incoming& incoming, const Json& params, const std::optional<Fault>& fault);
    void Dismiss(const GuestPtr& guest, const std::string& reason);
    std::optional<RoomRules> FindRoom(const std::string& name);
    GuestPtr FindGuest(int userId) const;

    Backend& backend;
    Tap& tap;
    const std::function<double()> clock;
    std::vector<GuestPtr> guests;
    std::map<std::string, RoomRules> createdRooms;  ///< They last while somebody is in them.
    std::mutex pushesMutex;
    std::vector<Push> pushes;
    std::atomic<int> queued = 0;
};

}  // namespace sandbox
