/*
 * Plays the park over a real room connection and checks what each player in a lawn is told. A
 * visitor connects, logs in, joins a room and brings a dog with command 4; listeners store the
 * events, and Await takes out the oldest of a type, so a test has to read messages in the order
 * they come. The residents are moved by text controls instead. Park switches off their own comings
 * and goings, and the later fixtures switch them on again and let the clock run in ticks to watch
 * them.
 */
#include <thread>

#include "engine/net/RoomClient.h"
#include "tests/sandbox/WireTest.h"

namespace sandbox {
namespace {

using engine::RoomObject;
using Type = engine::RoomEventType;

constexpr int Maple = 10001, Juniper = 10003, Theo = 10004;

class Park : public WireTest {
protected:
    explicit Park(std::function<void(Registry&)> extend = {}) : WireTest(std::move(extend)) {
        // With residents moving by themselves, room counts would shift and unasked messages would
        // slip in between those a test reads. Fixtures that want them switch them on in their own
        // constructor, which runs after this one.
        Control("park residents off");
    }

    /// A player in a park room with the first of his dogs.
    struct Visitor {
        engine::RoomClient client;
        std::vector<engine::RoomEvent> heard;
        Player player;
        int petId = 0;
    };

    int FirstPet(Player player) {
        // The reply maps dog ids to dogs, so the id is the key and not a field. The player must
        // own a dog, for an empty list has no first key.
        const Json pets = CallAs(player.id, "pets", 1, {{"t_user_id", std::to_string(player.id)}})["pets_data"];
        return std::stoi(pets.begin().key());
    }

    // Returns once the room is joined, still without a dog, so the others in the room have not
    // been told of the visitor. The listeners refer to the visitor itself, which must therefore
    // stay where it is while its client is in use.
    void Enter(Visitor& visitor, Player player, const std::string& room) {
        visitor.player = player;
        visitor.petId = FirstPet(player);
        // Subscribes to the event types from 0 up to SocketError. A type numbered beyond that
        // would not be stored, and Await would run into its time limit on it.
        for (int type = 0; type <= static_cast<int>(Type::SocketError); ++type)
            visitor.client.AddEventListener(Type(type),
                                            [&](const engine::RoomEvent& event) { visitor.heard.push_back(event); });
        visitor.client.Connect("127.0.0.1", server.RoomPort());
        Await(visitor, Type::Connection);
        // Name and password stay blank: the account is told by user_id and login_rand, so the
        // player's current login_rand is needed.
        visitor.client.Login(
            "", "", "101",
            RoomObject().Put("user_id", std::to_string(player.id)).Put("login_rand", std::to_string(player.loginRand)));
        Await(visitor, Type::Login);
        visitor.client.JoinRoom(room, "");
        Await(visitor, Type::RoomJoin);
    }

    /// Enters the room and brings the first dog in; gives whom the room then holds.
    RoomObject Arrive(Visitor& visitor, Player player, const std::string& room) {
        // Data takes the next "park" message, which is the reply to command 4 as long as nothing
        // else was pushed to this visitor since joining.
        Enter(visitor, player, room);
        Send(visitor, "4", {{"pets_id", std::to_string(visitor.petId)}});
        return Data(visitor);
    }

    // The fields go in after cmd and req_id. Sending does not wait for the answer; the caller
    // reads it with Heard or Data.
    void Send(Visitor& visitor, const std::string& cmd, std::vector<std::pair<std::string, std::string>> fields) {
        RoomObject params = RoomObject().Put("cmd", cmd).Put("req_id", "7");
        for (const auto& [key, value] : fields) params = params.Put(key, value);
        visitor.client.SendExtension("park", params);
    }

