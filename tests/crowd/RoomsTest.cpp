// A crowd of bare room clients over many rooms of the `sandbox` program, and in the long run two real games among
// them: they come, ride, run, chat, move to other rooms, leave and vanish halfway through a message, all at once, and
// everybody in a room hears everything that the others did there once, in the order that the server took it, the
// same as everybody else. The long run says how long that took, how much the server carried and what it kept.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <poll.h>

#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <set>

#include "sandbox/core/Coding.h"
#include "tests/crowd/Game.h"
#include "tests/crowd/Hearing.h"
#include "tests/crowd/RoomPeer.h"

namespace crowd {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using sandbox::Int;
using sandbox::Text;

constexpr auto PingEvery = 30s;
/// The park's bridge, hoops, swing and stump.
constexpr int Facilities = 4;
/// How long, in real time, a game may take for a step of its script on a busy machine.
constexpr double GamePatience = 900;
/// A client that vanishes is missed by then.
constexpr auto Missed = 10s;

struct Plan {
    int peers = 0;
    /// The park has eight rooms; any beyond them are made by name.
    int rooms = 0;
    /// Those of each room who stay from the start to the end; the others come and go.
    int steady = 0;
    std::chrono::duration<double> length, pause, stay;
    bool games = false;
};

/// What a bare client is doing.
enum class Step { Away, LoggingIn, Joining, Bringing, Playing, Leaving };

struct Peer {
    Member member;
    /// A steady peer stays in this room from the start to the end; the others come and go.
    std::string home;
    bool admitted = false;
    std::unique_ptr<RoomPeer> link;
    Step step = Step::Away;
    /// The latest visit, and the one whose room he hears: they differ while he moves from one room to another.
    int visit = -1, listening = -1;
    std::string room;
    Time due{}, lastPing{};
    int acts = 0, syncRequest = 0;
    /// Whether the last message was the answer to a request, which a "done" follows.
    bool afterAnswer = false;
    /// When the request was sent whose answer came last.
    Time answeredUpTo{};
    /// The acts that wait for their answer, by request number.
    std::map<int, std::uint32_t> asked;
};

class Rooms : public testing::Test {
protected:
    void Open(const Plan& wanted) {
        plan = wanted;
        std::vector<std::string> nicks;
        if (plan.games) nicks = {"Robin", "Wren"};
        for (int i = 1; i <= plan.peers; ++i) nicks.push_back(fmt::format("Pup{:03}", i));
        members = Furnish(folder.path / "server", nicks, plan.peers);
        for (int room = 1; room <= plan.rooms; ++room)
            rooms.push_back(room <= ParkRooms ? std::to_string(room) : fmt::format("crowd-{}", room));
        for (std::size_t i = plan.games ? 2 : 0; i < members.size(); ++i) {
            Peer& peer = peers.emplace_back();
            peer.member = members[i];
            if (const auto n = static_cast<int>(peers.size()) - 1; n < plan.steady * plan.rooms)
                peer.home = rooms[static_cast<std::size_t>(n % plan.rooms)];
        }
        server = std::make_unique<Server>(folder.path / "server", folder.path / "server.log");
        memoryAtStart = server->MemoryKb().first;
    }

    static constexpr int ParkRooms = 8;
    static bool IsParkRoom(const std::string& room) { return !room.starts_with("crowd-"); }

    /// The room with the fewest in it, other than the peer's last. A room made by name is left without the park
    /// hearing of it, so that the dog that a peer brought there is still his at the next such room, which would
    /// tell him of the others twice; a park room between them takes it back, as the game would.
    std::string QuietestRoom(const std::string& last) const {
        std::string best;
        for (const std::string& room : rooms)
            if ((IsParkRoom(room) || IsParkRoom(last)) && room != last &&
                (best.empty() || Present(room) < Present(best)))
                best = room;
        return best;
    }

    int Present(const std::string& room) const {
        const auto found = presence.find(room);
        return found == presence.end() ? 0 : found->second;
    }

