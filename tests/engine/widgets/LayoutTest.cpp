/*
 * Builds widgets from XML and checks where the layout puts them, as a string of left, bottom,
 * width and height measured from the middle of the canvas with y upwards. A table covers the
 * layout attributes one by one, and later tests edit a live tree and ask again. Many of them ask
 * without stepping the engine, so a place or size has to be right as soon as it is read. A long
 * run of random edits then compares the live tree with a fresh clone of it.
 */
#include <random>

#include "WidgetFixture.h"
#include "engine/widgets/Button.h"

namespace engine {
namespace {

using WidgetLayout = WidgetFixture;

TEST_F(WidgetLayout, PlacesWhatALayoutDescribes) {
    // The numbers follow by hand. In the first case the row is 5 + 20 + 10 + 40 + 5 = 80 wide and
    // starts at -40, which puts the second child at -40 + 5 + 20 + 10 = -5. With grow 1 and 2, the
    // 90 units left beside a fixed 10 split into 30 and 60. A row without a width gives equal
    // growers the larger need, 30 each. Inactive and anchored children take no room in a column,
    // and a plain Node passes the layout through to the widget inside it.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Row padding="5" gap="10"><Widget size="20"/><Widget name="it" size="40 10"/></Row>)", "-5 -5 40 10"},
        {R"(<Row size="100 20"><Widget size="10"/><Widget grow="1"/><Widget name="it" grow="2" height="fill"/></Row>)",
         "-10 -10 60 20"},
        {R"(<Row><Widget name="it" grow="1" size="10"/><Widget grow="1" size="30 10"/></Row>)", "-30 -5 30 10"},
        {R"(<Row size="100 20" align="bottomRight"><Widget name="it" size="10" margin="2"/></Row>)", "38 -8 10 10"},
        {R"(<Column size="100" padding="10"><Widget size="20"/><Widget name="it" size="fill"/></Column>)",
         "-40 -40 80 60"},
        {R"(<Column><Widget size="60 10"/><Widget name="it" size="50% 10" alignSelf="left"/></Column>)",
         "-30 -10 30 10"},
        {R"(<Column size="100"><Widget size="20" active="false"/><Widget size="20" anchor="top"/>
            <Widget name="it" size="10"/></Column>)",
         "-5 40 10 10"},
        {R"(<Grid width="100" cell="40 20" gap="10 4"><Widget/><Widget/><Widget name="it" size="fill"/></Grid>)",
         "-50 -22 40 20"},
        {R"(<Grid width="110" columns="2" gap="10"><Widget size="fill 30"/><Widget name="it" size="fill 10"/></Grid>)",
         "5 -5 50 10"},
        {R"(<Node><Widget name="it" size="20" anchor="topRight" offset="-2 -4" pivot="left"/></Node>)",
         "490 360 20 20"},
        {R"(<Widget size="100"><Widget name="it" size="10" position="7 8 0" pivot="bottomLeft"/></Widget>)",
         "7 8 10 10"},
        {R"(<Column width="80"><Node><Widget size="fill 10"/></Node><Node><Widget name="it" size="fill 10"/></Node></Column>)",
         "-40 -10 80 10"},
        {R"(<Sprite name="it" sprite="icon" height="20"/>)", "-20 -10 40 20"},
        {R"(<Row name="it" sprite="frame" padding="4"><Sprite sprite="icon"/></Row>)", "-14 -9 28 18"},
        {R"(<Widget name="it" size="fill" maxWidth="200" minHeight="800"/>)", "-100 -400 200 800"},
    };
    // Each window goes before the next is added, because the widget is looked up by a name that
    // nearly all cases share with one another.
    for (const auto& [xml, expected] : cases) {
        const Ref<Node> window = Add(xml);
        EXPECT_EQ(Where("it"), expected) << xml;
        window->DestroyNow();
    }
}

TEST_F(WidgetLayout, FollowsTheTreeAndTheScreen) {
    Add(R"(<Row name="row" anchor="bottomLeft"><Widget name="a" size="10"/><Widget name="b" size="20"/></Row>)");
    EXPECT_EQ(Where("b"), "-502 -384 20 20");
    // An inactive widget gives up its room, so b moves left by the 10 units a had.
    Get("a").GetNode().SetActive(false);
    EXPECT_EQ(Where("b"), "-512 -384 20 20");

    const Ref<Node> copy = Get("b").GetNode().Clone(Get("row").GetNode());
    copy->SetName("copy");
    EXPECT_EQ(Where("copy"), "-492 -384 20 20");
    // The copy now comes first and pushes b right by its own 20 units; a is still inactive and
    // adds nothing.
    copy->SetSiblingIndex(0);
    EXPECT_EQ(Where("b"), "-492 -384 20 20");
    copy->DestroyNow();

    // The canvas stays 768 high and widens with the screen to 1536, so the left edge lies at -768.
    // One unit is now two pixels, which makes the 20 unit widget at the corner reach 40 pixels.
    Screen::SetSize(3072, 1536);
    EXPECT_EQ(Where("b"), "-768 -384 20 20");
    EXPECT_LT(Distance(Get("b").VisibleRect().Max(), Vec2(40, 40)), 0.01);
}

TEST_F(WidgetLayout, LeavesAMovedWidgetAloneUntilItsPlaceChanges) {
    Add(R"(<Row name="row" size="100 10"><Widget name="a" size="10"/><Widget name="b" size="10"/></Row>)");
    // Lets the first layout settle, so that the move below comes after it and is not taken for the
    // starting place.
    engine.Step();
    Get("a").GetNode().SetLocalPosition({0, 100, 0});
    // Widening b lays the row out again, but a's own place comes out as before, so the position
    // set by code stands. Reposition puts it back regardless.
    Get("b").SetWidth(30);
    EXPECT_EQ(Where("a"), "-5 95 10 10");
    Get("row").Reposition();
    EXPECT_EQ(Where("a"), "-50 -5 10 10");
}

