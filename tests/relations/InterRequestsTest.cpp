// What the relations' requests check and take ahead without a window: an action's power, a request for puppies, the
// bones of mating all pairs and of a pill, and what a compound's reply changes in the bag.
#include <gtest/gtest.h>

#include "client/BaseData.h"
#include "common/Json.h"
#include "lang/LocalLang.h"
#include "relations/Relations.h"
#include "tools/drive/Driver.h"
#include "world/items/BagItem.h"
#include "world/items/BagMgr.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using C = InterConst;
constexpr int Mine = 29, Other = 12;

// Plays a whole client against the sandbox. Requests change the client's data at once, and the
// reply, handled during driver.Wait, confirms or undoes that, so the tests look both before and
// after the wait.
class InterRequests : public testing::Test {
protected:
    InterRequests() {
        driver.Run("include parts/new-player.drive");
        // The relation has to be in the sandbox before the wait below, during which the client
        // fetches it. At a value of 40 the pair can do the greeting of Row() but not the action of
        // Row(2, 2).
        driver.Run(fmt::format("sandbox inter set {} {} val 40", Mine, Other));
        driver.Wait(20);  // the relations come fifteen seconds into the game
        SetPower(50);
    }
    // An exception leaving a destructor would end the whole test program. Caught here, a fault is
    // reported as a failure of this test.
    ~InterRequests() override { EXPECT_NO_THROW(driver.CheckFaults()); }

    static UserData& Me() { return *UserMgr::i().MyUserData(); }
    // Both sides keep the power: the client checks its own amount before sending, and the sandbox
    // checks again. Setting one alone would let the two disagree.
    void SetPower(int power) {
        driver.Run(fmt::format("sandbox set power {}", power));
        Me().SetPower(power);
    }
    static Ptr<InterData> Pair() { return InterMgr::i().GetInterData(Mine, Other); }
    /// The row of the greetings that needs a friend and four power.
    static const InterXmlData& Row(int type = 1, int id = 0) { return InterMgr::i().GetXmlDataDic(type)->at(id); }
    // Counts since the driver started, not since the last call, so a test compares with an earlier
    // count or knows the total.
    long Sent(const std::string& module, const std::string& command) {
        return std::ranges::count_if(driver.Server().Requests(), [&](const auto& request) {
            return request.module == module && request.command == command;
        });
    }
    /// Runs `fault` on the sandbox, then `send`, and waits for the reply.
    template <class Send>
    void Under(const std::string& fault, Send send) {
        // The calm comes first so that the fault of an earlier case does not stay on beside the
        // new one. The checks inside `send` run before the wait, so they see what was taken ahead.
        driver.Run(fmt::format("sandbox calm\nsandbox {}", fault));
        send();
        driver.Wait(2);
    }

    drive::Driver driver;
};

TEST_F(InterRequests, AnActionTakesItsPowerAheadAndARefusalOrNoAnswerGivesItBack) {
    ASSERT_TRUE(Pair()->IsFromServer());
    for (const auto& [fault, kept] : {std::pair{"calm", true}, {"fail inter 2", false}, {"answer 2 inter 2", false}}) {
        SCOPED_TRACE(fault);
        // Each case starts from 50 again, since one that goes through leaves 46. The greeting
        // costs 4, and a failed one must return exactly those.
        SetPower(50);
        int heard = 0;
        Under(fault, [&] {
            EXPECT_TRUE(InterMgr::i().Interact(Pair(), Row(), [&](BaseDto&) { ++heard; }));
            EXPECT_EQ(Me().Power(), 46);
        });
        EXPECT_EQ(Me().Power(), kept ? 46 : 50);
        // The callback runs once whatever the outcome, so a caller waiting on it is not left
        // hanging when the request fails.
        EXPECT_EQ(heard, 1);
    }
}

TEST_F(InterRequests, AnActionRefusedHereSendsNothing) {
    const long before = Sent("inter", C::CMD_UPD);
    // CheckAction only gives the verdict. Interact must come to the same one, return false and
    // leave the power alone.
    EXPECT_EQ(InterMgr::CheckAction(*Pair(), Row(2, 2)), InterVerdict::LevelLow);
    EXPECT_FALSE(InterMgr::i().Interact(Pair(), Row(2, 2)));
    // One less than the greeting costs, which is the highest amount that must still be refused.
    SetPower(3);
    EXPECT_EQ(InterMgr::CheckAction(*Pair(), Row()), InterVerdict::PowerLack);
    EXPECT_FALSE(InterMgr::i().Interact(Pair(), Row()));
    // Gives a request sent by mistake the time to arrive before the count is compared.
    driver.Wait(1);
    EXPECT_EQ(Me().Power(), 3);
    EXPECT_EQ(Sent("inter", C::CMD_UPD), before);
}

