// Twenty bare room clients, and in the long run two real games, in one park room of the `sandbox` program: each
// hears every other arrive, run, ride, chat and leave once, in the order sent, the same as everybody else; one that
// vanishes without a word is told to the room at once; and nobody hears another's secrets.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <poll.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <sstream>

#include "sandbox/Sandbox.h"
#include "sandbox/core/Coding.h"
#include "tests/crowd/Crowd.h"
#include "tests/crowd/Game.h"
#include "tests/crowd/Programs.h"
#include "tests/crowd/RoomPeer.h"

namespace crowd {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// The room server lets a silent connection go after this long; the peers ping as often as a game does.
constexpr double IdleLimit = 125;
constexpr auto PingEvery = std::chrono::seconds(30);
constexpr const char* Room = "1";
constexpr int Peers = 20;
/// The park's bridge, hoops, swing and stump.
constexpr int Facilities = 4;
/// How long, in real time, a game may take for a step of its script on a busy machine.
constexpr double GamePatience = 900;

/// What was done in the room, and who was there to hear it.
struct Sent {
    Deed deed;
    std::set<int> audience;
};

class Crowd : public testing::Test {
protected:
    /// Pumps every peer until the condition holds; fails the test after that many seconds of real time.
    void PumpUntil(const std::function<bool()>& condition, double seconds, const std::string& what) {
        for (const auto deadline = Clock::now() + std::chrono::duration<double>(seconds); !condition();) {
            if (Clock::now() > deadline) throw std::runtime_error("it never came: " + what);
            if (Clock::now() > lastPing + PingEvery) {
                for (const auto& peer : peers) peer->Ping();
                lastPing = Clock::now();
            }
            std::vector<pollfd> sockets;
            for (const auto& peer : peers)
                if (peer->IsOpen()) sockets.push_back({.fd = peer->Socket(), .events = POLLIN, .revents = 0});
            poll(sockets.data(), sockets.size(), 20);
            for (const auto& peer : peers) peer->Pump();
        }
    }

    /// Every peer in the room but the actor has heard of the deed.
    bool AllHeard(const Deed& deed) {
        return std::ranges::all_of(peers, [&](const auto& peer) {
            if (!present.contains(peer->userId) || peer->userId == deed.actor) return true;
            return std::ranges::count(DeedsHeard(peer->heard, peer->userId), deed) > 0;
        });
    }

    void Await(const Deed& deed, double seconds = 60) {
        PumpUntil([&] { return AllHeard(deed); }, seconds,
                  fmt::format("{} {} of {}", deed.kind, deed.detail, deed.actor));
    }

    /// Waits for the game's deed, as long as the game plays on.
    void Await(Game& game, const Deed& deed) {
        PumpUntil(
            [&] {
                if (game.program.HasEnded()) throw std::runtime_error("the game stopped: " + game.Output());
                return AllHeard(deed);
            },
            GamePatience, fmt::format("{} {} of {}", deed.kind, deed.detail, game.player.nick));
    }

    /// Those in the room hear of it; an arrival, those who come later too.
    void Note(const Deed& deed) {
        std::set<int> audience = deed.kind == "arrive" ? everybody : present;
        audience.erase(deed.actor);
        sent.push_back({deed, std::move(audience)});
    }

    void Do(RoomPeer& peer, const Deed& deed, const std::string& module, int command, Json params) {
        peer.Command(module, command, std::move(params));
        Note(deed);
    }

    /// Logs in, goes into the room and brings the dog, waiting for each answer.
    void Enter(const Member& member) {
        RoomPeer& peer = *peers.emplace_back(std::make_unique<RoomPeer>(server->roomPort, member.id, member.nick));
        const auto step = [&](const std::string& op, Json message) {
            const auto answers = [&](const std::string& wanted) {
                return std::ranges::count_if(peer.heard, [&](const Json& heard) { return heard["op"] == wanted; });
            };
            peer.Send(op.c_str(), std::move(message));
            PumpUntil([&] { return answers(op) + answers(op + "_error") > 0; }, 30, op);
            ASSERT_EQ(answers(op), 1) << peer.heard.back().dump();
        };
        const Json credentials = {{"user_id", std::to_string(member.id)},
                                  {"login_rand", std::to_string(member.loginRand)}};
        step("login", {{"zone", "101"}, {"params", credentials}});
        step("join", {{"room", Room}, {"password", ""}});
        Do(peer, {member.id, "arrive"}, "park", 4, {{"pets_id", std::to_string(member.petId)}, {"cloth", ""}});
        Await({member.id, "arrive"});
        present.insert(member.id);
    }

    /// Where the peer's dog runs to: on either side of the lawn, in view above the chat, leaving the middle to the
    /// games.
    static std::string Spot(std::size_t peer, int turn) {
        const int column = static_cast<int>(peer % 10), side = peer < 10 ? -1 : 1;
        return fmt::format("{},0,{}", side * (140 + column * 22), column % 4 * 25 - 260 + turn * 5);
    }