    // Takes the oldest stored event of the type and leaves the others in their order, so awaiting
    // one type does not lose another. The limit of 30 seconds is real time, because the server's
    // answer crosses a real connection; Pass(0) lets no time go by on the tests' clock.
    RoomObject Await(Visitor& visitor, Type type) {
        for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
             std::chrono::steady_clock::now() < deadline;) {
            Pass(0);
            visitor.client.Pump();
            if (const auto found = std::ranges::find(visitor.heard, type, &engine::RoomEvent::type);
                found != visitor.heard.end()) {
                // The parameters are copied before the erase, which invalidates the iterator.
                const RoomObject params = found->params;
                visitor.heard.erase(found);
                return params;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        throw std::runtime_error(fmt::format("event {} never came", static_cast<int>(type)));
    }
    /// The next "park" message's parameters.
    RoomObject Heard(Visitor& visitor) { return Await(visitor, Type::ExtensionResponse).Get<RoomObject>("params"); }
    // For accepted commands and pushes. A refusal is read with Heard, which leaves ret_val and
    // ret_type within reach.
    RoomObject Data(Visitor& visitor) { return Heard(visitor).Get<RoomObject>("park_data"); }

    // Asks over the ordinary call and not the room connection, so no visitor is needed. It gives
    // the number in each listed lawn as text, by room.
    Json Counts() { return Call("park", 1)["park_data"]; }
};

TEST_F(Park, TheLobbyCountsResidentsAndPlayers) {
    // Theo and Maple go to room 2 and Juniper to room 3, hence "2" and "1"; room 1 is listed with
    // "0" although nobody is there. Once Maple leaves, Theo alone remains in room 2.
    Control("as 10004 park put 2");
    Control("as 10001 park put 2");
    Control("as 10003 park put 3");
    EXPECT_EQ(Counts()["2"], "2");
    EXPECT_EQ(Counts()["3"], "1");
    EXPECT_EQ(Counts()["1"], "0");
    Control("as 10001 park leave");
    EXPECT_EQ(Counts()["2"], "1");
    EXPECT_THROW(Control("as 10001 park run 1,0,1"), std::runtime_error);               // no longer in a room
    EXPECT_THROW(Control(fmt::format("as {} park put 2", me.id)), std::runtime_error);  // players come themselves
}

TEST_F(Park, ANewcomerHearsEverybodyAndTheOthersOnlyHim) {
    Control("as 10004 park put 2");
    Visitor ann, bob;
    Enter(ann, me, "2");
    Send(ann, "4", {{"pets_id", std::to_string(ann.petId)}, {"cloth", "30100101"}});
    // The newcomer's reply holds the whole lawn, himself included: here Ann and Theo.
    const RoomObject everybody = Data(ann);
    EXPECT_TRUE(everybody.Has(std::to_string(me.id)));
    EXPECT_TRUE(everybody.Has(std::to_string(Theo)));
    EXPECT_EQ(everybody.Get<RoomObject>(std::to_string(me.id)).Get<std::string>("cloth"), "30100101");
    EXPECT_NE(everybody.Get<RoomObject>(std::to_string(Theo)).Get<std::string>("position"), "");

    const Player bobby = NewPlayer();
    CallAs(bobby.id, "user", 23, {{"trade_pwd", "bone1234"}});
    Enter(bob, bobby, "2");
    // Bob names Ann's dog and is refused, so he has not arrived yet and Ann hears nothing.
    // Otherwise her next message would not be the one read as the newcomer below.
    Send(bob, "4", {{"pets_id", std::to_string(ann.petId)}});  // not his dog
    EXPECT_EQ(Heard(bob).Get<std::string>("ret_val"), "1");
    Send(bob, "4", {{"pets_id", std::to_string(bob.petId)}, {"cloth", ""}});
    const RoomObject hisOwn = Data(bob);
    // Theo, Ann and Bob make three, while Ann is sent just the one entry that is new to her.
    EXPECT_EQ(hisOwn.Entries().size(), 3u);
    const RoomObject newcomer = Data(ann);
    EXPECT_EQ(newcomer.Entries().size(), 1u);
    EXPECT_EQ(newcomer.Get<RoomObject>(std::to_string(bob.player.id)).Get<std::string>("pets_id"),
              std::to_string(bob.petId));
    // His trade password's digest is his alone.
    const auto tradeKey = [&](const RoomObject& data) {
        return data.Get<RoomObject>(std::to_string(bobby.id))
            .Get<RoomObject>("user_data_json")
            .Get<std::string>("trade_pwd");
    };
    // The same field is filled in Bob's own reply and blank in what Ann receives, so the data must
    // be made up separately for each receiver.
    EXPECT_EQ(tradeKey(hisOwn), Md5("bone1234"));
    EXPECT_EQ(tradeKey(newcomer), "");

    // Whom a message is from is the connection's say.
    Send(bob, "7", {{"user_id", std::to_string(me.id)}, {"position", "1.5,0,-3"}});
    // Bob claims Ann's user_id, yet both the reply and the push carry his own. The comparison with
    // Ann's copy is of the whole object, so any further field in it would fail the test.
    EXPECT_EQ(Data(bob).Get<std::string>("user_id"), std::to_string(bob.player.id));
    EXPECT_EQ(Data(ann), RoomObject().Put("position", "1.5,0,-3").Put("user_id", std::to_string(bob.player.id)));
    // A position needs three numbers. Nothing may be pushed for this refusal, or Ann would read it
    // in place of Bob's departure below.
    Send(bob, "7", {{"position", "1,2"}});
    EXPECT_EQ(Heard(bob).Get<std::string>("ret_val"), "1");

    bob.client.Disconnect();
    EXPECT_TRUE(Data(ann).Has(std::to_string(bob.player.id)));  // "park" 5
}

TEST_F(Park, OnlyThoseWhoHaveBroughtADogHearOfOneAnother) {
    Visitor ann, bob, cat;
    Enter(ann, me, "2");  // her dog is still on its way
    Enter(bob, NewPlayer(), "2");
    Send(bob, "4", {{"pets_id", std::to_string(bob.petId)}});
    EXPECT_EQ(Data(bob).Entries().size(), 1u);
    Send(ann, "4", {{"pets_id", std::to_string(ann.petId)}});
    // Heard takes the oldest message. Had Bob's arrival been pushed to Ann, it would come out
    // here, and not the answer with her req_id.
    const RoomObject answer = Heard(ann);  // nothing of Bob came before it
    EXPECT_TRUE(answer.Has("req_id"));
    EXPECT_TRUE(answer.Get<RoomObject>("park_data").Has(std::to_string(bob.player.id)));
    EXPECT_EQ(Data(bob).Entries().size(), 1u);  // Ann, once

    // Cat comes and goes without a dog: nobody was told of her, so nobody is told that she has gone.
    Enter(cat, NewPlayer(), "2");
    cat.client.LeaveRoom();
    // Waiting for the exit makes sure that Cat's leaving has been dealt with. A "park" message
    // about her would then be read ahead of Bob's move and fail the comparison of positions.
    Await(ann, Type::UserExitRoom);
    Send(bob, "7", {{"position", "1,0,1"}});
    EXPECT_EQ(Data(ann).Get<std::string>("position"), "1,0,1");
}

TEST_F(Park, OneWhoGoesStraightToAnotherRoomIsGoneFromTheFirst) {
    Visitor ann, bob;
    Arrive(ann, me, "2");
    Arrive(bob, NewPlayer(), "2");
    // Reading Bob's arrival here clears the way: the next "park" message for Ann must be his
    // departure.
    EXPECT_TRUE(Data(ann).Has(std::to_string(bob.player.id)));  // he came

    bob.client.JoinRoom("3", "");
    Await(bob, Type::RoomJoin);
    Await(ann, Type::UserExitRoom);
    EXPECT_EQ(Data(ann), RoomObject().Put(std::to_string(bob.player.id), std::to_string(bob.player.id)));  // "park" 5
    Send(bob, "4", {{"pets_id", std::to_string(bob.petId)}});
    // In room 3 he meets nobody, so his reply holds him alone; the people of room 2 must not be
    // carried along.
    EXPECT_EQ(Data(bob).Entries().size(), 1u);
}

TEST_F(Park, PropsAreChargedAndTheBombLastsTwoHours) {
    Control("as 10004 park put 2");
    Visitor ann;
    Arrive(ann, me, "2");
    Control("set bones 20");
    Control("set bound-bones 4");
    // The bomb costs 10 and bound bones go first: all 4 bound ones, then 6 of the 20 others, which
    // leaves 0 and 14.
    Send(ann, "3", {{"item_id", "2"}, {"t_user_id", std::to_string(Theo)}});
    const RoomObject bomb = Heard(ann);
    EXPECT_EQ(
        bomb.Get<RoomObject>("park_data"),
        RoomObject().Put("t_user_id", std::to_string(Theo)).Put("item_id", "2").Put("user_id", std::to_string(me.id)));
    EXPECT_EQ(bomb.Get<RoomObject>("money_data").Get<int>("bind_money"), 0);
    EXPECT_EQ(bomb.Get<RoomObject>("money_data").Get<int>("rmb_money"), 14);
    const Json scout = CallAs(me.id, "pets", 1, {{"t_user_id", std::to_string(Theo)}})["pets_data"];
    // The expiry is kept on Theo's dog and not on Ann, who threw the bomb, so it is read from his
    // list of dogs.
    const std::string expire = scout[scout.begin().key()]["boon_expire"];
    EXPECT_EQ(expire, FormatDate(static_cast<Time>(now.load()) + 2 * Hour));

    Send(ann, "3", {{"item_id", "2"}, {"t_user_id", std::to_string(Maple)}});  // not in the room
    EXPECT_EQ(Heard(ann).Get<std::string>("ret_val"), "1");
    Control("set bones 0");
    Control("set bound-bones 0");
    // With both kinds of bones at 0 the prop is refused by price. The 10003 is the reply's
    // ret_type and has nothing to do with the resident of that number.
    Send(ann, "3", {{"item_id", "3"}, {"t_user_id", std::to_string(Theo)}});
    EXPECT_EQ(Heard(ann).Get<std::string>("ret_type"), "10003");

    // A resident's firework and its greeting reach the player, who has the reply of neither.
    Control("as 10004 set bones 50");
    Control("as 10004 park firework 1");
    const RoomObject firework = Data(ann);
    EXPECT_EQ(firework.Get<std::string>("firework_id"), "1");
    EXPECT_EQ(firework.Get<std::string>("position").substr(0, 1), "(");
    Control(fmt::format("as 10004 park inter cmd_ia_hello {} 15", me.id));
    EXPECT_EQ(Data(ann).Get<std::string>("inter_value"), "15");
    Control(fmt::format("as 10004 park inter cmd_ia_hello {} 90", me.id));  // too far from what it was
    // The greeting with 90 still reaches Ann, but with the value left at the earlier 15.
    EXPECT_EQ(Data(ann).Get<std::string>("inter_value"), "15");

    // The player's own firework, its point written as the game writes it, comes back to him too.
    Control("set bound-bones 5");
    // Bones are at 0, so the 5 bound ones pay. The point must come back letter for letter,
    // brackets and decimals included.
    Send(ann, "10", {{"firework_id", "1"}, {"position", "(1.00, 90.00, -2.50)"}});
    EXPECT_EQ(Data(ann).Get<std::string>("position"), "(1.00, 90.00, -2.50)");
    (void)Juniper;
}

TEST_F(Park, APropSentAgainUnderItsStampIsChargedOnceAndAnsweredAsTheFirstTime) {
    Control("as 10004 park put 2");
    Visitor ann;
    Arrive(ann, me, "2");
    Control("set bones 20");
    // spend_id is the stamp. The very same fields are sent twice, so the second message can be
    // known as a repeat.
    const std::vector<std::pair<std::string, std::string>> bomb = {
        {"item_id", "2"}, {"t_user_id", std::to_string(Theo)}, {"spend_id", "5"}};
    Send(ann, "3", bomb);
    const RoomObject first = Heard(ann);
    Send(ann, "3", bomb);
    const RoomObject again = Heard(ann);
    EXPECT_EQ(again.Get<std::string>("ret_val"), "0");
    EXPECT_EQ(again.Get<RoomObject>("money_data"), first.Get<RoomObject>("money_data"));
    EXPECT_EQ(again.Get<RoomObject>("park_data"), first.Get<RoomObject>("park_data"));
    const int left = first.Get<RoomObject>("money_data").Get<int>("rmb_money");
    // Makes sure that something was charged at all; with a free bomb the equal amounts would prove
    // nothing.
    EXPECT_LT(left, 20);
    // Looks at the account itself, since a replayed reply could repeat the old amount even if the
    // bones had been taken twice.
    EXPECT_EQ(Int(Control("show user")["money_data"], "rmb_money"), left);
}

TEST_F(Park, AResidentBeingPlayedWithStaysUntilTheInteractionIsThrough) {
    Control("as 10004 park put 2");
    Visitor ann;
    Arrive(ann, me, "2");
    Control("park residents on");
    Send(ann, "13", {{"t_user_id", std::to_string(Theo)}, {"inter_cmd", "cmd_ia_hello"}, {"inter_value", "0"}});
    EXPECT_EQ(Data(ann).Get<std::string>("inter_cmd"), "cmd_ia_hello");
    // Lets the clock run second by second and counts Theo's command 7 messages, which are his
    // moves. The list is emptied on each turn, so a message is counted once.
    const auto runsOfTheo = [&](double seconds) {
        int runs = 0;
        for (double passed = 0; passed < seconds; ++passed) {
            Pass(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(60));  // the room server's tick watches the clock
            ann.client.Pump();
            for (const engine::RoomEvent& event : std::exchange(ann.heard, {})) {
                if (event.type != Type::ExtensionResponse) continue;
                const RoomObject params = event.params.Get<RoomObject>("params");
                // The user is looked up only when the command is 7, as && stops at the first
                // false; the result adds 0 or 1.
                runs += params.Get<std::string>("cmd") == "7" &&
                        params.Get<RoomObject>("park_data").Get<std::string>("user_id") == std::to_string(Theo);
            }
        }
        return runs;
    };
    // No run may come in the first 18 seconds, and at least one in the 30 after them. The second
    // half shows that the silence came from the greeting and not from residents who never move.
    EXPECT_EQ(runsOfTheo(18), 0) << "a run would pull his dog out of the greeting";
    EXPECT_GT(runsOfTheo(30), 0) << "then he runs about again";
}

class LivePark : public Park {
protected:
    LivePark() { Control("park residents on"); }

