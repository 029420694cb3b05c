#include "sandbox/core/Backend.h"

#include <fmt/format.h>

#include <future>

#include "sandbox/core/Accounts.h"

namespace sandbox {
namespace {

constexpr int Failed = 1;
constexpr int LoggedInElsewhere = 97;
constexpr int LoggedOut = 98;
constexpr std::size_t MaxErrors = 100;
constexpr double TickSeconds = 1;
/// Marks a wallet that a control changed behind the game's back, until a reply has carried it.
constexpr const char* UntoldMoney = "untold_money";
/// The caller's spends that were charged ("charged", by the client's stamps) and the number of balances written
/// ("ver"), so that each balance can say what it had seen.
constexpr const char* Spends = "spends";
/// Charged stamps kept for a client that never says which are settled.
constexpr std::size_t MaxCharged = 64;
/// The first answer to each of the caller's newest charged spends, by stamp: a spend sent again, because its answer
/// was lost, gets that answer and is not charged twice. "spends" lists their stamps in order under "answered".
constexpr const char* SpendAnswer = "spend_answer";
/// A spend is sent again within minutes of its first try, behind few others.
constexpr std::size_t MaxAnswers = 64;

std::string Cookie(const Incoming& incoming, std::string_view name) {
    const auto found = std::ranges::find(incoming.cookies, name, &Fields::value_type::first);
    return found == incoming.cookies.end() ? "" : found->second;
}

int ParseUserId(const std::string& text) {
    const std::int64_t id = ParseLong(text).value_or(0);
    return std::in_range<int>(id) ? static_cast<int>(id) : 0;
}

std::optional<std::int64_t> Stamp(const Request& request, std::string_view field) {
    const auto text = request.Sent().Field(field);
    return text ? ParseLong(*text) : std::nullopt;
}

struct Noted {
    Json charged;             ///< The stamps still noted.
    std::int64_t forgot = 0;  ///< The highest stamp forgotten to keep the list short; 0 if none.
};

/// Notes the stamp of a spend that went through ("spend_id"), forgets those below the one that the client
/// says everything is settled below ("settled_below") and the oldest beyond the most that it keeps.
Noted NoteSpend(Request& request, const User& me) {
    const auto stamp = Stamp(request, "spend_id");
    const Json* known = me.FindDoc(Spends);
    if (!stamp && (!known || !known->contains("charged"))) return {Json::array()};
    Json& spends = me.Doc(Spends);
    Json& charged = spends["charged"];
    if (!charged.is_array()) charged = Json::array();
    Json kept = Json::array();
    const auto settled = Stamp(request, "settled_below");
    for (const Json& noted : charged)
        if (!settled || noted.get<std::int64_t>() >= *settled) kept.push_back(noted);
    charged = std::move(kept);

    Noted noted{.charged = Json::array()};
    if (stamp && Int(request.reply, "ret_val") == 0) {
        charged.push_back(*stamp);
        request.SendMoney();
    }
    while (charged.size() > MaxCharged) {
        const std::int64_t oldest = charged.front().get<std::int64_t>();
        spends["forgot"] = std::max(Long(spends, "forgot"), oldest);
        charged.erase(charged.begin());
    }
    noted.charged = charged;
    noted.forgot = Long(spends, "forgot");
    return noted;
}

/// The caller's balance, with the count of balances written so far and the spends that it has charged.
void AddMoney(Request& request, const User& me, const Json& charged) {
    Json& money = request.reply["money_data"];
    money["money_ver"] = Add(me.Doc(Spends), "ver", 1);
    money["spent"] = charged;
    money.update(me.Wallet());  // last, as scripts that read the balance expect
}

/// The first answer to the request's spend, if the server charged it already for the same command.
const Json* FirstAnswer(Request& request) {
    const auto stamp = Stamp(request, "spend_id");
    const auto me = stamp && request.CallerId() != 0 ? request.FindUser(request.CallerId()) : std::nullopt;
    const Json* kept = me ? me->FindDoc(SpendAnswer, *stamp) : nullptr;
    if (!kept || Text(*kept, "msg") != request.Sent().module || Text(*kept, "cmd") != request.Sent().command)
        return nullptr;
    return &kept->at("reply");
}

/// Keeps the answer to a spend that went through, for as long as it may be sent again.
void KeepAnswer(Request& request, const User& me) {
    const auto stamp = Stamp(request, "spend_id");
    if (!stamp || Int(request.reply, "ret_val") != 0) return;
    me.Doc(SpendAnswer, *stamp) = {
        {"msg", request.Sent().module}, {"cmd", request.Sent().command}, {"reply", request.reply}};
    Json& answered = me.Doc(Spends)["answered"];
    if (!answered.is_array()) answered = Json::array();
    answered.push_back(*stamp);
    while (answered.size() > MaxAnswers) {
        me.Doc(SpendAnswer, answered.front().get<std::int64_t>()).clear();
        answered.erase(answered.begin());
    }
}

/// Adds what every reply carries.
void Complete(Request& request) {
    Json& reply = request.reply;
    const auto me = request.CallerId() != 0 ? request.FindUser(request.CallerId()) : std::nullopt;
    if (Json* untold = me && !request.Sent().module.empty() ? me->FindDoc(UntoldMoney) : nullptr) {
        me->Wallet();
        *untold = Json::object();
    }
    if (me) {
        const Noted noted = NoteSpend(request, *me);
        if (!noted.charged.empty() || Stamp(request, "settled_below")) {
            reply["spent"] = noted.charged;
            // The list no longer tells of those below: it is not for them to be thought uncharged.
            if (noted.forgot > 0) reply["spent_from"] = noted.forgot + 1;
        }
        if (request.UsedWallet(me->id)) AddMoney(request, *me, noted.charged);
    }
    reply["ret_val"] = std::to_string(Int(reply, "ret_val"));
    reply["ret_type"] = std::to_string(Int(reply, "ret_type"));
    reply["now_server_time"] = request.Date();
    if (me) KeepAnswer(request, *me);
}

/// Gives the words after a control's name the names of its parameters.
Fields NameArguments(const std::string& name, const std::string& parameters,
                     const std::vector<std::string>& arguments) {
    const std::vector<std::string> names = Split(parameters, ' ');
    const auto optional = [](const std::string& parameter) { return parameter.starts_with('['); };
    if (arguments.size() > names.size() || (arguments.size() < names.size() && !optional(names[arguments.size()])))
        throw std::runtime_error(fmt::format("usage: {} {}", name, parameters));
    Fields fields;
    for (std::size_t i = 0; i < arguments.size(); ++i)
        fields.emplace_back(optional(names[i]) ? names[i].substr(1, names[i].size() - 2) : names[i], arguments[i]);
    return fields;
}

/// `<module> <cmd> key=value...` as the request that it stands for; the words start with a verb.
Incoming Command(const std::vector<std::string>& words, WireForm form) {
    Incoming incoming;
    incoming.form = form;
    incoming.module = words[1];
    incoming.command = words[2];
    incoming.fields = {{"msg", words[1]}, {"cmd", words[2]}};
    for (auto word = words.begin() + 3; word != words.end(); ++word) {
        const std::size_t equals = word->find('=');
        if (equals == std::string::npos) throw std::runtime_error("usage: send|room module cmd key=value...");
        incoming.fields.emplace_back(word->substr(0, equals), word->substr(equals + 1));
    }
    return incoming;
}

}  // namespace

Backend::Backend(const Options& options)
    : clock(options.clock),
      realm{.registry = registry,
            .database = Database(options.data),
            .tables = Tables(options.resources, options.edition),
            .edition = options.edition} {
    AddModules(registry);
    if (options.extend) options.extend(registry);
    // Counting the starts keeps a restart from dealing the same cards again.
    Run(0, {},
        [&](Request& request) { realm.chance.seed(*options.seed ^ (std::uint64_t(request.NextId("start")) << 40)); });
}

void Backend::Furnish() {
    std::promise<void> locked;
    furnishing = std::jthread([this, &locked, now = static_cast<Time>(clock())] {
        const std::lock_guard lock(mutex);
        locked.set_value();
        Guarded("furnishing the residents", [&] { RunAt(now, 0, {}, SettleResidents); });
    });
    locked.get_future().wait();  // from here on every request waits for the residents
}

Json Backend::Run(int callerId, const Incoming& incoming, const Handler& handler) {
    return RunAt(static_cast<Time>(clock()), callerId, incoming, handler);
}

Json Backend::RunAt(Time now, int callerId, const Incoming& incoming, const Handler& handler) {
    const std::lock_guard lock(mutex);
    Request request(realm, now, callerId, incoming);
    if (const Json* first = FirstAnswer(request)) {
        // Sent again for want of an answer: the same answer, and nothing charged or told again.
        request.reply = *first;
        return std::move(request.reply);
    }
    handler(request);
    Complete(request);
    request.Commit();
    // All of a request's pushes at once: a room thread that sends them while they are handed over must not part
    // them, or members of one room would hear its news in different orders.
    if (std::vector<Push> pushes = request.TakePushes(); deliver && !pushes.empty()) deliver(std::move(pushes));
    return std::move(request.reply);
}

std::pair<int, bool> Backend::Identify(const Incoming& incoming) {
    const std::lock_guard lock(mutex);
    World world(realm, static_cast<Time>(clock()), 0);
    const auto user = world.FindUser(ParseUserId(Cookie(incoming, "cookie_user_id")));
    if (!user) return {0, false};
    return {user->id, IsLoggedIn(*user, Cookie(incoming, "cookie_login_rand"))};
}

Json Backend::Answer(const Incoming& incoming) {
    const std::lock_guard lock(mutex);
    const auto [userId, proven] = Identify(incoming);
    const Registry::Route* route =
        registry.FindRoute(incoming.form == WireForm::Socket, incoming.module, incoming.command);
    if (route && route->needsLogin && userId != 0 && !proven) return Decline(incoming, LoggedInElsewhere, 0);
    return AnswerAs(proven ? userId : 0, incoming);
}

Json Backend::AnswerAs(int callerId, const Incoming& incoming) {
    const Registry::Route* route =
        registry.FindRoute(incoming.form == WireForm::Socket, incoming.module, incoming.command);
    if (!route) return Refused(callerId, incoming, {UnknownCommand, {{"err_msg", "no such module or command"}}});
    if (route->needsLogin && callerId == 0) return Decline(incoming, LoggedOut, 0);

    Json reply;
    bool full = false;
    const bool sound = Guarded(incoming.module + " " + incoming.command, [&] {
        try {
            reply = Run(callerId, incoming, [&](Request& request) {
                if (callerId != 0) request.Me().Doc("times")["seen"] = request.Now();
                route->handler(request);
            });
        } catch (const Refusal& refusal) {
            reply = Refused(callerId, incoming, refusal);
        } catch (const DiskFullError&) {
            full = true;
            throw;
        }
    });
    if (sound) return reply;
    const Refusal refusal{full ? DiskFull : DatabaseError, Json::object()};
    // Saying no writes nothing, but should even that fail, the bare refusal still goes.
    try {
        return Refused(callerId, incoming, refusal);
    } catch (const std::exception&) {
        return Json{{"ret_val", Failed}, {"ret_type", refusal.retType}};
    }
}

Json Backend::Refused(int callerId, const Incoming& incoming, const Refusal& refusal) {
    return Run(callerId, incoming, [&](Request& request) {
        request.reply = refusal.fields;
        request.reply["ret_val"] = Failed;
        request.reply["ret_type"] = refusal.retType;
        // The client may have spent the money already, counting on a yes.
        if (request.FindUser(callerId)) request.SendMoney();
    });
}

Json Backend::Decline(const Incoming& incoming, int retVal, int retType) {
    if (retVal == Failed) {
        const auto [userId, proven] = Identify(incoming);
        return Refused(proven ? userId : 0, incoming, {retType, Json::object()});
    }
    return Run(0, incoming, [&](Request& request) { request.reply = {{"ret_val", retVal}, {"ret_type", retType}}; });
}

Incoming Backend::InPlayersRoom(Incoming incoming) {
    int player = 0;
    Run(0, {}, [&](Request& request) { player = LatestLogin(request); });
    const std::lock_guard lock(mutex);
    for (const auto& [room, members] : realm.rooms)
        if (std::ranges::find(members, player) != members.end()) incoming.room = room;
    if (incoming.room.empty()) throw std::runtime_error("the player is in no room");
    return incoming;
}

Json Backend::Control(std::vector<std::string> words) {
    int userId = 0;
    if (words.size() > 2 && words[0] == "as") {
        userId = ParseUserId(words[1]);
        words.erase(words.begin(), words.begin() + 2);
    } else {
        Run(0, {}, [&](Request& request) { userId = LatestLogin(request); });
    }
    if (words.size() >= 3 && words[0] == "send") return AnswerAs(userId, Command(words, WireForm::UrlEncoded));
    if (words.size() >= 4 && words[0] == "room")
        return AnswerAs(userId, InPlayersRoom(Command(words, WireForm::Socket)));
    for (auto nameEnd = words.end(); nameEnd != words.begin(); --nameEnd) {
        const auto found = registry.Controls().find(Join({words.begin(), nameEnd}, " "));
        if (found == registry.Controls().end()) continue;
        Incoming incoming;
        incoming.fields = NameArguments(found->first, found->second.parameters, {nameEnd, words.end()});
        try {
            return Run(userId, incoming, [&](Request& request) {
                found->second.handler(request);
                // The game hears of it with its next request, the minute poll at the latest, as of a change made
                // elsewhere.
                if (request.UsedWallet(request.CallerId())) request.Me().Doc(UntoldMoney)["since"] = request.Now();
            });
        } catch (const Refusal& refusal) {
            const bool nobody = refusal.retType == NoSuchUser && userId == 0;
            throw std::runtime_error(fmt::format("\"{}\" was refused with {} {}", Join(words, " "), refusal.retType,
                                                 nobody ? "(nobody has logged in)" : Text(refusal.fields, "err_msg")));
        }
    }
    throw std::runtime_error(fmt::format("the sandbox has no control \"{}\"; \"help\" lists them", Join(words, " ")));
}

std::vector<std::string> Backend::ControlUsages() const {
    std::vector<std::string> usages;
    for (const auto& [name, control] : registry.Controls()) usages.push_back(name + " " + control.parameters);
    return usages;
}

void Backend::ConnectRooms(int port, std::function<void(std::vector<Push>)> receiver) {
    const std::lock_guard lock(mutex);
    realm.roomPort = port;
    deliver = std::move(receiver);
}

void Backend::EnterRoom(const std::string& room, int userId) {
    const std::lock_guard lock(mutex);
    realm.rooms[room].push_back(userId);
}

void Backend::LeaveRoom(const std::string& room, int userId) {
    const std::lock_guard lock(mutex);
    std::erase(realm.rooms[room], userId);
    if (realm.rooms[room].empty()) realm.rooms.erase(room);
    Guarded("leaving a room", [&] { Run(userId, {.room = room}, std::cref(registry.onLeaveRoom)); });
}

std::vector<int> Backend::RoomMembers(const std::string& room) {
    const std::lock_guard lock(mutex);
    const auto found = realm.rooms.find(room);
    return found == realm.rooms.end() ? std::vector<int>() : found->second;
}

int Backend::Admit(const std::string& room, int userId) {
    try {
        Run(userId, {.room = room}, std::cref(registry.onJoinRoom));
        return 0;
    } catch (const Refusal& refusal) {
        return refusal.retType;
    }
}

void Backend::Tick() {
    const std::lock_guard lock(mutex);
    const double now = clock();
    if (realm.rooms.empty() || now - lastTick < TickSeconds) return;
    lastTick = now;
    Guarded("the room tick", [&] { Run(0, {}, std::cref(registry.onRoomTick)); });
}

bool Backend::Guarded(const std::string& where, const std::function<void()>& call) {
    std::string what;
    try {
        call();
        return true;
    } catch (const Refusal& refusal) {
        what = fmt::format("refused with {} {}", refusal.retType, Text(refusal.fields, "err_msg"));
    } catch (const DiskFullError& full) {
        // The machine's trouble, not the server's: the player is told, and nothing was kept.
        fmt::print(stderr, "sandbox: {}: {}\n", where, full.what());
        return false;
    } catch (const std::exception& error) {
        what = error.what();
    }
    fmt::print(stderr, "sandbox: {}: {}\n", where, what);
    const std::lock_guard lock(mutex);
    if (errors.size() < MaxErrors) errors.push_back(where + ": " + what);
    return false;
}

std::vector<std::string> Backend::TakeErrors() {
    const std::lock_guard lock(mutex);
    return std::exchange(errors, {});
}

}  // namespace sandbox