    Follower& FollowerOf(int visit, int actor, const Window& window, bool chats, const std::string& who) {
        auto& mine = followers[visit];
        if (const auto found = mine.find(actor); found != mine.end()) return found->second;
        return mine.emplace(actor, Follower(ledger, ledger.Of(ledger.At(visit).room, actor), window, chats, who))
            .first->second;
    }

    // The steps of a visit

    void Connect(Peer& peer, const std::string& room) {
        peer.link = std::make_unique<RoomPeer>(server->roomPort, peer.member.id, peer.member.nick);
        peer.link->Send(
            "login",
            {{"zone", "101"},
             {"params",
              {{"user_id", std::to_string(peer.member.id)}, {"login_rand", std::to_string(peer.member.loginRand)}}}});
        ++requests;
        peer.step = Step::LoggingIn;
        peer.room = room;
        peer.lastPing = Clock::now();
    }

    /// Where the peer goes next, whose place there is his from now on: his home, or the room with the fewest in it.
    std::string Choose(const Peer& peer) {
        const std::string room = peer.home.empty() ? QuietestRoom(peer.room) : peer.home;
        ++presence[room];
        return room;
    }

    /// Into a room from none or from another: the server takes him out of the other as it lets him in.
    void Join(Peer& peer, const std::string& room) {
        const Time now = Clock::now();
        if (peer.step == Step::Playing) EndVisit(peer, now);
        const bool make = !IsParkRoom(room) && !made.contains(room);
        made.insert(room);
        peer.link->Send(make ? "create" : "join", {{"room", room}, {"password", ""}, {"maxUsers", 50}});
        ++requests;
        peer.visit = ledger.Count();
        ledger.Open(peer.member.id, room, now);
        peer.room = room;
        peer.step = Step::Joining;
    }

    void EndVisit(Peer& peer, Time now) {
        Visit& visit = ledger.At(peer.visit);
        visit.window.leaveSent = now;
        ledger.Add(peer.visit, {peer.member.id, "exit"}, now);
        if (IsParkRoom(visit.room)) ledger.Add(peer.visit, {peer.member.id, "gone"}, now, true);
        --presence[visit.room];
    }

    void Gone(int visit, Time answered) {
        ledger.At(visit).leaveAnswered = answered;
        for (crowd::Act& act : ledger.At(visit).acts)
            if (act.deed.kind == "exit" || act.deed.kind == "gone") act.answered = answered;
    }

    void Act(Peer& peer, std::size_t index) {
        const int turn = peer.acts++;
        const Time now = Clock::now();
        Deed deed{peer.member.id};
        int request = 0;
        if (turn % 3 == 0) {
            deed.kind = "ride";
            deed.detail = std::to_string((index + static_cast<std::size_t>(turn) / 3) % Facilities + 1);
            request = peer.link->Command("park", 2, {{"t_user_id", "0"}, {"facilities_id", deed.detail}});
        } else if (turn % 3 == 1) {
            deed.kind = "run";
            deed.detail = fmt::format("{},0,{}", static_cast<int>(index % 20) * 22 - 210, turn % 300 - 260);
            request = peer.link->Command("park", 7, {{"position", deed.detail}});
        } else {
            deed.kind = "chat";
            deed.detail = fmt::format("woof {} from {}", turn, peer.member.nick);
            request = peer.link->Command("chat", 1, {{"chat_content", deed.detail}});
        }
        peer.asked[request] = ledger.Add(peer.visit, std::move(deed), now).id;
        ++requests;
    }

    /// A line that the games wait for.
    void Say(Peer& peer, const std::string& line) {
        const int request = peer.link->Command("chat", 1, {{"chat_content", line}});
        peer.asked[request] = ledger.Add(peer.visit, {peer.member.id, "chat", line}, Clock::now()).id;
    }

