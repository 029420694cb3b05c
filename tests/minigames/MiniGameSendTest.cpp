// What the games' requests check and take ahead before they leave, and what their replies leave behind, without a
// window: a window's call-back may be gone by the time the reply comes.
#include <gtest/gtest.h>

#include <functional>

#include "minigames/Minigames.h"
#include "tools/drive/Driver.h"
#include "world/user/MoneyData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// Runs a new player against the sandbox server, which can be told what to deal and which command
// to fail. The manager is dropped in the destructor's body, while the driver, a member, still
// exists.
class MiniGameSend : public testing::Test {
protected:
    MiniGameSend() { driver.Run("include parts/new-player.drive"); }
    ~MiniGameSend() override {
        // A destructor must not let an exception out, as that would end the whole test program;
        // here a fault becomes an ordinary failure.
        EXPECT_NO_THROW(driver.CheckFaults());
        MiniGameMgr::Drop();
    }

    static MiniGameMgr& Mgr() { return MiniGameMgr::i(); }
    static MoneyData& Money() { return *UserMgr::i().MyUserData()->moneyData; }
    /// The purse on both sides of the wire.
    void Hold(int gold, int bones) {
        // The server and the client keep separate purses, and a price is taken on both. Bound
        // bones are set to 0 so that TotalBone gives exactly the number asked for.
        driver.Run(fmt::format("sandbox set gold {}\nsandbox set bones {}\nsandbox set bound-bones 0", gold, bones));
        Money().SetGold(gold);
        Money().SetBone(bones);
        Money().SetBindBone(0);
    }
    // Counts from the start of the test, so a caller that wants the effect of one step has to
    // compare with the count before it.
    long Sent(const char* command) {
        return std::ranges::count_if(driver.Server().Requests(), [command](const auto& sent) {
            return sent.module == "minigame" && sent.command == command;
        });
    }

    drive::Driver driver;
};

