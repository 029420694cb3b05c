// The stand-in's relations: one record for a pair that both owners see, the power of a change, the first report of a
// gathered value, the requests that go with a gift and the residents who answer them a minute later.
#include "sandbox/modules/bag/Inventory.h"
#include "sandbox/modules/relations/Inter.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

constexpr int Resident = 10001;

// Sends requests to the sandbox as the fixture's own player and, through CallAs, as the resident.
// Both look at the same pair from opposite sides: Entry reads my side out of a reply, Seen asks
// for the other.
class InterServer : public SandboxTest {
protected:
    InterServer() {
        Control("pet add 1 Biscuit");
        Control("set power 50");
        mine = Int(Control("show user")["user_data"], "main_pets_id");
        cocoa = DogOf(Resident, "Cocoa");
    }

    // The reply is keyed by dog id and holds names in Base64, so the name is encoded before it is
    // compared. Returns 0 when the user has no dog of that name.
    int DogOf(int userId, const std::string& name) {
        const Json pets = Call("pets", 1, {{"t_user_id", std::to_string(userId)}})["pets_data"];
        for (const auto& [id, pet] : pets.items())
            if (Text(pet, "pets_name") == ToBase64(name)) return std::stoi(id);
        return 0;
    }
    // Puts the ids of both dogs in front of whatever else a request needs. My dog comes first, as
    // the one that acts.
    Fields Pair(Fields more = {}) {
        more.insert(more.begin(), {{"pets_id", std::to_string(mine)}, {"t_pets_id", std::to_string(cocoa)}});
        return more;
    }
    /// My dog's entry for Cocoa in a reply, as its owner sees it.
    Json Entry(const Json& reply) { return reply["inter_data"]["inter_data_json"][std::to_string(cocoa)]; }
    /// Cocoa's entry for my dog, as the resident sees it.
    Json Seen() {
        return CallAs(Resident, "inter",
                      1)["inter_data"][std::to_string(cocoa)]["inter_data_json"][std::to_string(mine)];
    }
    int Power() { return Int(Control("show user")["user_data"]["user_data_json"], "power"); }
    void Set(const std::string& key, int value) {
        Control(fmt::format("inter set {} {} {} {}", mine, cocoa, key, value));
    }
    Json Poll() { return Call("ping_pong", 2); }
    // Only moves the clock. Where a resident's answer is due, a Poll follows to bring it about.
    void Skip(Time seconds) { now = now + static_cast<double>(seconds); }

    int mine = 0, cocoa = 0;
};

TEST_F(InterServer, AFirstReportCarriesTheGatheredValueAndCostsItsSteps) {
    // A pair the server does not know yet may report several actions at once: 15 is five steps of
    // 3, which cost 10 of the 50 power.
    const Json first = Call("inter", 2, Pair({{"val", "15"}}));
    ASSERT_EQ(RetType(first), 0);
    EXPECT_EQ(Int(Entry(first), "val"), 15);
    EXPECT_EQ(Int(Entry(first), "user_id"), Resident);
    EXPECT_EQ(Power(), 40);  // five greetings of two power each
    // Once the pair is known, a change is one action's worth.
    EXPECT_EQ(Int(Entry(Call("inter", 2, Pair({{"val", "3"}}))), "val"), 18);
    EXPECT_EQ(Power(), 38);
    // The same 15 that was accepted as a first report is refused now that the pair is known.
    EXPECT_EQ(RetType(Call("inter", 2, Pair({{"val", "15"}}))), BadRequest);
    // A change that needs a closer relation than the pair's is not an action of the menu.
    EXPECT_EQ(RetType(Call("inter", 2, Pair({{"val", "12"}}))), BadRequest);
    // Still 15 + 3, so the refused changes left no trace, and the resident sees the same value as
    // my dog's owner.
    EXPECT_EQ(Int(Seen(), "val"), 18);
    EXPECT_EQ(RetType(Call("inter", 2, Pair({{"val", "60"}}))), BadRequest);
    // One less than a greeting costs. The change itself is valid, so the answer is NoPower and not
    // BadRequest.
    Control("set power 1");
    EXPECT_EQ(RetType(Call("inter", 2, Pair({{"val", "3"}}))), NoPower);
}

