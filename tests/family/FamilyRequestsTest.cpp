// What the family's requests take ahead and what their replies settle, with no window to hear them: a purchase in
// the family shop, a watering of the tree, a new name paid from the fund, and the checks that send nothing.
#include <gtest/gtest.h>

#include "client/BaseData.h"
#include "common/CommonUtils.h"
#include "family/Family.h"
#include "lang/LocalLang.h"
#include "tools/drive/Driver.h"
#include "world/pet/PetConst.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// An item the fixture's player of level 35 may buy; the one with the next id, used further down,
// asks for a higher level.
constexpr char Stew[] = "20100107";

class FamilyRequests : public testing::Test {
protected:
    /// A player of level 35 with 20 power who has founded a family.
    FamilyRequests() {
        // The script sets up the sandbox's player, and the lines after it give the game's own
        // record the same values. Both are needed, since the game checks its own record before it
        // sends and the sandbox checks its own when it answers.
        driver.Run(
            "include parts/new-player.drive\nsandbox set level 35\nsandbox set gold 5000\nsandbox set bones 200\n"
            "sandbox set power 20");
        Me().SetPower(20);
        Me().SetLv(35);
        Me().moneyData->SetGold(5000);
        Me().moneyData->SetBone(200);
        Mgr().CreateFamily("Pawsome", "", {});
        // Lets the reply to the founding come in, so that Mine() has a record when the test's body
        // begins.
        driver.Wait(2);
    }
    // A destructor that lets an exception out ends the whole program. The macro catches it and
    // turns it into a failure of this test.
    ~FamilyRequests() override { EXPECT_NO_THROW(driver.CheckFaults()); }

    static FamilyMgr& Mgr() { return FamilyMgr::i(); }
    static UserData& Me() { return *UserMgr::i().MyUserData(); }
    // Tests call this anew for each check instead of holding on to the record, and so see
    // whichever one the manager has by then.
    static const Ptr<FamilyInfoData>& Mine() { return Mgr().GetMyFamilyInfoData(); }

    /// The next request of that command meets `fault` ("calm" for none), and the call-back counts the replies.
    void Expect(const std::string& fault, const char* cmd) {
        // "sandbox calm" comes first in both cases, which ends a fault left from the round before.
        // The count is then set back, so it must be called before the request and not after it.
        driver.Run(fault == "calm" ? "sandbox calm" : fmt::format("sandbox calm\nsandbox {} family {}", fault, cmd));
        heard = 0;
    }
    ParamDtoDelegate Heard() {
        // The call-back keeps a pointer to the fixture, so tests wait for their replies before
        // they end.
        return [this](BaseDto&) { ++heard; };
    }

    drive::Driver driver;
    int heard = 0;
};

// `kept` tells whether what the game took ahead stays once the reply is in. Both faults must lead
// to the same undoing, whether the request fails or is answered with a refusal.
const struct {
    const char* fault;
    bool kept;
} Replies[] = {{"calm", true}, {"fail", false}, {"answer 2", false}};

TEST_F(FamilyRequests, ABoughtItemStaysMarkedOnlyIfTheServerSoldIt) {
    for (const auto& [fault, kept] : Replies) {
        SCOPED_TRACE(fault);
        // The calm round leaves the item marked as bought, and the next round's purchase would
        // then be answered with Bought. familyBuy may be unset, hence the check.
        if (Me().familyBuy) Me().familyBuy.Remove(Stew);
        Expect(fault, FamilyConst::CMD_BUY);
        ASSERT_EQ(Mgr().Buy(Stew, Heard()), FamilyBuyVerdict::Go);
        // The mark is there before any reply. It is what stops the second purchase on the next
        // line, and the single reply counted at the end shows that only one request went out.
        EXPECT_TRUE(Me().IsFamilyBuyed(Stew));
        EXPECT_EQ(Mgr().Buy(Stew, Heard()), FamilyBuyVerdict::Bought);
        driver.Wait(2);
        EXPECT_EQ(Me().IsFamilyBuyed(Stew), kept);
        EXPECT_EQ(heard, 1);
    }
}

TEST_F(FamilyRequests, AnUnansweredPurchaseWithoutAWindowStillTakesItsMarkBack) {
    driver.Run("sandbox drop family 34");
    ASSERT_EQ(Mgr().Buy(Stew, {}), FamilyBuyVerdict::Go);
    // Long enough for the game to give the request up. The empty call-back shows that taking the
    // mark back does not depend on anyone listening.
    driver.Wait(40);
    EXPECT_FALSE(Me().IsFamilyBuyed(Stew));
}