    /// A peer that comes and goes either leaves, goes straight to another room or vanishes halfway through a line.
    void Move(Peer& peer) {
        const Time now = Clock::now();
        switch (mix() % 3) {
            case 0:
                EndVisit(peer, now);
                peer.link->Send("leave");
                ++requests;
                peer.step = Step::Leaving;
                break;
            case 1: Join(peer, Choose(peer)); break;
            default:
                EndVisit(peer, now);
                Gone(peer.visit, now + Missed);
                // What was on its way to him is lost with him: he surely had what came before his last answer.
                ledger.At(peer.visit).window.leaveSent = peer.answeredUpTo;
                peer.link->AbandonMidFrame("chat", 1, {{"chat_content", "lost " + peer.member.nick}});
                peer.listening = -1;
                peer.asked.clear();
                peer.step = Step::Away;
                ++vanished;
        }
    }

    Clock::duration Pause() { return std::chrono::duration_cast<Clock::duration>(plan.pause * (0.5 + Uniform())); }
    double Uniform() { return std::uniform_real_distribution<double>(0, 1)(mix); }

    /// What the peer does next, when it is due: one who is away comes once he is let in, and again while the crowd
    /// plays; one who is in plays, and one who comes and goes moves on once his stay is over.
    void Go(Peer& peer, std::size_t index, bool playing) {
        const Time now = Clock::now();
        peer.due = now + Pause();
        if (peer.step == Step::Away && peer.admitted && (playing || peer.room.empty()))
            Connect(peer, Choose(peer));
        else if (peer.step == Step::Playing && playing && peer.asked.size() < 3) {
            if (peer.home.empty() && peer.asked.empty() &&
                now - ledger.At(peer.visit).window.joinSent > plan.stay * (0.5 + Uniform()))
                Move(peer);
            else
                Act(peer, index);
        }
    }

    // What the peers hear

    void Heard(Peer& peer, const Json& message, Time now) {
        const std::string op = Text(message, "op");
        if (op == "done") return std::exchange(peer.afterAnswer, false) ? void() : Done(peer, now);
        if (op.ends_with("_error") || op == "bye" || op == "closed")
            return findings.Fault(fmt::format("{} was told {}", peer.member.nick, message.dump()));
        if (op == "join") {
            // What follows is of the new room.
            ledger.At(peer.visit).window.joinAnswered = now;
            if (peer.listening >= 0) Gone(peer.listening, now);
            peer.listening = peer.visit;
        }
        if (op == "extension") {
            const Json& params = message.value("params", Json::object());
            peer.afterAnswer = params.contains("req_id") || Text(message, "cmd") == "ping_pong";
            if (params.contains("req_id")) Answered(peer, static_cast<int>(Int(params, "req_id")), now);
        }
        if (peer.listening < 0) return;
        try {
            for (const Deed& deed : DeedsHeard({message}, peer.member.id)) Tell(peer, deed, now);
        } catch (const std::exception& error) {
            findings.Fault(fmt::format("{}: {}", peer.member.nick, error.what()));
        }
    }

    void Tell(Peer& peer, const Deed& deed, Time now) {
        if (games.contains(deed.actor)) return heardOfGames[{peer.listening, deed.actor}].push_back(deed);
        const Visit& visit = ledger.At(peer.listening);
        Follower& follower = FollowerOf(peer.listening, deed.actor, visit.window, true, peer.member.nick);
        if (const auto act = follower.Hear(deed, now, findings)) order[peer.listening].push_back(*act);
    }

    /// A login, a join or a leave is done.
    void Done(Peer& peer, Time now) {
        if (peer.step == Step::LoggingIn) {
            // The server has let go of a connection that he lost before it lets him in again, so his last room
            // heard him go by now, not only by the time that it would have missed him.
            if (peer.visit >= 0 && ledger.At(peer.visit).leaveAnswered > now) Gone(peer.visit, now);
            Join(peer, peer.room);
        } else if (peer.step == Step::Joining && peer.listening == peer.visit) {
            peer.syncRequest =
                peer.link->Command("park", 4, {{"pets_id", std::to_string(peer.member.petId)}, {"cloth", ""}});
            ++requests;
            peer.step = Step::Bringing;
        } else if (peer.step == Step::Leaving) {
            Gone(peer.visit, now);
            peer.step = Step::Away;
            peer.listening = -1;
            peer.link.reset();
        }
    }