TEST_F(MiniGameSend, AThrowTakesTwoBonesAheadAndOnlyADrawKeepsThem) {
    // Starting from 5 bones, a throw leaves 3. Only a refusal brings back 5: when the answer is
    // lost the server has still carried out the throw, so returning the bones would put the two
    // purses apart.
    const struct {
        const char* name;
        const char* fault;
        bool windowOpen;
        int after;
    } cases[] = {
        {"drawn", "", true, 3},
        {"drawn, the window gone", "", false, 3},
        {"refused", "sandbox fail minigame 32", true, 5},
        {"carried out, its answer lost", "sandbox drop minigame 32", false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(0, 5);
        driver.Run("sandbox minigame next xyc 5_5_1_2_3_4_6_7_8");
        Mgr().SendWishFountainStartMsg({});
        driver.Wait(1);
        ASSERT_TRUE(Mgr().WishFountainStarted());
        // Armed only now, so that the start of the fountain above goes through and the fault meets
        // the throw.
        if (*c.fault) driver.Run(c.fault);
        // No basin has the index -1, so it shows that the call-back did not run.
        int heard = -1;
        // Left empty, the delegate plays the part of a window that has closed; the purse must
        // still come out right.
        ParamDtoDelegate shown;
        if (c.windowOpen) shown = [&heard](BaseDto& reply) { heard = reply.ParseDto<MiniGameDto>().wishIdx; };
        ASSERT_TRUE(Mgr().GetWishFountainNumber(4, shown));
        EXPECT_EQ(Money().TotalBone(), 3) << "taken as the throw leaves";
        // Long enough for a dropped answer to be settled too. It also keeps the captured variable
        // alive until the reply has been handled.
        driver.Wait(40);
        EXPECT_EQ(Money().TotalBone(), c.after);
        EXPECT_EQ(heard, c.windowOpen ? 4 : -1);
    }
}

TEST_F(MiniGameSend, AGameThatCostsToStartTakesItAheadAndOnlyAPlayedStartKeepsIt) {
    // The game's own tables, as the server charges by them: two cards set aside cost 100 and 300 gold.
    const auto turnCards = [this](ParamDtoDelegate shown) {
        // Fixes the deal, so that the two cards set aside below are certain to be among the six.
        driver.Run("sandbox minigame next cards 20100102_20100103_20100104_20100105_20110002_20200102");
        Mgr().GetAllItems({});
        driver.Wait(1);
        Mgr().DoAbandon("20100103");
        Mgr().DoAbandon("20100104");
        EXPECT_EQ(Mgr().SendTurnCardsMsg(std::move(shown)), MiniGameMgr::TurnCardsVerdict::Go);
    };
    const auto fanFanLe = [this](ParamDtoDelegate shown) {
        driver.Run("sandbox minigame next fanfanle 3_3_3_1_1_2_2_4_5");
        Mgr().InitFanFanLe(std::move(shown));
    };
    const auto luckyNumbers = [this](ParamDtoDelegate shown) {
        driver.Run("sandbox minigame next lucky 7 10_20");
        Mgr().SendLuckyNumberInitMsg(std::move(shown));
    };
    // The command is the one whose request takes the price. For the turn cards that is 12, so a
    // fault leaves the deal requested just before it untouched.
    const struct Game {
        const char* name;
        const char* command;
        std::function<void(ParamDtoDelegate)> start;
        int goldTaken, bonesTaken;
    } games[] = {
        {"turn cards", "12", turnCards, 400, 0},
        {"fan-fan-le", "21", fanFanLe, 0, MiniGameMgr::FanFanLeCost},
        {"lucky numbers", "41", luckyNumbers, 0, MiniGameMgr::LuckyNumberCost},
    };
    // As with a throw, a lost answer counts as played, and only a refusal gives the price back.
    const struct {
        const char* name;
        const char* fault;
        bool kept;
    } replies[] = {{"played", "", true}, {"refused", "fail", false}, {"carried out, its answer lost", "drop", true}};
    for (const Game& game : games) {
        for (const auto& reply : replies) {
            SCOPED_TRACE(testing::Message() << game.name << ", " << reply.name);
            Hold(500, 12);
            if (*reply.fault) driver.Run(fmt::format("sandbox {} minigame {}", reply.fault, game.command));
            bool heard = false;
            game.start([&heard](BaseDto&) { heard = true; });
            // Checked before any waiting, so the price has to be gone before the server could have
            // answered.
            EXPECT_EQ(Money().Gold(), 500 - game.goldTaken) << "taken as the start leaves";
            EXPECT_EQ(Money().TotalBone(), 12 - game.bonesTaken);
            driver.Wait(40);
            // The call-back must run in all three cases, after a refusal or a lost answer as well.
            EXPECT_TRUE(heard);
            EXPECT_EQ(Money().Gold(), reply.kept ? 500 - game.goldTaken : 500);
            EXPECT_EQ(Money().TotalBone(), reply.kept ? 12 - game.bonesTaken : 12);
        }
    }
}

TEST_F(MiniGameSend, AMeasuredBroadJumpIsReportedWithoutItsScene) {
    BroadJumpModel& jump = Mgr().jump;
    jump.Init();
    // Gives up after 500 steps, ten seconds of play, so the state is asserted afterwards. The
    // energy is put back before a step to keep the speed from changing on the way.
    const auto runUntil = [&](auto done) {
        for (int step = 0; step < 500 && !done(); ++step) {
            Mgr().currentEnergy = 60;
            jump.Update(0.02f);
        }
    };
    // The jump is taken just after the track passes this point and before the line; running over
    // the line instead would be a foul, which measures nothing.
    runUntil([&] { return jump.trackX < jump.track.jumpStartX; });
    jump.PreJump(Mgr().GetMoveSpeed());
    runUntil([&] { return jump.isGetResult; });
    ASSERT_TRUE(jump.isGetResult);
    driver.Wait(2);
    EXPECT_EQ(Sent(MiniGameConst::CMD_JUMP_SEND), 1);
    EXPECT_GT(Mgr().jumpRecord, 0) << "a first jump is the record";
}

TEST_F(MiniGameSend, AThrowWithoutTheBonesSendsNothing) {
    Hold(0, 1);
    // One bone is short of the two a throw costs, so the call must return false and leave both the
    // count and the purse alone.
    const long before = Sent("32");
    EXPECT_FALSE(Mgr().GetWishFountainNumber(0, [](BaseDto&) { FAIL() << "nothing was sent"; }));
    // Gives a request sent by mistake the time to reach the server before the count is compared.
    driver.Wait(1);
    EXPECT_EQ(Sent("32"), before);
    EXPECT_EQ(Money().TotalBone(), 1);
}

TEST_F(MiniGameSend, TheCardsSetAsideAreAskedForOnlyWhenThePurseHoldsTheirPrice) {
    using enum MiniGameMgr::TurnCardsVerdict;
    // Two cards cost 100 + 300 gold and 0 + 2 bones with this table. The cases are one gold short,
    // one bone short and exactly enough, which must pass.
    Mgr().SetXml("<T><G id='1'><R id='1' gold='100' bone='0'/><R id='2' gold='300' bone='2'/></G></T>");
    const struct {
        int gold, bones;
        MiniGameMgr::TurnCardsVerdict verdict;
    } cases[] = {{399, 9, NoGold}, {400, 1, NoBone}, {400, 2, Go}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gold << " gold, " << c.bones << " bones");
        Hold(c.gold, c.bones);
        driver.Run("sandbox minigame next cards 20100102_20100103_20100104_20100105_20110002_20200102");
        Mgr().GetAllItems({});
        driver.Wait(1);
        ASSERT_TRUE(Mgr().CardsDealt());
        Mgr().DoAbandon("20100103");
        Mgr().DoAbandon("20100104");
        const long before = Sent("12");
        EXPECT_EQ(Mgr().SendTurnCardsMsg({}), c.verdict);
        driver.Wait(1);
        // The comparison adds 1 only for Go, so a refused verdict must leave the count unchanged.
        EXPECT_EQ(Sent("12"), before + (c.verdict == Go));
        // The card won comes with the reply, so it stays empty when nothing was sent.
        EXPECT_EQ(Mgr().awardItemId.empty(), c.verdict != Go);
    }
}

