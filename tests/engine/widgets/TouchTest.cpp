/*
 * Sends pointer, wheel, key and text events to widgets laid out from XML and checks what they
 * report. Handlers append words to one log string, so a single comparison shows which events came,
 * how often and in what order. Positions are measured from the middle of the canvas with y
 * upwards. Where a widget coasts, springs back or waits for a long press, the test steps the
 * engine through the time it needs before it looks.
 */
#include "WidgetFixture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"

namespace engine {
namespace {

using enum PointerAction;

class WidgetTouch : public WidgetFixture {
protected:
    void LogClicks(std::initializer_list<std::string> names) {
        // The name is captured by copy, because the handler runs long after the list of names is
        // gone.
        for (const std::string& name : names) Get(name).onClick.Add([this, name] { log += name + " "; });
    }
    // Empty when no point of the widget can be touched, for example when it is covered, disabled
    // or scrolled out of view.
    bool CanTouch(std::string_view name) { return Widgets::FindTouchPoint(Get(name)).has_value(); }

    /// Ten buttons, 50 high, in a view 200 high.
    ScrollView& AddList() {
        std::string rows;
        for (int i = 0; i < 10; ++i) rows += fmt::format(R"(<Button name="row{}" size="fill 50"/>)", i);
        Add(R"(<ScrollView name="list" size="200">)" + rows +
            R"(<ScrollBar anchor="right" size="10 fill"/></ScrollView>)");
        return Get<ScrollView>("list");
    }

