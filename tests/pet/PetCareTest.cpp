/*
 * Checks that feeding, stroking, bathing, sickness and picked-up rewards change the client at once
 * and reach the server in few, correct requests. A test starts an action on the dog's script, lets
 * game time pass, and then compares the client's values with the requests the sandbox server has
 * recorded. In the driver lines "requests 1 pets 3" means one request of module pets with command
 * 3. Faults are ordered from the server beforehand to see what the client gives back.
 */
#include "engine/render/Material.h"
#include "pet/PetProtocol.h"
#include "tests/pet/PetFixture.h"
#include "world/items/BagMgr.h"
#include "world/pet/PetCareMgr.h"
#include "world/user/MoneyPayment.h"

namespace tamsel {

class PetCare : public PetFixture {
protected:
    /// An entry of the bag that both the server and the client know.
    Ptr<BagItem> Give(const std::string& itemId) {
        // The server creates the item first and its reply is fed to the client's bag, so both hold
        // the same entry under one key.
        const std::string me = UserMgr::i().strMyUserId();
        return BagMgr::i().AddItem(Control("give " + itemId).Table("bag_data").Entries().at(0).second.As<JsonTable>(),
                                   me);
    }

    // The order of these two members matters: script is built from dog, and both need the player
    // that the base constructor has brought into the game.
    const Ptr<PetData> dog = AddDog();
    const Ref<BasePetScript> script = Build(dog);
};

TEST_F(PetCare, TwoDogsEmptyOneBowlWithOneReport) {
    const Ptr<PetData> other = AddDog("husky");
    const Ptr<BagItem> bowl = Give("20100101");
    Set(dog, "food 0");
    Set(other, "food 0");
    const Ref<BasePetScript> second = Build(other);
    // The first dog eats all but a little of it, a meal at a time.
    while (bowl->Num() > 100) {
        // Setting the food back to 0 after each meal keeps the dog hungry enough to go on, until
        // 100 or less is left.
        script->StartEating(bowl);
        driver.Wait(7);
        script->EndEat();
        driver.Wait(2);
        Set(dog, "food 0");
    }
    const int left = bowl->Num();
    // The meals above have sent reports of their own; the count of 1 expected below is to cover
    // the shared bowl only.
    driver.Run("forget");
    script->StartEating(bowl);
    second->StartEating(bowl);
    driver.Run("until text NoticeUI/labText \"The " + bowl->Std()->Name() + " is all gone.\"\nwait 3");
    // Both dogs are named in the single request, their ids joined by an underscore in the order in
    // which they began to eat.
    driver.Run(fmt::format("expect requests 1 pets 3\nexpect request pets 3 num=0 pets_id={}_{}", dog->m_nPetId,
                           other->m_nPetId));
    EXPECT_FALSE(BagMgr::i().GetItemByKey(bowl->key));
    // Read back from the server, so the check covers what the server has booked and not just the
    // client's own sum.
    Reload(other);
    EXPECT_EQ(other->m_eat.mValue(), left);
}

TEST_F(PetCare, ABowlThatHasLeftTheBagIsReportedAndForgotten) {
    const Ptr<BagItem> bowl = Give("20100101");
    script->StartEating(bowl);
    // The item goes while the dog is still eating from it, so the script must let go of the bowl
    // by itself; EndEat is not called.
    BagMgr::i().DeleteItem(bowl);
    driver.Run("wait 4\nexpect requests 1 pets 3 num=0");
    EXPECT_FALSE(script->carePet);
}

TEST_F(PetCare, ADogThatLeavesTheSceneStopsEating) {
    const Ptr<BagItem> bowl = Give("20100101");
    const int full = bowl->Num();
    script->StartEating(bowl);
    driver.Wait(2);
    script->GetNode().Destroy();
    driver.Run("wait 5\nexpect requests 1 pets 3");
    // Two seconds of eating take 20, or 10 a second. The five seconds after the dog has gone must
    // take nothing more.
    EXPECT_EQ(bowl->Num(), full - 20);
}

TEST_F(PetCare, StrokingAgainAtOnceDoesNotDoubleTheGain) {
    const int before = dog->m_emotion.mValue();
    script->StartTouch();
    driver.Wait(0.3);
    script->EndTouch();
    script->StartTouch();
    driver.Wait(3.2);
    script->EndTouch();
    // The short stroke and the long one together earn 18, once. The report carries the new total
    // and not the gain; the 18 in "pets 18" is the command's number.
    EXPECT_EQ(dog->m_emotion.mValue(), before + 18);
    driver.Run(fmt::format("wait 2\nexpect requests 1 pets 18\nexpect request pets 18 emotion={}", before + 18));
}

TEST_F(PetCare, ABathOfThreeStepsIsOneReport) {
    const Ptr<BagItem> shampoo = Give("20601001"), brush = Give("20701001");
    script->SetReducedClean();
    for (const auto& [step, tool, clean] :
         {std::tuple{BathStep::Wash, shampoo, 150}, {BathStep::Rinse, nullptr, 170}, {BathStep::Brush, brush, 200}}) {
        script->StartBathing(step, tool);
        driver.Wait(8);
        EXPECT_EQ(dog->m_clean.mValue(), clean);
    }
    EXPECT_NEAR(script->CleanMat()->GetFloat("_DirtyAlpha"), 0, 0.001f);
    script->EndBathing(BathStep::None, true);
    // Ids and remaining amounts are parallel lists: 750 belongs to the shampoo and 970 to the
    // brush.
    driver.Run(
        "wait 2\nexpect requests 1 pets 17\nexpect request pets 17 clean=200 item_id=20601001_20701001 num=750_970");
    EXPECT_EQ(dog->m_clean.mValue(), 200);
}

TEST_F(PetCare, WhatABathHasUsedWhenTheGameQuitsReachesTheServer) {
    const Ptr<BagItem> shampoo = Give("20601001");
    // The key is copied because the item is looked up afresh in the bag that is loaded after the
    // restart.
    const std::string key = shampoo->key;
    script->SetReducedClean();
    script->StartBathing(BathStep::Wash, shampoo);
    driver.Wait(3.5);
    const int left = shampoo->Num();
    // A whole wash leaves 750, as the bath test shows, so 770 proves that the game quits in the
    // middle of one.
    ASSERT_EQ(left, 770);
    driver.Quit();  // while the dog is still being washed
    driver.Run("include parts/enter.drive");
    const Ptr<BagItem> kept = BagMgr::i().GetItemByKey(key);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Num(), left);
}

