/*
 * Prepares the accounts of a crowd and reduces what clients and games record to comparable lists
 * of deeds. Furnish runs its own sandbox on the data folder and has destroyed it by the time it
 * returns, so another server can then open that folder. Room messages and log lines share one
 * decoder for park events, which lets a test hold both against the same expectation. The leak
 * check flattens messages to scalar values and looks each up among the other members' secrets.
 */
#include "tests/crowd/Crowd.h"

#include <fmt/format.h>

#include <fstream>
#include <set>
#include <stdexcept>

#include "engine/resource/Resources.h"
#include "sandbox/Sandbox.h"
#include "sandbox/core/Coding.h"

namespace crowd {
namespace {

using sandbox::Int;
using sandbox::Text;

/// A form of identity number that the sandbox takes; it keeps none of it.
constexpr const char* IdentityNumber = "11010519491231002X";

class Furnisher {
public:
    explicit Furnisher(const std::filesystem::path& data)
        : server({.data = data, .resources = engine::Resources::BuiltFolder(), .seed = 7}) {}
    // A destructor is noexcept by default, and a throw would then end the program; this lets the
    // sandbox's errors reach the caller of Furnish.
    ~Furnisher() noexcept(false) {
        if (const auto errors = server.TakeErrors(); !errors.empty())
            throw std::runtime_error("the sandbox failed: " + errors.front());
    }

    Json Control(const Member& member, std::vector<std::string> words) {
        // The prefix says whom the command acts for: "set level 10" for member 5 is sent as "as 5
        // set level 10".
        words.insert(words.begin(), {"as", std::to_string(member.id)});
        return Json::parse(server.Control(words));
    }

    void Call(const Member& member, const char* module, int command, sandbox::Fields fields) {
        const Json reply = Json::parse(server.Call(member.id, module, command, std::move(fields)));
        if (Int(reply, "ret_val") != 0)
            throw std::runtime_error(fmt::format("{} {} was refused: {}", module, command, reply.dump()));
    }

    // The account comes first, because every later call and control is addressed to its user_id.
    // Names and passwords derive from the number: 3 gives crowd03, paw111x and key159z. As 37 and
    // 53 share no factor with 1000, the passwords stay distinct for 1000 consecutive numbers.
    Member Make(const std::string& nick, int number, bool vip) {
        Member member{.nick = nick,
                      .loginName = fmt::format("crowd{:02}", number),
                      .password = fmt::format("paw{:03}x", number * 37 % 1000),
                      .email = fmt::format("crowd{:02}@example.org", number),
                      .tradePassword = fmt::format("key{:03}z", number * 53 % 1000)};
        const Json made = Json::parse(server.Control({"account", nick}));
        member.id = Int(made, "user_id");
        member.loginRand = Int(made, "login_rand");
        Call(member, "login", 3,
             {{"user_name", member.loginName}, {"pwd", member.password}, {"find_pwd_email", member.email}});
        Call(member, "user", 23, {{"trade_pwd", member.tradePassword}});
        Call(member, "login", 100, {{"name", nick}, {"idCard", IdentityNumber}});
        member.petId = Int(Control(member, {"pet", "add", std::to_string(number % 5 + 1), nick + "Dog"}), "pets_id");
        for (auto words : {std::vector<std::string>{"set", "level", "10"},
                           {"task", "skip-guide"},
                           {"task", "done-up-to", "100021"},
                           {"login_reward", "daily-draws", "0"}})
            Control(member, words);
        if (vip) Control(member, {"set", "user", "vip", "5000"});
        return member;
    }

