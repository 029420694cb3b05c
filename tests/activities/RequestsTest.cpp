// What the activities' managers check, take ahead and give back, without a window to hear the replies.
#include <gtest/gtest.h>

#include "activities/Activities.h"
#include "client/BaseData.h"
#include "tools/drive/Driver.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// Each test starts with a new player and an empty record of requests, and ends with the check for
// faults, so the tests need not ask for it. The driver is a member and is destroyed after the
// destructor's body, so it still exists while `GC` runs.
class Requests : public testing::Test {
protected:
    Requests() { driver.Run("include parts/new-player.drive\nforget"); }
    ~Requests() override {
        driver.CheckFaults();
        LoginAwardsMgr::GC();
    }

    /// Lets the refusal that the sandbox was told to give come back.
    void Refused(const std::string& request) {
        // The request has to go out first; the wait after it leaves time for the reply.
        driver.Run("until request " + request);
        driver.Wait(2);
    }

    drive::Driver driver;
};

TEST_F(Requests, AnAwardClaimReadsAsTakenAndAsItWasWhenRefused) {
    auto row = New<CommonActivityData>();
    row->id = 41;
    row->btnState = ReceiveBtnState::CanReceive;
    int undone = 0;
    // The handler counts into a local variable and is added under the manager as its key. It must
    // run once for the one refusal.
    CommonActivityMgr::ClaimUndone.Add(&CommonActivityMgr::i(), [&undone] { ++undone; });
    driver.Run("sandbox fail activity 4");
    CommonActivityMgr::i().ClaimAward(row, {});
    EXPECT_EQ(row->btnState, ReceiveBtnState::HasReceived);
    Refused("activity 4 id=41");
    EXPECT_EQ(row->btnState, ReceiveBtnState::CanReceive);
    EXPECT_EQ(undone, 1);
}

TEST_F(Requests, AnExchangeWithTooFewPointsSendsNothing) {
    // One point short of the price of 10. The points must stay at 9, as nothing may be taken ahead
    // for a refused exchange.
    CommonActivityMgr::i().actPoints = 9;
    CommonActivityData row;
    row.val = 10;
    EXPECT_FALSE(CommonActivityMgr::i().ExchangePoints(row, {}));
    EXPECT_EQ(CommonActivityMgr::i().actPoints, 9);
    driver.Run("wait 1\nexpect no request activity 3");
}

TEST_F(Requests, ABoatIsChosenOnlyWhenThePrizeIsTakenBeforeTheRaceAndPastTheCoolDown) {
    using Verdict = CommonActivityMgr::BoatVerdict;
    CommonActivityMgr& mgr = CommonActivityMgr::i();
    const struct {
        const char* name;
        int lastIssue, award, hour, minutesSinceLast, boat;
        Verdict verdict;
    } cases[] = {
        {"a prize of an earlier race waits", 2, 0, 10, 60, 1, Verdict::AwardFirst},
        {"after the race's hour", 3, 0, 18, 60, 1, Verdict::TooLate},
        {"within the cool-down", 3, 0, 10, 4, 1, Verdict::TooSoon},
        {"the boat already chosen", 3, 0, 10, 60, 2, Verdict::Unchanged},
        {"another boat", 3, 0, 10, 60, 4, Verdict::Sent},
        {"an earlier race's prize taken", 2, 1, 10, 60, 4, Verdict::Sent},
    };
    // Each refused case has a single obstacle, so its verdict cannot come from another check. All
    // the manager's values are set again in every round, because a boat that was sent must not
    // affect the next case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mgr.actLongZhouIssue = 3;
        mgr.myLongZhouIssue = c.lastIssue;
        mgr.myLongZhouAward = c.award;
        mgr.myChooseLongZhouId = 2;
        BaseData::nowServerDateTime = DateTime(2026, 6, 15, c.hour, 0);
        mgr.lastChooseBoatDateTime = BaseData::nowServerDateTime.AddMinutes(-c.minutesSinceLast);
        EXPECT_EQ(mgr.ChooseBoat(c.boat), c.verdict);
        // 4 minutes have passed and 6 are left, which makes the cool-down 10 minutes.
        if (c.verdict == Verdict::TooSoon) {
            EXPECT_EQ(mgr.MinutesToChooseBoat(), 6);
        }
    }
}

TEST_F(Requests, ADrawIsTakenAheadAndComesBackWhenRefused) {
    LoginAwardsMgr& mgr = LoginAwardsMgr::i();
    mgr.data.leftRandAwardTimes = 2;
    // 61 minutes ago is just past the hour that must lie between two draws, so time does not stand
    // in the way.
    UserMgr::i().MyUserData()->LastLoginAwardsTime = BaseData::nowServerDateTime.AddMinutes(-61);
    driver.Run("sandbox fail login_reward 1");
    EXPECT_EQ(mgr.Draw({}), LoginAwardsMgr::DrawVerdict::Sent);
    EXPECT_EQ(mgr.data.leftRandAwardTimes, 1);
    Refused("login_reward 1");
    EXPECT_EQ(mgr.data.leftRandAwardTimes, 2);

    UserMgr::i().MyUserData()->LastLoginAwardsTime = BaseData::nowServerDateTime.AddMinutes(-20);
    EXPECT_EQ(mgr.Draw({}), LoginAwardsMgr::DrawVerdict::TooSoon);
    EXPECT_EQ(mgr.MinutesToNextDraw(), 40);
    // The last draw is still only 20 minutes old, yet the verdict is `None`: having no draws left
    // is checked before the time.
    mgr.data.leftRandAwardTimes = 0;
    EXPECT_EQ(mgr.Draw({}), LoginAwardsMgr::DrawVerdict::None);
}

TEST_F(Requests, ASuperGiftReadsAsClaimedAndIsClaimableAgainWhenRefused) {
    LoginAwardsMgr& mgr = LoginAwardsMgr::i();
    // Level 0 and no matches needed, so a new player qualifies and the claim gets as far as the
    // request.
    const SuperInviteAwardsProp gift{.id = 2, .level = 0, .minMatchNum = 0};
    driver.Run("sandbox fail login_reward 6");
    EXPECT_EQ(mgr.ClaimSuperGift(gift, {}), LoginAwardsMgr::GiftVerdict::Sent);
    EXPECT_TRUE(mgr.data.IsSuperGiftClaimed(2));
    // The gift is already marked as claimed while the reply is on its way, so a second tap sends
    // nothing.
    EXPECT_EQ(mgr.ClaimSuperGift(gift, {}), LoginAwardsMgr::GiftVerdict::None) << "one request at a time";
    Refused("login_reward 6");
    EXPECT_FALSE(mgr.data.IsSuperGiftClaimed(2));

    const SuperInviteAwardsProp needsFriends{.id = 4, .level = 25, .minMatchNum = 1};
    // The first claim's request is still on record and would spoil the check below that none was
    // sent.
    driver.Run("forget");
    EXPECT_EQ(mgr.ClaimSuperGift(needsFriends, {}), LoginAwardsMgr::GiftVerdict::TooLow);
    driver.Run("wait 1\nexpect no request login_reward 6");
}

}  // namespace
}  // namespace tamsel
