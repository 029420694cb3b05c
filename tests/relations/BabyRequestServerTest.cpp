// The stand-in's requests for puppies: asking and agreeing keep who chooses first, residents agree a minute later,
// and mating all ready pairs at once charges the window's price and reports who conceived.
#include "sandbox/modules/bag/Inventory.h"
#include "sandbox/modules/relations/Inter.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class BabyRequests : public SandboxTest {
protected:
    BabyRequests() {
        mine = Int(Control("pet add 1 Biscuit"), "pets_id");
        other = NewPlayer();
        theirs = Int(Control(fmt::format("as {} pet add 9 Cocoa", other.id)), "pets_id");
        Control(fmt::format("pet set pets_sex 1 {}", theirs));
        Control(fmt::format("as {} set user vip 12800", me.id));
        Control(fmt::format("inter set {} {} state 6", mine, theirs));
    }
    // Looks the record up by the other dog's id, so `pet` is the partner of the caller's dog, not
    // the caller's own.
    static int Baby(Json reply, int pet) {
        return Int(reply["inter_data"]["inter_data_json"][std::to_string(pet)], "baby");
    }
    // `pet` must belong to `userId`: when the other owner answers, the two ids change places.
    Json Pair(int userId, int cmd, int pet, int otherPet, Fields more = {}) {
        more.push_back({"pets_id", std::to_string(pet)});
        more.push_back({"t_pets_id", std::to_string(otherPet)});
        return CallAs(userId, "inter", cmd, more);
    }

    Player other;
    int mine = 0, theirs = 0;
};

TEST_F(BabyRequests, AskingAndAgreeingKeepWhoChoosesFirst) {
    EXPECT_EQ(Baby(Pair(me.id, 10, mine, theirs, {{"baby", "3"}}), theirs), 3);
    EXPECT_EQ(RetType(Pair(me.id, 10, mine, theirs, {{"baby", "2"}})), inter::BabyError);  // asked already
    // The time since the request counts in minutes here, so 121 is just past the two hours.
    Control(fmt::format("inter set {} {} baby_req_time 121", mine, theirs));
    EXPECT_EQ(Baby(Pair(me.id, 10, mine, theirs, {{"baby", "3"}}), theirs), 3);  // again, two hours later
    EXPECT_EQ(RetType(Pair(me.id, 10, mine, theirs, {{"baby", "3"}})), inter::BabyError);
    // The agreeing side's value follows from the one asked with: a request of 3 gives 6 here, and
    // a request of 2 gives 7 in the next test.
    EXPECT_EQ(Baby(Pair(other.id, 11, theirs, mine), mine), 6);      // the other side chooses first, as asked
    EXPECT_EQ(Int(CallAs(other.id, "inter", 19), "inter_data"), 1);  // ready for either owner
}

TEST_F(BabyRequests, AnotherPlayerIsAskedByAMessageThatNamesBothDogsAndWhoChoosesFirst) {
    ASSERT_EQ(RetType(Pair(me.id, 10, mine, theirs, {{"baby", "2"}})), 0);
    const Json poll = CallAs(other.id, "ping_pong", 2);
    ASSERT_EQ(poll["msg_data"].size(), 1u);
    const Json& message = poll["msg_data"].begin().value();
    EXPECT_EQ(Text(message, "msg_id"), "10010");
    // The parameters travel as Base64 text joined by '|'. If decoding fails, the size check below
    // stops the test before anything is indexed.
    const std::vector<std::string> params = Split(FromBase64(Text(message, "param")).value_or(""), '|');
    ASSERT_EQ(params.size(), 6u);
    EXPECT_EQ(params[1], "Biscuit");
    EXPECT_EQ(params[2], "Cocoa");
    EXPECT_EQ(params[3], "5");  // the asker chooses first: the other side's, as the other owner sees it
    EXPECT_EQ(params[4], std::to_string(mine));
    EXPECT_EQ(params[5], std::to_string(theirs));
    // What the other owner's game sends when it agrees; that owner then chooses second.
    EXPECT_EQ(Baby(Pair(other.id, 11, std::stoi(params[5]), std::stoi(params[4]), {{"baby", params[3]}}), mine), 7);
}

TEST_F(BabyRequests, MatingAllChargesThePriceOfTheRateForEveryReadyPair) {
    // Setting 6 directly makes the pair ready without a request and an answer.
    Control(fmt::format("inter set {} {} baby 6", mine, theirs));
    Control(fmt::format("as {} set bones 300", me.id));
    EXPECT_EQ(Int(Call("inter", 19), "inter_data"), 1);
    const Json mated = Call("inter", 18, {{"baby_rate", "100"}});
    ASSERT_EQ(RetType(mated), 0);
    // A rate of 100 is 90 points above the 10 that cost nothing, and the 240 bones charged leave
    // 60 of the 300.
    EXPECT_EQ(Int(mated["money_data"], "rmb_money"), 300 - (225 + 15));  // 90 points above 10%, in the English edition
    ASSERT_EQ(mated["pets_data"].size(), 1u);
    // 4320 minutes are three days. This reply keys its dogs by id, unlike the reply to mating a
    // single pair.
    EXPECT_EQ(Int(mated["pets_data"][std::to_string(mine)]["pets_data_json"], "baby_time"), 4320);
    EXPECT_EQ(Int(mated, "babycnt"), 0);
}

