// The stand-in's sign-in, prize draws, month steps, packages and invitations; the SVIP card's gifts and month; the
// mirror's plays and the egg.
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

// Each test starts with no bones, so prices and balances can be checked as plain numbers. Most of
// what is checked is read back from the player's stored record through "show user", not only from
// the reply of the command itself.
class Awards : public SandboxTest {
protected:
    Awards() { Control("set bones 0"); }

    void At(const char* date) { now = static_cast<double>(ParseDate(date)); }
    Json Record() { return Control("show user")["user_data"]; }
    Json Extras() { return Record()["user_data_json"]; }
    // Adds both kinds of bones, because a price may be taken from either; the difference before
    // and after a call is then its whole cost.
    int Bones() {
        return Int(Control("show user")["money_data"], "rmb_money") +
               Int(Control("show user")["money_data"], "bind_money");
    }
};

TEST_F(Awards, ADayIsSignedOnceAndACatchUpFillsTheEarliestMissedDayAtItsPrice) {
    At("2024-05-15 12:00:00");
    EXPECT_EQ(RetType(Call("login_reward", 8)), 0);
    EXPECT_NE(RetType(Call("login_reward", 8)), 0) << "once a day";
    EXPECT_EQ(Text(Extras(), "daily_sign_days"), "15");
    Control("set bound-bones 100");
    EXPECT_NE(RetType(Call("login_reward", 9, {{"daily_sign_days", "2"}})), 0) << "day 1 comes first";
    EXPECT_NE(RetType(Call("login_reward", 9, {{"daily_sign_days", "15"}})), 0);
    // The clock stands at day 15 and days 1 to 14 were missed, so the earliest missed day is the
    // number of catch-ups so far plus one. Days 1 to 4 cost 0, 5, 10 and 20 bones, 35 of the 100
    // in total.
    for (const int cost : {0, 5, 10, 20}) {
        const int before = Bones();
        const int day = Int(Extras(), "daily_resign_times") + 1;
        EXPECT_EQ(RetType(Call("login_reward", 9, {{"daily_sign_days", std::to_string(day)}})), 0) << day;
        EXPECT_EQ(before - Bones(), cost) << day;
    }
    // One ordinary sign-in and four catch-ups.
    EXPECT_EQ(Int(Extras(), "daily_sign_all_times"), 5);

    At("2024-06-02 12:00:00");
    EXPECT_EQ(RetType(Call("login_reward", 8)), 0);
    EXPECT_EQ(Text(Extras(), "daily_sign_days"), "2") << "a new month starts afresh";
    EXPECT_EQ(Int(Extras(), "daily_resign_times"), 0);
    EXPECT_EQ(Int(Extras(), "daily_sign_all_times"), 1);
}

TEST_F(Awards, TwoDrawsADayAnHourApartFromTheSecondDay) {
    EXPECT_NE(RetType(Call("login_reward", 1)), 0) << "the first day is the guide's";
    now = now + Day;
    // Fixes the otherwise open draw, so that the prize number and its item can be compared
    // exactly.
    Control("login_reward next prize 3");
    const Json first = Call("login_reward", 1);
    ASSERT_EQ(RetType(first), 0);
    EXPECT_EQ(Int(first, "daily_reward_id"), 3);
    EXPECT_EQ(Text(first["bag_data"].begin().value(), "item_id"), "20200102");
    EXPECT_NE(RetType(Call("login_reward", 1)), 0) << "within the hour";
    now = now + Hour;
    EXPECT_EQ(RetType(Call("login_reward", 1)), 0);
    // A full hour after the second draw, so the refusal that follows can only come from the limit
    // of two a day and not from the wait between draws.
    now = now + Hour;
    EXPECT_NE(RetType(Call("login_reward", 1)), 0) << "two a day";
    EXPECT_EQ(Int(Extras(), "login_reward_cnt"), 0);
}

