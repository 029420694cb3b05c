// The charm show's stage and window rules: the judges' bands, the marks as the boards show them, the wheels' digits,
// the grades with the progress they report, and the colour of the new rank.
#include <gtest/gtest.h>

#include <set>

#include "beauty/Beauty.h"
#include "beauty/charm/stage/NumberWheel.h"
#include "game/start/Wiring.h"
#include "tools/drive/Driver.h"

namespace tamsel {
namespace {

TEST(CharmJudges, AMarkIsCutToOneDecimalAndPicksItsBand) {
    // Cutting comes before the choice of band: 0.95 becomes 0.9 and stays in the first band, and
    // 9.45 becomes 9.4 and misses the sixth. The bands depend on the type as well: for type 0 the
    // second begins at 1, while for type 2 a mark of 1.95 is still in the first.
    const struct {
        int type;
        float mark;
        const char* prefix;
    } cases[] = {
        {0, 0.9f, "PINZHI_COMMENT_STAGE1_"},  {0, 0.95f, "PINZHI_COMMENT_STAGE1_"}, {0, 1, "PINZHI_COMMENT_STAGE2_"},
        {0, 6.99f, "PINZHI_COMMENT_STAGE3_"}, {0, 9, "PINZHI_COMMENT_STAGE5_"},     {1, 5, "DAPEI_COMMENT_STAGE3_"},
        {1, 9.45f, "DAPEI_COMMENT_STAGE5_"},  {1, 9.5f, "DAPEI_COMMENT_STAGE6_"},   {1, 0, "DAPEI_COMMENT_STAGE1_"},
        {2, 9.998f, "XIYOU_COMMENT_STAGE5_"}, {2, 8.45f, "XIYOU_COMMENT_STAGE4_"},  {2, 1.95f, "XIYOU_COMMENT_STAGE1_"},
    };
    for (const auto& [type, mark, prefix] : cases) {
        // Only the start of the key is compared, because the number at its end is drawn at random.
        const std::string key = ShowTimeScene::CommentKey(type, mark);
        EXPECT_TRUE(key.starts_with(prefix)) << type << " " << mark << " gave " << key;
    }
    // Every key of a band comes up.
    std::set<std::string> drawn;
    // With four keys drawn evenly, the chance that 200 draws miss one is negligible, so the test
    // doesn't fail by luck.
    for (int n = 0; n < 200; ++n) drawn.insert(ShowTimeScene::CommentKey(1, 0.5f));
    EXPECT_EQ(drawn, (std::set<std::string>{"DAPEI_COMMENT_STAGE1_1", "DAPEI_COMMENT_STAGE1_2",
                                            "DAPEI_COMMENT_STAGE1_3", "DAPEI_COMMENT_STAGE1_4"}));

    // 450 / 500 must stay 0.9 and not slip to 0.8 through float error, and 4999 / 500 = 9.998 must
    // give 9.9 and not be rounded up to 10.
    EXPECT_FLOAT_EQ(ShowTimeScene::CutToOneDecimal(450.f / 500), 0.9f);
    EXPECT_FLOAT_EQ(ShowTimeScene::CutToOneDecimal(4999.f / 500), 9.9f);
    EXPECT_FLOAT_EQ(ShowTimeScene::CutToOneDecimal(5), 5);
}

TEST(CharmWheels, ATotalTakesAWheelADigitAndAtLeastFive) {
    // Shorter totals are filled with zeros on the left. Five is a minimum and not a limit: 123456
    // keeps its six digits.
    EXPECT_EQ(ShowTimeScene::WheelDigits(2437), "02437");
    EXPECT_EQ(ShowTimeScene::WheelDigits(7925), "07925");
    EXPECT_EQ(ShowTimeScene::WheelDigits(0), "00000");
    EXPECT_EQ(ShowTimeScene::WheelDigits(123456), "123456");
    // The offset falls as the digit rises; the two ends fit a step of 0.1 a digit, from 1.5 for 0
    // to 0.6 for 9.
    EXPECT_FLOAT_EQ(ShowTimeScene::GetUValue(0), 1.5f);
    EXPECT_FLOAT_EQ(ShowTimeScene::GetUValue(9), 0.6f);
}

TEST(CharmResult, GradesShowTheirWord) {
    // The upper limit belongs to the lower grade: 5000 is still C and 5001 is B, and 15000 is
    // still A and 15001 is S.
    const struct {
        int score;
        const char* sprite;
    } cases[] = {
        {5000, "CharmGrades/show_word_C"},  {5001, "CharmGrades/show_word_B"},   {15000, "CharmGrades/show_word_A"},
        {15001, "CharmGrades/show_word_S"}, {20001, "CharmGrades/show_word_SS"},
    };
    for (const auto& [score, sprite] : cases) EXPECT_STREQ(ShowTimeUI::GradeSprite(score), sprite) << score;
}

TEST(CharmResult, TheNewRankIsGreenWhenBetterRedWhenWorse) {
    const Color green(0, 1, 0, 1), red(1, 0, 0, 1), brown = ShowTimeUI::RankBrown;
    // An old rank of 0 means that the player had none, so any shown rank is better: 0 to 57 is
    // green. From 3 to 1200 is worse and yet brown, so a new rank that far down isn't coloured by
    // the comparison.
    const struct {
        int oldRank, newRank;
        Color color;
    } cases[] = {{0, 57, green}, {12, 12, brown}, {12, 20, red}, {20, 12, green}, {3, 1200, brown}, {0, 0, brown}};
    for (const auto& [oldRank, newRank, color] : cases)
        EXPECT_EQ(ShowTimeUI::NewRankColor(oldRank, newRank), color) << oldRank << " " << newRank;
}

/// The stage's scene alone, on the engine and its resources.
class CharmStage : public testing::Test {
protected:
    void SetUp() override {
        driver.setup.launch.scene = "";
        driver.Start();
        // The stage can be fetched only once its scene is loaded, so the wait comes before
        // ShowTimeScene::i(). If there is no stage, the ASSERT fails SetUp and gtest skips the
        // test's body.
        driver.Run("scene CharmShowTime\nwait 3");
        stage = ShowTimeScene::i();
        ASSERT_TRUE(stage);
    }
    void TearDown() override { driver.CheckFaults(); }

