// What the dogs' requests change without a window: who may look after a dog and where it lives take the server's
// answer only, and a request short of bones or energy sends and takes nothing.
#include <filesystem>
#include <fstream>

#include "lang/LocalLang.h"
#include "pet/PetFacts.h"
#include "pet/PetMgr.h"
#include "pet/training/TrainMgr.h"
#include "petai/scene/PetAICtrl.h"
#include "shop/Shop.h"
#include "tests/pet/PetFixture.h"
#include "world/Facts.h"
#include "world/pet/PetConst.h"
#include "world/pet/PracticeData.h"
#include "world/platform/TsPlat.h"
#include "world/user/MoneyData.h"
#include "world/user/UserData.h"

namespace tamsel {
namespace {

class PetRequests : public PetFixture {
protected:
    PetRequests() { dog = UserMgr::i().MyUserData()->GetAllMyPetVisibleDatas().at(0); }

    static UserData& Me() { return *UserMgr::i().MyUserData(); }
    long Sent(const std::string& command) {
        return std::ranges::count_if(driver.Server().Requests(), [&](const auto& request) {
            return request.module == PetConst::MSG_VAL && request.command == command;
        });
    }
    /// The player's bones as the client shows them, and as the server holds them.
    static int Bones() { return Me().moneyData->TotalBone(); }
    int ServersBones() {
        const JsonTable money = Control("show user").Table("money_data");
        return money.Int("rmb_money") + money.Int("bind_money");
    }
    void Under(const std::string& fault, const std::function<void()>& send) {
        driver.Run(fmt::format("sandbox calm\nsandbox {}", fault));
        send();
        driver.Wait(2);
    }