TEST_F(Awards, StepsPayTheirDaysRowOnceTheSignedDaysReachThem) {
    At("2024-05-20 12:00:00");
    Control("login_reward signed 17");
    // The step counts from 0, so 2 is the third step. The row is sent along by the client, and the
    // server checks that it is the one that belongs to the step on this date.
    const auto claim = [&](int step, int row) {
        return Call("login_reward", 10,
                    {{"mon_reward_idx", std::to_string(step)}, {"month_awards_id", std::to_string(row)}});
    };
    EXPECT_NE(RetType(claim(2, 19)), 0) << "18 days";
    Control("login_reward signed 18");
    // Tried before the right row is claimed; afterwards the step would be refused as taken
    // whatever row was sent.
    EXPECT_NE(RetType(claim(2, 20)), 0) << "the third step pays the row of day 15, not day 28";
    const Json paid = claim(2, 19);
    ASSERT_EQ(RetType(paid), 0);
    EXPECT_EQ(Text(paid, "item_id"), "20501002");
    EXPECT_NE(RetType(claim(2, 19)), 0) << "once";
    EXPECT_EQ(Text(Extras(), "month_login_days_reward"), "2");
}

TEST_F(Awards, APackageOpensAtItsCreditAndIsClaimedOnce) {
    // A credit of 60 lies between the packages: enough for package 2, short of the 120 that
    // package 3 asks for.
    Control("set user vip 60");
    EXPECT_NE(RetType(Call("login_reward", 3, {{"first_charge_pack_ids", "3"}})), 0) << "120 needed";
    EXPECT_EQ(RetType(Call("login_reward", 3, {{"first_charge_pack_ids", "2"}})), 0);
    EXPECT_NE(RetType(Call("login_reward", 3, {{"first_charge_pack_ids", "2"}})), 0);
    EXPECT_NE(RetType(Call("login_reward", 3, {{"first_charge_pack_ids", "0"}})), 0) << "no such package";
    EXPECT_EQ(Text(Extras(), "first_charge_pack_ids"), "2");
}

TEST_F(Awards, InvitationsAndTheirAwards) {
    const int friendId = Int(Control("login_reward friend Pip 12"), "user_id");
    // Returns the bare code, since each reason has its own: 4 for an unknown account, 3 for
    // oneself, 1 for a friend invited before. An account may be given by name or by id.
    const auto invite = [&](const std::string& account) {
        return RetType(Call("login_reward", 4, {{"index", "0"}, {"invite_user_accont", account}}));
    };
    EXPECT_EQ(invite("Nobody"), 4);
    EXPECT_EQ(invite(std::to_string(me.id)), 3) << "oneself";
    EXPECT_EQ(invite("Pip"), 0);
    EXPECT_EQ(invite(std::to_string(friendId)), 1) << "by id, and invited already";
    Control("login_reward friend Old 30");
    // Moves the clock past the friend's creation before the invitation, which then gets 2 instead
    // of 0.
    now = now + 4 * Day;
    EXPECT_EQ(invite("Old"), 2);

    const Json list = Call("login_reward", 7);
    // A reference into `list`, which therefore has to stay alive while the entry is read.
    const Json& entry =
        list["login_reward_data"]["login_reward_data_json"]["invited_friends_data"][std::to_string(friendId)];
    EXPECT_EQ(Int(entry, "get_award_index"), 0);
    EXPECT_EQ(Int(list["user_data"][std::to_string(friendId)], "user_level"), 12);

    // The request names the friend but no level. Each call pays the next level in line, so sending
    // the same fields again moves from 5 to 10 and then stops at 15, since the friend is at level
    // 12.
    const Fields award = {{"t_user_id", std::to_string(friendId)}};
    EXPECT_EQ(RetType(Call("login_reward", 5, award)), 0) << "level 5";
    EXPECT_EQ(RetType(Call("login_reward", 5, award)), 0) << "level 10";
    EXPECT_NE(RetType(Call("login_reward", 5, award)), 0) << "level 15";
    EXPECT_NE(RetType(Call("login_reward", 6, {{"index", "1"}})), 0) << "level 25";
    // Run as the friend: the award at index 1 looks at the level of the invited player, not at
    // that of the player who claims it.
    Control(fmt::format("as {} set level 25", friendId));
    EXPECT_EQ(RetType(Call("login_reward", 6, {{"index", "1"}})), 0);
    EXPECT_NE(RetType(Call("login_reward", 6, {{"index", "1"}})), 0) << "once";
    EXPECT_NE(RetType(Call("login_reward", 6, {{"index", "2"}})), 0) << "three friends";
    EXPECT_EQ(Int(Call("login_reward", 7)["login_reward_data"]["login_reward_data_json"], "get_super_invite_gifts_idx"),
              1);
}

