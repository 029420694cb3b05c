#include "sandbox/wire/Tap.h"

#include <array>
#include <limits>

#include "sandbox/core/Coding.h"
#include "sandbox/core/Refusal.h"

namespace sandbox {
namespace {

constexpr std::size_t MaxLogged = 4096;
constexpr std::size_t MaxLoggedValue = 16384;
constexpr double LongestRandomDelay = 10;
constexpr double MangledShare = 0.2;
/// The members by which a client routes a reply; the rest are fair game.
constexpr std::array RoutingKeys = {"ret_val", "msg", "cmd", "req_id"};

bool Matches(const Fault& fault, const LoggedRequest& request) {
    return (fault.module.empty() || fault.module == request.module) &&
           (fault.command.empty() || fault.command == request.command);
}

}  // namespace

std::optional<Fault> Tap::Receive(const LoggedRequest& request) {
    const std::lock_guard lock(mutex);
    if (log.size() == MaxLogged) log.pop_front();
    for (auto& [name, value] : log.emplace_back(request).fields)
        if (value.size() > MaxLoggedValue) value = value.substr(0, MaxLoggedValue);

    const auto next = std::ranges::find_if(faults, [&](const Fault& fault) { return Matches(fault, request); });
    if (next == faults.end()) return RandomFault();
    const Fault fault = *next;
    if (--next->times <= 0) faults.erase(next);
    return fault;
}

std::optional<Fault> Tap::RandomFault() {
    using enum Fault::Kind;
    // Refusals and mangled members reach deeper into a client than broken bytes, so they come up twice as often.
    constexpr std::array Kinds = {Drop, Delay, Garble, CutOff, Status, Fail, Fail, Mangle, Mangle};
    if (faultShare <= 0 || !std::bernoulli_distribution(faultShare)(chance)) return std::nullopt;
    const Fault::Kind kind = Kinds[chance() % Kinds.size()];
    ++spoilt;
    return Fault{.kind = kind,
                 .code = kind == Fail ? 1 : 500,
                 .seconds = std::uniform_real_distribution(0.0, LongestRandomDelay)(chance)};
}

void Tap::Mangle(Json& reply) {
    const std::lock_guard lock(mutex);
    if (!MangleMembers(reply, MangledShare) && !MangleMembers(reply, 1)) Spoil(reply);
}

bool Tap::MangleMembers(Json& value, double share) {
    bool mangled = false;
    const auto visit = [&](Json& member) {
        if (std::bernoulli_distribution(share)(chance))
            Spoil(member), mangled = true;
        else
            mangled |= MangleMembers(member, share);
    };
    if (value.is_array())
        for (Json& element : value) visit(element);
    if (!value.is_object()) return mangled;
    for (auto member = value.begin(); member != value.end();) {
        if (std::ranges::find(RoutingKeys, member.key()) != RoutingKeys.end()) {
            ++member;
        } else if (std::bernoulli_distribution(share / 4)(chance)) {
            member = value.erase(member), mangled = true;
        } else {
            visit(member.value());
            ++member;
        }
    }
    return mangled;
}

void Tap::Spoil(Json& value) {
    // Something of another type, or a number that no sound record holds.
    switch (chance() % 8) {
        case 0: value = value.is_string() ? Json(7) : Json("seven"); break;
        case 1: value = value.is_object() ? Json::array({1, 2}) : Json::object({{"x", 1}}); break;
        case 2: value = nullptr; break;
        case 3: value = -1; break;
        case 4: value = std::numeric_limits<std::int32_t>::min(); break;
        case 5: value = std::numeric_limits<std::int64_t>::max(); break;
        case 6: value = "99999999999999999999999"; break;
        default: value = 1e300; break;
    }
}

std::vector<LoggedRequest> Tap::Requests() const {
    const std::lock_guard lock(mutex);
    return {log.begin(), log.end()};
}

void Tap::ClearRequests() {
    const std::lock_guard lock(mutex);
    log.clear();
}

void Tap::Inject(Fault fault) {
    const std::lock_guard lock(mutex);
    faults.push_back(std::move(fault));
}

void Tap::SetFaultShare(double share) {
    const std::lock_guard lock(mutex);
    faultShare = std::clamp(share, 0.0, 1.0);
}

int Tap::Calm() {
    const std::lock_guard lock(mutex);
    faults.clear();
    faultShare = 0;
    return std::exchange(spoilt, 0);
}

void Tap::Hold(double seconds, HeldReply reply) {
    const std::lock_guard lock(mutex);
    reply.due = clock() + seconds;
    held.push_back(std::move(reply));
}

int Tap::ReleaseDue() {
    const std::lock_guard lock(mutex);
    held.remove_if([&](const HeldReply& reply) {
        if (!reply.isAwaited()) return true;
        const bool due = reply.due <= clock();
        if (due) reply.send();
        return due;
    });
    return static_cast<int>(
        std::ranges::count_if(held, [](const HeldReply& reply) { return !reply.hasArrived || reply.hasArrived(); }));
}

void Tap::DiscardHeld() {
    const std::lock_guard lock(mutex);
    held.clear();
}

std::optional<Fault> ParseFault(const std::vector<std::string>& words) {
    using enum Fault::Kind;
    struct Verb {
        Fault::Kind kind;
        bool takesNumber = false;
    };
    static const std::map<std::string, Verb> Verbs = {
        {"fail", {Fail}},           {"refuse", {Fail, true}}, {"answer", {Answer, true}}, {"gateway", {Gateway, true}},
        {"status", {Status, true}}, {"drop", {Drop}},         {"delay", {Delay, true}},   {"garble", {Garble}},
        {"cut", {CutOff}},          {"mangle", {Mangle}}};
    const auto word = [&](std::size_t index) { return index < words.size() ? words[index] : ""; };
    const auto found = Verbs.find(word(0));
    if (found == Verbs.end()) return std::nullopt;

    const auto [kind, takesNumber] = found->second;
    const std::size_t target = takesNumber ? 2 : 1;
    const auto number = takesNumber ? ParseNumber(word(1)) : std::optional<double>(DatabaseError);
    if (!number || *number < 0 || *number > 1e9 || words.size() > target + 2)
        throw std::runtime_error("usage: " + word(0) + (takesNumber ? " number" : "") + " [module [command]]");
    return Fault{kind, word(target), word(target + 1), static_cast<int>(*number), *number};
}

}  // namespace sandbox