    /// Each peer rides, runs off and says something, turn by turn, without waiting for one another.
    void Play(int turns) {
        const std::size_t from = sent.size();
        for (int turn = 0; turn < turns; ++turn)
            for (std::size_t i = 0; i < peers.size(); ++i) {
                RoomPeer& peer = *peers[i];
                const std::string facility = std::to_string((i + turn) % Facilities + 1);
                Do(peer, {peer.userId, "ride", facility}, "park", 2, {{"t_user_id", "0"}, {"facilities_id", facility}});
                const std::string spot = Spot(i, turn);
                Do(peer, {peer.userId, "run", spot}, "park", 7, {{"position", spot}});
                const std::string line = fmt::format("woof {} from {}", turn, peer.nick);
                Do(peer, {peer.userId, "chat", line}, "chat", 1, {{"chat_content", line}});
            }
        for (std::size_t i = from; i < sent.size(); ++i) Await(sent[i].deed);
    }

    /// Gone from the room, by leaving or by hanging up, as the room must tell the others.
    void Went(int id) {
        present.erase(id);
        Note({id, "exit"});
        Note({id, "gone"});
    }

    void Leave(RoomPeer& peer) {
        peer.Send("leave");
        Went(peer.userId);
        Await({peer.userId, "gone"});
    }

    /// What the listener should have heard of the actor: what the actor did while the listener was there.
    std::vector<Deed> Expected(int listener, int actor, bool chats = true) const {
        std::vector<Deed> deeds;
        for (const auto& [deed, audience] : sent)
            if (deed.actor == actor && audience.contains(listener) && (chats || deed.kind != "chat"))
                deeds.push_back(deed);
        return deeds;
    }

    /// What each peer heard of each other peer is what that one did while both were there, once each and in order.
    void ExpectEachPeerHeardTheOthersOnce() {
        for (const auto& listener : peers) {
            const std::vector<Deed> heard = DeedsHeard(listener->heard, listener->userId);
            for (const auto& actor : peers) {
                if (actor == listener) continue;
                EXPECT_EQ(DeedsOf(heard, actor->userId), Expected(listener->userId, actor->userId))
                    << listener->nick << " of " << actor->nick;
            }
        }
    }

    /// Everybody heard the deeds of the others in one and the same order.
    void ExpectOneOrder() {
        const RoomPeer& first = *peers.front();
        const std::vector<Deed> reference = DeedsHeard(first.heard, first.userId);
        for (const auto& listener : peers) {
            const std::vector<Deed> heard = DeedsHeard(listener->heard, listener->userId);
            // What both of them heard, in the order that each heard it.
            const auto shared = [](const std::vector<Deed>& deeds, const std::vector<Deed>& others) {
                std::vector<Deed> kept;
                std::ranges::copy_if(deeds, std::back_inserter(kept), [&](const Deed& deed) {
                    return deed.kind != "arrive" && std::ranges::count(others, deed) > 0;
                });
                return kept;
            };
            EXPECT_EQ(shared(heard, reference), shared(reference, heard)) << listener->nick;
        }
    }

    void ExpectNoSecretHeard() {
        for (const auto& listener : peers) {
            std::vector<Member> others;
            std::ranges::copy_if(members, std::back_inserter(others),
                                 [&](const Member& member) { return member.id != listener->userId; });
            EXPECT_EQ(LeakedSecrets(listener->heard, others), std::vector<std::string>()) << listener->nick;
        }
    }

    /// What each peer heard of the game: its arrival first, its runs and its ride, each of its lines once, and its exit
    /// last, if the peer was there for it; and in the order that everybody else heard it (ExpectOneOrder).
    void ExpectPeersHeardTheGameOnce(const Member& game) {
        for (const auto& listener : peers) {
            const std::vector<Deed> heard = DeedsOf(DeedsHeard(listener->heard, listener->userId), game.id);
            ExpectAGameVisit(heard, Expected(listener->userId, game.id), listener->nick + " of " + game.nick);
            for (const std::string& line : {Game::Hello(game), Game::Ready(game)})
                EXPECT_EQ(std::ranges::count(heard, Deed{game.id, "chat", line}), 1) << listener->nick << ": " << line;
        }
    }

    /// What the game logged is what each peer did while the game was there, in order, and the other game's visit. Its
    /// chat lines show in the log without their words, so they are counted: each peer's, and the games' own.
    void ExpectTheGameHeardOnce(const Game& game, const Member& other, int fewestOwnLines) {
        const std::vector<Deed> heard = DeedsLogged(game.Log(), game.player.id);
        for (const auto& actor : peers)
            EXPECT_EQ(DeedsOf(heard, actor->userId), Expected(game.player.id, actor->userId, false))
                << game.player.nick << " of " << actor->nick;
        ExpectAGameVisit(DeedsOf(heard, other.id), Expected(game.player.id, other.id), game.player.nick);
        const auto lines = std::ranges::count_if(
            sent, [&](const Sent& deed) { return deed.deed.kind == "chat" && deed.audience.contains(game.player.id); });
        const auto logged = std::ranges::count(heard, Deed{0, "chat"});
        EXPECT_GE(logged, lines + fewestOwnLines) << game.player.nick;
        EXPECT_LE(logged, lines + 4) << game.player.nick;
    }

