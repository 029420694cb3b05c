/*
 * Runs the checks for dangling names over a small content folder and a small source folder, both
 * written afresh for each test. The fixture lays down a base without faults, each test adds files
 * that name things rightly and wrongly, and Findings returns the whole report as one text. As that
 * text is compared in full, a false alarm fails a test just as a missed fault does.
 */
#include "tools/bake/checks/Checks.h"

#include "tests/bake/Workshop.h"
#include "tools/bake/mesh/Gltf.h"

namespace bake {
namespace {

class ChecksTest : public Workshop {
protected:
    // Everything here has to pass the checks by itself, since whatever it gave rise to would turn
    // up in each test's expected report.
    ChecksTest() {
        Source("texts/a.xml", R"(<T><Text id="YES" en="Yes" zh="是"/></T>)");
        Source("icons/a.svg", R"(<svg><symbol id="coin"/></svg>)");
        Source("items/a.xml",
               R"(<I><Item id="20100101" icon="coin" name.en="a" name.zh="a" des.en="a" des.zh="a"/></I>)");
        Source("overrides/Audio/Sound/bark.wav", "");
        // NO is declared without a text, which is harmless until code uses it. OK stands for YES
        // and so has a text. COUNT is passed one value, so only {0} can be filled in.
        WriteFile(root / "src/lang/TextKeys.inc",
                  "TEXT_KEY(YES)\nTEXT_KEY(NO)\nTEXT_ALIAS(OK, YES)\nTEXT_FORMAT(COUNT, 1)\n");
    }

    // The leading line break lets an expected report start on its own line in a raw string. Errors
    // has to be empty first, so that a broken source is not mistaken for a finding.
    std::string Findings() const {
        EXPECT_EQ(Errors(), "");
        return fmt::format("\n{}", fmt::join(RunChecks(settings.content, root / "src", settings.resources), "\n"));
    }
};

TEST_F(ChecksTest, FindsWhatTheCodeNamesInVain) {
    // The pattern vouches for Texture/npc_a, which is named in the code below but lies in no
    // folder here.
    Source("elsewhere.txt", "Texture/npc_*  # downloaded");
    // clang-format off
    WriteFile(root / "src/a.cpp", R"cpp(Show(LocalLang::OK, LocalLang::Shop::NO);  // LocalLang::COUNT, "Audio/gone"
        Play("Audio/Sound/bark", '"', "Audio/Sound/moo", "Audio/Sound/step" + n, "Audio/Sound/", "Texture/npc_a");
        Give("20100101", /* "20100103" */ 1'000, "20100102");
        a->SetSprite("coin"); b->SetSprite("gem"); c->SetSprite("rank" + n);)cpp");
    // clang-format on
    EXPECT_EQ(Findings(), R"(
src/a.cpp:1: there is no text "NO"
src/a.cpp:2: there is no resource "Audio/Sound/moo"
src/a.cpp:3: there is no item "20100102"
src/a.cpp:4: there is no sprite "gem")");
}

TEST_F(ChecksTest, FindsTwoThingsForSaleUnderOneName) {
    Source("items/b.xml",
           R"(<I><Item id="20200101" icon="coin" price="5" name.en="Clock" name.zh="钟" des.en="a" des.zh="a"/>
        <Item id="20200102" icon="coin" price="6" name.en="Clock" name.zh="挂钟" des.en="a" des.zh="a"/>
        <Item id="20200103" icon="coin" name.en="Clock" name.zh="钟" des.en="a" des.zh="a"/></I>)");
    // Only priced items are compared: the third row shares both names with the first but has no
    // price. The second shares just the English name, so name.zh is not reported.
    EXPECT_EQ(Findings(), R"(
content/items/b.xml:2: Clock is also the name.en of 20200101)");
}

TEST_F(ChecksTest, FindsWhatLayoutsAndTablesNameInVain) {
    GltfModel dog{.nodes = {{.name = "root"}}, .clips = {{"sit", {{.times = {0}, .values = {Vec4(0, 0, 0, 1)}}}}}};
    Source("overrides/Dog.glb", EncodeGlb(dog));
    // COUNT takes one value according to TextKeys.inc, so {0} is filled and {1} is left over.
    Source("texts/b.xml", R"(<T><Text id="COUNT" en="{0}/{1}" zh="{0}/{1}"/></T>)");
    Source("items/b.xml", R"(<I><Item id="20200101" name.en="a" name.zh="a" des.en="a" des.zh="a"/></I>)");
    Source("templates/A.xml", R"(<ShopUI icon="a/field"><Button sprite="coin" icon="Other/coin" text="@YES"/>
        <Label text="@MAYBE"/><Label text="@@home"/><Include template="Template/Gone"/></ShopUI>)");
    Source("tables/t.xml",
           R"(<T refers.next="row:t@id" refers.anim="clip:Dog" refers.cry="resource:Audio/Sound/" refers.x="txt">
        <R id="a" next="a,b" anim="sit" cry="bark" items="20100101_2,20100109_1"/>
        <R id="c" next="0" anim="fly" cry="moo"/></T>)");
    // In items, the id ends at the underscore: 20100101_2 names 20100101, which exists. The next
    // of 0 names no row and passes, and so does the text with a doubled @. Findings stand in the
    // order of their text.
    EXPECT_EQ(Findings(), R"(
content/items/b.xml:1: there is no picture "icon/20200101"
content/tables/t.xml:1: refers.x must be one of: clip item resource row sprite text
content/tables/t.xml:2: there is no item "20100109"
content/tables/t.xml:2: there is no t@id "b"
content/tables/t.xml:3: there is no clip "fly"
content/tables/t.xml:3: there is no resource "Audio/Sound/moo"
content/templates/A.xml:1: there is no sprite "Other/coin"
content/templates/A.xml:2: there is no resource "Template/Gone"
content/templates/A.xml:2: there is no text "MAYBE"
content/texts/b.xml:1: nothing is passed for {1})");
}

}  // namespace
}  // namespace bake

namespace bake {
namespace {

TEST_F(ChecksTest, TheLocationAITablesHangTogether) {
    // Two rows must be numbered 1 and 2, so the id 3 breaks the count, although it still serves as
    // a state in 1_3 below.
    Source("tables/xml/newAI/cfg_aistate.xml", R"(<S><s id="1" outs="2"/><s id="3" outs="1,9"/></S>)");
    Source("tables/xml/newAI/cfg_aiaction.xml", R"(<A><a id="7" fromto="1_3,4_1,5"/></A>)");
    Source("tables/xml/newAI/cfg_ai.xml", R"(<AIs><AI name="room"><n state="1" randacts="7,8"/><n state="1"/></AI>
        <AI><n state="2"/></AI></AIs>)");
    EXPECT_EQ(Findings(), R"(
content/tables/xml/newAI/cfg_ai.xml:1: state 1 comes twice
content/tables/xml/newAI/cfg_ai.xml:1: there is no action 8
content/tables/xml/newAI/cfg_ai.xml:2: an AI needs a name
content/tables/xml/newAI/cfg_ai.xml:2: there is no state 2
content/tables/xml/newAI/cfg_aiaction.xml:1: there is no state 4
content/tables/xml/newAI/cfg_aistate.xml:1: the states are numbered 1 to 2
content/tables/xml/newAI/cfg_aistate.xml:1: there is no state 2
content/tables/xml/newAI/cfg_aistate.xml:1: there is no state 9)");
}

}  // namespace
}  // namespace bake