TEST_F(BabyRequests, ResidentsAgreeAMinuteLater) {
    const int cocoa = 12;  // a resident's dog
    Control(fmt::format("inter set {} {} state 6", mine, cocoa));
    // Takes the other player's pair out of the relation, so that the request to all below reaches
    // the resident's dog alone and counts 1.
    Control(fmt::format("inter set {} {} state 0", mine, theirs));
    EXPECT_EQ(Int(Call("inter", 20), "inter_data"), 1);
    // 30 seconds are too few and 30 + 40 = 70 are enough. The poll comes before the count both
    // times, so the two readings differ only in the time passed.
    now = now + 30;
    Call("ping_pong", 2);
    EXPECT_EQ(Int(Call("inter", 19), "inter_data"), 0);
    now = now + 40;
    Call("ping_pong", 2);
    EXPECT_EQ(Int(Call("inter", 19), "inter_data"), 1);
}

}  // namespace
}  // namespace sandbox

namespace sandbox {
namespace {

// Mates one agreed pair at a time, always as the first player. The purse starts at 20 bones so
// that the price of a single pill shows in the balance.
class MatingGame : public SandboxTest {
protected:
    MatingGame() {
        mine = Int(Control("pet add 1 Biscuit"), "pets_id");
        other = NewPlayer();
        theirs = Int(Control(fmt::format("as {} pet add 9 Cocoa", other.id)), "pets_id");
        Control(fmt::format("pet set pets_sex 1 {}", theirs));
        for (const char* set : {"state 6", "baby 6"}) Control(fmt::format("inter set {} {} {}", mine, theirs, set));
        Control(fmt::format("as {} set bones 20", me.id));
    }
    // Commands 13, 14 and 17 all name the pair the same way; `more` carries what only some of them
    // need, such as the rate won or a rune.
    Json Mate(int cmd, Fields more = {}) {
        more.push_back({"pets_id", std::to_string(mine)});
        more.push_back({"t_pets_id", std::to_string(theirs)});
        return Call("inter", cmd, more);
    }

    Player other;
    int mine = 0, theirs = 0;
};

TEST_F(MatingGame, PillsRaiseTheRateForBonesUpToAHundred) {
    const Json pill = Mate(13);
    ASSERT_EQ(RetType(pill), 0);
    // One pill takes the rate from nothing to 5 and the bones from 20 to 15.
    EXPECT_EQ(Int(pill, "baby_rate"), 5);
    EXPECT_EQ(Int(pill["money_data"], "rmb_money"), 15);
    // 15 bones would still pay for a pill at that price, so the refusal comes from the full rate
    // and not from the purse.
    Control(fmt::format("inter set {} {} baby_rate 100", mine, theirs));
    EXPECT_NE(RetType(Mate(13)), 0);
}

TEST_F(MatingGame, ACertainMatingConceivesAndUsesTheRunes) {
    // A rune is named by both its item id and its `idx`, which is known only from the reply to the
    // gift.
    const Json rune = Control(fmt::format("as {} give 21206001", me.id))["bag_data"].front();
    Control(fmt::format("inter set {} {} baby_rate 70", mine, theirs));
    // The rate sent with the call adds nothing here: 70 + 30 + 0 makes 100, so chance cannot fail
    // the test.
    const Json won = Mate(14, {{"baby_rate", "0"}, {"item_id", "21206001"}, {"idx", Text(rune, "idx")}});
    ASSERT_EQ(RetType(won), 0);  // 70 stored and 30 of the rune
    EXPECT_EQ(Int(won["pets_data"]["pets_data_json"], "baby_time"), 4320);
    EXPECT_EQ(Int(won["pets_data"]["pets_data_json"], "par_pet_id"), theirs);
    now = now + 61 * 60;  // she carries a minute less for every minute of the server's clock
    EXPECT_EQ(Int(Control(fmt::format("pet show {}", mine))["pets_data_json"], "baby_time"), 4320 - 61);
    // Puts the clock back to the moment of mating, so that the 45 minutes below are counted from
    // there.
    now = now - 61 * 60;
    EXPECT_EQ(Int(won["inter_data"]["inter_data_json"][std::to_string(theirs)], "baby"), 8);
    // The rest is over by now, so the refusal that follows is due to the pregnancy and not to
    // NeedsRest.
    now = now + 45 * 60;
    EXPECT_EQ(RetType(Mate(14, {{"item_id", "21206001"}, {"idx", Text(rune, "idx")}})), inter::BabyError);
    Control(fmt::format("inter set {} {} baby 6", mine, theirs));  // as if she had given birth
    // 100000 is the value of a dog that carries nothing. With it and `baby` both reset, mating
    // gets as far as looking for the rune, and NoItem shows that the first mating used it up.
    Control(fmt::format("pet set baby_time 100000 {}", mine));
    EXPECT_EQ(RetType(Mate(14, {{"item_id", "21206001"}, {"idx", Text(rune, "idx")}})), NoItem);
}

TEST_F(MatingGame, AMissCountsAndMatingsRestFortyFiveMinutesFiveTimesADay) {
    Control("set power 100");
    // A rate of -100 makes the miss certain.
    const Json missed = Mate(14, {{"baby_rate", "-100"}});
    EXPECT_EQ(Int(missed, "ret_val"), 0);
    EXPECT_EQ(Int(missed, "ret_type"), inter::RateMissed);
    // Commands 14 and 17 share one rest: a mating by the first holds back the second.
    EXPECT_EQ(RetType(Mate(17)), inter::NeedsRest);
    // The miss and these four make five matings. The sixth is rested too, so only the day's count
    // can refuse it.
    for (int n = 0; n < 4; ++n) {
        now = now + 45 * 60;
        EXPECT_EQ(RetType(Mate(17)), 0);
    }
    now = now + 45 * 60;
    EXPECT_EQ(RetType(Mate(17)), inter::NoCountLeft);
}

}  // namespace
}  // namespace sandbox
