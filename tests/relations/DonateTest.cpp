// The donation's tables and the ids of the runes: reading each table, a bad number ending one, the rune of a type and
// stage, the next stage's, and which fee row a compound pays.
#include <gtest/gtest.h>

#include "relations/Relations.h"

namespace tamsel {
namespace {

// The tables are static members of PetDonateMgr and outlive a test, so each test must leave them
// empty. Rows left behind would answer lookups that a later test expects to find nothing. A new
// table needs its clear here too.
class DonateTables : public testing::Test {
protected:
    ~DonateTables() override {
        PetDonateMgr::blessingStageDic.clear();
        PetDonateMgr::blessingTypeDic.clear();
        PetDonateMgr::donateJobDic.clear();
        PetDonateMgr::donateJobBlessingDic.clear();
        PetDonateMgr::blessingCompoundFee.clear();
    }
};

TEST_F(DonateTables, EachTableIsReadByItsIdsAndALaterRowWins) {
    // Percent becomes a share, so 5 is held as 0.05. Id 2 occurs twice and the second row replaces
    // the first, giving "Great".
    PetDonateMgr::SetBlessingStageXml(R"(<s><r id="1" name="Plain" added_percent="5"/><r id="2" name="Greater"
        added_percent="10"/><r id="2" name="Great" added_percent="12"/></s>)");
    EXPECT_FLOAT_EQ(PetDonateMgr::GetBlessingStage(1)->addedPer, 0.05f);
    EXPECT_EQ(PetDonateMgr::GetBlessingStage(2)->stageName, "Great");
    EXPECT_FALSE(PetDonateMgr::GetBlessingStage(3));

    // An empty list leaves the pointer null instead of pointing to an empty vector, so callers
    // must test it before use.
    PetDonateMgr::SetJobXml(R"(<j><r id="9" donate_job="1,3,6"/><r id="14" donate_job=""/></j>)");
    EXPECT_EQ(*PetDonateMgr::GetDonateJob(9)->jobs, (std::vector<int>{1, 3, 6}));
    EXPECT_FALSE(PetDonateMgr::GetDonateJob(14)->jobs);

    // Each rune is written as id, underscore, count: "21201001_2" is two of rune 21201001. The
    // pairs keep the order of the text.
    PetDonateMgr::SetJobBlessingXml(R"(<j><r id="1" name="Guide Dog" blessing="21201001_2,2120100a_1"/>
        <r id="2" name="Police Dog" blessing=""/></j>)");
    const auto guide = PetDonateMgr::GetJobBlessing(1);
    ASSERT_TRUE(guide && guide->blessingDic);
    EXPECT_EQ(guide->jobName, "Guide Dog");
    std::vector<std::pair<std::string, int>> runes(guide->blessingDic->begin(), guide->blessingDic->end());
    EXPECT_EQ(runes, (std::vector<std::pair<std::string, int>>{{"21201001", 2}, {"2120100a", 1}}));
    EXPECT_FALSE(PetDonateMgr::GetJobBlessing(2)->blessingDic);

    PetDonateMgr::SetBlessingTypeXml(R"(<t><r id="1" color="Jade" meaning="Luck"/></t>)");
    // The item is put together from two tables and can come back half filled: type 1 was read,
    // stage 3 was not.
    const BlessingItem item = PetDonateMgr::GetBlessingItem(1, 3);
    EXPECT_EQ(item.blessingType->colorName, "Jade");
    EXPECT_FALSE(item.blessingStage);

    PetDonateMgr::SetJobXml("");  // an absent table leaves it as it was
    EXPECT_TRUE(PetDonateMgr::GetDonateJob(9));
}

TEST_F(DonateTables, ANumberThatDoesNotReadEndsTheTable) {
    // Row 2 stays because it was read before the bad number. Row 4 is well formed but comes after
    // it and is lost as well.
    PetDonateMgr::SetBlessingCompoundFeeXml(
        R"(<f><r id="2" feeType="0" num="200"/><r id="3" feeType="0" num="lots"/><r id="4" feeType="1" num="5"/></f>)");
    EXPECT_EQ(PetDonateMgr::GetBlessingCompoundFee(2)->feeNum, 200);
    EXPECT_FALSE(PetDonateMgr::GetBlessingCompoundFee(3));
    EXPECT_FALSE(PetDonateMgr::GetBlessingCompoundFee(4));
}

TEST_F(DonateTables, RuneIdsAndTheFeeRowOfTheStageMade) {
    // The last three digits hold the type in hexadecimal and the digit before them the stage, so
    // type 10 at stage 2 ends in 200a. Going up a stage changes the stage digit alone.
    EXPECT_EQ(PetDonateMgr::GetBlessingItemId(10, 2), "2120200a");
    EXPECT_EQ(PetDonateMgr::GetUpperStageBlessingItemId("2120200a"), "2120300a");
    EXPECT_EQ(PetDonateMgr::GetUpperStageBlessingItemId("21206001"), "21207001");

    PetDonateMgr::SetBlessingCompoundFeeXml(R"(<f><r id="2" feeType="0" num="200"/><r id="3" feeType="0" num="500"/>
        <r id="6" feeType="1" num="20"/></f>)");
    // Stages 1 and 7 have no row of their own here and pay those of 2 and 6. Stage 4 lacks a row
    // as well but gets null, not its neighbour's fee.
    for (const auto& [made, fee] : std::vector<std::pair<std::string, int>>{
             {"21201001", 200}, {"21202001", 200}, {"21203001", 500}, {"21206001", 20}, {"21207001", 20}})
        EXPECT_EQ(PetDonateMgr::FeeOfMaking(made)->feeNum, fee) << made;
    EXPECT_FALSE(PetDonateMgr::FeeOfMaking("21204001"));
}

}  // namespace
}  // namespace tamsel
