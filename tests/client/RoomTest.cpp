/*
 * Plays whole visits to a room over the socket: connect, log in, create or join, talk and leave.
 * Prepare hangs a listener on the client that answers each SMART_EVENT with the next step, so
 * QuickEnter alone sets the chain going. All clients write to the same heard, with their name in
 * front. Settle lets the client run and takes those lines, and AwaitPushes first waits in real
 * time for messages the server sends by itself. The later tests cover the ping timer and the
 * reading of the server list.
 */
#include "client/room/AdressCfg.h"
#include "client/room/SmartProtocol.h"
#include "client/room/SocketClientManager.h"
#include "tests/client/ClientTest.h"
#include "tests/common/LogCapture.h"

#include <thread>

namespace tamsel {
namespace {

using enum SmartEvent;

/// Passes every reply and push on to the test, by an event that nobody else uses here.
class RelayAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override { Client().DispatchEvent<TsEventType::PAY_SUCCESS>(dto.Shared()); }
};

class RoomTest : public ClientTest {
protected:
    /// Plays the game's part of a visit. The host makes the room, and the others join it.
    SmartLogic& Prepare(TsClient& visitor, const std::string& name, Account account) {
        SmartLogic& logic = visitor.GetLogic<SmartLogic>();
        logic.smartDto->ip = "127.0.0.1";
        logic.smartDto->port = server->RoomPort();
        logic.smartDto->roomId = "lawn";
        visitor.actionMgr.AddAction<RelayAction>("echo");
        // Preparing a client again must leave only the new listener, since the failing visits
        // below expect each line once and under the latest name.
        visitor.AddEventListener<TsEventType::PAY_SUCCESS>(
            [=, this](const Ptr<BaseDto>& dto) { heard.push_back(name + " hears " + dto->Recd().Text("word")); });
        visitor.AddEventListener<TsEventType::SMART_EVENT>([=, this, &logic, &visitor](const SmartEventParam& step) {
            switch (step.event) {
                case EVENT_CONNECT_SUCCESS:
                    return logic.Login("", "", "101", {{"user_id", account.id}, {"login_rand", account.loginRand}});
                case EVENT_LOGIN_SUCCESS:
                    // Both ways end in EVENT_JOIN_ROOM, so the host is heard as "in" as well.
                    return name == "host" ? visitor.socketManager->CreateRoom("lawn") : logic.JoinRoom();
                case EVENT_JOIN_ROOM: return heard.push_back(name + " in");
                case EVENT_LOGIN_FAIL: return heard.push_back(name + " refused " + step.errorCode);
                case EVENT_CONNECT_FAIL: return heard.push_back(name + " lost " + step.dto->Recd().Text("reason"));
                // Leaving the room keeps the connection, so it is closed here. That is why "out"
                // is followed by "lost manual".
                case EVENT_EXIT_ROOM: heard.push_back(name + " out"); return logic.Disconnect();
            }
        });
        return logic;
    }
    Lines Enter(SmartLogic& logic) {
        logic.QuickEnter();
        return Settle();
    }
    Lines Settle() {
        Run(2);
        return TakeHeard();
    }
    /// The virtual clock waits for replies, but cannot know of what the server sends unasked: that is given real time,
    /// as much as a busy machine may take.
    Lines AwaitPushes(size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // On a timeout the lines so far are returned, and the caller's comparison fails.
        while (heard.size() < count && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Run(0.1);
        }
        // Runs on a little, so that lines beyond the expected count are returned too.
        return Settle();
    }
};

TEST_F(RoomTest, TwoClientsMeetTalkAndPart) {
    SmartLogic& host = Prepare(*client, "host", NewAccount());
    SmartLogic& guest = Prepare(AddClient(), "guest", NewAccount());
    EXPECT_EQ(Enter(host), Lines{"host in"});
    EXPECT_EQ(Enter(guest), Lines{"guest in"});

    const auto dto = Echo();
    client->SendSocket(dto);
    Lines talk = AwaitPushes(3);
    // The guest is another client, so its line may fall anywhere among the three. It is taken out,
    // and the order of the host's two is then checked.
    EXPECT_EQ(std::erase(talk, "guest hears woof"), 1u);
    EXPECT_EQ(talk, (Lines{"host hears woof", "ui 0"}));
    EXPECT_EQ(dto->cmd, "1");
    EXPECT_FALSE(client->eventManager.GetDto(dto->RequestId()));

    guest.ExitRoom();
    // The host gets no line when the guest leaves.
    EXPECT_EQ(Settle(), (Lines{"guest out", "guest lost manual"}));
    Control("kick idle");
    EXPECT_EQ(AwaitPushes(1), Lines{"host lost idle"});
}

TEST_F(RoomTest, EachStepOfAVisitCanFail) {
    const Account account = NewAccount();
    LogCapture log;
    const auto traces = [&log] {
        Lines lines;
        // Keeps just the traces of the visit's steps, as other log lines would upset the
        // comparison.
        std::ranges::copy_if(log.Take(), std::back_inserter(lines), [](std::string_view line) {
            return line.starts_with("[SmartEventAction") || line.starts_with("join room");
        });
        return lines;
    };
    EXPECT_EQ(Enter(Prepare(*client, "guest", account)), (Lines{"guest out", "guest lost manual"}));  // no such room
    EXPECT_EQ(traces(),
              (Lines{"[SmartEventAction.DoSuccess]", "[SmartEventAction.DoSuccess]", "[SmartEventAction.LoginRet]",
                     "[SmartEventAction.DoFail]", "join room failed!", "[SmartEventAction.JoinRoomRet]",
                     "[SmartEventAction.JoinRoomRet] join room fail", "[SmartEventAction.DoFail]"}));
    // Flipping the lowest bit gives a number that is sure to be wrong: 6 becomes 7, and 7 becomes
    // 6.
    EXPECT_EQ(Enter(Prepare(*client, "host", {account.id, account.loginRand ^ 1})), Lines{"host refused 3"});
    EXPECT_EQ(traces().at(3), "[SmartEventAction.LoginRet] bad password . ");
    // The refused login before this left its connection open, so entering again closes that one
    // first and is heard as "lost manual".
    EXPECT_EQ(Enter(Prepare(*client, "host", {5, 5})), (Lines{"host lost manual", "host refused 1"}));

    SmartLogic& host = Prepare(*client, "host", account);
    Note<TsEventType::LOGIN_ANOTHER>("another");
    for (const auto& [fault, outcome] : {std::pair{"refuse 7", Lines{"ui 1"}},
                                         {"answer 97", {"another", "host lost manual"}},
                                         {"cut", {"host lost unknown"}}}) {
        // Only the last line is compared, because after a mere refusal the old connection is still
        // there and its closing is heard first.
        EXPECT_EQ(Enter(host).back(), "host in");
        Control(fault);
        client->SendSocket(Echo());
        EXPECT_EQ(Settle(), outcome) << fault;
    }

    server->Stop();
    // No connection was made, so there is no reason to name after "lost".
    EXPECT_EQ(Enter(host), Lines{"host lost "});
}

TEST_F(RoomTest, OnePingTimerKeepsTheVisitAliveAndEndsWithIt) {
    SmartLogic& host = Prepare(*client, "host", NewAccount());
    // Connecting again and again must still end in a single visit with a single timer.
    for (int attempt = 0; attempt < 3; ++attempt) client->socketManager->Connect("127.0.0.1", server->RoomPort());
    Run(140);
    EXPECT_EQ(TakeHeard(), Lines{"host in"});
    // One timer sends four pings in 140 seconds; three timers left running would make about
    // twelve.
    EXPECT_EQ(Requests("ping_pong").size(), 4u);
    EXPECT_EQ(Requests("ping_pong").at(0).Field("p"), "1");

    host.QuickEnter();
    host.Disconnect();  // before the new connection is made
    Run(40);
    EXPECT_EQ(heard, Lines{"host lost manual"});
    // Forty seconds would be enough for another ping, so an unchanged count shows that the timer
    // ended with the visit.
    EXPECT_EQ(Requests("ping_pong").size(), 4u);
}

// A slow picture or a stall costs the frame loop its time, and its clocks fall behind the date that the server's idle
// limit follows: here a minute of the date passes with every five seconds of frames.
TEST_F(RoomTest, PingsKeepToTheDateWhenTheFramesFallBehind) {
    Prepare(*client, "host", NewAccount());
    client->socketManager->Connect("127.0.0.1", server->RoomPort());
    Run(2);
    for (int stall = 0; stall < 8; ++stall) {
        // Moves the date alone; the frames get only the five seconds below.
        Time::UseVirtualDate(Time::DateMs() + 60'000);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));  // the server looks for silence on its own
        Run(5);
    }
    EXPECT_EQ(TakeHeard(), Lines{"host in"});
    // At least one ping for each stalled minute. Counted by frames, these 40 seconds would bring
    // only one or two.
    EXPECT_GE(Requests("ping_pong").size(), 8u);
}

TEST(AdressCfgTest, TheLastServerCounts) {
    AdressCfg cfg;
    // The second Server element replaces the first, and the element after it is passed over
    // although it has a Port.
    cfg.SetXml(R"(<cfg><rs><Server Address="a" Port="1"/><Server Address="b" Port="2"/><Other Port="3"/></rs></cfg>)");
    ASSERT_TRUE(cfg.GetRSHostInfo());
    EXPECT_EQ(cfg.GetRSHostInfo()->ip, "b");
    EXPECT_EQ(cfg.GetRSHostInfo()->port, 2);
}

}  // namespace
}  // namespace tamsel
