/*
 * Checks how item ids and the attributes of catalogue rows are turned into typed fields. Each test
 * feeds small XML texts to ItemMgr and looks at the StdItem that comes back, including rows that
 * are refused with an error or left out. The manager is shared, so the fixture drops it after
 * every test.
 */
#include <gtest/gtest.h>

#include "world/items/ItemMgr.h"

namespace tamsel {
namespace {

class Catalogue : public testing::Test {
protected:
    ~Catalogue() override { ItemMgr::Drop(); }

    // Loads a catalogue of one row and looks that row up. The result is null when the row was left
    // out, and malformed values throw Error.
    static Ptr<StdItem> Read(const std::string& id, const std::string& attributes) {
        ItemMgr::i().SetXml(fmt::format("<T><I item_id='{}' {}/></T>", id, attributes));
        return ItemMgr::i().GetStdItem(id);
    }
};

TEST_F(Catalogue, IdsCarryTheirClassification) {
    const BaseItem pill("20a01002");
    EXPECT_TRUE(pill.Is(ItemTypes::Consumables, ConsumablesSubs::QingChunYongZhu));
    // The third byte of the id, 20 a0 10 02.
    EXPECT_EQ(pill.Subsub(), 0x10);
    EXPECT_EQ(ItemConstants::GetBlessingId(3, 2), "21202003");
    EXPECT_EQ(ItemConstants::GetBlessingStageById(" ffffffff "), 255);
    EXPECT_THROW(ItemConstants::GetBlessingTypeById("0x21202003"), Error);
}

TEST_F(Catalogue, ReadsFurniture) {
    ItemMgr::i().SetPaintFindXml("<T><F id='1' price='5' minutes='3' harvest='15'/></T>");
    const auto sofa = Read(
        "40200001",
        "fbx_id='sofa_1.5' emboitement='400' bag_type_sub='1_2,3,4_5' special_attr='1,1,9_1_3_2_40_(1,2,3)_(0,90)'");
    EXPECT_EQ(sofa->fbxId, "sofa");
    EXPECT_EQ(sofa->fbxScale, 1.5f);
    EXPECT_EQ(sofa->pngId, "40200001");
    EXPECT_EQ(sofa->PaintMaxTtlMoney(), 400);
    // The middle entry, 3, lacks its second number and is skipped.
    EXPECT_EQ(sofa->bagTypeSub, (std::vector<TypeSub>{{1, 2}, {4, 5}}));
    EXPECT_EQ(sofa->paintFindLevel.at(0)->cost, 5);
    // The find table has no row 9, so the second level stays empty.
    EXPECT_FALSE(sofa->paintFindLevel.at(1));
    EXPECT_EQ(sofa->paintDefaultPosition, Vec3(1, 2, 3));
    // (0,90) has two numbers instead of three, so the rotation stays zero.
    EXPECT_EQ(sofa->paintDefaultRotation, Vec3(0));

    const auto tree = Read("42a00001", "emboitement='-100_-900#3'");
    EXPECT_EQ(tree->minZPosition, -900);
    EXPECT_TRUE(tree->isFly);
    EXPECT_EQ(tree->PaintMaxTtlMoney(), -1);
    EXPECT_FALSE(Read("40200001", "special_attr='1,1_1_3'")->paintCanFind);
}

TEST_F(Catalogue, ReadsClothesAndConsumables) {
    const auto hat = Read("10100001", "png_id='a|stars|x,y' cloth_rank='2' special_attr='2_10_4_600,ear#fur'");
    EXPECT_EQ(hat->particlePartArr, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(hat->mClothRank, ClothesLevel::Limited);
    EXPECT_EQ(hat->mClothStyle, ClothesStyle::YUNDONG);
    EXPECT_EQ(hat->mHidenBodyPart.size(), 2u);

    // The attribute counts ten-thousandths: 5000 / 10000 = 0.5. The next item carries the same
    // number but gets no bonus.
    EXPECT_FLOAT_EQ(Read("21201001", "special_attr='5000'")->blessingAddedPer, 0.5f);
    EXPECT_EQ(Read("21301001", "emboitement='halo' special_attr='5000'")->blessingAddedPer, 0);
    EXPECT_TRUE(ItemMgr::i().GetStdItemByEffectId("halo"));
    EXPECT_THROW(Read("20100101", "special_attr='0_1_lots'"), Error);
    EXPECT_FALSE(Read("20100101", "plat='998_999'"));
}

}  // namespace
}  // namespace tamsel
