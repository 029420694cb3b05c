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

}  // namespace
}  // namespace tamsel
