/*
 * Checks how a dog's record is turned into PetData and how values are derived from it: stages,
 * breed names, visibility, clothes and training progress. The CareState tests work on bare objects
 * without a game. The PetRecord tests build a small JSON record, pass it through the same
 * ParsePetData that the fixture uses for server replies, and read the result. Some results depend
 * on the shared server clock or the practice table, so these are set before the record is read.
 */
#include "pet/PetProtocol.h"
#include "tests/pet/PetFixture.h"
#include "world/pet/PetTypeCfgMgr.h"
#include "world/pet/PracticeData.h"

namespace tamsel {

TEST(CareState, StagesFollowTheShareOfTheMaximum) {
    EatState eat;
    eat.InitMaxValue(10);
    // Values around each border: stage 2 begins at 10, stage 3 at 31 and stage 4 at 80. The outer
    // two, -5 and 500, must still land in the lowest and highest stage.
    for (const auto& [value, stage] :
         {std::pair{-5, 1}, {9, 1}, {10, 2}, {30, 2}, {31, 3}, {79, 3}, {80, 4}, {500, 4}}) {
        eat.SetValue(value);
        EXPECT_EQ(eat.GetStage(), stage) << value;
    }
    eat.InitMaxValue(11);
    eat.AddValue(500);
    EXPECT_EQ(eat.mValue(), 150);
    eat.InitMaxValue(1);
    // Callers can meet -1 as well as the stages 1 to 4.
    EXPECT_EQ(eat.GetStage(), -1);
}

TEST(CareState, TheLastNeedThatIsWorseCapsTheMood) {
    PetData pet;
    pet.SetLevel(1);
    pet.m_emotion.SetValue(180);
    pet.m_drink.SetValue(50);
    pet.m_clean.SetValue(200);
    // The call changes the dog as well as answering: the mood falls from 180 to 144.
    EXPECT_TRUE(BasePetScript::CheckEmotionState(pet));
    EXPECT_EQ(pet.m_emotion.mValue(), 144);
}

class PetRecord : public PetFixture {
protected:
    static Ptr<PetData> Read(const std::string& inner, const std::string& outer = R"("user_id": "12", "type": 1)") {
        // Doubled braces print as single ones, so Read("") yields pets_id 900, the outer fields
        // and an empty pets_data_json.
        const std::string json = fmt::format(R"({{"pets_id": 900, {}, "pets_data_json": {{{}}}}})", outer, inner);
        // With false the manager does not keep the dog, so GetPetData(900) finds nothing
        // afterwards.
        return PetDataMgr::i().ParsePetData(Json::Decode(json).As<JsonTable>(), false);
    }
};

TEST_F(PetRecord, KeepsOddValuesWithinBounds) {
    const auto pet = Read(R"("health": 150, "eat": -3, "clean": 9999, "fbx_scale": 9)",
                          R"("user_id": "12", "type": 999, "level": 250)");
    EXPECT_EQ(pet->level(), 100);
    EXPECT_EQ(pet->m_PetType(), PetTypeCfgMgr::DftTypeId);
    EXPECT_FALSE(pet->m_IsSick());
    EXPECT_EQ(pet->m_eat.mValue(), 0);
    EXPECT_EQ(pet->m_clean.mValue(), 600);
    EXPECT_EQ(pet->FbxScale, 1);
    EXPECT_EQ(pet->PetKey(), "12_900");
    EXPECT_FALSE(PetDataMgr::i().GetPetData(900));
    // Type 0 is kept as it stands, unlike the unknown 999 above.
    EXPECT_EQ(Read("", fmt::format(R"("user_id": "{}", "type": 0)", UserMgr::i().MyUserId()))->m_PetType(), 0);
}

TEST_F(PetRecord, NamesTheBreedThatHasMoreThanHalfOfTheBlood) {
    EXPECT_EQ(Read("")->BloodLine, "100% Shiba Inu");
    EXPECT_EQ(Read(R"("blood_line_data": {"3": 4000, "1": 6000})")->BloodLine, "60% Shiba Inu");
    EXPECT_EQ(Read(R"("blood_line_data": {"1": 20000})")->BloodLine, "100% Shiba Inu");
    // Parts count in ten-thousandths. 5099 is 50.99%, and that is still not enough to name the
    // breed.
    EXPECT_EQ(Read(R"("blood_line_data": {"3": 4901, "1": 5099})")->BloodLine, "Mixed breed");
}

TEST_F(PetRecord, FollowsTheServersClock) {
    BaseData::nowServerDateTime = DateTime(2030, 3, 4, 12);
    // Clothes are names followed by their end dates: a runs until 2031 and stays, b ended in 2029,
    // and c has no date and is dropped. The shit_time matches today's day and month but not the
    // year.
    const auto pet = Read(R"("adopt_user_id": 9, "adopt_end_time": "2030-03-04 13:00:00", "shit_time": "2029-03-04",
                             "sick_sleep_time": "2030-03-04 11:30:00", "clothes": "a_2031-01-01_b_2029-01-01_c")");
    EXPECT_TRUE(pet->IsVisible(9, false));
    EXPECT_FALSE(pet->IsVisible(12, false));
    EXPECT_FALSE(pet->IsShitToday());
    EXPECT_EQ(pet->sickSleepMinute(), 30);
    EXPECT_EQ(pet->Cloths(), std::vector<std::string>{"a"});
    // Only the clock moves and the record is not read again, so visibility has to be worked out at
    // each call.
    BaseData::nowServerDateTime = DateTime(2030, 3, 4, 14);
    EXPECT_TRUE(pet->IsVisible(12, false));
}

TEST_F(PetRecord, ReadsTrainingProgress) {
    PracticeMgr::Drop();
    PracticeMgr::i().SetXml(R"(<Commands><C id="1" name="Come" train_max="30" rank="1"/>
        <C id="2" gesture_name="down" train_max="30" pre_practice="1" rank="1"/></Commands>)");
    const auto pet = Read(R"("practice_data": {"1": {"sound_percent": 99, "gesture_percent": 5, "sound_key": "Z28="},
                                               "2": {"gesture_percent": 29}})");
    const Ptr<PracticeData> come = pet->GetHuHuanPracticeData("1"), sit = pet->GetHuHuanPracticeData("2");
    // 99 is cut to the train_max of 30. Command 1 has no gesture_name, so its stored gesture
    // progress counts as 0.
    EXPECT_EQ(come->soundTrain(), 30);
    EXPECT_EQ(come->gestureTrain(), 0);
    // 29 of 30 is 96.67%, cut and not rounded, so an unfinished command does not look nearer than
    // it is.
    EXPECT_EQ(sit->GesturePercent(), "96%");
    EXPECT_EQ(pet->GetFinishActionNum(), 1);
    // Command 2 names command 1 in pre_practice. This dog has finished it, while a dog without
    // progress finds it locked.
    EXPECT_FALSE(sit->cfgData->IsLock(pet));
    EXPECT_TRUE(sit->cfgData->IsLock(Read("")));
    // Trailing punctuation is ignored in the match, but a further word is not; a gesture name may
    // carry a number at its end.
    EXPECT_EQ(pet->GetPracticeDataByFuzzySoundKey("go!!"), come);
    EXPECT_FALSE(pet->GetPracticeDataByFuzzySoundKey("go on"));
    EXPECT_EQ(pet->GetPracticeDataByGestureName("down2"), sit);
}

}  // namespace tamsel
