/*
 * Checks which rewards pop out of a pet and how the player's pools pay for them. The fixture's
 * tests set a pool on the user data, have PropManager create pick-ups at the dog, and compare what
 * appears with what the pool has left. Setting the pool first makes the amounts independent of
 * what registering and adopting left behind. The wide-screen test starts its own game and looks at
 * where rewards come to rest.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "game/GameHelper.h"
#include "game/GlobalParameters.h"
#include "house/House.h"
#include "items/pickup/Pickups.h"
#include "items/pickup/PropManager.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "tools/drive/Driver.h"
#include "world/pet/PetData.h"
#include "world/user/MoneyData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// The living room with a dog of the player's, from which rewards pop out.
class Rewards : public testing::Test {
protected:
    void SetUp() override {
        driver.Run(
            "include parts/register.drive\nsandbox task finish-all\ninclude parts/adopt.drive\nroom lobby\nwait 2");
        // A failed assertion here ends SetUp, and googletest then skips the test body, so the
        // tests can use props and dog unchecked.
        props = PropManager::i();
        ASSERT_TRUE(props);
        const Ref<NNPetAI> pet = PetAICtrl::i()->MyPetAI();
        ASSERT_TRUE(pet);
        dog = &pet->GetNode();
        petId = pet->mPetData()->m_nPetId;
    }
    void TearDown() override { driver.CheckFaults(); }

    UserData& Me() { return *UserMgr::i().MyUserData(); }

    /// The pick-ups of that kind in the scene that are not yet flying away.
    template <class T>
    std::vector<Ref<T>> Waiting() const {
        // Searches the whole of itemTier, so pick-ups left over from earlier calls are counted
        // too.
        std::vector<Ref<T>> found;
        for (const Ref<T>& pickup : GlobalParameters::Instance()->itemTier->GetComponentsInChildren<T>())
            if (!pickup->isMove) found.push_back(pickup);
        return found;
    }

    template <class T, class Value>
    static std::vector<int> Values(const std::vector<Ref<T>>& pickups, Value value) {
        std::vector<int> values;
        for (const Ref<T>& pickup : pickups) values.push_back(value(*pickup));
        // Sorted, so that expected values need not follow the order of creation.
        std::ranges::sort(values);
        return values;
    }

    drive::Driver driver;
    Ref<PropManager> props;
    Ref<Node> dog;
    int petId = 0;
};

TEST_F(Rewards, LargeSumsOfCoinsComeOutFiftyAtATimeEveryHalfSecond) {
    Me().strokeCoins = 1000;
    // 127 is 27 at once and two lots of 50. The 27 splits into 10 + 10 + 3 + 3 + 1, and the pool
    // goes from 1000 to 973, 923 and 873; the third wait shows that no more is taken.
    props->CreatPickedCoin(127, dog, CoinSource::TouchPet);
    EXPECT_EQ(Values(Waiting<PickedCoin>(), [](const PickedCoin& coin) { return coin.CoinValue(); }),
              (std::vector{1, 3, 3, 10, 10}));
    EXPECT_EQ(Me().strokeCoins, 973);
    for (const int left : {923, 873, 873}) {
        driver.Wait(0.5);
        EXPECT_EQ(Me().strokeCoins, left);
    }

    // An even 50 leaves no remainder to pay out at once, so the whole sum waits for the half
    // second.
    props->CreatPickedCoin(50, dog, CoinSource::TouchPet);
    EXPECT_EQ(Me().strokeCoins, 873) << "nothing at once";
    driver.Wait(0.55);
    EXPECT_EQ(Me().strokeCoins, 823);
}

TEST_F(Rewards, StrokingGivesNoCoinThatItsPoolCannotPayFor) {
    for (const Ref<PickedCoin>& coin : Waiting<PickedCoin>()) coin->GetNode().Destroy();
    driver.Step();
    Me().strokeCoins = 5;
    // 13 splits into 10 and 3. The pool of 5 cannot pay for the 10, which is left out, but it
    // still pays for the 3 and keeps 2.
    props->CreatPickedCoin(13, dog, CoinSource::TouchPet);
    EXPECT_EQ(Values(Waiting<PickedCoin>(), [](const PickedCoin& coin) { return coin.CoinValue(); }), (std::vector{3}));
    EXPECT_EQ(Me().strokeCoins, 2);
}

TEST_F(Rewards, ExperienceGoesToThePetAndThePlayerAsFarAsTheirPoolsAllow) {
    Me().petsExpPool = 7;
    Me().userExpPool = 1000;
    props->CreatPickedExp(37, dog, petId);
    const auto bubbles = Waiting<PickedExp>();
    std::vector<Ref<PickedExp>> pets, players;
    for (const Ref<PickedExp>& bubble : bubbles) (bubble->IsPetExp() ? pets : players).push_back(bubble);
    const auto value = [](const PickedExp& bubble) { return bubble.ExpValue(); };
    // The pet's share is cut to the 7 in its pool and comes as one bubble, while the player's full
    // 37 splits into 20 + 10 + 5 + 2.
    EXPECT_EQ(Values(pets, value), (std::vector{7}));
    EXPECT_EQ(Values(players, value), (std::vector{2, 5, 10, 20}));
    EXPECT_EQ(Me().petsExpPool, 0);
    EXPECT_EQ(Me().userExpPool, 963);
    for (const Ref<PickedExp>& bubble : pets) EXPECT_EQ(bubble->PetId(), petId);
}

TEST_F(Rewards, TheCarePoolIsTestedOnceForTheWholeBatch) {
    Me().userCarePool = 1;
    props->CreatPickedCare(3, dog);
    EXPECT_EQ(Waiting<PickedCare>().size(), 3u);
    // The pool may go below zero: having 1 is enough to pass the test, and then all three hearts
    // are taken off.
    EXPECT_EQ(Me().userCarePool, -2);

    Me().userCarePool = 0;
    props->CreatPickedCare(3, dog);
    // These are still the three hearts of the first batch.
    EXPECT_EQ(Waiting<PickedCare>().size(), 3u) << "an empty pool gives no more hearts";
}

TEST_F(Rewards, APickedCoinArrivesEvenAfterALongFrame) {
    Me().strokeCoins = 10;
    props->CreatPickedCoin(10, dog, CoinSource::TouchPet);
    const auto coins = Waiting<PickedCoin>();
    ASSERT_EQ(coins.size(), 1u);
    const Ref<PickedCoin> coin = coins.front();
    const int gold = Me().moneyData->Gold();
    coin->PickUp();
    // As if one frame lasted a hundred times the whole flight.
    coin->speed *= 300.f;
    driver.Step();
    driver.Step();
    EXPECT_FALSE(coin) << "it stopped at its corner instead of flying past it";
    EXPECT_EQ(Me().moneyData->Gold(), gold + 10);
}

TEST(RewardsOnAWideScreen, WhatWaitsOnTheFloorLiesAboveTheDisplaysBottomRow) {
    // The screen size is given when the driver is built, so this test makes its own instead of
    // using the fixture's.
    drive::Driver driver({.width = 1920, .height = 1080});
    driver.Run("include parts/register.drive\nsandbox task finish-all\ninclude parts/adopt.drive\nroom lobby\nwait 2");
    // The dog stands at the front of the room, and what pops out of it falls nearer still.
    Node& dog = PetAICtrl::i()->MyPetAI()->GetNode();
    const Vec3 at = dog.LocalPosition();
    dog.SetLocalPosition({at.x, at.y, static_cast<float>(House::GetActScope(Location::Lobby)[3]) - 10});
    driver.Run("reward exp 37\nreward coins 30\nwait 4");
    const Ref<Camera> camera = GameUtils::ActiveCamera();
    ASSERT_TRUE(camera);
    const auto waiting = GlobalParameters::Instance()->itemTier->GetComponentsInChildren<Pickup>();
    // Keeps the loop below from passing because nothing popped out. Its limit is 0.15 * 1080 = 162
    // pixels from the bottom, just over the 154 that a seventh of the screen takes.
    ASSERT_GE(waiting.size(), 4u);
    // The row of buttons takes the bottom seventh of the screen, and a reward stands a little above its middle.
    for (const Ref<Pickup>& pickup : waiting)
        EXPECT_GT(camera->WorldToScreen(pickup->GetNode().Position()).y, 0.15f * 1080) << pickup->GetNode().Path();
    driver.CheckFaults();
}

}  // namespace
}  // namespace tamsel