    std::string Wheels() const {
        std::string digits;
        // Reads the wheels from left to right; the last in rollNumbers is the rightmost.
        for (const Ref<NumberWheel>& wheel : stage->rollNumbers) digits += std::to_string(wheel->Digit());
        return digits;
    }

    // Members are destroyed in reverse order, so the reference to the stage is released before the
    // driver goes. Keep the driver first.
    drive::Driver driver;
    Ref<ShowTimeScene> stage;
};

TEST_F(CharmStage, TheWheelsSettleRightToLeftAndALongerTotalGetsAWheelMore) {
    ASSERT_EQ(stage->rollNumbers.size(), 5u);
    stage->ShowFinalScore(2437);
    // After 1.3 seconds the last wheel shows the 7 of 2437 while the scores are still rolling.
    // After 3.4 seconds in all, each wheel stands still.
    driver.Run("wait 1.3");
    EXPECT_TRUE(stage->isShowScores);
    EXPECT_EQ(stage->rollNumbers.back()->Digit(), 7);  // the rightmost first
    driver.Run("wait 2.1");
    EXPECT_FALSE(stage->isShowScores);
    EXPECT_EQ(Wheels(), "02437");

    stage->ResetScoreUI();
    EXPECT_EQ(Wheels(), "00000");
    // The stage has five wheels, and a total of six digits makes it add one.
    stage->ShowFinalScore(123456);
    driver.Run("wait 5");
    EXPECT_EQ(stage->rollNumbers.size(), 6u);
    EXPECT_EQ(Wheels(), "123456");
}

TEST(CharmLogout, ForgetsTheStandingAndTheRankingButNotTheThemes) {
    drive::Driver driver;
    driver.setup.launch.scene = "";
    driver.Start();
    PetPrimpMgr::SetCfgXml(R"(<T><theme id="4" theme="Picnic"/></T>)");
    PetPrimpMgr& primp = PetPrimpMgr::i();
    primp.myRank = primp.myNewRank = 3;
    primp.myMaxScore = 9000;
    primp.lst.push_back(New<CharmWrapItemData>());
    Wiring::ClearPlayerData();
    // The manager is fetched anew for each check, so that none of them depends on the reference
    // taken before the data was cleared.
    EXPECT_EQ(PetPrimpMgr::i().myRank, 0);
    EXPECT_EQ(PetPrimpMgr::i().myMaxScore, 0);
    EXPECT_TRUE(PetPrimpMgr::i().lst.empty());
    EXPECT_EQ(PetPrimpMgr::cfgMainThemeDic.at(4), "Picnic");
    PetPrimpMgr::Drop();
}

}  // namespace
}  // namespace tamsel