    void Answered(Peer& peer, int request, Time now) {
        if (request == peer.syncRequest && peer.step == Step::Bringing) {
            ledger.At(peer.visit).window.settled = now;
            peer.step = Step::Playing;
            return;
        }
        if (const auto found = peer.asked.find(request); found != peer.asked.end()) {
            ledger.Answer(found->second, now);
            peer.answeredUpTo = ledger.Find(found->second).sent;
            peer.asked.erase(found);
        }
    }

    /// Pumps every peer until the condition holds, failing after that long; the peers play while `playing`.
    void Run(std::chrono::duration<double> seconds, bool playing, const std::function<bool()>& until) {
        const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(seconds);
        std::vector<pollfd> sockets;
        std::vector<Peer*> listening;
        while (!until()) {
            if (Clock::now() > deadline) throw std::runtime_error("the crowd waited in vain: " + Whereabouts());
            sockets.clear();
            listening.clear();
            for (Peer& peer : peers)
                if (peer.link && peer.link->IsOpen()) {
                    sockets.push_back({.fd = peer.link->Socket(), .events = POLLIN, .revents = 0});
                    listening.push_back(&peer);
                }
            poll(sockets.data(), sockets.size(), 5);
            const Time now = Clock::now();
            for (std::size_t i = 0; i < sockets.size(); ++i) {
                Peer& peer = *listening[i];
                if (sockets[i].revents != 0) {
                    peer.link->Pump();
                    for (const Json& message : std::exchange(peer.link->heard, {})) {
                        ++received;
                        Heard(peer, message, now);
                    }
                }
                if (peer.link && now - peer.lastPing > PingEvery) {
                    peer.link->Ping();
                    ++requests;
                    peer.lastPing = now;
                }
            }
            for (std::size_t i = 0; i < peers.size(); ++i)
                if (now >= peers[i].due) Go(peers[i], i, playing);
        }
    }

    /// How many peers are at each step, and the first faults.
    std::string Whereabouts() const {
        std::map<int, int> steps;
        for (const Peer& peer : peers) ++steps[static_cast<int>(peer.step)];
        std::string text;
        for (const auto& [step, count] : steps) text += fmt::format("{} at step {}, ", count, step);
        for (const std::string& fault : findings.faults | std::views::take(5)) text += "\n" + fault;
        return text;
    }

    void RunFor(std::chrono::duration<double> seconds, bool playing) {
        const Time end = Clock::now() + std::chrono::duration_cast<Clock::duration>(seconds);
        Run(seconds + 60s, playing, [&] { return Clock::now() >= end; });
    }

    /// Lets in those peers, and waits until they have brought their dogs.
    void Admit(const std::function<bool(const Peer&)>& which) {
        for (Peer& peer : peers)
            if (which(peer)) peer.admitted = true;
        Run(120s, false, [&] {
            return std::ranges::all_of(peers, [&](const Peer& peer) { return !which(peer) || IsQuiet(peer); });
        });
    }

    std::size_t IndexOf(const Peer& peer) const { return static_cast<std::size_t>(&peer - peers.data()); }

    /// The first steady peer of each room, who makes it if need be; then everybody.
    void AdmitAll() {
        Admit([&](const Peer& peer) { return std::cmp_less(IndexOf(peer), plan.rooms); });
        Admit([](const Peer&) { return true; });
    }

    static bool IsQuiet(const Peer& peer) {
        return (peer.step == Step::Playing || (peer.step == Step::Away && !peer.admitted)) && peer.asked.empty();
    }

    /// Everybody has had his answers, and those between rooms are in one.
    void Settle() {
        Run(120s, false, [&] {
            return std::ranges::all_of(peers, [](const Peer& peer) {
                return (peer.step == Step::Playing || peer.step == Step::Away) && peer.asked.empty();
            });
        });
        RunFor(2s, false);
    }

    void LeaveAll() {
        const Time now = Clock::now();
        for (Peer& peer : peers)
            if (peer.step == Step::Playing) {
                EndVisit(peer, now);
                peer.link->Send("leave");
                peer.step = Step::Leaving;
            }
        Run(120s, false,
            [&] { return std::ranges::all_of(peers, [](const Peer& peer) { return peer.step == Step::Away; }); });
    }

