#include "sandbox/wire/Tap.h"

#include <array>

#include "sandbox/core/Coding.h"
#include "sandbox/core/Refusal.h"

namespace sandbox {
namespace {

constexpr std::size_t MaxLogged = 4096;
constexpr std::size_t MaxLoggedValue = 16384;
constexpr double LongestRandomDelay = 10;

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
    constexpr std::array Kinds = {Drop, Delay, Garble, CutOff, Status};
    if (faultShare <= 0 || !std::bernoulli_distribution(faultShare)(chance)) return std::nullopt;
    return Fault{.kind = Kinds[chance() % Kinds.size()],
                 .code = 500,
                 .seconds = std::uniform_real_distribution(0.0, LongestRandomDelay)(chance)};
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

void Tap::Calm() {
    const std::lock_guard lock(mutex);
    faults.clear();
    faultShare = 0;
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
    return static_cast<int>(held.size());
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
        {"fail", {Fail}}, {"refuse", {Fail, true}}, {"answer", {Answer, true}}, {"status", {Status, true}},
        {"drop", {Drop}}, {"delay", {Delay, true}}, {"garble", {Garble}},       {"cut", {CutOff}}};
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
