// The stand-in's litters: one record for both owners, who chooses first and when the second may, naming the newborn,
// and a resident's choice an hour after the birth.
#include "sandbox/modules/relations/Baby.h"
#include "sandbox/modules/relations/Inter.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class BabyServer : public SandboxTest {
protected:
    /// "test" 1 gives birth: the caller's main dog and `father`, a litter of `count`, first choice by `baby`.
    BabyServer()
        : SandboxTest([](Registry& add) {
              // The mother is the main dog of whoever calls, and the litter's id goes into the
              // reply for Birth() to return.
              add.Command("test", 1, [](Request& r) {
                  const Pet mother(r, Int(r.Me().Data(), "main_pets_id"));
                  r.reply["baby_id"] = MakeLitter(r, mother, Pet(r, r.Int("father")), r.Int("count"), r.Int("baby"));
              });
          }) {
        Control("pet add 1 Biscuit");
        other = NewPlayer();
        father = Int(Control(fmt::format("as {} pet add 9 Cocoa", other.id)), "pets_id");
    }

    // Calls as the first player, so `me` is the mother's owner in these tests and `other` the
    // father's.
    int Birth(int count, int baby) {
        return Int(
            Call(
                "test", 1,
                {{"father", std::to_string(father)}, {"count", std::to_string(count)}, {"baby", std::to_string(baby)}}),
            "baby_id");
    }
    static Json Litters(const Json& reply) { return reply["baby_data"]["baby_data_json"]; }
    // The name goes out in Base64, as the game sends it. A `litter` of 0 stands for an unknown id.
    Json Adopt(int userId, int litter, int pet, const std::string& name) {
        return CallAs(
            userId, "baby", 2,
            {{"baby_id", std::to_string(litter)}, {"pets_id", std::to_string(pet)}, {"pets_name", ToBase64(name)}});
    }
    // The newborns' ids are the keys of `pets_data`, as text.
    static std::vector<int> Newborns(const Json& litter) {
        std::vector<int> ids;
        for (const auto& [key, pet] : litter["pets_data"].items()) ids.push_back(std::stoi(key));
        return ids;
    }

    Player other;
    int father = 0;
};

TEST_F(BabyServer, BothOwnersSeeOneLitterAndEachAdoptsOne) {
    const int litter = Birth(2, FirstChooserIsMother);
    const Json mine = Litters(Call("baby", 1))[std::to_string(litter)];
    ASSERT_EQ(Newborns(mine).size(), 2u);
    EXPECT_EQ(Int(mine, "user_id"), me.id);
    EXPECT_EQ(Int(mine, "t_user_id"), other.id);
    EXPECT_EQ(Int(mine, "baby"), FirstChooserIsMother);
    EXPECT_EQ(Newborns(Litters(CallAs(other.id, "baby", 1))[std::to_string(litter)]), Newborns(mine));

    const auto [first, second] = std::pair(Newborns(mine)[0], Newborns(mine)[1]);
    // The same newborn is asked for by both, so only the order of choosing can explain the
    // different answers.
    EXPECT_EQ(RetType(Adopt(other.id, litter, first, "Tom")), 2);  // waits for the first choice
    const Json adopted = Adopt(me.id, litter, first, "Pip");
    ASSERT_EQ(RetType(adopted), 0);
    EXPECT_EQ(Text(adopted["pets_data"], "pets_name"), ToBase64("Pip"));
    EXPECT_EQ(Int(adopted["pets_data"], "user_id"), me.id);
    // One adoption ends the litter for this owner, although a newborn is left in it.
    EXPECT_TRUE(Litters(Call("baby", 1)).empty());

    const Json left = Litters(CallAs(other.id, "baby", 1))[std::to_string(litter)];
    EXPECT_EQ(Int(left, "adopt_pets_id"), first);
    // The answer is now 3 and no longer 2: the first choice has been made, so the wait is over and
    // only the taken newborn stands in the way.
    EXPECT_EQ(RetType(Adopt(other.id, litter, first, "Tom")), 3);
    ASSERT_EQ(RetType(Adopt(other.id, litter, second, "Tom")), 0);
    EXPECT_TRUE(Litters(CallAs(other.id, "baby", 1)).empty());
    // The newborn has become an ordinary dog of its new owner.
    EXPECT_EQ(Int(Control(fmt::format("as {} pet show {}", other.id, second)), "user_id"), other.id);
}

TEST_F(BabyServer, TheSecondChooserWaitsThreeDaysAtMost) {
    const int litter = Birth(1, FirstChooserIsMother);
    const int pup = Newborns(Litters(Call("baby", 1))[std::to_string(litter)]).front();
    // 2.9 days fall short of the three, and the 0.2 added below bring 3.1.
    now = now + 2.9 * 86400;
    EXPECT_EQ(RetType(Adopt(other.id, litter, pup, "Tom")), 2);
    now = now + 0.2 * 86400;
    EXPECT_EQ(RetType(Adopt(other.id, litter, pup, "Tom")), 0);
    // After the three days the first chooser has no claim left: the only newborn went to whoever
    // asked sooner.
    EXPECT_EQ(RetType(Adopt(me.id, litter, pup, "Pip")), 3);
}

