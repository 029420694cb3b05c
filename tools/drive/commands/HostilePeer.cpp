// The peer speaks over a bare socket, so that it can also send what the engine's own client never would: frames cut
// short, frames too long, and bytes that are no frame at all.
#include "tools/drive/commands/HostilePeer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <functional>
#include <regex>

#include "engine/core/Random.h"
#include "engine/device/Descriptor.h"
#include "engine/net/RoomCodec.h"
#include "engine/net/RoomObject.h"
#include "sandbox/Sandbox.h"
#include "tools/drive/Commands.h"
#include "world/user/UserMgr.h"

namespace drive {
namespace {

using engine::RoomArray;
using engine::RoomBytes;
using engine::RoomObject;
using engine::RoomValue;

/// How long the server may take to make room for the rest of a frame.
constexpr int SendPatienceMs = 2000;

/// The park's room commands, and some that are not.
constexpr std::array ParkCommands{"2", "3", "4", "5", "7", "8", "9", "10", "13", "14", "99", "-1", "abc", ""};
constexpr std::array Fields{"user_id",     "t_user_id",       "pets_id",     "position",      "cloth",
                            "on_cloth",    "off_cloth",       "item_id",     "facilities_id", "bubble_type",
                            "firework_id", "inter_cmd",       "inter_value", "chat_content",  "face_id",
                            "record_file", "record_data_len", "req_id"};
constexpr std::array Texts{"",
                           "1e30,0,1e30",
                           "-99999,0,99999",
                           "nan,nan,nan",
                           "0,0",
                           "(1, 2, 3)",
                           "999999999,abc,,../x",
                           "../../../../etc/passwd",
                           "[ff0000]red[-]{0}%s%n",
                           "-1",
                           "2147483648",
                           "旺财旺财",
                           "\xff\xfe\x80"};

std::string Match(const std::string& text, const char* pattern) {
    std::smatch found;
    return std::regex_search(text, found, std::regex(pattern)) ? found[1].str() : "";
}

}  // namespace

struct HostilePeer::State {
    State(Driver& driver, uint64_t seed) : driver(driver), chance(seed * 7919 + 17) {}

    Driver& driver;
    RandomStream chance;
    engine::Descriptor socket;
    std::string userId, loginRand, petId, room;
    int acts = 0, sent = 0, connections = 0;

    sandbox::Sandbox& Server() { return driver.Server(); }

    // The connection