TEST_F(InterRequests, APuppyRequestShowsAtOnceAndARefusalPutsBackWhatThePairHad) {
    driver.Run(fmt::format("sandbox inter set {} {} state 6", Mine, Other));
    for (const auto& [fault, kept] : {std::pair{"fail inter 10", false}, {"answer 2 inter 10", false}}) {
        SCOPED_TRACE(fault);
        // Clears the request first, so the value found after the reply is the one put back and not
        // a leftover of the case before.
        Pair()->baby = C::BABY_NONE;
        Under(fault, [&] {
            InterMgr::i().AskBaby(Pair(), C::BABY_REQ_U_T);
            EXPECT_EQ(Pair()->baby, C::BABY_REQ_U_T);
        });
        EXPECT_EQ(Pair()->baby, kept ? C::BABY_REQ_U_T : C::BABY_NONE);
    }
}

TEST_F(InterRequests, TheMatingGameOpensForLoversWithAMatingLeftTodayAndTheirRestOver) {
    const DateTime now = BaseData::nowServerDateTime;
    // Each row isolates one condition. The full day's count an hour ago refuses, but the same
    // count a day ago does not. A rest of exactly XXOO_WAIT_MIN is already over, so that bound is
    // inclusive.
    const struct {
        const char* name;
        int state, count;
        double minutesAgo;
        MatingVerdict verdict;
    } cases[] = {
        {"not lovers", C::STATE_LA, 0, 600, MatingVerdict::NotLovers},
        {"the day's matings done", C::STATE_LOVER, InterData::MAX_XO_CONT_PER_DAY, 60, MatingVerdict::DayFull},
        {"yesterday's do not count", C::STATE_LOVER, InterData::MAX_XO_CONT_PER_DAY, 60 * 24, MatingVerdict::Go},
        {"still resting", C::STATE_LOVER, 1, InterData::XXOO_WAIT_MIN - 10.5, MatingVerdict::Resting},
        {"rested", C::STATE_LOVER, 1, InterData::XXOO_WAIT_MIN, MatingVerdict::Go},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InterData& pair = *Pair();
        pair.state = c.state;
        pair.xoCnt = c.count;
        // Written straight into the client's record. The check reads only that, so no request is
        // needed.
        pair.xoTime = now.AddMinutes(-c.minutesAgo);
        EXPECT_EQ(InterMgr::i().CheckMating(pair), c.verdict);
    }
    EXPECT_EQ(InterMgr::MatingRestLeft(*Pair()), 0);
    // Ten and a half minutes are left and the answer is 11: part of a minute counts as a whole
    // one, so 0 means the rest is really over.
    Pair()->xoTime = now.AddMinutes(-(InterData::XXOO_WAIT_MIN - 10.5));
    EXPECT_EQ(InterMgr::MatingRestLeft(*Pair()), 11);
}

TEST_F(InterRequests, MatingAllAndAPillAreRefusedHereWithoutWhatTheyNeed) {
    const int bones = Me().moneyData->TotalBone();
    // vipArr holds the bones needed for level n at index n - 1, so this amount reaches just one
    // level below the required one.
    Me().SetVIPBoneNum(UserData::vipArr[BabyMgr::NeedVip - 2]);
    EXPECT_EQ(BabyMgr::i().MateAll(20, 25), MateAllVerdict::NeedVip);
    Me().SetVIPBoneNum(UserData::vipArr[BabyMgr::NeedVip - 1]);
    // The VIP level is now enough, so the missing pairs are what refuses. MateAll looks at the
    // level before it looks at allCnt.
    BabyMgr::i().allCnt = 0;
    EXPECT_EQ(BabyMgr::i().MateAll(20, 25), MateAllVerdict::NoPairs);
    BabyMgr::i().allCnt = 2;
    // The price is per pair, and there are two. With 101 bones, 51 each would need 102 and is
    // refused, while 50 each needs 100 and passes, so the halving also works for an odd amount.
    EXPECT_EQ(BabyMgr::i().CheckMateAll(bones / 2 + 1), MateAllVerdict::PoorBones);
    EXPECT_EQ(BabyMgr::i().CheckMateAll(bones / 2), MateAllVerdict::Go);
    Me().moneyData->SetBone(0);
    // Bound bones count towards the price too. With no plain ones, this leaves the total a single
    // bone short.
    Me().moneyData->SetBindBone(InterMgr::PillBones - 1);
    EXPECT_FALSE(InterMgr::i().BuyPill(Pair()));
    driver.Wait(1);
    EXPECT_EQ(Sent("inter", C::CMD_XXOO_ALL), 0);
    EXPECT_EQ(Sent("inter", C::CMD_ADD_BABY_RATE), 0);
}