    Ptr<PetData> dog;
};

TEST_F(PetRequests, TheCareTypeAndThePlaceChangeOnlyWhenTheServerAgrees) {
    const int care = dog->careType, next = (care + 1) % 3;
    const Ptr<PetData> second = AddDog();
    const int place = second->store;
    for (const auto& [fault, agreed] : {std::pair{"fail pets", false}, {"answer 2 pets", false}, {"calm", true}}) {
        SCOPED_TRACE(fault);
        int heard = 0;
        Under(fault, [&] { PetMgr::i().ChangeCareType(dog, next, [&](BaseDto&) { ++heard; }); });
        EXPECT_EQ(dog->careType, agreed ? next : care);
        EXPECT_EQ(heard, 1);
    }
    Under("fail pets", [&] { PetMgr::i().SaveStorage({{dog, dog->store}, {second, PetConst::STORE_STORE}}); });
    EXPECT_EQ(second->store, place);
    Under("calm", [&] { PetMgr::i().SaveStorage({{dog, dog->store}, {second, PetConst::STORE_STORE}}); });
    EXPECT_EQ(second->store, PetConst::STORE_STORE);
    // With no storage window open, the living room still comes to hold the dog moved into it.
    const Ref<PetAICtrl> scene = PetAICtrl::i();
    ASSERT_TRUE(scene);
    EXPECT_FALSE(scene->GetBind(second->PetKey()));
    Under("calm", [&] { PetMgr::i().SaveStorage({{second, PetConst::STORE_FLOOR_1}}); });
    EXPECT_EQ(second->store, PetConst::STORE_FLOOR_1);
    EXPECT_TRUE(scene->GetBind(second->PetKey()));
}

TEST_F(PetRequests, ShortOfBonesOrEnergyNothingIsSentOrTaken) {
    Me().moneyData->SetBone(0);
    Me().moneyData->SetBindBone(PetMgr::OneKeyBones - 1);
    EXPECT_FALSE(PetMgr::i().OneKeyClean(dog->m_nPetId));
    EXPECT_FALSE(PetMgr::i().Respite());
    Me().SetPower(0);
    Me().moneyData->SetGold(500);
    const Ptr<ShopItem> cookie = ShopMgr::i().GetData("20301001");
    ASSERT_TRUE(cookie);
    EXPECT_EQ(TrainMgr::i().FeedCookie(dog->m_nPetId, "1", true, *cookie, 1, {}), LocalLang::ENERGY_SHORTAGE());
    Me().SetPower(5);
    Me().moneyData->SetGold(static_cast<int>(cookie->price) - 1);
    EXPECT_EQ(TrainMgr::i().FeedCookie(dog->m_nPetId, "1", true, *cookie, 1, {}), TrainMgr::CanBuyCookie(*cookie));
    EXPECT_TRUE(TrainMgr::CanBuyCookie(*cookie).has_value());
    Me().moneyData->SetGold(500);
    driver.Wait(1);
    EXPECT_EQ(Me().moneyData->Gold(), 500);
    EXPECT_EQ(Me().moneyData->BindBone(), PetMgr::OneKeyBones - 1);
    EXPECT_EQ(
        Sent(PetConst::CMD_PET_ONE_KEY_CLEAN) + Sent(PetConst::CMD_RESPITE_PET) + Sent(PetConst::CMD_PRACTICE_GESTURE),
        0);
}

TEST_F(PetRequests, AnAttemptAndAWordTheServerKeptTakeEffectWithNoWindowToHear) {
    Tracked tasks;
    std::vector<std::string> done;
    Facts::Hear<PracticeDone>(tasks, [&](const PracticeDone& fact) { done.push_back(fact.practiceId); });
    const Ptr<PracticeData> sit = dog->GetHuHuanPracticeData("10002");
    ASSERT_TRUE(sit);
    const std::filesystem::path heard = TsPlat::rwPath + sit->TempFilePath(), kept = TsPlat::rwPath + sit->FilePath();
    std::filesystem::create_directories(heard.parent_path());
    std::ofstream(heard) << "a recording";
    Under("fail pets 100", [&] { TrainMgr::i().RecordWord(dog->m_nPetId, "10002", "sit", {}); });
    EXPECT_FALSE(std::filesystem::exists(kept));
    Under("calm", [&] { TrainMgr::i().RecordWord(dog->m_nPetId, "10002", "sit", {}); });
    EXPECT_TRUE(std::filesystem::exists(kept));
    Under("fail pets 101", [&] { TrainMgr::i().CountAttempt(dog->m_nPetId, "10002", false, 1, {}); });
    EXPECT_TRUE(done.empty());
    Under("calm", [&] { TrainMgr::i().CountAttempt(dog->m_nPetId, "10002", false, 1, {}); });
    EXPECT_EQ(done, std::vector<std::string>{"10002"});
}

// A paid change of sex and a friend's dog taken home pay as they leave, and the reply keeps or gives back exactly that:
// the purse shown is the server's at once, not at its next balance.
TEST_F(PetRequests, ASecondSexChangeAndAFriendsDogTakeTheirBonesAsTheyLeave) {
    driver.Run("sandbox set bones 100\nsandbox set bound-bones 20");
    Me().moneyData->SetBone(100);
    Me().moneyData->SetBindBone(20);
    const auto otherSex = [&] { return dog->Sex == SexDef::Male ? "2" : "1"; };
    Under("calm", [&] { EXPECT_FALSE(PetMgr::i().SaveInfo(dog, "", otherSex())); });  // the first change is free
    ASSERT_TRUE(dog->changedSex());
    EXPECT_EQ(Bones(), 120);

    JsonTable theirs = Control("as 10000 pet add shiba");
    const auto friends = New<PetData>();
    friends->userId = 10000;
    friends->m_nPetId = theirs.Int("pets_id");
    const struct {
        const char* name;
        std::function<GameTool::Refusal()> send;
        int bones;
    } spends[] = {
        {"a second change of sex", [&] { return PetMgr::i().SaveInfo(dog, "", otherSex()); }, PetMgr::ModifySexBones},
        {"a friend's dog", [&] { return PetMgr::i().KeepFriendPet(*friends); }, PetMgr::KeepFriendBones},
    };
    for (const auto& spend : spends) {
        for (const auto& [fault, kept] : {std::pair{"fail pets", false}, {"answer 2 pets", false}, {"calm", true}}) {
            SCOPED_TRACE(testing::Message() << spend.name << ", " << fault);
            driver.Run(fmt::format("sandbox calm\nsandbox {}", fault));
            const int before = Bones();
            EXPECT_FALSE(spend.send());
            EXPECT_EQ(Bones(), before - spend.bones);
            driver.Wait(2);
            EXPECT_EQ(Bones(), kept ? before - spend.bones : before);
            EXPECT_EQ(Bones(), ServersBones());
        }
    }
}

// The checks of the dog's window are the manager's too: what they refuse is not sent, whichever window asks.
TEST_F(PetRequests, WhatTheWindowWouldRefuseTheManagerDoesNotSend) {
    const long sent = driver.Server().Requests().size();
    // One dog: it may be neither given up nor donated.
    EXPECT_FALSE(PetMgr::CanRecycle(*dog));
    EXPECT_FALSE(PetMgr::i().Recycle(*dog));
    EXPECT_EQ(PetMgr::CanDonate(*dog), std::string(LocalLang::DONATE::CANNOT_OPEN_DONATE()));
    // Nor may the depot hold every dog, or more than it has room for.
    const Ptr<PetData> second = AddDog(), third = AddDog();
    const int depot = Me().maxDepotNumber;
    EXPECT_EQ(PetMgr::i().SaveStorage({{dog, PetConst::STORE_STORE}, {second, PetConst::STORE_STORE}}),
              std::string(LocalLang::SAVE_SET_HINT()));
    Me().maxDepotNumber = 1;
    EXPECT_EQ(PetMgr::i().SaveStorage(
                  {{dog, PetConst::STORE_FLOOR_1}, {second, PetConst::STORE_STORE}, {third, PetConst::STORE_STORE}}),
              LocalLang::EXCEED_DEPOT_LIMIT(1, 2));
    Me().maxDepotNumber = depot;
    // A friend's dog that its owner keeps for nobody, or for friends only, and the visited player's first dog.
    const auto friends = New<PetData>();
    friends->userId = 10000;
    friends->m_nPetId = 1;
    friends->careType = PetConst::ADOPT_CARE_TYPE_NO_ONE;
    EXPECT_EQ(PetMgr::i().KeepFriendPet(*friends), std::string(LocalLang::FORBID_CARE()));
    friends->careType = PetConst::ADOPT_CARE_TYPE_ONLY_FRD;
    PetMgr::KeptFromPlayer.Connect([](const PetData&) { return true; });
    EXPECT_EQ(PetMgr::i().KeepFriendPet(*friends), std::string(LocalLang::LIMIT_FRD()));
    PetMgr::KeptFromPlayer.Disconnect();
    driver.Wait(1);
    EXPECT_EQ(driver.Server().Requests().size(), sent);
    // With a second dog, one of level 1 may be given up but not donated.
    EXPECT_TRUE(PetMgr::CanRecycle(*dog));
    EXPECT_EQ(PetMgr::CanDonate(*dog), LocalLang::DONATE::CANNOT_DONATE_PET(PetConst::PET_DONATE_LEVEL));
}

}  // namespace
}  // namespace tamsel
