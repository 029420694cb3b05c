#include <gtest/gtest.h>

#include "shop/BagIdxMgr.h"
#include "shop/ShopMgr.h"
#include "world/items/ItemMgr.h"

namespace tamsel {
namespace {

class Catalogue : public testing::Test {
protected:
    ~Catalogue() override {
        ShopMgr::Drop();
        BagIdxMgr::Drop();
        ItemMgr::Drop();
    }

    static Ptr<StdItem> Read(const std::string& id, const std::string& attributes) {
        ItemMgr::i().SetXml(fmt::format("<T><I item_id='{}' {}/></T>", id, attributes));
        return ItemMgr::i().GetStdItem(id);
    }

    static Ptr<ShopItem> Goods(const std::string& attributes) {
        Read("20100101", "");
        ShopMgr::i().SetXml(fmt::format("<T><I item_id='20100101' sale='1' {}/></T>", attributes));
        return ShopMgr::i().GetData("20100101");
    }
};

TEST_F(Catalogue, IdsCarryTheirClassification) {
    const BaseItem pill("20a01002");
    EXPECT_TRUE(pill.Is(ItemTypes::Consumables, ConsumablesSubs::QingChunYongZhu));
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
    EXPECT_EQ(sofa->bagTypeSub, (std::vector<TypeSub>{{1, 2}, {4, 5}}));
    EXPECT_EQ(sofa->paintFindLevel.at(0)->cost, 5);
    EXPECT_FALSE(sofa->paintFindLevel.at(1));
    EXPECT_EQ(sofa->paintDefaultPosition, Vec3(1, 2, 3));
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

    EXPECT_FLOAT_EQ(Read("21201001", "special_attr='5000'")->blessingAddedPer, 0.5f);
    EXPECT_EQ(Read("21301001", "emboitement='halo' special_attr='5000'")->blessingAddedPer, 0);
    EXPECT_TRUE(ItemMgr::i().GetStdItemByEffectId("halo"));
    EXPECT_THROW(Read("20100101", "special_attr='0_1_lots'"), Error);
    EXPECT_FALSE(Read("20100101", "plat='998_999'"));
}

TEST_F(Catalogue, ReadsSaleLimits) {
    const struct {
        const char* attributes;
        int stock;
        bool overdue;
    } cases[] = {
        {"sale_type='4'", 0, true},
        {"sale_type='4' sale_limit='5'", 5, true},
        {"sale_type='4' sale_limit='2000-01-01_2999-01-01'", 0, false},
        {"sale_type='4' sale_limit='7|1990-01-01_1991-01-01'", 7, DateTime::Now().Year() > 1991},
        {"sale_type='12' sale_limit='5'", 5, false},
    };
    for (const auto& [attributes, stock, overdue] : cases) {
        EXPECT_EQ(Goods(attributes)->maxSaleCount, stock) << attributes;
        EXPECT_EQ(Goods(attributes)->IsOverdue(), overdue) << attributes;
    }
}

TEST_F(Catalogue, LimitedGoodsAreSoldOutOnlyByACountThatCame) {
    const auto goods = Goods("sale_type='8' sale_limit='5' vip_max_buy_count='0_2'");
    EXPECT_FALSE(goods->IsCountKnown());
    EXPECT_FALSE(goods->IsSaleOut());
    BagIdxMgr::i().FreshData({{"item_id", "20100101"}, {"now_sale_cnt", 3}});
    EXPECT_EQ(goods->LeftCount(), 2);
    BagIdxMgr::i().FreshData({{"item_id", "20100101"}, {"now_sale_cnt", 6}});
    EXPECT_TRUE(goods->IsSaleOut());

    EXPECT_TRUE(goods->IsHaveEnoughBuyCount(0, 2));
    EXPECT_FALSE(goods->IsHaveEnoughBuyCount(0, 3));
    EXPECT_FALSE(goods->IsHaveEnoughBuyCount(1, 1));
}

TEST_F(Catalogue, AFetchOfAllCountsThatLeavesAGoodOutLeavesNoneOfItForSale) {
    const auto goods = Goods("sale_type='8' sale_limit='5'");
    BagIdxMgr::i().ParseALL(nullptr);
    EXPECT_TRUE(goods->IsCountKnown());
    EXPECT_TRUE(goods->IsSaleOut());
}

TEST_F(Catalogue, ListsOnlyWhatIsOffered) {
    ItemMgr::i().SetXml(R"(<T><I item_id="20100001" shop_type_sub="0_1"/><I item_id="20100002" shop_type_sub="0_1"/>
                              <I item_id="70100001" shop_type_sub="0_1" emboitement="998"/></T>)");
    ShopMgr::i().SetXml(R"(<T><I item_id="20100001" sale="1" hot="1"/><I item_id="20100002" sale="1" hot="3"/>
                              <I item_id="70100001" sale="1" currency_type="2"/><I item_id="2fffffff" sale="1"/></T>)");
    EXPECT_EQ(ShopMgr::i().GetShopList(0, 1).size(), 2u);
    EXPECT_EQ(ShopMgr::i().GetHotItemList(0).at(0)->sId, "20100002");
    EXPECT_TRUE(ShopMgr::i().GetData("70100001"));
    EXPECT_FALSE(ShopMgr::i().IsCurrentPlatShopItem("2fffffff"));
}

}  // namespace
}  // namespace tamsel