    /// Everything that each peer surely should have heard, he heard.
    void Finish() {
        for (Peer& peer : peers)
            for (int visit = 0; visit < ledger.Count(); ++visit) {
                const Visit& mine = ledger.At(visit);
                if (mine.member != peer.member.id || mine.window.joinAnswered == Never) continue;
                for (const int other : ledger.In(mine.room))
                    if (const int actor = ledger.At(other).member; actor != peer.member.id && !games.contains(actor))
                        FollowerOf(visit, actor, mine.window, true, peer.member.nick);
                for (const auto& [actor, follower] : followers[visit]) follower.Finish(findings);
            }
    }

    /// All who were in a room heard what they both heard in one order: the steady peers', the first of whom each
    /// other listener is held against.
    void ExpectOneOrder() {
        for (const std::string& room : rooms) {
            const auto& visits = ledger.In(room);
            if (visits.empty()) continue;
            const int reference = visits.front();
            std::map<std::uint32_t, std::size_t> place;
            for (std::size_t i = 0; i < order[reference].size(); ++i) place[order[reference][i]] = i;
            for (const int visit : visits) {
                std::optional<std::size_t> last;
                for (const std::uint32_t act : order[visit])
                    if (const auto found = place.find(act); found != place.end()) {
                        if (last && found->second < *last)
                            findings.Fault(fmt::format("in room {} visit {} heard {} out of the order", room, visit,
                                                       ledger.Find(act).deed.kind));
                        last = found->second;
                    }
            }
        }
    }

    void ExpectNoFault() {
        std::string faults;
        for (const std::string& fault : findings.faults) faults += fault + "\n";
        EXPECT_TRUE(findings.faults.empty()) << faults;
    }

    // The games among the crowd

    /// The steady peers of the games' room, the first room.
    std::vector<Peer*> GamesRoom() {
        std::vector<Peer*> steady;
        for (Peer& peer : peers)
            if (peer.home == rooms.front()) steady.push_back(&peer);
        return steady;
    }

    /// Every steady peer of the games' room has heard it of the game.
    bool Heard(const Member& game, const Deed& deed) {
        return std::ranges::all_of(GamesRoom(), [&](Peer* peer) {
            if (!peer->admitted) return true;
            if (peer->step != Step::Playing) return false;
            return std::ranges::count(heardOfGames[{peer->listening, game.id}], deed) > 0;
        });
    }

    void Await(Game& game, const Deed& deed) {
        Run(std::chrono::duration<double>(GamePatience), false, [&] {
            if (game.program.HasEnded()) throw std::runtime_error("the game stopped: " + game.Output());
            return Heard(game.player, deed);
        });
    }

    /// What each peer in the games' room heard of a game: what the first steady peer heard, which is its arrival,
    /// its rides and runs, each of its lines once and its departure, or a part of that without a gap.
    void ExpectPeersHeardTheGame(const Member& game) {
        const auto arrivalsAside = [](std::vector<Deed> deeds) {
            std::erase_if(deeds, [](const Deed& deed) { return deed.kind == "arrive"; });
            return deeds;
        };
        const std::vector<Deed>& reference = heardOfGames[{GamesRoom().front()->visit, game.id}];
        ASSERT_FALSE(reference.empty()) << game.nick;
        EXPECT_EQ(reference.front().kind, "arrive") << game.nick;
        EXPECT_EQ(std::ranges::count(reference, "arrive", &Deed::kind), 1) << game.nick;
        EXPECT_GE(std::ranges::count(reference, "ride", &Deed::kind), 1) << game.nick;
        EXPECT_GE(std::ranges::count(reference, "run", &Deed::kind), 1) << game.nick;
        for (const std::string& line : {Game::Hello(game), Game::Ready(game)})
            EXPECT_EQ(std::ranges::count(reference, Deed{game.id, "chat", line}), 1) << game.nick << ": " << line;
        const std::vector<Deed> leaving{{game.id, "exit"}, {game.id, "gone"}};
        ASSERT_GE(reference.size(), 3u);
        EXPECT_EQ(std::vector(reference.end() - 2, reference.end()), leaving) << game.nick;
        const std::vector<Deed> whole = arrivalsAside(reference);
        for (const auto& [key, heard] : heardOfGames) {
            if (key.second != game.id) continue;
            const Peer* steady = nullptr;
            for (Peer* peer : GamesRoom())
                if (peer->visit == key.first) steady = peer;
            if (steady) {
                EXPECT_EQ(heard, reference) << steady->member.nick << " of " << game.nick;
                continue;
            }
            EXPECT_LE(std::ranges::count(heard, "arrive", &Deed::kind), 1) << game.nick;
            const std::vector<Deed> part = arrivalsAside(heard);
            EXPECT_FALSE(std::ranges::search(whole, part).empty() && !part.empty())
                << "visit " << key.first << " heard a broken part of " << game.nick;
        }
    }

