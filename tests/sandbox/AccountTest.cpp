/*
 * Checks the sandbox's accounts by sending the requests a client would: logging in by device or by
 * name, binding, recovering a password, and the limits on what a player may claim. Requests made
 * before anyone is logged in go out as user 0, and the id from a reply serves as the caller
 * afterwards. Time is the fixture's `now`, which the tests move by hand, so day changes and waits
 * depend on the steps before them. The fixture's own player, `me`, is a second account beside
 * those registered here.
 */
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {

class Accounts : public SandboxTest {
protected:
    // Without a name the device alone identifies the account. With one, the name and password
    // decide, whichever device is used.
    Json LogIn(const char* device, const char* name = "", const char* password = "") {
        return CallAs(0, "login", 1, {{"miei", device}, {"user_name", name}, {"pwd", password}});
    }
    int Register(const char* device) {
        return IdOf(CallAs(0, "login", 2, {{"miei", device}, {"nick_name", ToBase64("Robin")}, {"user_gender", "2"}}));
    }
    // The defaults are all acceptable, so a test that passes a bad value knows which one was
    // refused.
    int Bind(int userId, const char* name, const char* password = "biscuit7", const char* email = "a@b.org") {
        return RetType(CallAs(userId, "login", 3, {{"user_name", name}, {"pwd", password}, {"find_pwd_email", email}}));
    }
    static int IdOf(Json reply) { return Int(reply["login_data"], "user_id"); }
};

TEST_F(Accounts, ADeviceStandsForItsAccountUntilThatIsBound) {
    EXPECT_EQ(RetType(LogIn("phone")), 1);
    const int id = Register("phone");
    EXPECT_EQ(Register("phone"), id) << "a repeated registration makes no second account";
    EXPECT_EQ(IdOf(LogIn("phone")), id);
    EXPECT_EQ(RetType(LogIn("")), 1);

    // Binding cuts the tie to the device: the phone alone no longer logs in, the name works from a
    // tablet, and registering the phone again makes a new account.
    EXPECT_EQ(Bind(id, "robin1"), 0);
    EXPECT_EQ(RetType(LogIn("phone")), 1);
    EXPECT_EQ(RetType(LogIn("phone", "robin1", "biscuit8")), 2);
    EXPECT_EQ(IdOf(LogIn("tablet", "robin1", "biscuit7")), id);
    EXPECT_NE(Register("phone"), id);
}

TEST_F(Accounts, BindingIsChecked) {
    const int id = Register("phone");
    // The refused attempts must leave the account unbound, or the correct one after them could not
    // return 0.
    EXPECT_EQ(Bind(id, "robin1", "biscuit7", "nowhere"), 6);
    EXPECT_EQ(Bind(id, "robin1", "short"), BadRequest);
    EXPECT_EQ(Bind(id, "robin1"), 0);
    EXPECT_EQ(Bind(id, "robin1"), 0) << "a repeat is harmless";
    // A bound account cannot take another name, which is 7. A name held by another account is 4.
    EXPECT_EQ(Bind(id, "robin2"), 7);
    EXPECT_EQ(Bind(me.id, "robin1"), 4);
}

TEST_F(Accounts, ARepeatedLoginKeepsItsNumberAndAnotherDeviceEndsIt) {
    Bind(Register("phone"), "robin1");
    const auto rand = [&](const char* device) {
        return LogIn(device, "robin1", "biscuit7")["login_data"]["login_rand"];
    };
    // The number marks one session. It stays while the same device logs in again and changes with
    // the tablet, which is how the phone's session ends.
    const Json first = rand("phone");
    EXPECT_EQ(rand("phone"), first);
    EXPECT_NE(rand("tablet"), first);
}

TEST_F(Accounts, CountsDaysInARowAndNeverGoesBackInTime) {
    Register("phone");
    // Time is added to the previous step, so each call is measured from the login before it. One
    // day later makes 2 days in a row, a gap of three starts again at 1, and a clock set back an
    // hour leaves the last login time as it was.
    const auto after = [&](Time seconds) {
        now = now + static_cast<double>(seconds);
        return LogIn("phone")["login_data"];
    };
    EXPECT_EQ(Int(after(Day), "continue_login_days"), 2);
    const Json afterGap = after(3 * Day);
    EXPECT_EQ(Int(afterGap, "continue_login_days"), 1);
    EXPECT_EQ(after(-Hour)["last_login_time"], afterGap["last_login_time"]);
}

TEST_F(Accounts, ARecoveredPasswordCountsOnlyOnceConfirmed) {
    Bind(Register("phone"), "robin1");
    const auto recover = [&](const char* name) {
        return RetType(CallAs(0, "find", 2, {{"user_name", name}, {"pwd", "kibble99"}}));
    };
    // Recovery is refused with 1 while mail is off. A second request while one is unconfirmed
    // gives 4, and the new password does not log in before the confirmation.
    EXPECT_EQ(recover("robin1"), 1);
    Control("mail on");
    EXPECT_EQ(recover("nobody"), NoRecord);
    EXPECT_EQ(recover("robin1"), 0);
    EXPECT_EQ(recover("robin1"), 4);
    EXPECT_EQ(RetType(LogIn("phone", "robin1", "kibble99")), 2);
    Control("mail confirm");
    EXPECT_EQ(RetType(LogIn("phone", "robin1", "kibble99")), 0);
}

TEST_F(Accounts, PickUpsAreLimitedByTheirPoolsWhichFillAgainNextDay) {
    Control("set gold 0");
    const auto coins = [&](const char* picked) {
        return Int(Call("user", 11, {{"user_coin", picked}})["money_data"], "game_money");
    };
    // Each part is a pool and an amount: 390 and 5 are paid, while pool 3 pays nothing of its
    // 1000. The next pick-up finds 10 left of pool 0's 400, and the negative amount takes nothing
    // away, which gives 405.
    EXPECT_EQ(coins("0_390,1_5,3_1000"), 395);
    EXPECT_EQ(coins("0_50,1_-9"), 405);
    now = now + Day;
    EXPECT_EQ(coins("0_50"), 455);

    // The pool caps the claim, so 9999 brings 25, and that is enough for level 2.
    Control("set user user_exp_pool 25");
    Json picked = Call("user", 10, {{"user_exp", "9999"}});
    EXPECT_EQ(Int(picked["user_data"], "user_exp"), 25);
    EXPECT_EQ(Int(picked["user_data"], "user_level"), 2);
}

TEST_F(Accounts, TheTradePasswordIsChangedOnlyWithTheOldOne) {
    EXPECT_EQ(RetType(Call("user", 23, {{"trade_pwd", "111111"}})), 0);
    // Setting works only while there is no password yet. After that it takes the other request,
    // with the old password.
    EXPECT_NE(RetType(Call("user", 23, {{"trade_pwd", "222222"}})), 0);
    EXPECT_EQ(RetType(Call("user", 24, {{"trade_pwd", "222222"}, {"old_pwd", "111111"}})), 0);
}

TEST_F(Accounts, OnlinePackagesComeInTurnAsTheirWaitsRunOutAndStartAgainAtEachLogin) {
    constexpr int NotDue = 7;
    const int id = Register("phone");
    LogIn("phone");
    Control("set gold 0");
    const auto claim = [&] { return CallAs(id, "user", 25); };
    const Json first = claim();
    EXPECT_EQ(Int(first["money_data"], "add_game_money"), 200);
    EXPECT_EQ(Int(first["money_data"], "game_money"), 200);

    // Each wait runs from the claim before it, not from the login. Ten seconds early is refused,
    // and the refusal does not restart the wait, since the claim ten seconds later succeeds.
    const std::vector<std::pair<Time, const char*>> later = {
        {900, "bag_data"}, {1800, "money_data"}, {3600, "money_data"}, {7200, "money_data"}};
    for (const auto& [wait, prize] : later) {
        now = now + static_cast<double>(wait - 10);
        EXPECT_EQ(RetType(claim()), NotDue) << wait;
        now = now + 10.;
        const Json granted = claim();
        EXPECT_EQ(RetType(granted), 0) << wait;
        EXPECT_TRUE(granted.contains(prize)) << wait;
    }
    // The five packages are used up, so even a whole day brings no sixth. A new login starts again
    // with the first, which is due at once.
    now = now + static_cast<double>(Day);
    EXPECT_EQ(RetType(claim()), NotDue) << "five a login";

    LogIn("phone");
    EXPECT_EQ(Int(claim()["money_data"], "add_game_money"), 200);
    EXPECT_EQ(RetType(claim()), NotDue);
}

}  // namespace sandbox