TEST_F(FamilyRequests, TheShopAndTheTreeSayWhyTheySendNothing) {
    EXPECT_EQ(Mgr().CanBuy("no such item"), FamilyBuyVerdict::NoItem);
    EXPECT_EQ(Mgr().CanBuy("20100108"), FamilyBuyVerdict::LowLevel);  // the Village Supper
    // A copy, so that the times and counts set below leave the player's real family as it was.
    FamilyInfoData tree = *Mine();
    // One minute more than the interval has passed, so the time does not stand in the way and the
    // first answer is Go.
    tree.waterTime = BaseData::nowServerDateTime.AddMinutes(-FamilyConst::WATER_INTERVAL_IN_MINUTE - 1);
    EXPECT_EQ(FamilyMgr::CanWater(tree), FamilyTreeVerdict::Go);
    Me().SetPower(FamilyConst::POWER_TO_WATER - 1);
    EXPECT_EQ(FamilyMgr::CanWater(tree), FamilyTreeVerdict::NoPower);
    tree.waterTime = BaseData::nowServerDateTime;
    // The power is still one short from the step before, yet the answer is about the time. With
    // the day's waterings used up as well, the answer becomes NoWaterLeft. The reasons thus rank:
    // waterings left, then time, then power.
    EXPECT_EQ(FamilyMgr::CanWater(tree), FamilyTreeVerdict::TooSoon);
    tree.todayWaterCount = FamilyConst::MAX_WATER_COUNT;
    EXPECT_EQ(FamilyMgr::CanWater(tree), FamilyTreeVerdict::NoWaterLeft);
    EXPECT_EQ(FamilyMgr::CanHarvest(tree), FamilyTreeVerdict::NotWatered);
    tree.waterCount = 1;
    tree.harvest = true;
    EXPECT_EQ(FamilyMgr::CanHarvest(tree), FamilyTreeVerdict::Harvested);
}

TEST_F(FamilyRequests, ARefusedWateringGivesBackItsPowerAndCounts) {
    for (const auto& [fault, kept] : Replies) {
        SCOPED_TRACE(fault);
        // Lets the time since the last watering run out, so that each round can begin with Go.
        driver.Wait(31 * 60);
        const int power = Me().Power(), waterings = Mine()->waterAllCount;
        Expect(fault, FamilyConst::CMD_WATER);
        ASSERT_EQ(Mgr().Water(Mine(), Heard()), FamilyTreeVerdict::Go);
        EXPECT_EQ(Me().Power(), power - FamilyConst::POWER_TO_WATER);
        // The first watering also set its time ahead of the reply, so a second one straight after
        // is too soon and sends nothing.
        EXPECT_EQ(Mgr().Water(Mine(), Heard()), FamilyTreeVerdict::TooSoon);
        driver.Wait(2);
        EXPECT_EQ(Me().Power(), kept ? power - FamilyConst::POWER_TO_WATER : power);
        EXPECT_EQ(Mine()->waterAllCount, kept ? waterings + 1 : waterings);
        EXPECT_EQ(heard, 1);
        // A kept watering has used up power. Putting it back gives each round the same start.
        Me().SetPower(power);
    }
}

TEST_F(FamilyRequests, ANewNameIsPaidFromTheFundAndTakenOnlyWhenTheServerAgrees) {
    for (const auto& [fault, kept] : Replies) {
        SCOPED_TRACE(fault);
        // The fund is set in the sandbox and in the game's record alike, because the price is
        // taken from the game's at once and the sandbox decides by its own.
        driver.Run("sandbox family set fund 500");
        Mine()->donateMoney = 500;
        const std::string before = Mine()->name;
        Expect(fault, FamilyConst::CMD_MODIFY_FAMILY_NAME);
        Mgr().ModifyName(Mine(), "Woofers", Heard());
        EXPECT_EQ(Mine()->donateMoney, 500 - FamilyConst::MODIFY_NAME_COST);
        driver.Wait(2);
        EXPECT_EQ(Mine()->donateMoney, kept ? 500 - FamilyConst::MODIFY_NAME_COST : 500);
        EXPECT_EQ(Mine()->name, kept ? "Woofers" : before);
        EXPECT_EQ(heard, 1);
    }
}

TEST_F(FamilyRequests, AnUpgradeSaysWhatStandsInItsWayAndTakesNothingThen) {
    FamilyLevel from, to, top;
    to.money = 300;
    to.liveness = 40;
    top.SetTop(2);
    FamilyStorageLevel cells, more;
    more.money = 300;
    more.familyLv = 2;
    // Row one meets every price exactly, which is enough. Row two is one short in the fund and
    // stops both upgrades. In row three the fund suffices: the family's upgrade lacks liveness, 39
    // of 40, and the storage's lacks the family level, 1 of 2.
    const struct {
        int fund, liveness, level;
        FamilyUpgradeVerdict family, storage;
    } cases[] = {
        {300, 40, 2, FamilyUpgradeVerdict::Go, FamilyUpgradeVerdict::Go},
        {299, 40, 2, FamilyUpgradeVerdict::Lacking, FamilyUpgradeVerdict::Lacking},
        {300, 39, 1, FamilyUpgradeVerdict::Lacking, FamilyUpgradeVerdict::Lacking},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fund);
        FamilyInfoData family = *Mine();
        family.donateMoney = c.fund;
        family.liveness = c.liveness;
        family.familyLv = c.level;
        EXPECT_EQ(Mgr().CanUpgrade(family, from, to), c.family);
        EXPECT_EQ(Mgr().CanUpgrade(family, cells, more), c.storage);
        EXPECT_EQ(Mgr().CanUpgrade(family, top, top), FamilyUpgradeVerdict::Top);
    }
    // A fund of 10 is below the 300 asked by `to` and below the price of a new name, so both calls
    // refuse and must leave the 10 untouched.
    Mine()->donateMoney = 10;
    EXPECT_EQ(Mgr().Upgrade(Mine(), from, to, Heard()), FamilyUpgradeVerdict::Lacking);
    EXPECT_FALSE(Mgr().ModifyName(Mine(), "Woofers", Heard()));
    EXPECT_EQ(Mine()->donateMoney, 10);
    driver.Run("expect no request family 22\nexpect no request family 23");
}