    // Each tick needs both steps: a second on the tests' clock, and real time for the server's own
    // tick to notice it. Thirty ticks take about 1.8 real seconds.
    void Ticks(int count) {
        for (int tick = 0; tick < count; ++tick) {
            Pass(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(60));  // the room server's tick watches the clock
        }
    }
};

TEST_F(LivePark, ResidentsComeIntoTheLawnsAsAPlayerLooksAndStayWithoutHim) {
    const Json counts = Counts();
    int total = 0;
    std::string busiest = "1";
    for (const auto& [room, number] : counts.items()) {
        const int residents = std::stoi(number.get<std::string>());
        total += residents;
        EXPECT_LE(residents, 4) << "lawn " << room;
        if (std::stoi(room) > 5) {
            EXPECT_EQ(residents, 0) << "lawn " << room << " is not listed while empty";
        }
        // A tie keeps the lawn found first. Room "1" must be in the list, as it is the one
        // compared with at the start.
        if (residents > std::stoi(Text(counts, busiest))) busiest = room;
    }
    ASSERT_GT(total, 0);
    // Nobody has come in meanwhile, yet they are all still there when the player does.
    Ticks(30);
    Visitor ann;
    Enter(ann, me, busiest);
    Send(ann, "4", {{"pets_id", std::to_string(ann.petId)}});
    // The residents counted before the ticks, plus Ann herself. One resident more or fewer in the
    // meantime would fail this.
    EXPECT_EQ(std::ssize(Data(ann).Entries()), std::stoi(Text(counts, busiest)) + 1);
}

/// Players who stand in a room without a connection, so that a room can be filled.
void AddCrowd(Registry& add) {
    // Brings the crowd to exactly the given number, up or down, so "crowd 2 19" after "crowd 2 20"
    // sends one away. There is one list of ids for all rooms, so a test should keep to a single
    // room.
    add.Control("crowd", "room count", [](Request& r) {
        Json& crowd = r.Doc("crowd")["ids"];
        for (int have = static_cast<int>(crowd.size()); have < r.Int("count"); ++have) {
            const User extra = CreateAccount(r, "Extra", Female);
            r.EnterRoom(r.Text("room"), extra.id);
            crowd.push_back(extra.id);
        }
        // The body reads the last id before the loop's step erases it; erasing first would send
        // the wrong one out of the room.
        for (; static_cast<int>(crowd.size()) > r.Int("count"); crowd.erase(crowd.size() - 1))
            r.LeaveRoom(r.Text("room"), crowd.back().get<int>());
    });
}

class FullPark : public Park {
protected:
    FullPark() : Park(AddCrowd) { Control("park residents on"); }

    /// The members of lawn 2 after that many ticks of the room server.
    std::string MembersAfter(int ticks) {
        for (int tick = 0; tick < ticks; ++tick) {
            Pass(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(60));  // the room server's tick watches the clock
        }
        return Text(Counts(), "2");
    }
};

TEST_F(FullPark, ResidentsTakeNoSeatBeyondTheOrdinaryCount) {
    // At 20 the lawn must stay at 20 through 60 ticks. With 19 a resident takes the free seat and
    // makes it 20 again, which shows that the first result was not just residents staying away.
    Control("crowd 2 20");
    EXPECT_EQ(MembersAfter(60), "20");
    Control("crowd 2 19");
    EXPECT_EQ(MembersAfter(60), "20");  // a resident has come
}

}  // namespace
}  // namespace sandbox