    /// What the game logged of each peer is what the peer did in the room while the game was surely there.
    void ExpectTheGameHeardTheCrowd(const Game& game, const Window& window) {
        std::map<int, Follower> followed;
        const auto follower = [&](int actor) -> Follower& {
            if (const auto found = followed.find(actor); found != followed.end()) return found->second;
            return followed
                .emplace(actor, Follower(ledger, ledger.Of(rooms.front(), actor), window, false, game.player.nick))
                .first->second;
        };
        for (const Deed& deed : DeedsLogged(game.Log(), game.player.id))
            if (deed.actor != 0 && !games.contains(deed.actor)) follower(deed.actor).Hear(deed, std::nullopt, findings);
        for (const int visit : ledger.In(rooms.front()))
            if (!games.contains(ledger.At(visit).member)) follower(ledger.At(visit).member);
        for (const auto& [actor, one] : followed) one.Finish(findings);
    }

    /// What the server carried and spent while the crowd played.
    struct Load {
        Time began = Clock::now();
        std::uint64_t in = 0, out = 0;
        double processor = 0;
        long memory = 0, peak = 0;
    };

    Load Measure() const {
        const auto [memory, peak] = server->MemoryKb();
        return {
            .in = requests, .out = received, .processor = server->ProcessorSeconds(), .memory = memory, .peak = peak};
    }

    /// The figures of the run, on the output and in build/crowd/.
    void Report(const Load& before, const Load& after) {
        const double played = std::chrono::duration<double>(after.began - before.began).count();
        const std::string text = fmt::format(
            "peers {} rooms {} played_s {:.1f} acts {} deliveries {} vanished {} delay_p50_ms {:.2f} "
            "delay_p99_ms {:.2f} delay_max_ms {:.1f} in_per_s {:.1f} out_per_s {:.1f} server_cores {:.3f} "
            "memory_start_kb {} memory_before_kb {} memory_end_kb {} memory_peak_kb {}\n",
            plan.peers, plan.rooms, played, ledger.Acts(), findings.delaysMs.size(), vanished,
            Percentile(findings.delaysMs, 0.5), Percentile(findings.delaysMs, 0.99), Percentile(findings.delaysMs, 1.0),
            static_cast<double>(after.in - before.in) / played, static_cast<double>(after.out - before.out) / played,
            (after.processor - before.processor) / played, memoryAtStart, before.memory, after.memory, after.peak);
        fmt::print("{}", text);
        fs::create_directories("build/crowd");
        std::ofstream("build/crowd/rooms.txt", std::ios::app) << text;
    }

