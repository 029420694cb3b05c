/*
 * Checks how XML templates become nodes: partials, styles, includes, binding by name, cloning,
 * error texts and changes of scene. The fixture mounts a small theme and templates in which a
 * Tower holds a Belfry with a Bell, and the Bell's signal is wired to the Tower's handler. Most
 * tests build that tower or a faulty scrap of XML, then look at the bound fields or ring the bell
 * and read what the tower heard. The last test leaves templates aside and checks which paths a
 * mounted folder opens.
 */
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "tests/engine/scene/SceneFixture.h"

namespace engine {
namespace {

// Its attributes can come from the element, a named style or the style named after the class.
// Metal is written as a word, and a word outside the list is an error.
class Bell final : public Component {
public:
    enum class Metal { Brass, Iron };

    void Bind(Binder& bind) override {
        BIND_PROPERTIES(bind, pitch, tint);
        bind.Enum("metal", metal, {{"brass", Metal::Brass}, {"iron", Metal::Iron}});
        BIND_SIGNALS(bind, onRing);
    }

    int pitch = 0;
    Color tint;
    Metal metal = Metal::Brass;
    Event<> onRing;
};
REGISTER_COMPONENT(Bell);

// `bell` is found by its own name among the nodes, and `steps` by the path in the attribute. A
// handler that nothing is wired to is an error at build time, so a Tower cannot be built without
// something that rings it.
class Tower final : public Component {
public:
    void Bind(Binder& bind) override {
        BIND_FIELDS(bind, bell, steps);
        BIND_HANDLERS(bind, OnRing);
        BIND_MESSAGES(bind, Hear);
    }
    // The sender is the node whose bell rang, so `heard` tells which one it was.
    void OnRing(Node& sender) { heard += sender.Name(); }
    void Hear(const std::string& text) { heard += text; }