    sandbox::Sandbox server;
};

void Add(std::vector<Deed>& deeds, int listener, int actor, std::string kind, std::string detail = {}) {
    if (actor != listener) deeds.push_back({actor, std::move(kind), std::move(detail)});
}

/// The deeds in one message of the park or the chat: a reply or a push alike.
void ReadExtension(std::vector<Deed>& deeds, int listener, const std::string& module, const Json& params) {
    // Comes before the module and command are looked at, so a refusal throws even for a command
    // that is ignored below.
    if (Text(params, "ret_val") != "0") throw std::runtime_error("refused: " + params.dump());
    const std::string command = Text(params, "cmd");
    const Json data = params.value(module == "chat" ? "chat_data" : "park_data", Json::object());
    if (module == "chat" && command == "1")
        return Add(deeds, listener, Int(data, "user_id"), "chat", Text(data, "chat_content"));
    if (module != "park") return;
    // The data is keyed by user id, so one message can yield several deeds: keys "12" and "15"
    // under command 4 are two arrivals.
    if (command == "4" || command == "5")
        for (const auto& [id, record] : data.items())
            Add(deeds, listener, std::stoi(id), command == "4" ? "arrive" : "gone");
    else if (command == "7")
        Add(deeds, listener, Int(data, "user_id"), "run", Text(data, "position"));
    else if (command == "2")
        Add(deeds, listener, Int(data, "user_id"), "ride", Text(data, "facilities_id"));
}

// Strings are taken without quotes and other scalars as their JSON text, so a login_rand of 4711
// is found whether it travels as a number or a string. Object keys are passed over.
void Collect(const Json& value, std::vector<std::string>& leaves) {
    if (value.is_structured())
        for (const auto& [key, member] : value.items()) Collect(member, leaves);
    else
        leaves.push_back(value.is_string() ? value.get<std::string>() : value.dump());
}

}  // namespace

// LeakedSecrets compares whole values, so each form a password can take, plain or MD5, needs its
// own entry.
std::vector<std::string> Member::Secrets() const {
    return {std::to_string(loginRand),  password, sandbox::Md5(password), loginName, email, tradePassword,
            sandbox::Md5(tradePassword)};
}

std::vector<Member> Furnish(const std::filesystem::path& data, const std::vector<std::string>& nicks, int vips) {
    Furnisher furnisher(data);
    std::vector<Member> members;
    // With 22 nicks and 2 VIPs, i + vips first reaches 22 at i = 20. Adding, rather than
    // subtracting from the size, avoids an unsigned wraparound when vips exceeds the number of
    // nicks.
    for (std::size_t i = 0; i < nicks.size(); ++i)
        members.push_back(furnisher.Make(nicks[i], static_cast<int>(i) + 1, i + vips >= nicks.size()));
    furnisher.server.Control({"as", std::to_string(members.front().id), "park", "residents", "off"});
    return members;
}

std::vector<Deed> DeedsHeard(const std::vector<Json>& heard, int listener) {
    std::vector<Deed> deeds;
    for (const Json& message : heard) {
        const std::string op = Text(message, "op");
        // The room's exit has its own op, while the park's "gone" arrives as an extension; they
        // stay two separate deeds.
        if (op == "exit") Add(deeds, listener, Int(message.value("user", Json::object()), "id"), "exit");
        if (op == "extension")
            ReadExtension(deeds, listener, Text(message, "cmd"), message.value("params", Json::object()));
    }
    return deeds;
}

std::vector<Deed> DeedsLogged(const std::filesystem::path& log, int listener) {
    static const std::string Park = "[ParkAction.DoSuccess] ",
                             Exit = "[SmartEventAction.ExitRoomRet] exit room : ", Chat = "[ChatAction.DoSuccess] 1";
    std::vector<Deed> deeds;
    std::ifstream file(log);
    for (std::string line; std::getline(file, line);) {
        const auto json = [&](const std::string& after) {
            return Json::parse(line.substr(line.find(after) + after.size()), nullptr, false);
        };
        // Bypasses Add because the line names no author: each chat gets actor 0 and no detail, and
        // the listener's own lines count too.
        if (line.ends_with(Chat))
            deeds.push_back({0, "chat"});
        else if (line.find(Park) != std::string::npos)
            ReadExtension(deeds, listener, "park", json(Park));
        else if (line.find(Exit) != std::string::npos)
            Add(deeds, listener, Int(json(Exit).value("user", Json::object()), "id"), "exit");
    }
    return deeds;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Deed for
// failures to read like "12 ride 3".
void PrintTo(const Deed& deed, std::ostream* out) {
    *out << deed.actor << " " << deed.kind << (deed.detail.empty() ? "" : " ") << deed.detail;
}

std::vector<Deed> DeedsOf(const std::vector<Deed>& deeds, int actor) {
    std::vector<Deed> own;
    std::ranges::copy_if(deeds, std::back_inserter(own), [&](const Deed& deed) { return deed.actor == actor; });
    return own;
}

std::vector<std::string> LeakedSecrets(const std::vector<Json>& heard, const std::vector<Member>& others) {
    std::set<std::string> secrets;
    for (const Member& other : others)
        for (const std::string& secret : other.Secrets()) secrets.insert(secret);
    std::vector<std::string> leaves, leaked;
    for (const Json& message : heard) Collect(message, leaves);
    std::ranges::copy_if(leaves, std::back_inserter(leaked),
                         [&](const std::string& leaf) { return secrets.contains(leaf); });
    return leaked;
}

}  // namespace crowd