TEST_F(Awards, TheCardsGiftsComeOnceADayWhileItLasts) {
    Control("set user vip 1800");
    EXPECT_EQ(RetType(Call("user", 13)), 1) << "no card";
    Control("vip card 5");
    // The clock does not move before the gift, so the rise from 50 to 68 is the gift's 18 alone
    // and no power restored by time.
    Control("set power 50");
    const Json energy = Call("user", 13);
    ASSERT_EQ(RetType(energy), 0);
    EXPECT_EQ(Int(energy["user_data"]["user_data_json"], "power"), 68);
    EXPECT_EQ(RetType(Call("user", 13)), 2);
    EXPECT_EQ(Text(Call("user", 12)["bag_data"].begin().value(), "item_id"), "60700001");
    // The item and the energy are counted apart: taking the energy above did not use up this one.
    EXPECT_EQ(RetType(Call("user", 12)), 2);
    now = now + Day;
    EXPECT_EQ(RetType(Call("user", 13)), 0) << "a new day";
}

TEST_F(Awards, AMonthOfTheCardCostsItsPriceFromTheLaterOfNowAndItsEnd) {
    // Enough for two months at 100 bones each; the 50 left over make the third request fail with
    // NoBones.
    Control("set bound-bones 250");
    EXPECT_EQ(RetType(Call("user", 19)), 1) << "VIP 1 first";
    Control("set user vip 300");
    const Json first = Call("user", 19);
    ASSERT_EQ(RetType(first), 0);
    EXPECT_EQ(Text(first["user_data"], "extreme_card_expire"), FormatDate(static_cast<Time>(now.load()) + 30 * Day));
    EXPECT_EQ(RetType(Call("user", 19)), 0);
    // The second month is added to the end of the first, giving 60 days from now. It is read from
    // the stored record, which shows that the new date was kept and not just sent.
    EXPECT_EQ(Text(Record(), "extreme_card_expire"), FormatDate(static_cast<Time>(now.load()) + 60 * Day));
    EXPECT_EQ(Bones(), 50);
    EXPECT_EQ(RetType(Call("user", 19)), NoBones);
}

TEST_F(Awards, TheMirrorIsFreeTwiceThenABoneAPlay) {
    // One bone pays for the third play, after two free ones, and leaves nothing for a fourth.
    Control("set bound-bones 1");
    for (int play = 1; play <= 3; ++play) EXPECT_EQ(RetType(Call("user", 18)), 0) << play;
    EXPECT_EQ(Bones(), 0);
    EXPECT_EQ(Int(Extras(), "mlyc_play_count"), 3);
    EXPECT_EQ(RetType(Call("user", 18)), NoBones);
}

TEST_F(Awards, AnEggGivesAPackageOfItsTable) {
    const Json egg = Control("give 61500101")["bag_data"].begin().value();
    const Json opened =
        Call("bag", 5, {{"item_id", "61500101"}, {"idx", std::to_string(Int(egg, "idx"))}, {"pets_id", "0"}});
    ASSERT_EQ(RetType(opened), 0);
    // Which package comes out is not fixed here, so the test looks for what the reply holds, gold
    // and an item, and not for amounts.
    EXPECT_TRUE(opened["money_data"].contains("add_game_money"));
    EXPECT_TRUE(opened.contains("bag_data"));
}

}  // namespace
}  // namespace sandbox
