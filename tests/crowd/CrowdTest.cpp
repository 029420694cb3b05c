// Twenty bare room clients, and in the long run two real games, in one park room of the `sandbox` program: each
// hears every other arrive, run, ride, chat and leave once, in the order sent, the same as everybody else; one that
// vanishes without a word is told to the room at once; and nobody hears another's secrets.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <poll.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "sandbox/Sandbox.h"
#include "tests/crowd/Crowd.h"
#include "tests/crowd/Programs.h"
#include "tests/crowd/RoomPeer.h"

namespace crowd {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// The room server lets a silent connection go after this long.
constexpr double IdleLimit = 125;
constexpr const char* Room = "1";
constexpr int Peers = 20;
/// What the room's facilities are numbered, from the swing on.
constexpr int Facilities = 3;

struct Folder {
    Folder() {
        std::string name = fs::temp_directory_path() / "crowd-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("no scratch folder");
        path = name;
    }
    ~Folder() { fs::remove_all(path); }

    fs::path path;
};

std::vector<std::string> Nicks(const std::vector<std::string>& first, int peers) {
    std::vector<std::string> nicks = first;
    for (int i = 1; i <= peers; ++i) nicks.push_back(fmt::format("Pup{:02}", i));
    return nicks;
}

class Crowd : public testing::Test {
protected:
    /// Pumps every peer until the condition holds; fails the test after that many seconds of real time.
    void PumpUntil(const std::function<bool()>& condition, double seconds, const std::string& what) {
        for (const auto deadline = Clock::now() + std::chrono::duration<double>(seconds); !condition();) {
            if (Clock::now() > deadline) throw std::runtime_error("it never came: " + what);
            std::vector<pollfd> sockets;
            for (const auto& peer : peers)
                if (peer->IsOpen()) sockets.push_back({.fd = peer->Socket(), .events = POLLIN, .revents = 0});
            poll(sockets.data(), sockets.size(), 20);
            for (const auto& peer : peers) peer->Pump();
        }
    }

    /// Whether the peer has heard that many messages that answer or tell of this.
    static int Count(const RoomPeer& peer, const std::function<bool(const Json&)>& wanted) {
        return static_cast<int>(std::ranges::count_if(peer.heard, wanted));
    }

    static std::function<bool(const Json&)> Op(const std::string& op) {
        return [op](const Json& message) { return sandbox::Text(message, "op") == op; };
    }

    /// Every peer that is still in the room has heard of that deed of that actor.
    bool AllHeard(const Deed& deed) {
        return std::ranges::all_of(peers, [&](const auto& peer) {
            if (!peer->IsOpen() || peer->userId == deed.actor || left.contains(peer->userId)) return true;
            const std::vector<Deed> heard = DeedsHeard(peer->heard, peer->userId);
            return std::ranges::find(heard, deed) != heard.end();
        });
    }

    void Do(RoomPeer& peer, const Deed& deed, const std::string& module, int command, Json params) {
        peer.Command(module, command, std::move(params));
        done[peer.userId].push_back(deed);
    }

    /// Logs in, goes into the room and brings the dog, waiting for each answer.
    void Enter(const Member& member) {
        RoomPeer& peer = *peers.emplace_back(std::make_unique<RoomPeer>(server->roomPort, member.id));
        const auto step = [&](const char* op, Json message, const char* answer) {
            const int before = Count(peer, Op("done"));
            peer.Send(op, std::move(message));
            PumpUntil([&] { return Count(peer, Op("done")) > before; }, 30, op);
            ASSERT_EQ(Count(peer, Op(answer)), 1) << peer.heard.back().dump();
        };
        step("login",
             {{"zone", "101"},
              {"params", {{"user_id", std::to_string(member.id)}, {"login_rand", std::to_string(member.loginRand)}}}},
             "login");
        step("join", {{"room", Room}, {"password", ""}}, "join");
        Do(peer, {member.id, "arrive"}, "park", 4, {{"pets_id", std::to_string(member.petId)}, {"cloth", ""}});
        PumpUntil([&] { return AllHeard({member.id, "arrive"}); }, 30, member.nick + " arriving");
    }