    std::string log;
};

TEST_F(WidgetTouch, ClicksOnlyWhenTheFingerLiftsOnTheButton) {
    // With game time stopped, presses and clicks still have to work.
    Time::SetScale(0);
    Add(R"(<Button name="ok" size="100"><Row sprite="frame" size="50"/></Button>)");
    LogClicks({"ok"});
    Tap({0, 0});
    EXPECT_EQ(log, "ok ");

    // The button ends at 50, so a finger lifted at 80 is off it and makes no click. A cancelled
    // press makes none either.
    Drag({0, 0}, {80, 0});
    Touch(Up, {80, 0});
    Touch(Down, {0, 0});
    EXPECT_EQ(Get<Button>("ok").GetState(), Button::State::Pressed);
    Touch(Cancel, {0, 0});
    Get<Button>("ok").SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(log, "ok ");
    EXPECT_FALSE(CanTouch("ok"));
    // A disabled button does not click but still catches the touch, so nothing behind it is hit.
    // Only a widget that is not touchable lets it through.
    EXPECT_TRUE(Widgets::At(OnScreen({0, 0})));

    Get("ok").GetNode().DestroyChildren();
    Get("ok").SetTouchable(false);
    engine.Step();
    EXPECT_FALSE(Widgets::At(OnScreen({0, 0})));
}

TEST_F(WidgetTouch, GoesToWhatIsInFront) {
    Add(R"(<Node><Button name="a" size="100" text="A"/><Button name="b" size="100"/></Node>)");
    LogClicks({"a", "b"});
    Tap({0, 0});
    EXPECT_FALSE(CanTouch("a"));
    // Raising the depth brings the button's own label forward with it.
    Get("a").SetDepth(1);
    Tap({0, 0});
    EXPECT_TRUE(CanTouch("Label"));

    Template::FromBytes(R"(<Canvas layer="Front" order="1"><Blocker name="dim" scale="0.1">
        <Panel size="100"/></Blocker></Canvas>)",
                        "front.xml")
        ->Instantiate();
    LogClicks({"dim"});
    // The panel is scaled to 10 units and swallows this tap. The next two miss it and reach the
    // blocker, which covers the screen up to its corners in spite of its scale.
    Tap({0, 0});
    Tap({30, 0});
    Tap({500, 380});
    EXPECT_EQ(log, "b a dim dim ");
    EXPECT_FALSE(CanTouch("a"));
}

TEST_F(WidgetTouch, SurvivesAWindowThatClosesUnderTheFinger) {
    // Closes the window once while the finger is down and once by the click itself; the move of 1
    // unit is small enough to remain a click. The events that follow must cope with the pressed
    // and hovered widgets being gone.
    for (const bool atPress : {true, false}) {
        const Ref<Node> window = Add(R"(<ScrollView size="100"><Button name="close" size="100"/></ScrollView>)");
        Get("close").onPress.Add([=](bool down) {
            if (down && atPress) window->DestroyNow();
        });
        Get("close").onClick.Add([=] { window->DestroyNow(); });
        Touch(Hover, {0, 0});
        Drag({0, 0}, {0, atPress ? 40 : 1});
        Touch(Up, {0, 0});
        EXPECT_FALSE(window);
    }
}

TEST_F(WidgetTouch, TellsHoverDoubleClickAndLongPress) {
    Add(R"(<Widget name="it" size="100"/>)");
    LogClicks({"it"});
    Get("it").onHover.Add([&](bool over) { log += over ? "in " : "out "; });
    Get("it").onDoubleClick.Add([&] { log += "double "; });
    Get("it").onLongPress.Add([&] { log += "long "; });
    Touch(Hover, {0, 0});
    Tap({0, 0});
    Tap({0, 0});
    Touch(Down, {0, 0});
    engine.StepFor(1);
    Touch(Up, {0, 0});
    Get("it").GetNode().SetActive(false);
    engine.Step();
    // The second tap gives its own click before the double one, and lifting after a long press
    // gives no click. Hiding the widget ends the hover.
    EXPECT_EQ(log, "in it it double long out ");
}

TEST_F(WidgetTouch, KeepsOneToggleOfAGroupOnWithinItsWindow) {
    Add(R"(<Toggle name="elsewhere" group="tabs" checked="true"/>)");
    Add(R"(<Row><Toggle name="a" size="50" group="tabs" checked="true"/><Toggle name="b" size="50" group="tabs"/></Row>)");
    for (const std::string name : {"a", "b"})
        Get<Toggle>(name).onChange.Add([this, name](bool on) { log += name + (on ? "+ " : "- "); });
    engine.Step();
    Tap({25, 0});
    Tap({25, 0});
    // The first two entries report the starting states. The first tap turns a off before b goes
    // on, and the second changes nothing, since a tap cannot clear the toggle that is on.
    EXPECT_EQ(log, "a+ b- a- b+ ");
    EXPECT_TRUE(Get<Toggle>("elsewhere").IsChecked());
}

TEST_F(WidgetTouch, SlidesByStepsAndHoldsTheValueInRange) {
    Add(R"(<Slider name="it" size="200 20" steps="5"/>)");
    // Five steps allow 0, 0.25, 0.5, 0.75 and 1. The tap is at 145 of 200, or 0.725, and goes to
    // the nearest.
    Tap({45, 0});
    EXPECT_EQ(Get<Slider>("it").Value(), 0.75f);
    Drag({0, 0}, {300, 90});
    EXPECT_EQ(Get<Slider>("it").Value(), 1);
    Get<Slider>("it").SetValue(NAN);
    EXPECT_EQ(Get<Slider>("it").Value(), 0);
}

TEST_F(WidgetTouch, ScrollsFromAButtonCoastsAndSpringsBack) {
    ScrollView& list = AddList();
    LogClicks({"row0", "row2", "row3", "row9"});
    EXPECT_EQ(list.Range(), 300);
    EXPECT_FALSE(CanTouch("row9"));

    // Row2 lies under the finger at the start and has moved along with it by the end, yet the drag
    // must not count as a click.
    Drag({0, -30}, {0, 30});
    Touch(Up, {0, 30});
    const float released = list.Offset();
    EXPECT_NEAR(released, 60, 10);
    engine.StepFor(3);
    EXPECT_GT(list.Offset(), released + 50);
    EXPECT_FALSE(list.IsMoving());

    float pulledTo = 0;
    list.onDragFinished.Add([&] { pulledTo = list.Offset(); });
    list.SetOffset(0);
    Drag({0, 90}, {0, -210}, 50);
    Touch(Up, {0, -210});
    // The finger pulls 300 units past the start of the list. The offset goes below zero while it
    // is held, and returns to 0 after release.
    EXPECT_LT(pulledTo, -100);
    engine.StepFor(2);
    EXPECT_EQ(list.Offset(), 0);

    list.ScrollIntoView(Get("row9"));
    engine.StepFor(2);
    // At offset 300 the last row fills the bottom 50 units of the view, with its middle at -75.
    Tap({0, -75});
    EXPECT_EQ(log, "row9 ");
}

TEST_F(WidgetTouch, ScrollsByWheelAndBarAndFollowsShrinkingContent) {
    ScrollView& list = AddList();
    Send(WheelEvent{OnScreen({0, 0}), {0, -1}});
    engine.StepFor(1);
    EXPECT_EQ(list.Offset(), 90);
    Tap({95, -99});
    EXPECT_EQ(list.Offset(), 300);

    Get("row0").GetNode().DestroyNow();
    engine.Step();
    // Nine rows are 450 long, less the view's 200, so the offset has to come back from 300 to 250.
    // A content length set by code is limited in the same way: 5000 - 200.
    EXPECT_EQ(list.Offset(), 250);
    list.SetContentLength(5000);
    list.SetOffset(9000);
    EXPECT_EQ(list.Offset(), 4800);
}

TEST_F(WidgetTouch, KeepsTheNewestParagraphsOfATextList) {
    Add(R"(<TextList name="it" size="60 50" fontSize="20" maxParagraphs="2"/>)");
    for (const char* paragraph : {"一", "小狗很可爱", "三"}) Get<TextList>("it").Add(paragraph);
    // The first paragraph is dropped. The other two take 2 + 1 lines of 25, which is 75 in a view
    // of 50.
    EXPECT_EQ(Get<TextList>("it").Range(), 25);
    Get<TextList>("it").Clear();
    EXPECT_EQ(Get<TextList>("it").Range(), 0);
}

TEST_F(WidgetTouch, TypesIntoTheInputThatHasTheFocus) {
    Add(R"(<Column><TextInput name="first" size="200 50" limit="4"/><TextInput name="second" size="200 50"/></Column>)");
    TextInput& first = Get<TextInput>("first");
    first.onChange.Add([&] { log += first.Text() + " "; });
    first.onSubmit.Add([&] { log += "submit "; });
    Send(TextEvent{"lost"});
    Tap({0, 25});
    EXPECT_TRUE(Input::TextEntry());
    // This text is still being composed, so Enter belongs to the composition and neither a change
    // nor a submit is logged.
    Send(TextEvent{"gou", true});
    Send(KeyEvent{Key::Enter});
    Send(TextEvent{"狗"});
    // The limit of 4 counts characters, and one is taken, so only abc gets in.
    Send(TextEvent{"abcdef"});
    Send(KeyEvent{Key::Backspace});
    Send(KeyEvent{Key::Enter});
    // The tap at the left edge puts the caret before the first character, so the x goes in front.
    Tap({-95, 25});
    Send(TextEvent{"x"});
    EXPECT_EQ(log, "狗 狗abc 狗ab submit x狗ab ");

    Send(KeyEvent{Key::Tab});
    EXPECT_TRUE(Get<TextInput>("second").HasFocus());
    Tap({300, 0});
    EXPECT_FALSE(Input::TextEntry());
}

TEST_F(WidgetTouch, TypewriterEndsOnceOnRealTime) {
    Time::SetScale(0);
    Add(R"(<Label name="it" text="小狗很可爱" typewriter="10"/>)");
    Get<Label>("it").onTyped.Add([&] { log += "done "; });
    // Five characters at ten a second take 0.5 seconds, so at 0.4 it is still typing.
    engine.StepFor(0.4);
    EXPECT_TRUE(Get<Label>("it").IsTyping());
    engine.StepFor(1);
    EXPECT_EQ(log, "done ");
}

}  // namespace
}  // namespace engine