TEST_F(PetCare, NeedsFallEveryTwoMinutes) {
    // Crosses the two-minute mark once and stays well short of the second, so these are the values
    // after a single fall.
    driver.Wait(121);
    EXPECT_EQ(dog->m_eat.mValue(), 49);
    EXPECT_EQ(dog->m_drink.mValue(), 49);
    EXPECT_EQ(dog->m_clean.mValue(), 99);
    EXPECT_EQ(dog->m_emotion.mValue(), 90);
}

TEST_F(PetCare, ASickDogThatIsCaredForSleepsItselfWell) {
    Control(fmt::format("pet fill {}", dog->m_nPetId));
    Set(dog, "mood 150");
    Set(dog, "health 50");
    script->StartTouch();
    driver.Wait(2.5);
    script->EndTouch();
    driver.Run("wait 3\nexpect requests 1 pets 8");
    EXPECT_EQ(dog->sickSleepMinute(), 0);
    // The first check comes some 57 minutes into the sleep and the second some 61, so the recovery
    // must be reported between them.
    driver.Run("sandbox skip 55m\nwait 125\nexpect requests 0 pets 9\nwait 245\nexpect requests 1 pets 9");
    EXPECT_FALSE(dog->m_IsSick());
}

TEST_F(PetCare, PickUpsAreSentInBatches) {
    PetCareMgr& care = PetCareMgr::i();
    const MoneyData& money = *UserMgr::i().MyUserData()->moneyData;
    const int gold = money.Gold();
    care.AddPickedCoin(CoinSource::TouchPet, 10);
    care.AddPickedCoin(CoinSource::TouchPet, 4);
    EXPECT_EQ(money.Gold(), gold + 14) << "the purse shows a coin as it is picked up";
    care.AddPickedExp(dog->m_nPetId, 60);
    care.AddPickedExp(dog->m_nPetId, 50);
    // Experience leaves within two seconds, while the coins are held back longer and follow within
    // five, each as one sum: 60 + 50 and 10 + 4.
    driver.Run(
        "wait 2\nexpect requests 1 user 10 exp=110\nexpect requests 0 user 11\nwait 3\nexpect requests 1 user 11 "
        "user_coin=0_14\nwait 1");
    EXPECT_EQ(dog->PetExp(), 110);
    EXPECT_EQ(money.Gold(), gold + 14);
    EXPECT_EQ(money.OnItsWay(), MoneyShare{}) << "the report's balance has counted the coins";
    EXPECT_EQ(
        JSONObject::Parse(driver.Server().Control({"show", "user"}))->Recd().Table("money_data").Int("game_money"),
        gold + 14);
}

TEST_F(PetCare, PickedCoinsThatTheServerRefusesLeaveThePurse) {
    const MoneyData& money = *UserMgr::i().MyUserData()->moneyData;
    const int gold = money.Gold();
    Control("answer 1 user 11");
    PetCareMgr::i().AddPickedCoin(CoinSource::TouchPet, 5);
    // Skips the batching delay; otherwise the coins would still be waiting when the purse is read
    // two seconds later.
    PetCareMgr::i().SendAllNow();
    driver.Wait(2);
    EXPECT_EQ(money.Gold(), gold);
}

TEST_F(PetCare, AFailedRequestCostsNeitherBonesNorDogs) {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    const int bones = me->moneyData->TotalBone();
    const auto clean = GetDto<PetDto>();
    clean->petId = dog->m_nPetId;
    clean->Prepay(MoneyPayment::Bones(3));
    Control("answer 1 pets 20");
    GetLogic<PetLogic>().OneKeyClean(clean);
    // The price is gone from the purse as soon as the request is sent, and the refusal must return
    // exactly that.
    EXPECT_EQ(me->moneyData->TotalBone(), bones - 3);
    driver.Wait(2);
    EXPECT_EQ(me->moneyData->TotalBone(), bones);

    const int spare = AddDog()->m_nPetId;
    Control("fail pets 21");
    // The ordered failure is used up by one request: the first attempt leaves the dog, the second
    // removes it.
    for (const bool stays : {true, false}) {
        const auto recycle = GetDto<PetDto>();
        recycle->petIds = std::to_string(spare);
        GetLogic<PetLogic>().RecyclePet(recycle);
        driver.Wait(2);
        EXPECT_EQ(me->HasPets(spare), stays);
    }
}

}  // namespace tamsel