TEST_F(BabyServer, ANameMustBeGivenAndClean) {
    const int litter = Birth(1, FirstChooserIsMother);
    const int pup = Newborns(Litters(Call("baby", 1))[std::to_string(litter)]).front();
    // Neither refused name uses up the newborn, since the last adoption in this test still
    // succeeds.
    EXPECT_EQ(RetType(Adopt(me.id, litter, pup, "")), 4);
    EXPECT_EQ(RetType(Adopt(me.id, litter, pup, "fuck")), DirtyWord);
    // A birth's record has no id: the newborn finds its litter.
    EXPECT_EQ(RetType(Adopt(me.id, 0, pup, "Pip")), 0);
}

TEST_F(BabyServer, MixedParentsGiveMixedBlood) {
    const int litter = Birth(2, FirstChooserIsMother);
    const Json mine = Litters(Call("baby", 1))[std::to_string(litter)];
    for (const auto& [key, pup] : mine["pets_data"].items()) {
        const Json& inner = pup["pets_data_json"];
        // A breed of 0 marks a mixed dog; `type` still names one parent's breed, 1 or 9.
        EXPECT_EQ(Int(inner, "chunzhong"), 0);
        // Blood is counted in ten-thousandths, so the shares of the two parents' breeds must make
        // up the whole 10000.
        EXPECT_EQ(Int(inner["blood_line_data"], "1") + Int(inner["blood_line_data"], "9"), 10000);
        EXPECT_EQ(inner["parents_data"].size(), 2u);
        EXPECT_TRUE(Int(pup, "type") == 1 || Int(pup, "type") == 9);
    }
}

}  // namespace
}  // namespace sandbox

namespace sandbox {
namespace {

// Sets a mated pair up directly and asks for the birth by command 15. The `baby` of 9 given to the
// pair is what makes the partner's owner the first chooser of the litter.
class BirthServer : public SandboxTest {
protected:
    BirthServer() {
        mother = Int(Control("pet add 1 Biscuit"), "pets_id");
        other = NewPlayer();
        father = Int(Control(fmt::format("as {} pet add 9 Cocoa", other.id)), "pets_id");
        for (const char* set : {"state 6", "partner 1", "baby 9"})
            Control(fmt::format("inter set {} {} {}", mother, father, set));
    }
    // Names the mother whoever calls, so the tests vary only the player asking.
    Json Birth(int userId) { return CallAs(userId, "inter", 15, {{"pets_id", std::to_string(mother)}}); }

    Player other;
    int mother = 0, father = 0;
};

TEST_F(BirthServer, ADueMotherGivesBirthForEitherOwnerOnce) {
    EXPECT_EQ(RetType(Birth(me.id)), inter::NotDueYet);
    // At 0 minutes left she is due; the same request was refused just before.
    Control(fmt::format("pet set baby_time 0 {}", mother));
    // Fixes the size of the next litter, so that the count below does not hang on chance.
    Control("inter litter 2");
    const Json born = Birth(other.id);  // the partner's owner may ask too
    ASSERT_EQ(RetType(born), 0);
    // The birth sets her time back to that of a dog that carries nothing, which is why the second
    // request below finds her not due.
    EXPECT_EQ(Int(born["pets_data"]["pets_data_json"], "baby_time"), 100000);
    EXPECT_EQ(born["baby_data"]["pets_data"].size(), 2u);
    EXPECT_EQ(Int(born["baby_data"], "baby"), FirstChooserIsPartner);
    // Without an id here, an adoption straight after the birth has to be found by its newborn.
    EXPECT_FALSE(born["baby_data"].contains("baby_id"));
    EXPECT_EQ(RetType(Birth(me.id)), inter::NotDueYet);

    // Both owners find the one litter, and the mother's owner hears of it.
    const Json mine = Call("baby", 1)["baby_data"]["baby_data_json"];
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine.begin().value()["pets_data"], born["baby_data"]["pets_data"]);
    EXPECT_EQ(CallAs(other.id, "baby", 1)["baby_data"]["baby_data_json"].size(), 1u);
}

TEST_F(BirthServer, NobodyElseAndNoMotherWithoutAPartner) {
    // She is made due first, so that neither refusal below can be NotDueYet.
    Control(fmt::format("pet set baby_time 0 {}", mother));
    EXPECT_EQ(RetType(Birth(NewPlayer().id)), NoRecord);
    // Without a partner even the mother's own owner is refused.
    Control(fmt::format("inter set {} {} partner 0", mother, father));
    EXPECT_EQ(RetType(Birth(me.id)), inter::NoLove);
}

}  // namespace
}  // namespace sandbox