TEST_F(MiniGameSend, AStartThatCannotBePlayedLeavesItsGameUnready) {
    // The server deals what its table lacks: the client's own tables know none of it.
    Mgr().SetXml("<T><G id='2'><R id='1' number='10'/></G></T>");
    // The client's table now has id 1 only, so the 2, 3, 4 and 5 in this deal cannot be looked up
    // and the reply is refused as a whole.
    driver.Run("sandbox minigame next fanfanle 3_3_3_1_1_2_2_4_5\nsandbox set bones 10");
    Mgr().InitFanFanLe({});
    driver.Wait(1);
    EXPECT_FALSE(Mgr().FanFanLeDealt());
    driver.Run("sandbox minigame next lucky 7 10_20\nsandbox set bones 10");
    Mgr().SendLuckyNumberInitMsg({});
    driver.Wait(1);
    EXPECT_TRUE(Mgr().LuckyNumberDealt()) << "the street's boxes need no table";
    // A travel table without prizes, so that whatever the server names for the travel board is
    // unknown to the client.
    Mgr().SetTravelXml("<T><E id='2'/></T>");
    Mgr().SendTravelLuckyNumberInitMsg({});
    driver.Wait(1);
    EXPECT_FALSE(Mgr().LuckyNumberDealt()) << "the travel board's boxes need its prizes; the street's game is over";
}

}  // namespace
}  // namespace tamsel
