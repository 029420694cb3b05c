// A tap on both wires, for tests: it logs the requests, picks the faults, and holds replies back.
#pragma once

#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <random>

#include "sandbox/Sandbox.h"
#include "sandbox/core/Json.h"

namespace sandbox {

struct HeldReply {
    std::function<void()> send;
    std::function<bool()> isAwaited;  ///< False once the client has hung up.
    /// Whether what went out before the hold has reached the client; empty if nothing did. Until then the client is
    /// still at work on it, and the reply does not count as held.
    std::function<bool()> hasArrived;
    double due = 0;
};

/// Any thread may call it.
class Tap {
public:
    Tap(std::function<double()> clock, std::uint64_t seed) : clock(std::move(clock)), chance(seed) {}

    /// Logs a request and says what is to go wrong with its reply.
    std::optional<Fault> Receive(const LoggedRequest& request);
    std::vector<LoggedRequest> Requests() const;
    void ClearRequests();

    void Inject(Fault fault);
    void SetFaultShare(double share);
    /// Forgets the faults that have not struck yet, and the share; returns how many replies the share spoilt since the
    /// last calm.
    int Calm();

    /// Spoils some members of a reply, and always at least one, keeping those that route it.
    void Mangle(Json& reply);

    /// `seconds` may be infinite.
    void Hold(double seconds, HeldReply reply);
    /// Sends what is due, forgets what nobody waits for, and counts the rest that the client is left waiting for.
    int ReleaseDue();
    void DiscardHeld();

private:
    std::optional<Fault> RandomFault();
    bool MangleMembers(Json& value, double share);
    void Spoil(Json& value);

    const std::function<double()> clock;
    mutable std::mutex mutex;
    std::mt19937_64 chance;
    std::deque<LoggedRequest> log;
    std::list<Fault> faults;
    double faultShare = 0;
    int spoilt = 0;  ///< By the share, since the last calm.
    std::list<HeldReply> held;
};

/// Reads words such as "delay 5 shop 2"; nothing if they name no fault. Throws if they name one badly.
std::optional<Fault> ParseFault(const std::vector<std::string>& words);

}  // namespace sandbox
