// A mother's pregnancy as the manager counts it: a minute at a time whether or not her bubble shows, and the birth
// asked for only when she is due and the player is her owner or her partner's.
#include <gtest/gtest.h>

#include "relations/Relations.h"
#include "tools/drive/Driver.h"
#include "world/pet/PetConst.h"
#include "world/pet/PetData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

class Carrying : public testing::Test {
protected:
    Carrying() {
        driver.Run("include parts/new-player.drive");
        mother = UserMgr::i().MyUserData()->GetAllMyPetVisibleDatas().at(0);
        mother->m_eat.SetValue(50);
        mother->m_drink.SetValue(50);
        mother->m_health.SetValue(PetConst::MAX_HEALTH);
    }
    ~Carrying() override { EXPECT_NO_THROW(driver.CheckFaults()); }

    long Births() {
        return std::ranges::count_if(driver.Server().Requests(), [](const auto& request) {
            return request.module == "inter" && request.command == InterConst::CMD_BABY;
        });
    }

    drive::Driver driver;
    Ptr<PetData> mother;
};

TEST_F(Carrying, TheManagerCountsEachMinuteWithNoBubbleUntilSheIsDue) {
    Tracked listener;
    int told = 0;
    BabyMgr::i().MinuteCarried.Add(&listener, [&](const PetData& counted) { told += &counted == mother.get(); });
    mother->babyTime = 2;
    BabyMgr::i().Carry(mother);
    driver.Wait(30);
    BabyMgr::i().Carry(mother);  // counted already: her minute goes on
    driver.Wait(31);
    EXPECT_EQ(mother->babyTime, 1);
    mother->m_eat.SetValue(0);  // a hungry mother does not come nearer
    driver.Wait(60);
    EXPECT_EQ(mother->babyTime, 1);
    mother->m_eat.SetValue(50);
    driver.Wait(60);
    EXPECT_EQ(mother->babyTime, 0);
    driver.Wait(120);  // due: the count has stopped
    EXPECT_EQ(mother->babyTime, 0);
    EXPECT_EQ(told, 3);
}

TEST_F(Carrying, TheBirthIsAskedForOnlyWhenSheIsDueAndThePlayerMayAsk) {
    mother->babyTime = 1;
    EXPECT_FALSE(BabyMgr::i().GiveBirth(mother));  // not due yet
    const auto theirs = New<PetData>();
    theirs->userId = UserMgr::i().MyUserId() + 1;
    theirs->m_nPetId = mother->m_nPetId + 1000;
    theirs->babyTime = 0;
    EXPECT_FALSE(BabyMgr::MayGiveBirth(*theirs));  // another player's, with no partner of the player's
    EXPECT_FALSE(BabyMgr::i().GiveBirth(theirs));
    EXPECT_EQ(theirs->babyTime, 0);
    driver.Wait(1);
    EXPECT_EQ(Births(), 0);
    theirs->partner = mother;
    EXPECT_TRUE(BabyMgr::MayGiveBirth(*theirs));
    mother->babyTime = 0;
    EXPECT_TRUE(BabyMgr::i().GiveBirth(mother));
    EXPECT_EQ(mother->babyTime, PetConst::BABY_TIME_NONE);
    driver.Wait(1);
    EXPECT_EQ(Births(), 1);
}

}  // namespace
}  // namespace tamsel
