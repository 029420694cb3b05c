/*
 * Runs a backend with an HTTP server and a room server on top of it, and steers them by control
 * words or direct calls. The three live together in an optional that Start fills and Stop empties,
 * while the options, the tap and the saved errors outlast a stop. Control tries the fault words
 * first, then the verbs handled here, and hands the rest to the backend. Call, SkipTime and the
 * controls that need the backend go through Running, which throws while the sandbox is stopped.
 */
#include "sandbox/Sandbox.h"

#include <fmt/format.h>

#include <chrono>

#include "sandbox/core/Backend.h"
#include "sandbox/core/Database.h"
#include "sandbox/wire/HttpServer.h"
#include "sandbox/wire/RoomServer.h"
#include "sandbox/wire/Tap.h"

namespace sandbox {
namespace {

// These are only listed by "help", after the backend's own usages. Control does not parse by them,
// so a verb changed there has to be changed here too.
constexpr const char* OwnUsages[] = {
    "skip span (90, 5m, 2h, 1d)",
    "fail|drop|garble|mangle|cut [module [command]]",
    "refuse ret_type [module [command]]",
    "answer ret_val [module [command]]",
    "gateway ret_val [module [command]]",
    "status http_status [module [command]]",
    "delay seconds [module [command]]",
    "flaky share",
    "disk full|free",
    "calm",
    "kick reason",
    "stop",
    "start",
};

double SystemClock() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

Options WithDefaults(Options options) {
    if (!options.clock) options.clock = SystemClock;
    // Two 32-bit draws fill the upper and lower halves of the seed. After this both clock and seed
    // are set, which State and Backend rely on when they dereference the seed.
    if (std::random_device device; !options.seed) options.seed = std::uint64_t{device()} << 32 | device();
    return options;
}

double Number(const std::string& word) {
    const auto number = ParseNumber(word);
    if (!number || *number < 0) throw std::runtime_error(fmt::format("\"{}\" is not an amount", word));
    return *number;
}

double Seconds(const std::string& span) {
    // "2h" becomes Number("2") times Hour, while "90" ends in no unit and is taken as 90 seconds.
    for (const auto& [suffix, unit] : {std::pair{'s', Time{1}}, {'m', Minute}, {'h', Hour}, {'d', Day}})
        if (span.ends_with(suffix)) return Number(span.substr(0, span.size() - 1)) * static_cast<double>(unit);
    return Number(span);
}

struct Servers {
    Servers(const Options& options, Tap& tap)
        : backend(options), rooms(backend, tap, options.clock, options.roomPort), http(backend, tap, options.port) {}

    // Both servers are built from the backend, so it is declared first; members are destroyed in
    // reverse, so it also goes last, after its users.
    Backend backend;
    RoomServer rooms;
    HttpServer http;
};

}  // namespace

struct Sandbox::State {
    // The tap reads the finished `options` member, not `given`, which has been moved from;
    // `options` must therefore stay declared before `tap`.
    explicit State(Options given) : options(WithDefaults(std::move(given))), tap(options.clock, *options.seed) {}

    Servers& Running() {
        if (!servers) throw std::runtime_error("the sandbox is stopped");
        return *servers;
    }

    Options options;
    Tap tap;
    std::optional<Servers> servers;
    std::vector<std::string> errors;  ///< From before the last stop.
};

Sandbox::Sandbox(Options options) : state(std::make_unique<State>(std::move(options))) {
    Start();
}

Sandbox::~Sandbox() = default;

void Sandbox::Start() {
    if (IsRunning()) return;
    Servers& servers = state->servers.emplace(state->options, state->tap);
    // With port 0 the server picks a free one. Writing it back makes the next Start ask for the
    // same port and keeps Port() valid while stopped.
    state->options.port = servers.http.Port();
    state->options.roomPort = servers.rooms.Port();
    // Returns once its thread holds the backend's lock, so a request that comes in now waits until
    // the residents are settled.
    servers.backend.Furnish();  // beside the game's start
}

void Sandbox::Stop() {
    // Must come before the reset, which destroys the backend and its errors with it. TakeErrors
    // also hands back those saved earlier, so stopping twice loses none.
    state->errors = TakeErrors();
    state->servers.reset();
}

bool Sandbox::IsRunning() const {
    return state->servers.has_value();
}

int Sandbox::Port() const {
    return state->options.port;
}

int Sandbox::RoomPort() const {
    return state->options.roomPort;
}

std::string Sandbox::Url() const {
    return fmt::format("http://127.0.0.1:{}/", Port());
}

std::string Sandbox::Control(const std::vector<std::string>& words) {
    const auto is = [&](const char* verb, std::size_t count) { return words.size() == count && words[0] == verb; };
    if (is("help", 1)) {
        std::vector<std::string> usages = state->Running().backend.ControlUsages();
        usages.insert(usages.end(), std::begin(OwnUsages), std::end(OwnUsages));
        return Json(usages).dump(1);
    }
    // The verbs below match only with their exact number of words; "skip" alone, for example,
    // falls through to the backend, which throws if it has no such control. Branches that return
    // nothing of their own end in "{}".
    if (const auto fault = ParseFault(words))
        Inject(*fault);
    else if (is("skip", 2))
        SkipTime(Seconds(words[1]));
    else if (is("flaky", 2))
        SetFaultShare(Number(words[1]));
    else if (is("disk", 2) && (words[1] == "full" || words[1] == "free"))
        Database::SetDiskFull(words[1] == "full");
    else if (is("calm", 1))
        return Json{{"spoilt", state->tap.Calm()}}.dump();
    else if (is("kick", 2))
        state->Running().rooms.DismissAll(words[1]);
    else if (is("stop", 1))
        Stop();
    else if (is("start", 1))
        Start();
    else
        return Dump(state->Running().backend.Control(words));
    return "{}";
}

std::string Sandbox::Call(int userId, std::string_view module, int command, Fields fields) {
    Incoming incoming;
    incoming.module = module;
    incoming.command = std::to_string(command);
    incoming.fields = std::move(fields);
    incoming.fields.insert(incoming.fields.begin(), {{"msg", incoming.module}, {"cmd", incoming.command}});
    return Dump(state->Running().backend.AnswerAs(userId, incoming));
}

void Sandbox::SkipTime(double seconds) {
    // Runs as user 0 with an empty request, under the same lock as the game's requests.
    state->Running().backend.Run(0, {}, [&](Request& world) { world.SkipTime(static_cast<Time>(seconds)); });
}

void Sandbox::Inject(Fault fault) {
    state->tap.Inject(std::move(fault));
}

void Sandbox::SetFaultShare(double share) {
    state->tap.SetFaultShare(share);
}

int Sandbox::HeldReplies() {
    return state->tap.ReleaseDue();
}

bool Sandbox::RoomClientsHeardAll(const std::function<std::optional<std::uint64_t>(int)>& heard) const {
    return !state->servers || state->servers->rooms.AllHeard(heard);
}

std::vector<LoggedRequest> Sandbox::Requests() const {
    return state->tap.Requests();
}

void Sandbox::ClearRequests() {
    state->tap.ClearRequests();
}

std::vector<std::string> Sandbox::TakeErrors() {
    std::vector<std::string> errors = std::exchange(state->errors, {});
    if (IsRunning()) std::ranges::move(state->servers->backend.TakeErrors(), std::back_inserter(errors));
    return errors;
}

}  // namespace sandbox