    static void ExpectAGameVisit(const std::vector<Deed>& heard, const std::vector<Deed>& leaving,
                                 const std::string& who) {
        ASSERT_FALSE(heard.empty()) << who;
        EXPECT_EQ(heard.front().kind, "arrive") << who;
        EXPECT_GE(std::ranges::count(heard, "run", &Deed::kind), 1) << who;
        EXPECT_GE(std::ranges::count(heard, "ride", &Deed::kind), 1) << who;
        EXPECT_EQ(std::ranges::count(heard, "arrive", &Deed::kind), 1) << who;
        EXPECT_EQ(std::ranges::count(heard, "exit", &Deed::kind), std::ssize(leaving) / 2) << who;
        ASSERT_GE(heard.size(), leaving.size() + 1) << who;
        EXPECT_EQ(std::vector(heard.end() - std::ssize(leaving), heard.end()), leaving) << who;
    }

    /// Makes the players, the games' first, and starts the server on their folder.
    void Open(const std::vector<std::string>& games) {
        std::vector<std::string> nicks = games;
        for (int i = 1; i <= Peers; ++i) nicks.push_back(fmt::format("Pup{:02}", i));
        members = Furnish(folder.path / "server", nicks, 2);
        for (const Member& member : members) everybody.insert(member.id);
        server = std::make_unique<Server>(folder.path / "server", folder.path / "server.log");
    }

    Folder folder;
    std::vector<Member> members;
    std::set<int> everybody, present;
    std::unique_ptr<Server> server;
    std::vector<std::unique_ptr<RoomPeer>> peers;
    std::vector<Sent> sent;
    Clock::time_point lastPing = Clock::now();
};

TEST_F(Crowd, TwoGamesAndTwentyPeersShareTheRoom) {
    Open({"Robin", "Wren"});
    const Member &robin = members[0], &wren = members[1];
    const std::span<const Member> crowd(members.begin() + 2, members.end());
    for (const Member& member : crowd.first(Peers - 2)) Enter(member);
    Game first(folder.path, robin, server->url, crowd.front(), crowd.back(),
               {"visible ChatUI", "30%,90%", wren, Game::Cue});
    Game second(folder.path, wren, server->url, crowd.front(), crowd.back(),
                {fmt::format("text ChatUI/html \"{}\"", Game::Hello(robin)), "68%,90%", robin, Game::Ready(robin)});
    for (Game* game : {&first, &second}) {
        Await(*game, {game->player.id, "arrive"});
        present.insert(game->player.id);
    }
    // The last two come beyond the room's ordinary count, as VIP players may.
    for (const Member& member : crowd.last(2)) Enter(member);
    for (Game* game : {&first, &second}) Await(*game, {game->player.id, "chat", Game::Hello(game->player)});

    Play(2);
    Do(*peers.front(), {crowd.front().id, "chat", Game::Cue}, "chat", 1, {{"chat_content", Game::Cue}});
    for (Game* game : {&first, &second}) Await(*game, {game->player.id, "chat", Game::Ready(game->player)});

    // Killed in the middle of its visit, the second game is missed at once.
    const auto start = Clock::now();
    second.program.Kill();
    Went(wren.id);
    Await({wren.id, "gone"}, IdleLimit);
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 10);

    for (auto peer = peers.rbegin(); peer + 1 != peers.rend(); ++peer) Leave(**peer);
    Do(*peers.front(), {crowd.front().id, "chat", Game::Farewell}, "chat", 1, {{"chat_content", Game::Farewell}});
    Went(robin.id);
    Await({robin.id, "gone"}, GamePatience);
    EXPECT_EQ(first.program.Wait(GamePatience), 0) << first.Output();
    Leave(*peers.front());

    ExpectEachPeerHeardTheOthersOnce();
    ExpectOneOrder();
    ExpectNoSecretHeard();
    // The second game takes its turn on the swing once it hears the first game's hello, which follows the first game's
    // run off the swing: that run ends the ride in the second game's view, however far behind that view may be.
    ExpectPeersHeardTheGameOnce(robin);
    ExpectPeersHeardTheGameOnce(wren);
    ExpectTheGameHeardOnce(first, wren, 4);
    // Its own last line may not have come back before it died.
    ExpectTheGameHeardOnce(second, robin, 3);
}

}  // namespace
}  // namespace crowd
