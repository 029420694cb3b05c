// What a crowd that comes and goes did in the rooms, and whether each listener heard it whole, once and in order.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/crowd/Crowd.h"

namespace crowd {

using Clock = std::chrono::steady_clock;
using Time = Clock::time_point;
constexpr Time Never = Time::max();

/// Something that a member did in a room, or that the room told of him: when it was sent, and when its sender had
/// the answer, by which the server had dealt with it.
struct Act {
    Deed deed;
    Time sent, answered = Never;
    std::uint32_t id = 0;
    /// The park tells a departure only to those who have brought their dog.
    bool toDogsOnly = false;
};

/// When a listener was surely in the room, and surely gone: what the server did between a request and its answer
/// may have come before or after another's act.
struct Window {
    Time joinSent, joinAnswered = Never, settled = Never, leaveSent = Never;
};

/// One stay of one member in one room, from asking to come in to having gone.
struct Visit {
    int member = 0;
    std::string room;
    Window window;
    Time leaveAnswered = Never;
    /// Every act of the stay but the arrival, in the order sent.
    std::vector<Act> acts;
};

/// Who was where: every visit, and those of each member in each room, in order.
class Ledger {
public:
    Visit& Open(int member, const std::string& room, Time joinSent);
    Visit& At(int visit) { return visits[static_cast<std::size_t>(visit)]; }
    const Visit& At(int visit) const { return visits[static_cast<std::size_t>(visit)]; }
    int Count() const { return static_cast<int>(visits.size()); }
    std::size_t Acts() const { return acts.size(); }
    Act& Add(int visit, Deed deed, Time sent, bool toDogsOnly = false);
    void Answer(std::uint32_t act, Time at);
    /// The visits to a room, and those of one member there, which later visits join.
    const std::vector<int>& In(const std::string& room) const;
    const std::vector<int>& Of(const std::string& room, int member);
    /// The act that a number stands for.
    const Act& Find(std::uint32_t id) const;

private:
    std::deque<Visit> visits;
    std::map<std::string, std::vector<int>> rooms;
    std::map<std::pair<std::string, int>, std::vector<int>> stays;
    std::vector<std::pair<int, std::size_t>> acts;  ///< by number: the visit and the place in it
};

/// Whatever went wrong, and how long the acts took to arrive.
struct Findings {
    std::vector<std::string> faults;
    std::vector<float> delaysMs;
    std::uint64_t heard = 0;

    void Fault(std::string what);
};

/// Follows what one listener heard of one other member's visits to its room: the arrival once, and the other acts
/// as a run without a gap, a repeat or a swap, which holds every act sent while the listener was surely there.
class Follower {
public:
    /// `chats`: whether the listener tells chat lines apart, as a game's log does not.
    /// The window may still change as the listener goes on.
    Follower(const Ledger& ledger, const std::vector<int>& stays, const Window& window, bool chats, std::string who);

    /// The number of the act that the deed was, if it was one but an arrival.
    std::optional<std::uint32_t> Hear(const Deed& deed, std::optional<Time> at, Findings& findings);
    /// What was surely sent and never heard.
    void Finish(Findings& findings) const;

private:
    struct Place {
        int arrivals = 0;
        std::optional<std::size_t> first;
        std::size_t next = 0;
    };

    bool Counts(const Act& act) const { return chats || act.deed.kind != "chat"; }
    bool Surely(const Act& act) const;
    /// The index of the first act of the current visit from `from` that the deed is, if any.
    std::optional<std::size_t> Seek(const Deed& deed, std::size_t from) const;
    bool MayMoveOn(std::optional<Time> at) const;
    void Skipped(std::size_t stay, std::size_t from, std::size_t to, Findings& findings) const;

    const Ledger& ledger;
    const std::vector<int>& stays;
    const Window& window;
    const bool chats;
    const std::string who;
    std::vector<Place> places;
    std::size_t current = 0;
};

/// The p-th fraction of the values, of which it sorts a copy.
double Percentile(std::vector<float> values, double p);

}  // namespace crowd