    /// Each peer runs, rides and says something, turn by turn, without waiting for one another.
    void Play(int turns) {
        for (int turn = 0; turn < turns; ++turn)
            for (const auto& peer : peers) {
                const int id = peer->userId;
                const std::string spot = fmt::format("{},0,{}", id % 600 - 300, turn * 10 + id % 7);
                Do(*peer, {id, "run", spot}, "park", 7, {{"position", spot}});
                const std::string facility = std::to_string((id + turn) % Facilities + 1);
                Do(*peer, {id, "ride", facility}, "park", 2, {{"t_user_id", "0"}, {"facilities_id", facility}});
                const std::string line = fmt::format("woof {} from {}", turn, id);
                Do(*peer, {id, "chat", line}, "chat", 1, {{"chat_content", line}});
            }
        for (const auto& [id, deeds] : done)
            for (const Deed& deed : deeds) PumpUntil([&] { return AllHeard(deed); }, 60, deed.kind + " " + deed.detail);
    }

    void Leave(RoomPeer& peer) {
        peer.Send("leave");
        done[peer.userId].push_back({peer.userId, "exit"});
        done[peer.userId].push_back({peer.userId, "gone"});
        PumpUntil([&] { return AllHeard({peer.userId, "gone"}); }, 30, "a leave");
        left.insert(peer.userId);
    }

    /// Hangs up in the middle of the visit, and returns how long the room took to hear of it.
    double Vanish(RoomPeer& peer) {
        const auto start = Clock::now();
        peer.Abandon();
        done[peer.userId].push_back({peer.userId, "exit"});
        done[peer.userId].push_back({peer.userId, "gone"});
        PumpUntil([&] { return AllHeard({peer.userId, "gone"}); }, IdleLimit + 10, "the vanished one's exit");
        left.insert(peer.userId);
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    /// What each peer heard of each other peer is what that one did while both were there, once each and in order.
    void ExpectEachHeardTheOthersOnce() {
        for (const auto& listener : peers) {
            const std::vector<Deed> heard = DeedsHeard(listener->heard, listener->userId);
            for (const auto& [actor, deeds] : done) {
                if (actor == listener->userId) continue;
                std::vector<Deed> expected = deeds;
                if (!HeardLeave(listener->userId, actor))
                    std::erase_if(expected,
                                  [](const Deed& deed) { return deed.kind == "exit" || deed.kind == "gone"; });
                EXPECT_EQ(DeedsOf(heard, actor), expected) << listener->userId << " of " << actor;
            }
        }
    }

    /// Everybody heard the deeds of the others in one and the same order.
    void ExpectOneOrder() {
        const std::vector<Deed> first = DeedsHeard(peers.front()->heard, peers.front()->userId);
        for (const auto& listener : peers) {
            const std::vector<Deed> heard = DeedsHeard(listener->heard, listener->userId);
            const auto shared = [&](const std::vector<Deed>& deeds, int other) {
                std::vector<Deed> kept;
                std::ranges::copy_if(deeds, std::back_inserter(kept), [&](const Deed& deed) {
                    return deed.actor != other && (deed.kind == "run" || deed.kind == "ride" || deed.kind == "chat");
                });
                return kept;
            };
            EXPECT_EQ(shared(heard, peers.front()->userId), shared(first, listener->userId)) << listener->userId;
        }
    }

    void ExpectNoSecretHeard() {
        for (const auto& listener : peers) {
            std::vector<Member> others;
            std::ranges::copy_if(members, std::back_inserter(others),
                                 [&](const Member& member) { return member.id != listener->userId; });
            EXPECT_EQ(LeakedSecrets(listener->heard, others), std::vector<std::string>()) << listener->userId;
        }
    }

    /// Whether the listener was still there when the actor went.
    bool HeardLeave(int listener, int actor) const {
        const auto at = [&](int id) { return std::ranges::find(leaveOrder, id) - leaveOrder.begin(); };
        return at(actor) < at(listener);
    }

    Folder folder;
    std::vector<Member> members;
    std::unique_ptr<Server> server;
    std::vector<std::unique_ptr<RoomPeer>> peers;
    std::map<int, std::vector<Deed>> done;
    std::set<int> left;
    std::vector<int> leaveOrder;
};

TEST_F(Crowd, TwentyPeersHearEachOtherOnceInOrderAndNoSecrets) {
    members = Furnish(folder.path / "server", Nicks({}, Peers), 2);
    server = std::make_unique<Server>(folder.path / "server", folder.path / "server.log");
    for (const Member& member : members) Enter(member);
    Play(2);

    leaveOrder.push_back(peers.back()->userId);
    EXPECT_LT(Vanish(*peers.back()), 5);
    for (auto peer = peers.rbegin() + 1; peer != peers.rend(); ++peer) {
        leaveOrder.push_back((*peer)->userId);
        Leave(**peer);
    }
    ExpectEachHeardTheOthersOnce();
    ExpectOneOrder();
    ExpectNoSecretHeard();
}

}  // namespace
}  // namespace crowd
