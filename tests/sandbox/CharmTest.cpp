/*
 * Tests the weekly charm contest: its theme, the field of neighbours in pages, the price of a play
 * and the ranking. The fixture fixes the date and adds a dog, since a score is sent together with
 * a dog and clothes. Tests that check ranks empty the field first with "charm field 0", so that
 * just the players they create compete.
 */
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class Charm : public SandboxTest {
protected:
    /// A Thursday: every neighbour of the field has played by now.
    Charm() { now = static_cast<double>(ParseDate("2024-05-16 12:00:00")); }

    std::string AddDog() { return Text(Control(fmt::format("as {} pet add husky", me.id)), "pets_id"); }

    Json Show(int from = 0) { return Call("charm", 1, {{"request_id", std::to_string(from)}, {"max_id", "0"}}); }
    Json Score(int score) {
        return Call("charm", 2, {{"max_score", std::to_string(score)}, {"pets_id", dog}, {"clothes", "10300001"}});
    }

    // Initialised after the base class, which provides `me`, but before the constructor's body, so
    // the dog is added before the clock is moved to Thursday.
    std::string dog = AddDog();
};

TEST_F(Charm, TheWeekHasAThemeAndTheFieldComesInPagesOfTwenty) {
    Control("charm field 45");
    const Json first = Show();
    const Json& data = first["mlxc_data"];
    EXPECT_GE(Int(data["cfg_mlxc_data_json"], "id"), 1);
    EXPECT_EQ(Int(data, "max_id"), 45);
    EXPECT_EQ(data["mlxc_data_json"].size(), 20u);
    EXPECT_EQ(Int(first, "user_rank"), 0);  // no score yet
    EXPECT_EQ(Show(40)["mlxc_data"]["mlxc_data_json"].size(), 5u);
    // Starting at 45 of 45 the list is left out altogether; it is not sent as an empty one.
    EXPECT_FALSE(Show(45)["mlxc_data"].contains("mlxc_data_json"));

    Control("charm theme 3");
    EXPECT_EQ(Int(Show()["mlxc_data"]["cfg_mlxc_data_json"], "style"), 3);
    EXPECT_ANY_THROW(Control("charm theme 99"));

    // On Monday morning only those who played in the first hours are in.
    now = static_cast<double>(ParseDate("2024-05-20 03:00:00"));
    EXPECT_LT(Int(Show()["mlxc_data"], "max_id"), 10);
}

TEST_F(Charm, APlayCostsTwoBonesAndOnlyRaisesTheBest) {
    Control("charm field 0");
    Control("set bones 3");
    Control("set bound-bones 0");
    const Json first = Score(7925);
    ASSERT_EQ(RetType(first), 0);
    EXPECT_EQ(Int(first, "user_rank"), 1);
    EXPECT_EQ(Int(first["mlxc_data"], "max_score"), 7925);
    EXPECT_EQ(Int(first["money_data"], "rmb_money"), 1);
    // The refused 9000 must not be recorded either: the best is still 7925 when it is checked
    // below.
    EXPECT_NE(RetType(Score(9000)), 0);  // one bone left

    Control("set bones 10");
    EXPECT_EQ(Int(Score(5000)["mlxc_data"], "max_score"), 7925);
    EXPECT_EQ(Int(Show()["user_mlxc_data"], "max_score"), 7925);
    // Two plays out of 10 bones at most have been paid by now, so these refusals are about the
    // unknown dog and the missing clothes, not about the price.
    EXPECT_NE(RetType(Call("charm", 2, {{"max_score", "10"}, {"pets_id", "999999"}, {"clothes", "1"}})), 0);
    EXPECT_NE(RetType(Call("charm", 2, {{"max_score", "10"}, {"pets_id", dog}, {"clothes", ""}})), 0);
}

TEST_F(Charm, AnExtremeVipPlaysOnceADayForFree) {
    Control("charm field 0");
    Control("set bones 2");
    Control("set bound-bones 0");
    Control("set user vip 500");
    Control("set user extreme_card_expire 2030-01-01");
    // The first play leaves both bones, the second takes them, and the third has neither a free
    // play nor bones.
    EXPECT_EQ(Int(Score(100)["money_data"], "rmb_money"), 2);
    EXPECT_EQ(Int(Score(200)["money_data"], "rmb_money"), 0);
    EXPECT_NE(RetType(Score(300)), 0);
}

TEST_F(Charm, EqualScoresShareARank) {
    Control("charm field 0");
    Control("set bones 10");
    const Player other = NewPlayer();
    Control(fmt::format("charm record {} 900 30", other.id));
    Score(900);
    EXPECT_EQ(Int(Show(), "user_rank"), 1);
    const Player third = NewPlayer();
    Control(fmt::format("charm record {} 950 5", third.id));
    // Only better scores push a player down: beside another 900 the rank is 1, and the 950 makes
    // it 2.
    EXPECT_EQ(Int(Show(), "user_rank"), 2);
}

}  // namespace
}  // namespace sandbox
