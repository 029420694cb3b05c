/*
 * Connects real room clients to the sandbox server and checks logins, rooms, messages, pushes and
 * the ways a connection ends. AddChatter gives the server a small "probe" module: clients send its
 * command through Say, and its hooks push messages on leaving, on ticks and on a control. Events
 * collect in each visitor's list, and Await passes the clock, pumps the client and takes out the
 * first that fits. Most tests begin with Meet, which puts Ann and Bob into the room "den" and
 * fills it.
 */
#include <thread>

#include "engine/net/RoomClient.h"
#include "engine/net/RoomConnection.h"
#include "tests/sandbox/WireTest.h"

namespace sandbox {
namespace {

using engine::RoomObject;
using Type = engine::RoomEventType;

void AddChatter(Registry& add) {
    add.RoomCommand("probe", 1, [](Request& r) {
        r.reply["probe_data"] = {{"user_id", r.Me().id}, {"text", r.Text("text")}};
        // The echo is asked for before the text is checked, yet a refusal must hold it back: after
        // "rude" and "woof" the first message Bob reads is "woof".
        r.EchoToOthers();
        Require(r.Text("text") != "rude", DirtyWord);
    });
    add.onLeaveRoom += [](Request& r) { r.TellOthers("probe", 5, {{"gone", r.Me().id}}); };
    add.onJoinRoom += [](Request& r) {
        // Refuses entry to this one room with code 22, whether a client creates it or joins it.
        if (r.Room() == "attic") Refuse(22);
    };
    add.Control("probe shout", "text", [](Request& r) { r.TellRoom("den", "probe", 2, {{"text", r.Text("text")}}); });
    add.onRoomTick += [](Request& r) {
        // Speaks only while a room "clock" exists, so the other tests are not disturbed by ticks.
        if (r.Rooms().contains("clock")) r.TellRoom("clock", "probe", 9, {{"members", r.MembersOf("clock").size()}});
    };
}

/// A client that keeps what it hears.
struct Visitor {
    Visitor() {
        for (int type = 0; type <= static_cast<int>(Type::SocketError); ++type)
            client.AddEventListener(Type(type), [this](const engine::RoomEvent& event) { heard.push_back(event); });
    }

    void Say(const std::string& text) {
        client.SendExtension("probe", RoomObject().Put("cmd", "1").Put("text", text).Put("req_id", "10007"));
    }

    engine::RoomClient client;
    std::vector<engine::RoomEvent> heard;
};

class Rooms : public WireTest {
protected:
    Rooms() : WireTest(AddChatter) {}

