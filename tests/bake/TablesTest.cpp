/*
 * Writes table, text and item sources, bakes them and compares the files that come out, for each
 * language edition where they differ. Each test asks for Errors before it reads, so a failed bake
 * is reported as such and not as a missing file.
 */
#include "tests/bake/Workshop.h"

namespace bake {
namespace {

using TablesTest = Workshop;

TEST_F(TablesTest, TopicsDefaultsAndEditionsMergeInOrder) {
    Source("tables/xml/cfg.awards.xml", R"(<Other><Row id="3"/></Other>)");
    // Defaults fill in only what a row lacks: the first row takes num but keeps its own names, the
    // second keeps num 5, and its plain name serves both languages. Row 3 comes from the topic
    // file, outside the Defaults, and gets nothing from them.
    Source("tables/xml/cfg.xml", R"(<Table><!-- a comment --><Defaults num="1" name.en="Any" name.zh="任意">
        <Row id="1" name.zh="骨头" name.en="Bone &amp; more" day="2"/><Row id="2" name="-" num="5"/></Defaults></Table>)");
    ASSERT_EQ(Errors(), "");
    EXPECT_EQ(Baked("editions/zh/xml/cfg.xml"), R"(<Table>
  <Row id="1" name="骨头" day="2" num="1"/>
  <Row id="2" name="-" num="5"/>
  <Row id="3"/>
</Table>
)");
    EXPECT_EQ(BakedXml("editions/en/xml/cfg.xml").children[0].Text("name"), "Bone & more");
    // The path without an edition holds the English table.
    EXPECT_EQ(Baked("xml/cfg.xml"), Baked("editions/en/xml/cfg.xml"));
}

TEST_F(TablesTest, TextsOfAllFeaturesShareOneFile) {
    Source("texts/a.xml", R"(<Texts><Text id="A" en="{1} of {0}\n{{" zh="{0}的{1}"/></Texts>)");
    Source("texts/b.xml", R"(<Texts><Text id="B" en="b" zh="乙"/></Texts>)");
    ASSERT_EQ(Errors(), "");
    // The raw string keeps the backslash, so the line break and the doubled brace have to arrive
    // just as they were written.
    EXPECT_EQ(BakedXml("editions/en/xml/lan/cn/txt.xml").children[0].Text("content"), R"({1} of {0}\n{{)");
    EXPECT_EQ(BakedXml("editions/zh/xml/lan/cn/txt.xml").children[1].Text("content"), "乙");
}

TEST_F(TablesTest, OneItemRowGivesItsTablesAndItsFiles) {
    Source("models/a.xml",
           R"(<M><Recipe name="stool" paint="#fff"><Box size="20" on="0 0 0" color="{paint}"/></Recipe></M>)");
    Source("pictures/a.svg", R"(<svg><symbol id="plain"><rect width="256" height="256" fill="#00f"/></symbol></svg>)");
    Source("items/a.xml", R"(<Items><Defaults name.en="Thing" name.zh="东西" des.en="A thing" des.zh="一个东西">
        <Item id="40300101" model="stool" model.paint="$red" price="40" currency="bone" seat="20" find="1 2"
              rooms="lobby yard" shake="z" emboitement="500" extra.loot="7"/>
        <Item id="40a00101" texture="plain"/></Defaults></Items>)");
    ASSERT_EQ(Errors(), "");

    // Both stay alive to the end of the test, since stool refers into items.
    const Element items = BakedXml("xml/cfg_item.xml"), shop = BakedXml("xml/cfg_shop.xml");
    const Element& stool = items.children[0];
    EXPECT_EQ(stool.attributes[0].first, "item_id");
    EXPECT_EQ(stool.Text("special_attr"), "1,1,2_1_9_2_20_(0,0,0)_(0,0,0)");
    EXPECT_LT(stool.Find("emboitement"), stool.Find("special_attr"));
    EXPECT_EQ(stool.Text("loot"), "7");
    EXPECT_FALSE(items.children[1].Has("fbx_id")) << "the game would look for a model of the floor";
    // Only the stool has a price, so the floor gets no row in the shop.
    ASSERT_EQ(shop.children.size(), 1u);
    EXPECT_EQ(shop.children[0].Int("currency_type"), 1);
    EXPECT_EQ(BakedXml("editions/zh/xml/lan/cn/cfg_item_des.xml").children[1].Text("name"), "东西");

    EXPECT_TRUE(Has("ItemRes/Paint/" + stool.Text("fbx_id") + ".glb"));
    // The texture stays white in this corner although the item paints the stool red. The paint is
    // looked for in the icon below.
    EXPECT_EQ(BakedPng("ItemRes/Paint/Textures/40300101.png").At(0, 0), glm::vec4(1));
    EXPECT_EQ(BakedPng("ItemRes/Paint/Textures/Floor/40a00101.png").At(9, 9), glm::vec4(0, 0, 1, 1));
    const Image icon = BakedPng("icon/40300101.png");
    EXPECT_GT(icon.Sample(glm::vec2(0.5f)).r, icon.Sample(glm::vec2(0.5f)).g + 0.4f);
    // The corner of an icon has to be clear, as nothing is drawn behind the item.
    EXPECT_EQ(icon.At(0, 0).a, 0);
}

}  // namespace
}  // namespace bake