TEST_F(FamilyRequests, AFoundingADonationAndAnOpeningSayWhatIsLackingAndTakeNothingThen) {
    MoneyData& money = *Me().moneyData;
    money.SetGold(FamilyConst::FOUND_GOLD - 1);
    money.SetBone(FamilyConst::OPEN_STORAGE_BONE - 1);
    money.SetBindBone(0);
    Expect("calm", FamilyConst::CMD_CREATE);
    // The fixture's constructor has already sent a founding. Forgetting the requests so far keeps
    // it from being found by the check for command 3 at the end.
    driver.Run("forget");
    // The calls to the manager run while this table is being filled, in the order of its rows; the
    // loop below only compares their answers. Gold and bones must therefore be set before it.
    const struct {
        const char* name;
        GameTool::Refusal why, expected;
    } cases[] = {
        {"founding", Mgr().CreateFamily("Pawsome", "", Heard()),
         LocalLang::BUY_USE_GLOD_LACK(CommonUtils::MoneyText(FamilyConst::FOUND_GOLD - 1),
                                      CommonUtils::MoneyText(FamilyConst::FOUND_GOLD))},
        {"nothing given", Mgr().Donate(Mine()->id, 0, Heard()), LocalLang::DONATE_MONEY_ZERO()},
        {"more than held", Mgr().Donate(Mine()->id, FamilyConst::OPEN_STORAGE_BONE, Heard()),
         LocalLang::BUY_USE_BONE_NOBIND_LACK(CommonUtils::MoneyText(FamilyConst::OPEN_STORAGE_BONE - 1),
                                             CommonUtils::MoneyText(FamilyConst::OPEN_STORAGE_BONE))},
        {"opening", Mgr().OpenStorage(Mine()->id, Heard()), LocalLang::POOR_BONE_TO_BUY()},
    };
    for (const auto& c : cases) EXPECT_EQ(c.why, c.expected) << c.name;
    EXPECT_EQ(money.Gold(), FamilyConst::FOUND_GOLD - 1);
    EXPECT_EQ(money.Bone(), FamilyConst::OPEN_STORAGE_BONE - 1);
    // Holding exactly the price is enough: no refusal means the storage may be opened.
    money.SetBone(FamilyConst::OPEN_STORAGE_BONE);
    EXPECT_EQ(Mgr().CanOpenStorage(), std::nullopt);
    // Gives a request sent by mistake the time to be answered, so that a count of 0 means
    // something.
    driver.Wait(2);
    EXPECT_EQ(heard, 0);
    driver.Run("expect no request family 3\nexpect no request family 6\nexpect no request family 29");
}

TEST_F(FamilyRequests, TheStoragesSaveAndItsLimitAreCheckedHereTooAndSendNothingThen) {
    const Ptr<PetData> dog = Me().GetAllMyPetVisibleDatas().at(0);
    const int store = dog->store, limit = Mine()->storageMoneyContributionLimit;
    Expect("calm", FamilyConst::CMD_SAVE_STORAGE_PETS);
    driver.Run("forget");
    // Putting the dog where it already is counts as no change, while a real move on the next line
    // meets a different refusal. Neither reaches the server.
    EXPECT_EQ(Mgr().SaveStoragePets(Mine()->id, *Mine(), {{dog, store}}, Heard()), std::string(LocalLang::NO_MODIFY()));
    EXPECT_EQ(Mgr().SaveStoragePets(Mine()->id, *Mine(), {{dog, PetConst::STORE_FAMILY_STORE}}, Heard()),
              std::string(LocalLang::SAVE_SET_HINT()));
    ASSERT_TRUE(Mgr().MeetMyPower(FamilyPowerEnum::SET_STORAGE_LIMIT));  // the founder may set it
    // The player's position is held in the member record and in the user's own data. Both are set
    // to 0, so that neither can still grant the founder's power.
    if (const Ptr<FamilyMemData> mine = Mgr().GetMyFamilyMem()) mine->position = 0;
    Me().m_nFamilyPositionLv = 0;
    EXPECT_FALSE(Mgr().SetStorageLimit(Mine(), limit + 100, Heard()));
    driver.Wait(2);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(dog->store, store);
    EXPECT_EQ(Mine()->storageMoneyContributionLimit, limit);
    driver.Run(fmt::format("expect no request family {}\nexpect no request family {}",
                           FamilyConst::CMD_SAVE_STORAGE_PETS, FamilyConst::CMD_SET_USE_STORAGE_LIMIT));
}

}  // namespace
}  // namespace tamsel
