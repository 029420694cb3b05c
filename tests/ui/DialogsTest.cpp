/*
 * Drives the shared windows, that is the dialogs, the notices, the spinner, the input dialog and
 * the tool tip, the way a player would: a test queues or opens something, then a driver script
 * taps, types, waits and compares what is on the screen. Call-backs made by Note put their word
 * into the shared list heard, so its order at the end shows which buttons were answered and when.
 * Dialogs and notices each wait in a queue of their own, and much of what is tested is the order
 * in which those queues empty. Time passes only through the driver, so the waits in the scripts
 * have to fit the windows' own durations.
 */
#include "WindowFixture.h"
#include "common/CommonUtils.h"
#include "engine/core/Screen.h"
#include "ui/InputDialogUI.h"
#include "ui/ToolTip.h"
#include "ui/WaitUI.h"
#include "ui/WidgetTools.h"

namespace tamsel {
namespace {

using DialogsTest = WindowTest;

TEST_F(DialogsTest, DialogsShowInTurnAndOneThatACallBackQueuesComesLast) {
    // The third dialog is queued by the first one's answer, when the second is already waiting,
    // and so comes after it.
    TipMgr::i().Confirm("one", "Go", [this] { TipMgr::i().Alert("three", Note("three")); });
    TipMgr::i().ConfirmWithCancel("two", Note("yes"), Note("no"));
    driver.Run(R"(
        expect text TipUI/btnOK is Go
        tap TipUI/btnOK
        expect text TipUI/lblText is two
        expect hidden TipUI/ribbon
        tap TipUI/btnCancel
        expect text TipUI/lblText is three
        expect hidden TipUI/btnCancel
        tap TipUI/btnOK
        expect hidden TipUI)");
    // Cancelling the second dialog reports "no" alone; its "yes" must not be heard as well.
    EXPECT_EQ(heard, (Words{"no", "three"}));
}

// Three things may go wrong between two dialogs: a call-back throws, the window is destroyed while
// a dialog is up, or the answer itself empties the queue. The next dialog has to come up after the
// first two, and none of the old ones after the third.
TEST_F(DialogsTest, TheQueueSurvivesACallBackThatFailsOrLogsOutAndTheLossOfItsWindow) {
    TipMgr::i().Alert("fails", [] { throw Error("on purpose"); });
    TipMgr::i().Alert("logs out", TipMgr::GC);
    TipMgr::i().Alert("never");
    driver.Run("tolerate on\n tap TipUI/btnOK\n tolerate off");
    // Takes away the layer with the window in it while "logs out" is due; the dialog must appear
    // again in a new window and still take its answer.
    UIParent::RemoveLayer(UILayerDef::TopLayer);
    driver.Run("wait 0.1\n expect text TipUI \"logs out\"\n tap TipUI/btnOK\n expect no visible TipUI");
    // "never" was thrown away with the queue, and a dialog queued afterwards works as usual.
    TipMgr::i().Alert("fresh");
    driver.Run("expect text TipUI fresh");
}

TEST_F(DialogsTest, AnAlertStaysWithinReachOverLaterWindowsHoweverLongItIs) {
    std::string text;
    // Sixty lines make a text too tall to be shown whole; the button must not be pushed off the
    // screen by it.
    for (int line = 0; line < 60; ++line) text += "A very long message.\n";
    TipMgr::i().Alert(text, Note("ok"));
    driver.Step();
    // These two windows open after the alert, and the tap works only if the alert still lies above
    // both.
    InputDialogUI::OpenUI({}, "", 0, "");
    WaitUI::i()->SetShow(true);
    driver.Run("tap TipUI/btnOK");
    EXPECT_EQ(heard, Words{"ok"});
}

// Of the seven calls three add nothing: "showing" is already up, the second lower "a" already
// waits at that level, and the empty text is no notice. The last "a" has another level, so it is
// kept and goes first, then "b", then "a" and "c" in the order they came.
TEST_F(DialogsTest, NoticesGoByLevelThenByArrivalWithoutDuplicates) {
    using enum NoticeUI::NoticeLevel;
    NoticeUI::INote("showing");
    driver.Wait(0.1);
    for (const auto& [text, level] : {std::pair{"showing", LOWER},
                                      {"a", LOWER},
                                      {"b", HEIGHT},
                                      {"c", LOWER},
                                      {"a", LOWER},
                                      {"", MID},
                                      {"a", TOP_HEIGHT}})
        NoticeUI::INote(text, level);
    // A turn takes 4.4 seconds, one notice's time, and reads the text after 2 of them, well away
    // from the change between two notices.
    for (int turn = 0; turn < 5; ++turn) {
        driver.Wait(2);
        heard.push_back(NoticeUI::i()->Current().value().desc);
        driver.Wait(2.4);
    }
    EXPECT_EQ(heard, (Words{"showing", "a", "b", "a", "c"}));
    EXPECT_FALSE(NoticeUI::i()->Current());
}

TEST_F(DialogsTest, APermanentNoticeStaysUntilItIsTappedEvenAfterOneThatWasCutShort) {
    NoticeUI::INote("short");
    driver.Wait(1);
    // Ends the first notice before its time, so what was left of that time must not run out on the
    // permanent one that follows.
    NoticeUI::i()->FinishCur();
    NoticeUI::INoteForever("stays");
    NoticeUI::INote("next");
    // Ten seconds is far more than an ordinary notice stays. The tap that sends the permanent one
    // away brings up the next, whose strip lets touches through again.
    driver.Run(R"(
        wait 10
        expect text NoticeUI stays
        tap NoticeUI/strip
        expect text NoticeUI next
        expect no touchable NoticeUI/strip)");
}

// Withdrawing works by text: the notice on the screen makes room for "kept" within a second, the
// waiting one never comes up, and a text that was never queued changes nothing.
TEST_F(DialogsTest, AWithdrawnNoticeLeavesTheScreenAndTheQueueAndNoOther) {
    NoticeUI::INote("hint");
    NoticeUI::INote("kept");
    NoticeUI::INote("queued hint");
    driver.Wait(0.1);  // still sliding in
    NoticeUI::Withdraw("hint");
    NoticeUI::Withdraw("queued hint");
    NoticeUI::Withdraw("never shown");
    driver.Run("until within 1 text NoticeUI kept\n wait 6\n expect hidden NoticeUI/strip");
    EXPECT_FALSE(NoticeUI::i()->Current());
}

/// Sizes and moves a widget of the top layer to cover that part of the screen, in pixels.
void Cover(Widget& widget, const Rect& place) {
    // The visible rectangle is measured below, so the layout has to be up to date first, and again
    // after the size changes.
    widget.UpdateLayout();
    // Pixels on the screen for one unit of the widget: if a width of 100 covers 200 pixels the
    // scale is 2, and a place 300 pixels wide needs a width of 150.
    const Vec2 scale = widget.VisibleRect().Size() / Vec2(widget.Width(), widget.Height());
    widget.SetSize(place.Size() / scale);
    widget.UpdateLayout();
    const Vec2 shift = (place.Center() - widget.VisibleRect().Center()) / scale;
    widget.GetNode().SetLocalPosition(widget.GetNode().LocalPosition() + Vec3(shift, 0));
    widget.UpdateLayout();
}

Ref<Button> ButtonOver(const Rect& place) {
    const Ref<Button> button = Node::Create("cover", UIParent::LayerRoot(UILayerDef::TopLayer))->AddComponent<Button>();
    // Cover divides by the present size, so the button needs one above zero beforehand.
    button->SetSize({100, 100});
    Cover(*button, place);
    return button;
}

Rect Around(Vec2 center, float size) {
    return Rect::Between(center - Vec2(size / 2), center + Vec2(size / 2));
}

/// Where every other place hides more of the screen, a notice still leaves what it keeps clear of, and it moves off
/// one that comes under it in the frame that brings it.
TEST_F(DialogsTest, ANoticeNeverRestsOverWhatItKeepsClearOf) {
    NoticeUI::INote("notice");
    driver.Wait(1);
    Widget& strip = Widget::Of(*NoticeUI::i()->GetNode().FindDescendant("strip"));
    const Rect rest = strip.VisibleRect(), screen = Rect::Between({0, 0}, Screen::Size());
    // Buttons all round, so that any move hides some; the one kept clear of lies where the notice rests.
    const Rect free = Rect::Between(rest.Min() - Vec2(8), rest.Max() + Vec2(8));
    for (const Rect& around :
         {Rect::Between(screen.Min(), {screen.Max().x, free.y}), Rect::Between({screen.x, free.Max().y}, screen.Max()),
          Rect::Between({screen.x, free.y}, {free.x, free.Max().y}),
          Rect::Between({free.Max().x, free.y}, {screen.Max().x, free.Max().y})})
        if (!around.IsEmpty()) ButtonOver(around);
    // A small square in the middle of the notice: moving away hides parts of the other buttons,
    // but staying would hide the one that has to remain visible.
    const Ref<Button> kept = ButtonOver(Around(rest.Center(), 20));
    NoticeUI::KeepClearOf(kept);
    driver.Wait(0.5);
    const Rect moved = strip.VisibleRect();
    EXPECT_TRUE(moved.Intersection(kept->VisibleRect()).IsEmpty());

    // Puts the button under the notice's new place and allows a single frame, so the notice must
    // give way at once instead of at some later check.
    Cover(*kept, Around(moved.Center(), 20));
    driver.Step();
    EXPECT_TRUE(strip.VisibleRect().Intersection(kept->VisibleRect()).IsEmpty());
    EXPECT_EQ(NoticeUI::i()->Current().value().desc, "notice");
}

TEST_F(DialogsTest, TheSpinnerTurnsBlocksAndGivesUpAfterThirtySeconds) {
    SampleUI::AddUI();
    EXPECT_FALSE(WaitUI::i()->m_isShow());
    // The second round shows that the time is counted anew at each showing: the spinner is still
    // up after 26 seconds both times, and the button beneath can be touched again one second
    // later.
    for (int showing = 0; showing < 2; ++showing) {
        WaitUI::i()->SetShow(true);
        driver.Run("expect sprite m_spWait loading4\n expect no touchable SampleUI/btnClose\n wait 26");
        EXPECT_TRUE(WaitUI::i()->m_isShow());
        driver.Run("wait 1\n expect touchable SampleUI/btnClose");
    }
}

TEST_F(DialogsTest, TheInputDialogCountsFiltersAndRefusesWhatIsEmpty) {
    CommonUtils::dirtyWords = {"darn"};
    const auto hear = [this](const std::string& text) { heard.push_back(text); };
    // A limit of 5 allows ten characters, as the label shows.
    InputDialogUI::OpenUI(hear, "Post", 5, "hint");
    // The first text consists of the filtered word alone, so nothing is left of it and it is
    // refused like an empty one. The second is cut to ten characters, "好darn dog " with its last
    // space, before the word is taken out, which gives "好 dog ".
    driver.Run(R"(
        expect text lbLimit is 0/10
        fill InputDialogUI/input darn
        tap btnPublish
        expect text TipUI @LACK_INPUT_HINT
        tap TipUI/btnOK
        fill InputDialogUI/input "好darn dog and more"
        expect text lbLimit is 10/10
        tap btnPublish
        expect hidden InputDialogUI)");

    InputDialogUI::OpenUI(hear, "hint", "12", Validation::Integer);
    // The box starts with "12" and takes digits only, so the x is dropped and the 3 makes "123";
    // the enter key sends it like the button.
    driver.Run("expect text btnPublish is Post\n expect hidden lbLimit\n wait 0.1\n type x3\n key enter\n wait 0.1");
    // With the last argument true an empty text may be sent, so clearing "old" and publishing is
    // heard as "".
    InputDialogUI::OpenUI(hear, "", 0, "", "old", true);
    driver.Run("tap btnClear\n tap btnPublish");
    InputDialogUI::OpenUI(hear, "", 0, "", "dropped", true);
    // Closing the dialog calls nobody, which is why "dropped" is missing from the list.
    driver.Run("tap InputDialogUI/btnClose");
    EXPECT_EQ(heard, (Words{"好 dog ", "123", ""}));
}

/// A notice that comes while the player types leaves the line as it was and the keys going on with it; the box has the
/// caret back once the notice has gone, also after a second notice that was queued behind the first.
TEST_F(DialogsTest, ADialogOverATypedLineGivesTheCaretBackAsItGoes) {
    const auto hear = [this](const std::string& text) { heard.push_back(text); };
    InputDialogUI::OpenUI(hear, "Post", 20, "hint");
    driver.Run("fill InputDialogUI/input hi");
    TipMgr::i().Alert("now your friend");
    TipMgr::i().Alert("a second one");
    // The keys typed while the first alert is up still reach the box beneath it, and those typed
    // after both are gone follow on, so "hi", " th" and "ere" make one line.
    driver.Run(R"(
        expect text TipUI/lblText is "now your friend"
        type " th"
        tap TipUI/btnOK
        expect text TipUI/lblText is "a second one"
        tap TipUI/btnOK
        expect hidden TipUI
        type ere
        key enter)");
    EXPECT_EQ(heard, Words{"hi there"});
}

// The edited name is held beside the old one: GetValue still gives "Rex" while HasModify reports
// the change. Only SaveSucc puts "Bo" in its place and takes the edit button away.
TEST_F(DialogsTest, APairKeepsItsEditApartUntilItIsSaved) {
    const Ref<CommonInputAblePair> pair = SampleUI::AddUI()->pair;
    pair->Init("Rex", 10, "Name");
    pair->ShowModify();
    driver.Run("tap pair/btnInput\n fill InputDialogUI/input Bo\n tap btnPublish");
    EXPECT_TRUE(pair->HasModify());
    EXPECT_EQ(pair->GetValue(), "Rex");
    pair->SaveSucc();
    driver.Run("expect text pair/lbValue is Bo\n expect hidden pair/btnInput");
}

TEST_F(DialogsTest, TheToolTipStandsBesideItsButtonWithoutStretchingItAndOutlivesItsWindow) {
    const Ref<Node> button = SampleUI::AddUI()->GetNode().FindDescendant("once");
    driver.Wait(0.5);
    const Rect area = Widget::Of(*button).VisibleRect();
    ToolTip::i()->SetTextB("A rather long explanation", button, -40);
    driver.Step();
    const Rect bubble = Widget::Of(*Node::FindInScene("m_tfText")).VisibleRect();
    // The bubble is wider than the button, yet the button keeps its area, so the long text must
    // not take part in the button's layout.
    EXPECT_EQ(Widget::Of(*button).VisibleRect(), area);
    // With an offset of -40 the bubble's upper edge lies 60 pixels below the button's centre.
    EXPECT_NEAR(bubble.Max().y, area.Center().y - 60, 1);
    EXPECT_GT(bubble.width, area.width);

    // The window with the button goes first, so both calls to Hide come without it, and the second
    // without a bubble to hide; neither may fail.
    SampleUI::RemoveUI();
    ToolTip::i()->Hide();
    driver.Step();
    ToolTip::i()->Hide();
}

TEST_F(DialogsTest, AccountsAndPasswordsAreChecked) {
    const Ref<TextInput> input = Node::Create("input")->AddComponent<TextInput>();
    // Six to fourteen characters are accepted; the cases stand on both sides of each limit.
    for (const auto& [length, valid] : {std::pair{5, false}, {6, true}, {14, true}, {15, false}}) {
        // Clears the alert of the case before, so that a current dialog can only come from this
        // check.
        TipMgr::GC();
        input->SetText(std::string(length, 'x'));
        EXPECT_EQ(GameTool::ValidPsw({input}), valid);
        EXPECT_EQ(!TipMgr::i().Current(), valid);
    }
    TipMgr::GC();
    input->SetText("123456");
    EXPECT_TRUE(GameTool::ValidAccount(false, {input}));
    EXPECT_FALSE(GameTool::ValidAccount(true, {input}));
    // The refused account raises no dialog, unlike a refused password, so the caller has to act on
    // the result.
    EXPECT_FALSE(TipMgr::i().Current());
}

}  // namespace
}  // namespace tamsel