TEST_F(WidgetLayout, StartsRowsThatCodePlacesAtTheHeadOfAScrollView) {
    // The plain nodes carry positions set by hand. The first row must start at the top of the
    // view, at 100 - 50, and the second keeps its 50 units below that; both still fill the view's
    // width of 200.
    Add(R"(<ScrollView size="200"><Node><Node><Widget name="first" size="fill 50"/></Node>
        <Node position="0 -50 0"><Widget name="second" size="fill 50"/></Node></Node></ScrollView>)");
    EXPECT_EQ(Where("first"), "-100 50 200 50");
    EXPECT_EQ(Where("second"), "-100 0 200 50");
}

TEST_F(WidgetLayout, ComesOutTheSameAfterAnyEditsAsWhenMadeAfresh) {
    const char* parts[] = {R"(<Row gap="3"/>)",
                           R"(<Column width="fill" padding="2"/>)",
                           R"(<Grid columns="2"/>)",
                           R"(<ScrollView size="90"/>)",
                           R"(<Button text="Sit"/>)",
                           R"(<Label text="good dog" grow="1"/>)",
                           R"(<Sprite sprite="icon" anchor="top"/>)"};
    const Ref<Node> window = Add(R"(<Column width="400"/>)");
    // The fixed seed repeats the same edits on each run, so the turn number in a failure is enough
    // to find the edit again.
    std::mt19937 random(1);
    for (int turn = 0; turn < 400; ++turn) {
        // Gathered anew each turn, since the edit before may have added or destroyed widgets. The
        // window is a widget itself, so the list is never empty and the remainder below never
        // divides by zero.
        const auto all = window->GetComponentsInChildren<Widget>(Search::All);
        Widget& widget = *all[random() % all.size()];
        Node &node = widget.GetNode(), &other = all[random() % all.size()]->GetNode();
        // The window only ever gains parts; it is never hidden, moved, resized or destroyed. For
        // other widgets four draws in nine add a part, which keeps the tree growing against the
        // one that destroys.
        switch (&node == window.Get() ? 0 : random() % 9) {
            default: Template::FromBytes(parts[random() % std::size(parts)], "part.xml")->Instantiate(node); break;
            case 4: node.SetActive(!node.ActiveSelf()); break;
            // A node cannot go beneath its own descendant, so in that case it goes to the window
            // instead.
            case 5: node.SetParent(other.IsUnder(node) ? window : other, Keep::LocalPose); break;
            // Halving before adding at most 49 keeps widths from growing without bound.
            case 6: widget.SetWidth(widget.Width() / 2 + random() % 50); break;
            case 7: node.DestroyNow(); break;
            case 8: engine.Step(); break;
        }
        // The clone is laid out from nothing, so any difference is something the live tree failed
        // to update. It is destroyed before the next turn.
        const Ref<Node> fresh = window->Clone(canvas);
        const auto kept = window->GetComponentsInChildren<Widget>(), made = fresh->GetComponentsInChildren<Widget>();
        for (size_t i = 0; i < kept.size(); ++i)
            ASSERT_EQ(kept[i]->VisibleRect(), made.at(i)->VisibleRect()) << "turn " << turn;
        fresh->DestroyNow();
    }
}

TEST_F(WidgetLayout, KnowsALabelsSizeAtOnceEvenInAHiddenWindow) {
    Add(R"(<Column name="box" active="false" maxWidth="70" padding="5"><Label name="it" fontSize="20"/></Column>)");
    // Two characters of 20 make 40 by 25, and the padding adds 10 each way. Five would need 100
    // where 70 - 10 = 60 is allowed, so they wrap into two lines, 60 by 50. The window is inactive
    // and no frame runs in between.
    Get<Label>("it").SetText("小狗");
    EXPECT_EQ(Get("box").Size(), Vec2(50, 35));
    Get<Label>("it").SetText("小狗很可爱");
    EXPECT_EQ(Get<Label>("it").TextSize(), Vec2(60, 50));
    EXPECT_EQ(Get("box").Size(), Vec2(70, 60));
}

TEST_F(WidgetLayout, ShrinksAButtonsTextToMakeRoomForItsIcon) {
    Add(R"(<Button name="it" size="106 40" icon="icon" fontSize="20" text="小狗很可爱"/>)");
    const TextLayout& text = Get<Button>("it").GetLabel()->GetTextLayout();
    EXPECT_FALSE(text.isCut);
    // At size 20 the five characters would need 100 of the button's 106 units. They shrink to 80
    // and leave the rest for the icon.
    EXPECT_NEAR(text.size.x, 80, 0.1);
}

TEST_F(WidgetLayout, TranslatesLayoutsButNotWhatCodeSets) {
    // The translator returns a backslash and an n as two characters, and the label turns them into
    // a line break. A doubled @ stands for a plain one, and text set by code keeps its @
    // untouched.
    Widgets::SetTranslator([](std::string_view key) { return fmt::format("<{}>\\n", key); });
    Add(R"(<Node><Label name="key" text="@OK"/><Label name="at" text="@@OK"/></Node>)");
    EXPECT_EQ(Get<Label>("key").Text(), "<OK>\n");
    EXPECT_EQ(Get<Label>("at").Text(), "@OK");
    Get<Label>("key").SetText("@OK");
    EXPECT_EQ(Get<Label>("key").Text(), "@OK");
    // The translator is set for all widgets rather than for one object, so it is taken away again
    // before other tests run.
    Widgets::SetTranslator({});
}

}  // namespace
}  // namespace engine