    bool Connect() {
        if (userId.empty()) {
            const std::string account = Server().Control({"account", "aside", "Mallory"});
            userId = Match(account, R"("user_id"\s*:\s*"?(\d+))");
            loginRand = Match(account, R"("login_rand"\s*:\s*"?(\d+))");
            if (userId.empty()) return false;
            // With a dog of its own it is a member of the room whom the player's game shows and listens to.
            petId =
                Match(Server().Control({"as", userId, "pet", "add", "husky", "Mallory"}), R"("pets_id"\s*:\s*"?(\d+))");
        }
        engine::Descriptor made(::socket(AF_INET, SOCK_STREAM, 0));
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(Server().RoomPort()))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (!made || ::connect(made.Number(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return false;
        fcntl(made.Number(), F_SETFL, fcntl(made.Number(), F_GETFL) | O_NONBLOCK);
        socket = std::move(made);
        room.clear();
        ++connections;
        LogIn(userId, loginRand);
        Follow();
        return true;
    }

    /// Reads and forgets what came; notices a connection that the server closed.
    void Drain() {
        std::array<char, 65536> buffer;
        while (socket) {
            const ssize_t got = ::recv(socket.Number(), buffer.data(), buffer.size(), 0);
            if (got > 0) continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            socket = engine::Descriptor();
        }
    }

    /// Waits for room to send, reading what comes meanwhile so that the server is never kept waiting on the peer.
    bool AwaitRoom() {
        pollfd ends{.fd = socket.Number(), .events = POLLIN | POLLOUT};
        while (socket && ::poll(&ends, 1, SendPatienceMs) > 0) {
            if (ends.revents & POLLOUT) return true;
            Drain();
        }
        return false;
    }

    /// A frame that does not go out whole leaves the stream broken, so the connection is given up.
    void SendBytes(std::string_view bytes) {
        if (!socket) return;
        ++sent;
        while (!bytes.empty()) {
            const ssize_t put = ::send(socket.Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (put > 0) {
                bytes.remove_prefix(static_cast<size_t>(put));
            } else if (put == 0 || (errno != EAGAIN && errno != EWOULDBLOCK) || !AwaitRoom()) {
                socket = engine::Descriptor();
                return;
            }
        }
    }

    void Send(const RoomObject& message) { SendBytes(engine::EncodeRoomMessage(message)); }

    void LogIn(const std::string& who, const std::string& secret) {
        Send(RoomObject()
                 .Put("op", "login")
                 .Put("user", "")
                 .Put("password", "")
                 .Put("zone", "101")
                 .Put("params", RoomObject().Put("user_id", who).Put("login_rand", secret)));
    }

    /// Into the room that the player is in, when he is in one.
    void Follow() {
        const int player = tamsel::UserMgr::i().MyUserId();
        if (player == 0) return;
        const std::string now =
            Match(Server().Control({"as", std::to_string(player), "room", "name"}), R"re("room"\s*:\s*"([^"]*)")re");
        if (now.empty() || now == room) return;
        room = now;
        Send(RoomObject().Put("op", "join").Put("room", room).Put("password", ""));
        Extension("park", RoomObject().Put("cmd", "4").Put("pets_id", petId).Put("cloth", ""));
    }

    void Extension(const std::string& module, RoomObject params) {
        Send(RoomObject().Put("op", "extension").Put("cmd", module).Put("params", std::move(params)));
    }

    // The mischief

    std::string SomeText() { return Texts[chance.Range(0, std::ssize(Texts))]; }

    RoomValue SomeValue() {
        switch (chance.Range(0, 9)) {
            case 0: return std::int32_t{-1};
            case 1: return std::int64_t{1} << 62;
            case 2: return std::numeric_limits<double>::quiet_NaN();
            case 3: return true;
            case 4: return RoomArray{RoomValue{std::string("1")}, RoomValue{RoomObject()}};
            case 5: return RoomObject().Put("cmd", "7");
            case 6: return RoomBytes(64, 0xff);
            case 7: return RoomValue{};
            default: return SomeText();
        }
    }

    /// A park command whose fields have values of any type.
    void WrongTypes() {
        RoomObject params;
        params.Put("cmd", chance.Range(0, 4) ? RoomValue{std::string(ParkCommands[chance.Range(0, 10)])} : SomeValue());
        for (int field = chance.Range(1, 6); field > 0; --field)
            params.Put(Fields[chance.Range(0, std::ssize(Fields))], SomeValue());
        Extension(chance.Range(0, 5) ? "park" : "chat", std::move(params));
    }

    /// Texts that pass for the right type but not for sense, so that the room passes them on to the player.
    void Nonsense() {
        const std::string me = userId, player = tamsel::UserMgr::i().strMyUserId();
        const std::string text = SomeText();
        switch (chance.Range(0, 8)) {
            case 0: return Extension("park", RoomObject().Put("cmd", "7").Put("position", text));
            case 1: return Extension("park", RoomObject().Put("cmd", "8").Put("on_cloth", text).Put("off_cloth", text));
            case 2: return Extension("chat", RoomObject().Put("cmd", "1").Put("chat_content", text));
            case 3:
                return Extension("chat", RoomObject()
                                             .Put("cmd", "3")
                                             .Put("record_file", text)
                                             .Put("record_data_len", SomeText())
                                             .Put("record_cnt", SomeText())
                                             .Put("record_clip_duration", SomeText()));
            case 4: return Extension("chat", RoomObject().Put("cmd", "2").Put("face_id", SomeText()));
            case 5:
                return Extension("park", RoomObject()
                                             .Put("cmd", "13")
                                             .Put("t_user_id", player)
                                             .Put("inter_cmd", text)
                                             .Put("inter_value", "2147483647")
                                             .Put("item_id", SomeText()));
            case 6:
                return Extension("park", RoomObject().Put("cmd", "4").Put("pets_id", SomeText()).Put("cloth", text));
            default: return Extension("park", RoomObject().Put("cmd", "9").Put("bubble_type", SomeText()));
        }
    }

    /// Speaks for the player: his id in the fields, and a login in his name with a number guessed.
    void AnotherUsersId() {
        const std::string player = tamsel::UserMgr::i().strMyUserId();
        if (chance.Range(0, 4) == 0) return LogIn(player, std::to_string(chance.Range(1, 1 << 30)));
        Extension("park", RoomObject()
                              .Put("cmd", std::string(ParkCommands[chance.Range(0, 10)]))
                              .Put("user_id", player)
                              .Put("t_user_id", player)
                              .Put("position", "0,0,0")
                              .Put("item_id", "3")
                              .Put("on_cloth", "10100001"));
    }

    /// A chat line of up to half a megabyte, or a frame that says it is longer than any may be.
    void Huge() {
        if (chance.Range(0, 3) == 0) return SendBytes(std::string("\x00\x20\x00\x00", 4) + std::string(4096, 'x'));
        const int length = std::array{2000, 65000, 400000}[chance.Range(0, 3)];
        std::string line(length, 'w');
        for (int i = 0; i < length; i += chance.Range(1, 400)) line[i] = ' ';
        Extension("chat", RoomObject().Put("cmd", "1").Put("chat_content", std::move(line)));
    }

    /// Half a frame, then either hanging up or the next frame on top of it.
    void Truncated() {
        const std::string frame = engine::EncodeRoomMessage(
            RoomObject().Put("op", "extension").Put("cmd", "park").Put("params", RoomObject().Put("cmd", "7")));
        SendBytes(frame.substr(0, chance.Range(1, std::ssize(frame))));
        if (chance.Range(0, 2) == 0) socket = engine::Descriptor();
    }

    /// Operations and commands that do not exist, and bytes that are not a map.
    void Unknown() {
        switch (chance.Range(0, 5)) {
            case 0: return Send(RoomObject().Put("op", "teleport").Put("room", "park_1"));
            case 1: return Extension("nosuch", RoomObject().Put("cmd", "1"));
            case 2: return Extension("park", RoomObject().Put("cmd", "99"));
            case 3: return SendBytes(std::string("\x00\x00\x00\x03\x93\x01\x02", 7));  // a list of three
            default: {
                std::string bytes = "\x00\x00\x00\x10";
                for (int i = 0; i < 16; ++i) bytes += static_cast<char>(chance.Range(0, 256));
                return SendBytes(bytes);
            }
        }
    }

    /// Hundreds of moves or lines at once.
    void Flood() {
        const bool talk = chance.Range(0, 2) == 0;
        for (int i = chance.Range(50, 250); i > 0 && socket; --i)
            if (talk)
                Extension("chat", RoomObject().Put("cmd", "1").Put("chat_content", fmt::format("line {}", i)));
            else
                Extension("park", RoomObject()
                                      .Put("cmd", "7")
                                      .Put("position", fmt::format("{},0,{}", chance.Range(-400, 400), i % 300)));
    }

    void Act() {
        Drain();
        if (!socket && !Connect()) return;
        if (acts++ % 20 == 0) Follow();
        // Floods, huge frames and broken streams now and then, in a hundred; the rest often.
        struct Mischief {
            int share;
            void (State::*act)();
        };
        constexpr std::array Mischiefs{
            Mischief{30, &State::WrongTypes}, Mischief{35, &State::Nonsense}, Mischief{15, &State::AnotherUsersId},
            Mischief{6, &State::Unknown},     Mischief{5, &State::Huge},      Mischief{5, &State::Truncated},
            Mischief{4, &State::Flood}};
        int roll = chance.Range(0, 100);
        for (const auto& [share, act] : Mischiefs) {
            if (roll < share) return (this->*act)();
            roll -= share;
        }
    }
};

HostilePeer::HostilePeer(Driver& driver, uint64_t seed) : state(std::make_unique<State>(driver, seed)) {}
HostilePeer::~HostilePeer() = default;

void HostilePeer::Act() {
    state->Act();
}

int HostilePeer::Sent() const {
    return state->sent;
}

int HostilePeer::Connections() const {
    return state->connections;
}

namespace {

DRIVE_COMMAND(Hostile, "hostile <acts>",
              "a peer in the player's room sends that many pieces of mischief, a frame apart") {
    HostilePeer peer(driver, driver.setup.launch.seed.value_or(0));
    for (int acts = args.Int(); acts > 0; --acts) {
        peer.Act();
        driver.Wait(Time::Step);
    }
    driver.Wait(1);
    fmt::print("hostile peer: {} messages over {} connections\n", peer.Sent(), peer.Connections());
}

}  // namespace

}  // namespace drive
