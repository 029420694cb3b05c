/*
 * Records what members did during their visits to rooms and checks what a listener heard against
 * it. Visits and acts are numbered in the order they are added, and further lists index the visits
 * by room and by member. A follower holds references to such a list and to the listener's window,
 * so both may still grow or change while it listens. Hear walks forwards through the stays and
 * reports gaps and repeats at once, while Finish, called after the last Hear, reports what was
 * owed but left out at either end.
 */
#include "tests/crowd/Hearing.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace crowd {
namespace {

/// Faults beyond these many only add to the count.
constexpr std::size_t KeptFaults = 40;

std::string Told(const Deed& deed) {
    std::ostringstream text;
    PrintTo(deed, &text);
    return text.str();
}

}  // namespace

// The index is taken before the push, so it equals the new visit's position. A deque leaves its
// elements in place when it grows at the end, so the returned reference outlives later calls.
Visit& Ledger::Open(int member, const std::string& room, Time joinSent) {
    const int index = Count();
    visits.push_back({.member = member, .room = room, .window = {.joinSent = joinSent}});
    rooms[room].push_back(index);
    stays[{room, member}].push_back(index);
    return visits.back();
}

// Numbers run across all visits: after two acts in visit 0, the first act of visit 1 gets number 2
// and the pair (1, 0). The returned reference points into a vector, so the next act added to the
// same visit may invalidate it.
Act& Ledger::Add(int visit, Deed deed, Time sent, bool toDogsOnly) {
    std::vector<Act>& list = At(visit).acts;
    const auto id = static_cast<std::uint32_t>(acts.size());
    acts.emplace_back(visit, list.size());
    return list.emplace_back(Act{.deed = std::move(deed), .sent = sent, .id = id, .toDogsOnly = toDogsOnly});
}

void Ledger::Answer(std::uint32_t act, Time at) {
    const auto [visit, place] = acts.at(act);
    At(visit).acts[place].answered = at;
}

const std::vector<int>& Ledger::In(const std::string& room) const {
    // An unknown room yields this shared empty list, which later visits do not fill.
    static const std::vector<int> None;
    const auto found = rooms.find(room);
    return found == rooms.end() ? None : found->second;
}

const std::vector<int>& Ledger::Of(const std::string& room, int member) {
    // Creates an empty list for an unknown pair. Map entries do not move, so a follower can hold
    // the list before the first visit is opened.
    return stays[{room, member}];
}

const Act& Ledger::Find(std::uint32_t id) const {
    const auto [visit, place] = acts.at(id);
    return At(visit).acts[place];
}

void Findings::Fault(std::string what) {
    if (faults.size() < KeptFaults)
        faults.push_back(std::move(what));
    else if (faults.size() == KeptFaults)
        faults.push_back("and more");
}

// Expects p from 0 to 1 and rounds the index down: with 10 values and p = 0.99, 8.91 becomes index
// 8, the ninth smallest.
double Percentile(std::vector<float> values, double p) {
    if (values.empty()) return 0;
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(p * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, at);
    return *at;
}

Follower::Follower(const Ledger& ledger, const std::vector<int>& stays, const Window& window, bool chats,
                   std::string who)
    : ledger(ledger), stays(stays), window(window), chats(chats), who(std::move(who)) {}

// Times not yet known are Never, so an unanswered act, or a listener whose join is unanswered,
// makes nothing sure.
bool Follower::Surely(const Act& act) const {
    return Counts(act) && act.sent > (act.toDogsOnly ? window.settled : window.joinAnswered) &&
           act.answered < window.leaveSent;
}

std::optional<std::size_t> Follower::Seek(const Deed& deed, std::size_t from) const {
    const std::vector<Act>& acts = ledger.At(stays[current]).acts;
    for (std::size_t i = from; i < acts.size(); ++i)
        // What the server had done before the listener asked to come in, he cannot hear.
        if (Counts(acts[i]) && acts[i].deed == deed && acts[i].answered >= window.joinSent) return i;
    return std::nullopt;
}