TEST_F(InterServer, EveryDogOfTheCallerIsNamedAlsoWithoutRelations) {
    // Id 0 asks for all of the caller's dogs. A dog without relations still gets a table, an empty
    // one, so the caller can tell it from an unknown dog.
    const Json all = Call("inter", 1, {{"pets_id", "0"}});
    ASSERT_TRUE(all["inter_data"].contains(std::to_string(mine)));
    EXPECT_TRUE(all["inter_data"][std::to_string(mine)]["inter_data_json"].empty());
    EXPECT_EQ(Int(all["inter_data"][std::to_string(mine)], "user_id"), me.id);
}

TEST_F(InterServer, ARequestIsSeenTurnedRoundAndAResidentAgreesAMinuteLater) {
    Control("set gold 1000");
    Set("val", 460);
    // The asker's side reads AskedLa and the other side AskedLaByOther, though it is one request.
    // While it waits, a second one is a StateError.
    const Json asked = Call("inter", 4, Pair({{"item_id", "20100101"}, {"content", ToBase64("Be mine")}}));
    ASSERT_EQ(RetType(asked), 0) << asked;
    EXPECT_EQ(Int(Entry(asked), "state"), inter::AskedLa);
    EXPECT_EQ(Int(Seen(), "state"), inter::AskedLaByOther);
    EXPECT_EQ(RetType(Call("inter", 4, Pair({{"item_id", "20100101"}}))), inter::StateError);
    // Half a minute is too early, so the first poll must change nothing. The second half completes
    // the minute.
    Skip(30);
    Poll();
    EXPECT_EQ(Int(Seen(), "state"), inter::AskedLaByOther);
    Skip(30);
    // The poll that settles the answer also carries the changed relation, so the asker needs no
    // separate request to learn of it.
    const Json poll = Poll();
    ASSERT_TRUE(poll.contains("inter_data"));
    EXPECT_EQ(Int(poll["inter_data"][std::to_string(mine)]["inter_data_json"][std::to_string(cocoa)], "state"),
              inter::La);
    EXPECT_EQ(Int(Seen(), "state"), inter::La);
}

TEST_F(InterServer, QuietResidentsLeaveARequestWaiting) {
    Control("set gold 1000");
    Control("inter answer off");
    Set("val", 460);
    ASSERT_EQ(RetType(Call("inter", 4, Pair({{"item_id", "20100101"}}))), 0);
    // Five times the usual wait, so the request is still open because answers are switched off and
    // not because it is too early.
    Skip(5 * Minute);
    Poll();
    EXPECT_EQ(Int(Seen(), "state"), inter::AskedLaByOther);
    // The resident can still answer by hand, with the gift's id.
    const int gift = Int(Seen(), "gift_id");
    // The id alone does not give the right to answer: the asker gets NoRecord, and only the
    // resident who received the gift can. This answer turns the request down, so the state goes
    // back to None.
    EXPECT_EQ(RetType(Call("inter", 6, {{"id", std::to_string(gift)}})), NoRecord);
    ASSERT_EQ(RetType(CallAs(Resident, "inter", 6, {{"id", std::to_string(gift)}})), 0);
    EXPECT_EQ(Int(Seen(), "state"), inter::None);
}

TEST_F(InterServer, LoveNeedsTheLastStageAndEndingStartsAgain) {
    Control("set gold 1000");
    // Value and state are already enough here, which leaves the dogs' age as the only ground for
    // the StateError.
    Set("val", 800);
    Set("state", inter::La);
    EXPECT_EQ(RetType(Call("inter", 7, Pair({{"item_id", "20100101"}}))), inter::StateError);  // Cocoa is young
    // Both dogs are raised, each under its owner's account. The same request then passes with
    // nothing else changed.
    Control(fmt::format("as {} pet set level 25 {}", Resident, cocoa));
    Control(fmt::format("pet set level 25 {}", mine));
    ASSERT_EQ(RetType(Call("inter", 7, Pair({{"item_id", "20100101"}}))), 0);
    Skip(Minute);
    Poll();
    EXPECT_EQ(Int(Seen(), "state"), inter::Lovers);
    // Ending love resets the relation but keeps its record, at value 0. Request 3 removes the
    // record itself, after which the entry reads as null.
    const Json ended = Call("inter", 16, Pair());
    EXPECT_EQ(Int(Entry(ended), "val"), 0);
    EXPECT_EQ(Int(Entry(ended), "state"), inter::None);
    EXPECT_EQ(Int(Entry(ended), "baby"), inter::BabyNone);
    Call("inter", 3, Pair());
    EXPECT_TRUE(Seen().is_null());
}