    Plan plan;
    Folder folder;
    std::vector<Member> members;
    std::vector<Peer> peers;
    std::vector<std::string> rooms;
    std::map<std::string, int> presence;
    /// The rooms made by name, which stay as long as their steady peers.
    std::set<std::string> made;
    std::set<int> games;
    std::map<std::pair<int, int>, std::vector<Deed>> heardOfGames;
    std::map<int, std::map<int, Follower>> followers;
    std::map<int, std::vector<std::uint32_t>> order;
    std::unique_ptr<Server> server;
    Ledger ledger;
    Findings findings;
    std::mt19937 mix{48};
    long memoryAtStart = 0;
    std::uint64_t received = 0, requests = 0;
    int vanished = 0;
};

TEST_F(Rooms, ACrowdComesAndGoesAndEverybodyHearsItAll) {
    Open({.peers = 40, .rooms = 4, .steady = 3, .length = 8s, .pause = 400ms, .stay = 3s});
    AdmitAll();
    const Load before = Measure();
    RunFor(plan.length, true);
    Settle();
    const Load after = Measure();
    LeaveAll();
    Finish();
    ExpectOneOrder();
    ExpectNoFault();
    EXPECT_GT(vanished, 0);
    EXPECT_GT(findings.delaysMs.size(), 1000u);
    Report(before, after);
}

/// Ten minutes of two hundred peers over ten rooms, two real games in the first; CROWD_MINUTES makes it shorter or
/// longer, CROWD_SANDBOX takes another build's server.
TEST_F(Rooms, TwoHundredPeersAndTwoGamesForTenMinutes) {
    const char* minutes = std::getenv("CROWD_MINUTES");
    Open({.peers = 200,
          .rooms = 10,
          .steady = 5,
          .length = std::chrono::duration<double>(60 * (minutes ? std::stod(minutes) : 10)),
          .pause = 2s,
          .stay = 40s,
          .games = true});
    const Member &robin = members[0], &wren = members[1];
    games = {robin.id, wren.id};
    // The last steady peer of each room comes after the games, which take the liveliest park room, the first of
    // equals.
    const std::vector<Peer*> room = GamesRoom();
    const auto later = [&](const Peer& peer) { return IndexOf(peer) >= static_cast<std::size_t>(4 * plan.rooms); };
    Admit([&](const Peer& peer) { return std::cmp_less(IndexOf(peer), plan.rooms); });
    Admit([&](const Peer& peer) { return !peer.home.empty() && !later(peer); });
    Window robinWindow{.joinSent = Clock::now()}, wrenWindow = robinWindow;
    Game first(folder.path, robin, server->url, room.front()->member, room.back()->member,
               {"visible ChatUI", "30%,90%", wren, Game::Cue});
    Game second(folder.path, wren, server->url, room.front()->member, room.back()->member,
                {fmt::format("text ChatUI/html \"{}\"", Game::Hello(robin)), "68%,90%", robin, Game::Ready(robin)});
    for (auto [game, window] : {std::pair{&first, &robinWindow}, {&second, &wrenWindow}}) {
        Await(*game, {game->player.id, "arrive"});
        window->joinAnswered = window->settled = Clock::now();
        ++presence[rooms.front()];
    }
    Admit([&](const Peer& peer) { return !peer.home.empty(); });
    for (Game* game : {&first, &second}) Await(*game, {game->player.id, "chat", Game::Hello(game->player)});

    Admit([](const Peer&) { return true; });
    const Load before = Measure();
    RunFor(plan.length, true);
    Settle();
    const Load after = Measure();

    Say(*room.front(), Game::Cue);
    for (Game* game : {&first, &second}) Await(*game, {game->player.id, "chat", Game::Ready(game->player)});
    robinWindow.leaveSent = wrenWindow.leaveSent = Clock::now();
    Say(*room.front(), Game::Farewell);
    for (Game* game : {&first, &second}) Await(*game, {game->player.id, "gone"});
    for (Game* game : {&first, &second}) EXPECT_EQ(game->program.Wait(GamePatience), 0) << game->Output();
    LeaveAll();

    Finish();
    ExpectOneOrder();
    ExpectPeersHeardTheGame(robin);
    ExpectPeersHeardTheGame(wren);
    ExpectTheGameHeardTheCrowd(first, robinWindow);
    ExpectTheGameHeardTheCrowd(second, wrenWindow);
    ExpectNoFault();
    EXPECT_GT(vanished, 0);
    Report(before, after);
}

}  // namespace
}  // namespace crowd