// The two runes and the fee (500 gold for the third stage) leave with the request; a refusal brings them back, and the
// reply of a compound that went through brings the rune made, whether or not a window is open.
TEST_F(InterRequests, ACompoundTakesItsRunesAndFeeAheadAndItsReplyBringsTheNextStageWithoutAWindow) {
    constexpr char Rune[] = "21202001", Made[] = "21203001";
    constexpr int Fee = 500;
    driver.Run(fmt::format("sandbox give {} 3\nsandbox set gold 1000", Rune));
    driver.Quit();  // the bag is read as the game starts
    driver.Run("include parts/enter.drive");
    // The bag may hold one item id in several stacks, so the amounts are added up, not the
    // entries.
    const auto held = [](const char* id) {
        int count = 0;
        for (const Ptr<BagItem>& item : BagMgr::i().GetDataListByItemId(id)) count += item->Num();
        return count;
    };
    const MoneyData& money = *Me().moneyData;
    // Asks the sandbox for its own gold, to show that the amount the client took ahead is what the
    // server took as well.
    const auto serversGold = [&] {
        return Json::Decode(driver.Server().Control({"show", "user"}))
            .As<JsonTable>()
            .Table("money_data")
            .Int("game_money");
    };
    ASSERT_EQ(held(Rune), 3);
    ASSERT_EQ(money.Gold(), 1000);
    const Ptr<BagItem> rune = BagMgr::i().GetDataListByItemId(Rune).front();
    // Only the client's gold is lowered, so this refusal is made before anything is sent. Compound
    // returns the reason as text, or nothing once the request is on its way.
    Me().moneyData->SetGold(Fee - 1);
    EXPECT_EQ(PetDonateMgr::i().Compound(rune), std::string(LocalLang::POOR_GOLD()));
    EXPECT_EQ(held(Rune), 3);
    Me().moneyData->SetGold(1000);
    driver.Run("sandbox fail bag 11");
    // An empty result does not mean success: the sandbox is going to refuse this one. Until the
    // reply comes, two of three runes and 500 of 1000 gold are gone.
    EXPECT_FALSE(PetDonateMgr::i().Compound(rune));
    EXPECT_EQ(held(Rune), 1);
    EXPECT_EQ(money.Gold(), 1000 - Fee);
    driver.Wait(2);
    EXPECT_EQ(held(Rune), 3);
    EXPECT_EQ(held(Made), 0);
    EXPECT_EQ(money.Gold(), 1000);

    Ptr<BagItem> came;
    driver.Run("sandbox calm");
    // RuneOf finds the new rune in the reply, which is how a caller learns what was made.
    EXPECT_FALSE(PetDonateMgr::i().Compound(rune, [&](BaseDto& reply) { came = PetDonateMgr::RuneOf(reply); }));
    EXPECT_EQ(held(Rune), 1);
    EXPECT_EQ(money.Gold(), 1000 - Fee);
    driver.Wait(2);
    // The reply must not take the cost a second time. One rune and 500 gold remain, as they did
    // before it came.
    EXPECT_EQ(held(Rune), 1);
    EXPECT_EQ(held(Made), 1);
    EXPECT_EQ(money.Gold(), 1000 - Fee);
    EXPECT_EQ(money.Gold(), serversGold());
    ASSERT_TRUE(came);
    EXPECT_EQ(came->sId, Made);

    // A compound needs two runes, so this returns a reason and sends nothing, which the count
    // below confirms.
    EXPECT_TRUE(PetDonateMgr::i().Compound(rune));  // one rune is left
    driver.Wait(1);
    EXPECT_EQ(Sent("bag", "11"), 2);  // the refused compound and the one that went through
}

}  // namespace
}  // namespace tamsel
