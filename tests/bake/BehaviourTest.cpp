/*
 * Writes a small behaviour file for a dog, bakes it through Workshop and checks either the baked
 * action tables or the reported errors. Rows lays down a common stock of clips and steps and puts
 * a test's own rows after it. It has to run before Errors or Baked, which judge what was written.
 */
#include "tests/bake/Workshop.h"

namespace bake {
namespace {

class BehaviourTest : public Workshop {
protected:
    // The extra rows begin on the fourth line of the written file, and the fault test counts on
    // that. A line added above them would move every expected position.
    void Rows(std::string_view more) const {
        Source("behaviour/dog.xml", fmt::format(R"(<Behaviour><Clips posture="stand" loop="2" names="idle"/>
            <Clips posture="stand" names="bark"/><Clips posture="lie" loop="endless" names="doze"/>
            <Step from="stand" to="sit" clip="down"/><Step from="sit" to="lie" clip="flat"/>
            {}</Behaviour>)",
                                                more));
    }
};

TEST_F(BehaviourTest, AChangeOfSeveralStepsIsOneActionAlsoFromAGait) {
    Rows("");
    ASSERT_EQ(Errors(), "");
    // No single step leads from stand to lie, so the way goes through sit: down, then flat.
    EXPECT_NE(Baked("xml/nai/cfg_naiaction_cross.xml").find(R"(from="7" to="2" action="down+flat")"),
              std::string::npos);
    EXPECT_NE(Baked("xml/nai/cfg_naiaction.xml").find(R"(name="down+flat" action_type="8" anims="down,flat")"),
              std::string::npos);
}

TEST_F(BehaviourTest, RowsThatWouldFreezeADogFailWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Behavior names="b" actions="barq"/>)", "no action \"barq\""},
        {R"(<Behavior names="b" actions="doze bark"/>)", "never get past \"doze\""},
        {R"(<Idle names="b" idle="doze" actions="bark"/>)", "never get past \"doze\""},
        {R"(<Clips names="c" speed="0"/>)", "never ends"},
        {R"(<Action name="a" posture="sit" anims="bark" end="a"/>)", "in a circle"},
        {R"(<State names="s" behaviors="bark idle"/>)", "plain idle"},
        {R"(<AI names="a" state="s" states="s"/>)", "no state \"s\""},
    };
    // Each round writes the same path again, so the errors come from one bad row at a time.
    for (const auto& [row, fault] : cases) {
        Rows(row);
        const std::string errors = Errors();
        EXPECT_NE(errors.find("dog.xml:4"), std::string::npos) << errors;
        EXPECT_NE(errors.find(fault), std::string::npos) << errors;
    }
}

}  // namespace
}  // namespace bake
