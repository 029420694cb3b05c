// The stand-in's donation and compounding: who may donate a dog to which job, the runes it brings, and the fee of
// compounding two runes by the stage made.
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class DonateServer : public SandboxTest {
protected:
    DonateServer() {
        Control("pet add 1 Biscuit");
        momo = Int(Control("pet add 9 Momo"), "pets_id");
        biscuit = Int(Control("pet show"), "pets_id");
    }
    Json Donate(int pet, int job) {
        return Call("pets", 23, {{"pets_id", std::to_string(pet)}, {"donate_job", std::to_string(job)}});
    }
    Json Pets() { return Call("pets", 16)["pets_data"]; }

    int momo = 0, biscuit = 0;
};

TEST_F(DonateServer, AGrownDogLeavesForAJobOfItsBreedAndBringsItsRunes) {
    Control(fmt::format("pet set level 14 {}", momo));
    EXPECT_EQ(RetType(Donate(momo, 1)), 1);  // too young
    Control(fmt::format("pet set level 15 {}", momo));
    EXPECT_EQ(RetType(Donate(momo, 2)), 3);  // a golden retriever does not become a police dog

    const Json reply = Donate(momo, 1);
    ASSERT_EQ(RetType(reply), 0);
    EXPECT_EQ(Int(reply, "pets_id"), momo);
    std::map<std::string, int> runes;
    for (const auto& [key, entry] : reply["bag_data"].items()) runes[Text(entry, "item_id")] += Int(entry, "num");
    EXPECT_EQ(runes, (std::map<std::string, int>{{"21201001", 2}, {"21201003", 1}}));
    EXPECT_EQ(RetType(Call("pets", 23, {{"pets_id", std::to_string(momo)}, {"donate_job", "1"}})), NoRecord);
}

TEST_F(DonateServer, TheLastDogAtHomeStays) {
    Control(fmt::format("pet set level 20 {}", momo));
    ASSERT_EQ(RetType(Donate(momo, 1)), 0);
    Control(fmt::format("pet set level 20 {}", biscuit));
    EXPECT_EQ(RetType(Donate(biscuit, 8)), 2);
}

TEST_F(DonateServer, CompoundingPaysTheFeeOfTheStageMade) {
    const auto compound = [&](const std::string& item) {
        const Json entry = Control("give " + item)["bag_data"].front();
        return Call("bag", 11, {{"item_id", Text(entry, "item_id")}, {"idx", Text(entry, "idx")}});
    };
    Control("set gold 1000");
    Control("set bones 100");
    // Stage 2 pays row 2 (200 gold), stage 3 its own row (500 gold), stage 4 on bones.
    EXPECT_EQ(Int(compound("21201001 2")["money_data"], "game_money"), 800);
    EXPECT_EQ(Int(compound("21202001 2")["money_data"], "game_money"), 300);
    EXPECT_EQ(RetType(compound("21202001 2")), NoGold);
    EXPECT_EQ(Int(compound("21203001 2")["money_data"], "rmb_money"), 95);
}

}  // namespace
}  // namespace sandbox