    /// The parameters of the next such event. What another client causes takes real time to arrive, as much as a busy
    /// machine may take.
    RoomObject Await(Visitor& visitor, Type type, const std::string& extension = "probe") {
        // An extension message names its extension in "cmd" and must match. Other events have no
        // such field; the default then equals the wanted name, so the type alone decides.
        const auto wanted = [&](const engine::RoomEvent& event) {
            return event.type == type && event.params.Get<std::string>("cmd", extension) == extension;
        };
        for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
             std::chrono::steady_clock::now() < deadline;) {
            Pass(0);
            visitor.client.Pump();
            if (const auto found = std::ranges::find_if(visitor.heard, wanted); found != visitor.heard.end()) {
                const RoomObject params = found->params;
                visitor.heard.erase(found);
                return params;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        throw std::runtime_error(fmt::format("event {} never came", static_cast<int>(type)));
    }
    RoomObject Response(Visitor& visitor) { return Await(visitor, Type::ExtensionResponse).Get<RoomObject>("params"); }
    int ErrorCode(Visitor& visitor, Type type) { return Await(visitor, type).Get<int>("errorCode"); }
    std::string LossReason(Visitor& visitor) { return Await(visitor, Type::ConnectionLost).Get<std::string>("reason"); }

    // Connects only if needed, so a visitor can try again on the same connection after a failed
    // login. It does not wait for the result, which lets a test await either Login or LoginError.
    void LogIn(Visitor& visitor, Player player) {
        if (!visitor.client.IsConnected()) {
            visitor.client.Connect("127.0.0.1", server.RoomPort());
            Await(visitor, Type::Connection);
        }
        const RoomObject params =
            RoomObject().Put("user_id", std::to_string(player.id)).Put("login_rand", std::to_string(player.loginRand));
        visitor.client.Login("", "", "101", params);
    }

    // Two seats and two visitors: the den is full afterwards, and a third is refused with 22.
    // Login events are not read here and stay in the lists.
    void Meet() {
        LogIn(ann, me);
        ann.client.CreateRoom({.name = "den", .password = "paw", .maxUsers = 2});
        Await(ann, Type::RoomJoin);
        LogIn(bob, other);
        bob.client.JoinRoom("den", "paw");
        Await(bob, Type::RoomJoin);
    }

    Player other = NewPlayer();
    Visitor ann, bob;
};

TEST_F(Rooms, TwoClientsHearEachOther) {
    Meet();
    ann.Say("rude");
    EXPECT_EQ(Response(ann).Get<std::string>("ret_val"), "1");
    ann.Say("woof");
    const RoomObject reply = Response(ann), push = Response(bob);
    EXPECT_EQ(reply.Get<int>("req_id"), 10007);
    // Only the sender's reply carries the req_id; this is how a push is told from an answer.
    EXPECT_FALSE(push.Has("req_id"));
    for (const RoomObject& params : {reply, push}) {
        EXPECT_EQ(params.Get<std::string>("cmd"), "1");
        EXPECT_EQ(params.Get<std::string>("ret_val"), "0");
        EXPECT_EQ(params.Get<RoomObject>("probe_data"), RoomObject().Put("user_id", me.id).Put("text", "woof"));
    }
}

TEST_F(Rooms, ARoundTripIsPendingWorkAndArrivesOnlyWhenPumped) {
    Meet();
    // Drops the login and other events left from Meet, so that an empty list means that no answer
    // has come.
    ann.heard.clear();
    Control("delay 5");
    ann.Say("woof");
    // After 4 of the 5 seconds a pump finds nothing. Two more bring the answer due, but the list
    // stays empty until the next pump.
    Pass(4);
    ann.client.Pump();
    Pass(2);
    EXPECT_TRUE(ann.heard.empty());
    ann.client.Pump();
    EXPECT_EQ(ann.heard.size(), 1u);
}

// What a control makes the server push has been heard, and waits for the next pump, once the server says that the
// clients have heard all: a virtual clock waits for that before its next frame.
TEST_F(Rooms, APushIsThereOnceTheServerSaysTheClientsHeardAll) {
    Meet();
    // Gives the server, for a client's port, the number of bytes that client has taken in, or
    // nothing if the port is not known on this server. The server compares that with what it has
    // sent.
    const auto heardAll = [&] {
        const std::vector<engine::RoomConnection::Hearing> heard = engine::RoomConnection::Heard();
        return server.RoomClientsHeardAll([&](int port) -> std::optional<std::uint64_t> {
            for (const auto& hearing : heard)
                if (hearing.localPort == port && hearing.serverPort == server.RoomPort()) return hearing.bytes;
            return std::nullopt;
        });
    };
    for (int shout = 0; shout < 20; ++shout) {
        ann.heard.clear();
        bob.heard.clear();
        Control("probe shout " + std::to_string(shout));
        // The loop waits for the server's word alone, without pumping. Await would go on pumping
        // until the push came, and so hide one that was not yet there.
        for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30); !heardAll();)
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        // Hands over what was received in the background. One pump must then give each visitor
        // exactly one event, the current shout.
        engine::Background::Deliver();
        for (Visitor* visitor : {&ann, &bob}) {
            visitor->client.Pump();
            ASSERT_EQ(visitor->heard.size(), 1u) << "shout " << shout;
            EXPECT_EQ(visitor->heard[0].params.Get<RoomObject>("params").Get<std::string>("text"),
                      std::to_string(shout));
        }
    }
}

TEST_F(Rooms, AnExitIsToldToTheWholeRoom) {
    Meet();
    bob.client.LeaveRoom();
    EXPECT_TRUE(bob.client.IsMySelf(Await(bob, Type::UserExitRoom).Get<RoomObject>("user")));
    EXPECT_EQ(bob.client.JoinedRoom(), "");
    // Both are told of the same exit, but only Bob sees himself in it, so only his joined room is
    // cleared.
    EXPECT_FALSE(ann.client.IsMySelf(Await(ann, Type::UserExitRoom).Get<RoomObject>("user")));
    EXPECT_EQ(ann.client.JoinedRoom(), "den");
    EXPECT_EQ(Response(ann).Get<int>("gone"), other.id);

    // Ann has kept the den alive, so Bob can join it again and then hear her disconnect as an
    // exit.
    bob.client.JoinRoom("den", "paw");
    Await(bob, Type::RoomJoin);
    ann.client.Disconnect();
    EXPECT_EQ(LossReason(ann), "manual");
    EXPECT_EQ(Await(bob, Type::UserExitRoom).Get<RoomObject>("user").Get<int>("id"), me.id);
}

TEST_F(Rooms, ModulesKeepPlayersOutAndTickOnTheClock) {
    LogIn(ann, me);
    ann.client.CreateRoom({.name = "attic", .password = "", .maxUsers = 2});
    EXPECT_EQ(ErrorCode(ann, Type::RoomJoinError), 22);
    ann.client.CreateRoom({.name = "clock", .password = "", .maxUsers = 2});
    Await(ann, Type::RoomJoin);
    // One and a half seconds are enough for a tick, which reports Ann as the one member.
    Pass(1.5);
    EXPECT_EQ(Response(ann).Get<int>("members"), 1);
}

TEST_F(Rooms, LoginsAndRoomsAreChecked) {
    Meet();
    Visitor eve;
    const Player third = NewPlayer();
    // An unknown user gives code 1; a known one with another player's login_rand gives 3. Eve is
    // still not logged in after both, so trying to join gets her kicked.
    LogIn(eve, {7, 1});
    EXPECT_EQ(ErrorCode(eve, Type::LoginError), 1);
    LogIn(eve, {me.id, third.loginRand});
    EXPECT_EQ(ErrorCode(eve, Type::LoginError), 3);
    eve.client.JoinRoom("den", "paw");
    EXPECT_EQ(LossReason(eve), "kick");

    LogIn(eve, third);
    // The attic was never created here, so it gives 20. The den gives 21 for a wrong password and
    // 22 when the password fits but both seats are taken. Creating a second den gives 23.
    for (const auto& [room, password, code] : {std::tuple{"attic", "", 20}, {"den", "", 21}, {"den", "paw", 22}}) {
        eve.client.JoinRoom(room, password);
        EXPECT_EQ(ErrorCode(eve, Type::RoomJoinError), code);
    }
    eve.client.CreateRoom({.name = "den"});
    EXPECT_EQ(ErrorCode(eve, Type::RoomJoinError), 23);
}

TEST_F(Rooms, AnAccountAsideLogsInWhileTheControlsStayWithThePlayer) {
    Meet();
    const Json aside = Control("account aside Mallory");
    // Without a name in front, the control still speaks for Ann's account, which is in the den;
    // the new account is in no room yet.
    EXPECT_EQ(Control("room name")["room"], "den");
    EXPECT_EQ(Control(fmt::format("as {} room name", Int(aside, "user_id")))["room"], "");
    Visitor eve;
    LogIn(eve, {Int(aside, "user_id"), Int(aside, "login_rand")});
    Await(eve, Type::Login);
    eve.client.JoinRoom("den", "paw");
    // Code 22 and not a kick shows that Eve is logged in, and that Ann and Bob still hold both
    // seats.
    EXPECT_EQ(ErrorCode(eve, Type::RoomJoinError), 22);
}

TEST_F(Rooms, ALaterLoginEndsTheEarlier) {
    Meet();
    Control("login");
    bob.Say("woof");
    // Bob's connection stays up, but his command is answered with 97.
    EXPECT_EQ(Response(bob).Get<std::string>("ret_val"), "97");
    Visitor twin;
    // The same account on a second connection pushes out the first, so Ann is the one kicked.
    LogIn(twin, me);
    EXPECT_EQ(LossReason(ann), "kick");
}

TEST_F(Rooms, PingsKeepAConnectionFromIdling) {
    Meet();
    // Five rounds of 30 seconds make 150. Bob says nothing in that time and is dropped as idle,
    // while Ann's pings keep her connected.
    for (int ping = 0; ping < 5; ++ping) {
        ann.client.SendExtension("ping_pong", RoomObject().Put("p", 1));
        Pass(30);
    }
    EXPECT_EQ(LossReason(bob), "idle");
    Await(ann, Type::UserExitRoom);
    EXPECT_TRUE(ann.client.IsConnected());
}

TEST_F(Rooms, BrokenLinesEndTheVisit) {
    Meet();
    Control("garble");
    ann.Say("woof");
    Await(ann, Type::SocketError);
    EXPECT_EQ(LossReason(ann), "unknown");

    // The delay keeps Bob's answer on its way when the server stops, so the connection breaks with
    // a request open.
    Control("delay 5");
    bob.Say("woof");
    Pass();
    server.Stop();
    EXPECT_EQ(LossReason(bob), "unknown");
    bob.client.Connect("127.0.0.1", server.RoomPort());
    // The default is true, so the test fails if the event comes without a success flag. A failed
    // connection is reported as a Connection event too.
    EXPECT_FALSE(Await(bob, Type::Connection).Get<bool>("success", true));
    EXPECT_FALSE(bob.client.IsConnecting());
}

}  // namespace
}  // namespace sandbox
