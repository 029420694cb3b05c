// What the contest's and the charm show's requests check and take ahead, and what their replies settle, without a
// window: the window that asked may be gone when the reply comes.
#include <gtest/gtest.h>

#include "beauty/Beauty.h"
#include "tools/drive/Driver.h"
#include "world/items/BagMgr.h"
#include "world/pet/PetData.h"
#include "world/user/MoneyData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr char Ticket[] = "60700001";

class ContestRequests : public testing::Test {
protected:
    ~ContestRequests() override { EXPECT_NO_THROW(driver.CheckFaults()); }

    /// A player of level 20 on a Saturday, when votes are cast.
    void Start(const std::string& setup = "") {
        driver.Run("date 2026-06-20\ninclude parts/new-player.drive\nsandbox set level 20\nsandbox bty field 12\n" +
                   setup);
        driver.Quit();  // a start of the game with what the server now holds
        driver.Run("include parts/enter.drive");
    }
    static UserData& Me() { return *UserMgr::i().MyUserData(); }
    static int Tickets() { return BagMgr::i().GetItemNumByItemId(Ticket); }
    static Ptr<PetData> Dog() { return Me().GetAllMyPetVisibleDatas(false).front(); }

    drive::Driver driver;
};

TEST_F(ContestRequests, ATicketLeavesWithTheVoteAndComesBackUnlessItCounts) {
    Start("sandbox give 60700001 3\n");
    ASSERT_EQ(Tickets(), 3);
    const struct {
        const char* name;
        const char* fault;
        int after;
    } cases[] = {{"refused", "sandbox fail bty 3", 3}, {"never answered", "sandbox drop bty 3", 3}, {"counted", "", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.fault) driver.Run(c.fault);
        EXPECT_EQ(BeautyMgr::i().SendBeautyVoteMsg(1, 10000, true, {}), BeautyMgr::VoteVerdict::Go);
        EXPECT_EQ(Tickets(), 2) << "taken as the vote leaves";
        driver.Wait(40);
        EXPECT_EQ(Tickets(), c.after);
    }
}

TEST_F(ContestRequests, AVoteOrAnEntryThatMayNotBeMadeSendsNothing) {
    Start("sandbox set bones 1\n");
    using Vote = BeautyMgr::VoteVerdict;
    using SignUp = BeautyMgr::SignUpVerdict;
    const auto sent = [this](const char* command) {
        return std::ranges::count_if(driver.Server().Requests(),
                                     [command](const auto& r) { return r.module == "bty" && r.command == command; });
    };
    EXPECT_EQ(BeautyMgr::i().SendBeautyVoteMsg(1, 10000, false, {}), Vote::NoBone) << "a vote costs 2 paid bones";
    EXPECT_EQ(BeautyMgr::i().SendBeautyVoteMsg(1, 10000, true, {}), Vote::NoBone) << "and the bag holds no ticket";
    Me().SetLv(14);
    EXPECT_EQ(BeautyMgr::CheckVote(true), Vote::LowLevel);

    EXPECT_EQ(BeautyMgr::i().SendBeautyApplyMsg(nullptr, {}), SignUp::NoPet);
    Dog()->SetLevel(19);
    EXPECT_EQ(BeautyMgr::i().SendBeautyApplyMsg(Dog(), {}), SignUp::LowLevel);
    Dog()->SetLevel(20);
    EXPECT_EQ(BeautyMgr::i().SendBeautyApplyMsg(Dog(), {}), SignUp::NoBone) << "an entry costs 20 bones";
    driver.Wait(1);
    EXPECT_EQ(sent("3"), 0);
    EXPECT_EQ(sent("2"), 0);
}

TEST_F(ContestRequests, AFreePlayIsSpentOnlyByAScoreThatCounts) {
    Start(
        "sandbox set bones 10\nsandbox set user vip 500\nsandbox set user extreme_card_expire \"2027-01-01 "
        "00:00:00\"\nsandbox charm theme 1\n");
    ASSERT_TRUE(Me().IsHaveFreeMLXC());
    const struct {
        const char* name;
        const char* fault;
        bool spent;
    } cases[] = {{"refused", "sandbox fail charm 2", false},
                 {"never answered", "sandbox drop charm 2", false},
                 {"counted", "", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.fault) driver.Run(c.fault);
        PetPrimpMgr::i().SendGetScoreData(7925, "10900002", Dog(), {});
        driver.Wait(40);
        EXPECT_EQ(Me().vipDailyMLXC, c.spent ? 1 : 0);
    }
    PetPrimpMgr::i().SendGetScoreData(7925, "10900002", Dog(), {});
    driver.Wait(1);
    EXPECT_EQ(Me().vipDailyMLXC, 1) << "a paid play spends no free one";
}

}  // namespace
}  // namespace tamsel