// A stay cannot be heard before its join was sent. Without a time, it is enough that another stay
// exists.
bool Follower::MayMoveOn(std::optional<Time> at) const {
    return current + 1 < stays.size() && (!at || ledger.At(stays[current + 1]).window.joinSent <= *at);
}

void Follower::Skipped(std::size_t stay, std::size_t from, std::size_t to, Findings& findings) const {
    const Visit& visit = ledger.At(stays[stay]);
    for (std::size_t i = from; i < to; ++i)
        if (Surely(visit.acts[i]))
            findings.Fault(fmt::format("{} never heard {} in room {}", who, Told(visit.acts[i].deed), visit.room));
}

std::optional<std::uint32_t> Follower::Hear(const Deed& deed, std::optional<Time> at, Findings& findings) {
    ++findings.heard;
    if (stays.empty()) {
        findings.Fault(fmt::format("{} heard {} of somebody who never came", who, Told(deed)));
        return std::nullopt;
    }
    // The list of stays may have grown since the last deed; resizing keeps the places already
    // followed.
    places.resize(stays.size());
    // A stay that was over before the listener came is none of his.
    while (current + 1 < stays.size() && !places[current].first && places[current].arrivals == 0 &&
           ledger.At(stays[current]).leaveAnswered < window.joinSent)
        ++current;
    // Each pass returns or advances to the next stay, so the loop ends at the last one.
    for (;;) {
        Place& place = places[current];
        const Visit& visit = ledger.At(stays[current]);
        if (deed.kind == "arrive") {
            // One who had gone before can only be heard coming again.
            const bool over = place.arrivals > 0 || place.first || (at && visit.window.leaveSent < *at);
            if (over && MayMoveOn(at)) {
                ++current;
                continue;
            }
            if (++place.arrivals > 1) findings.Fault(fmt::format("{} heard {} again", who, Told(deed)));
            return std::nullopt;
        }
        // The first act heard may lie anywhere in the stay, as the listener may have come midway;
        // after that the search starts behind the last one heard.
        if (const auto found = Seek(deed, place.first ? place.next : 0)) {
            if (!place.first) {
                Skipped(current, 0, *found, findings);
                place.first = *found;
            } else {
                // Once the run has begun, an act passed over is a fault even if it was not surely
                // due. With next = 2 and a match at 4, acts 2 and 3 are both reported, and next
                // becomes 5.
                for (std::size_t i = place.next; i < *found; ++i)
                    if (Counts(visit.acts[i]))
                        findings.Fault(
                            fmt::format("{} heard {} without {} before it", who, Told(deed), Told(visit.acts[i].deed)));
            }
            place.next = *found + 1;
            const Act& act = visit.acts[*found];
            if (at) findings.delaysMs.push_back(std::chrono::duration<float, std::milli>(*at - act.sent).count());
            return act.id;
        }
        if (MayMoveOn(at)) {
            ++current;
            continue;
        }
        findings.Fault(fmt::format("{} heard {} out of turn in room {}", who, Told(deed), visit.room));
        return std::nullopt;
    }
}

void Follower::Finish(Findings& findings) const {
    for (std::size_t k = 0; k < stays.size(); ++k) {
        const Visit& visit = ledger.At(stays[k]);
        // Stays that Hear never reached have no place yet; an empty one makes the whole stay count
        // as unheard.
        const Place place = k < places.size() ? places[k] : Place{};
        Skipped(k, 0, place.first.value_or(visit.acts.size()), findings);
        // With five acts, first = 1 and next = 3, the two calls check act 0 and then acts 3 and 4;
        // Hear has dealt with those between.
        if (place.first) Skipped(k, place.next, visit.acts.size(), findings);
        // An arrival is owed only if the two were surely in the room at the same time, each
        // settled before the other asked to leave.
        const bool together = visit.window.settled < window.leaveSent && visit.window.leaveSent > window.settled;
        if (together && place.arrivals == 0)
            findings.Fault(fmt::format("{} never heard {} arrive in room {}", who, visit.member, visit.room));
    }
}

}  // namespace crowd