    Ref<Bell> bell;
    std::vector<Ref<Node>> steps;
    std::string heard;
};
REGISTER_COMPONENT(Tower);

class TemplateTest : public SceneFixture {
protected:
    void SetUp() override {
        // The values on Partial are defaults that the user of the partial may override: the tower
        // gives `ring` and leaves `roof` false, so the roof is not built. What stands inside the
        // Belfry element goes where the Slot is. "Loop" includes itself on purpose.
        Resources::MountFiles({
            {"Template/Theme.xml", R"(<Theme>
                <Constant name="gold" value="#ffc845"/>
                <Style name="Bell" pitch="1"/>
                <Style name="shiny" tint="$gold"/>
                <Style name="grand" extends="shiny" pitch="7" metal="iron"/>
             </Theme>)"},
            {"Template/Parts/Belfry.xml", R"(<Partial ring="" roof="false">
                <Node><Bell name="bell" style="grand" onRing="{ring}"/><Node name="roof" if="{roof}"/>
                  <Node name="inside"><Slot/></Node></Node>
             </Partial>)"},
            {"Tower.xml", R"(<Tower steps="inside/*" layer="Town">
                <Belfry ring="OnRing" position="0 9 0"><Repeat count="3"><Node name="step{i}"/></Repeat></Belfry>
                <At path="step1" active="false"><With.Bell/></At>
             </Tower>)"},
            {"Loop.xml", R"(<Node><Include template="Loop"/></Node>)"},
            {"Scenes/Town.xml", R"(<Scene><Include template="Tower"/><Node name="well"/></Scene>)"},
        });
    }
};

TEST_F(TemplateTest, ExpandsPartialsAndStylesAndBindsByName) {
    const auto tower = Instantiate("Tower")->GetComponent<Tower>();
    EXPECT_EQ(tower->bell->GetNode().Path(), "Tower/Belfry/bell");
    EXPECT_EQ(tower->bell->GetNode().Position(), Vec3(0, 9, 0));
    EXPECT_EQ(tower->bell->GetNode().Layer(), Layers::Index("Town"));
    EXPECT_EQ(tower->bell->pitch, 7);
    // Comes down a chain: "grand" extends "shiny", whose tint is the theme's constant "gold".
    EXPECT_EQ(tower->bell->tint, Color::Hex(0xffc845));
    EXPECT_FALSE(tower->GetNode().FindDescendant("roof"));
    ASSERT_EQ(tower->steps.size(), 3u);
    // Repeat counts from 0, so "step1" is the second of three, the one that At switches off and
    // gives a Bell.
    EXPECT_FALSE(tower->steps[1]->ActiveSelf());
    // This Bell names no style, so it takes the one named Bell, with pitch 1.
    EXPECT_EQ(tower->steps[1]->GetComponent<Bell>()->pitch, 1);

    tower->bell->onRing();
    Node::SceneRoot().BroadcastMessage("Hear", "!");
    // A message that nobody handles is ignored without an error.
    tower->GetNode().SendMessage("Nobody");
    EXPECT_EQ(tower->heard, "bell!");
}

TEST_F(TemplateTest, ACloneLeadsToItsOwnPartsAndKeepsOutsideOnes) {
    const auto tower = Instantiate("Tower")->GetComponent<Tower>();
    // Changed after building, so the 12 below proves that the clone copies present values and not
    // those of the template.
    tower->bell->pitch = 12;
    const auto twin = tower->GetNode().Clone()->GetComponent<Tower>();
    EXPECT_TRUE(twin->bell->GetNode().IsUnder(twin->GetNode()));
    EXPECT_TRUE(twin->steps.at(2)->IsUnder(twin->GetNode()));
    EXPECT_EQ(twin->bell->pitch, 12);
    EXPECT_EQ(twin->bell->metal, Bell::Metal::Iron);
    twin->bell->onRing();
    EXPECT_EQ(twin->heard, "bell");

    // Only the bell is cloned here. The Tower its signal leads to lies outside the copy, so the
    // wire still goes to the first tower.
    const Ref<Node> spare = tower->bell->GetNode().Clone(tower->bell->GetNode());
    spare->SetName("spare");
    spare->GetComponent<Bell>()->onRing();
    // Only "spare": the twin's ring above did not reach this tower.
    EXPECT_EQ(tower->heard, "spare");
}

TEST_F(TemplateTest, FaultsNameFileAndLineAndLeaveNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Node>\n<Bell></Node>", "bad.xml:2: Start-end tags mismatch"},
        {"", "bad.xml:1: No document element found"},
        {"<Node>\n\n<Gong/></Node>", "bad.xml:3: there is no component or partial named Gong"},
        {"<Bell size='2'/>", "bad.xml:1: size: Bell has no such attribute"},
        {"<Bell pitch='high'/>", "bad.xml:1: pitch: expected a whole number, found \"high\""},
        {"<Bell metal='tin'/>", "bad.xml:1: metal: expected one of brass iron; found \"tin\""},
        {"<Bell style='dull'/>", "bad.xml:1: the theme has no style dull"},
        {"<Bell tint='$tin'/>", "bad.xml:1: the theme has no constant tin"},
        {"<Tower steps=''/>", "bad.xml:1: the field bell finds no Bell named bell"},
        {"<Tower steps=''><Belfry/></Tower>", "bad.xml:1: nothing is wired to the handler OnRing"},
        {"<Node>\n<Belfry ring='Oops'/></Node>", "bad.xml:2: onRing: no component has a handler Oops"},
        {"<Include template='Loop'/>", "Loop.xml:1: templates are nested too deeply; does one include itself?"},
    };
    // The whole text must match, with the file and line of the faulty element. For the include
    // that is Loop.xml, not the file that began it.
    for (const auto& [xml, message] : cases) {
        try {
            Template::FromBytes(xml, "bad.xml")->Instantiate();
            ADD_FAILURE() << xml;
        } catch (const Error& error) {
            EXPECT_STREQ(error.what(), message);
        }
        // Some cases fail after nodes may have been made, and those must be gone as well.
        EXPECT_EQ(Node::SceneRoot().ChildCount(), 0) << xml;
    }
}

TEST_F(TemplateTest, ASceneReplacesAllButTheSurvivors) {
    const Ref<Node> old = Node::Create("old"), lasting = Node::Create("lasting");
    lasting->SurviveSceneLoads();
    bool loaded = false;
    Scenes::Load("Town", [&] { loaded = true; });
    // Load only asks for the change, which happens in the next step.
    EXPECT_TRUE(old);
    engine.Step();
    EXPECT_TRUE(loaded && lasting && !old);
    EXPECT_EQ(Node::FindInScene("Tower/Belfry")->Path(), "Tower/Belfry");

    EXPECT_THROW(Scenes::LoadNow("Nowhere"), Error);
    // The failed load left the present scene as it was.
    EXPECT_TRUE(Node::FindInScene("well"));
}

TEST_F(TemplateTest, ResourcesStayInsideTheirFolder) {
    // Relative to the working directory, so the tests have to run from the folder that holds
    // "tests".
    Resources::Mount("tests/engine");
    EXPECT_TRUE(Resources::HasFile("scene/SceneFixture.h"));
    // Neither climbing with ".." nor an absolute path finds a file.
    EXPECT_FALSE(Resources::HasFile("../CMakeLists.txt"));
    EXPECT_FALSE(Resources::HasFile("/etc/passwd"));
    EXPECT_THROW(Resources::Mount("no/such/folder"), Error);
}

}  // namespace
}  // namespace engine