TEST_F(InterServer, AHelperWhoseDogsAreCloseToTheOwnersEarnsTheOwnerMore) {
    const std::string sofa = KeyOf(Control("give 40200101")["bag_data"].front());
    Call("bag", 6, {{"changed_paints", sofa + "_(1.50, 0.00, -2.25)_(0.00, 90.00, 0.00)_1"}});
    const Fields piece = {{"t_user_id", std::to_string(me.id)}, {"paint_key", sofa}, {"find_level", "2"}};
    // One round: the owner starts it, fifteen minutes pass, and the helper's call comes before the
    // owner's. The order matters, because the owner's reply is the one that shows what the helper
    // added.
    const auto harvestHelpedBy = [&](int helper) {
        Call("bag", 7, piece);
        Skip(15 * Minute);
        EXPECT_EQ(RetType(CallAs(helper, "bag", 8, piece)), 0);
        return Call("bag", 8, piece);
    };
    const Json strangers = harvestHelpedBy(Resident);
    EXPECT_EQ(Int(strangers, "game_money"), 40);
    EXPECT_FALSE(strangers.contains("extend_money"));

    Set("val", 120);  // good friends
    const Json friends = harvestHelpedBy(Resident);
    EXPECT_EQ(Int(friends, "inter_level"), 4);
    // The reply's game_money already includes this extra: 40 and 6 make 46. Adding the two fields
    // would count it twice.
    EXPECT_EQ(Int(friends, "extend_money"), 6);
    EXPECT_EQ(Int(friends, "game_money"), 46);
}

TEST_F(InterServer, ANewYearGreetingTakesPowerAndBringsAnEnvelopeWhileTheNewYearLasts) {
    // Outside the New Year the greeting still goes through and costs 4 power, 50 to 46, but brings
    // no item.
    EXPECT_FALSE(Call("user", 21).contains("bag_data"));
    EXPECT_EQ(Power(), 46);
    // The two switches put the clock of the test inside the New Year. Both ends are needed.
    Control("set switch act_bn_start_time 2024-05-01");
    Control("set switch act_bn_end_time 2024-05-20");
    const Json greeted = Call("user", 21);
    ASSERT_TRUE(greeted.contains("bag_data"));
    EXPECT_EQ(Text(greeted["bag_data"].begin().value(), "item_id"), "61500101");
    Control("set power 3");
    EXPECT_EQ(RetType(Call("user", 21)), NoPower);
}

TEST_F(InterServer, TheOtherOwnerHearsThatARelationEnded) {
    const Player other = NewPlayer();
    Control(fmt::format("as {} pet add 2 Momo", other.id));
    const int momo = DogOf(other.id, "Momo");
    ASSERT_EQ(RetType(CallAs(other.id, "inter", 2,
                             {{"pets_id", std::to_string(momo)}, {"t_pets_id", std::to_string(mine)}, {"val", "15"}})),
              0);
    Call("ping_pong", 2);
    // The relation was started by the other player and is ended by me, so either owner can end it,
    // and the one who did not is told.
    ASSERT_EQ(RetType(Call("inter", 3, {{"pets_id", std::to_string(mine)}, {"t_pets_id", std::to_string(momo)}})), 0);
    const Json poll = CallAs(other.id, "ping_pong", 2);
    ASSERT_EQ(poll["msg_data"].size(), 1u);
    const Json& message = poll["msg_data"].begin().value();
    EXPECT_EQ(Text(message, "msg_id"), "10017");
    // The parameters come as one Base64 text split by bars. The third is the dog of the player
    // being told, and the fourth describes the dog whose owner ended the relation, as JSON.
    const std::vector<std::string> params = Split(FromBase64(Text(message, "param")).value_or(""), '|');
    ASSERT_EQ(params.size(), 4u);
    EXPECT_EQ(params[2], std::to_string(momo));
    EXPECT_EQ(Int(Json::parse(params[3]), "pets_id"), mine);
    EXPECT_TRUE(CallAs(other.id, "inter", 1)["inter_data"][std::to_string(momo)]["inter_data_json"].empty());
}

}  // namespace
}  // namespace sandbox
