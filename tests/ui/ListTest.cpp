/*
 * Drives the two lists of SampleUI, one vertical and one sideways, and checks what they show,
 * where they stand and what they report. SetUp opens the window afresh for each test and keeps the
 * vertical list with its scroll view. A test then hands over elements, scrolls by code or by a
 * scripted drag, and reads the rows, the offset, the binding counter or the words in `heard`. Few
 * rows serve a long list: element i shows in row i % 5.
 */
#include "WindowFixture.h"

namespace tamsel {
namespace {

class ListTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        list = SampleUI::AddUI()->list;
        view = list->GetScrollView();
        driver.Wait(0.5);
    }

    Ref<TsUIWrapContent> list;
    Ref<ScrollView> view;
};

TEST_F(ListTest, WhereverItIsScrolledTheRowsInViewShowTheirElementsInTheirPlaces) {
    list->SetItemList(Elements(5000));
    ASSERT_EQ(list->Rows().size(), 5u);
    const float top = view->VisibleRect().Max().y - view->Layout().padding.top;

    for (const float offset : {0.f, 250.f, 350.f, 250.f, 123456.f, view->Range(), 99.f}) {
        view->SetOffset(offset);
        driver.Step();
        // Rows are 100 high, so offset 250 starts at index 2, and offset 123456 at index 1234,
        // which sits in row 1234 % 5 = 4.
        for (int index = offset / 100; index * 100 < offset + view->ViewLength(); ++index) {
            const Ref<SampleRow> row = list->Rows()[index % 5].As<SampleRow>();
            EXPECT_EQ(row->lblName->Text(), fmt::format("row{}", index));
            // The 50 is half a row, as the position is that of the row's middle. At offset 250,
            // row 2 gives top - 50 - 200 + 250 = top, so its middle lies on the upper edge.
            EXPECT_NEAR(row->GetNode().Position().y + 384, top - 50 - index * 100 + offset, 1) << offset;
        }
    }
}

TEST_F(ListTest, OnlyRowsThatCrossAnEndAreBoundAndAShortListLeavesRowsOff) {
    list->SetItemList(Elements(20));
    // Handing over the list binds rows as well, so the counter starts again here to count the
    // scroll alone.
    SampleRow::bindings = 0;
    view->SetOffset(250);
    EXPECT_EQ(SampleRow::bindings, 1);
    list->SetItemListLast(Elements(40));
    EXPECT_EQ(view->Offset(), 250);

    // A longer list left the offset at 250, but two elements leave nothing to scroll, so it falls
    // back to 0 and the third row goes off with index -1.
    list->SetItemListLast(Elements(2));
    EXPECT_EQ(view->Offset(), 0);
    EXPECT_FALSE(view->dragWhenFits);
    EXPECT_EQ(list->Rows()[2]->realIdx, -1);
    driver.Run("expect count list/SampleRow 2");
    list->SetItemList({});
    list->MovePage(true);
    driver.Run("expect count list/SampleRow 0");
}

TEST_F(ListTest, APullPastAnEndAsksForMoreButNotTooOften) {
    list->gotoHeadFreshDelegate = Note("head");
    list->gotoEndFreshDelegate = Note("end");
    list->SetItemList(Elements(20));
    const char* pullDown = "drag down+0,-140 down+0,140\n wait 1";
    const char* pullUp = "drag down+0,140 down+0,-140\n wait 1";

    // A pull of 100 is too short to ask for anything, while those of 280 below do.
    driver.Run("drag down down+0,100\n wait 1");
    EXPECT_TRUE(heard.empty());
    for (const char* step : {pullDown, "expect sound fresh_page", pullDown, "wait 30", pullDown}) driver.Run(step);
    list->MoveRelative(19);
    for (const char* step : {pullUp, pullUp, "wait 5", pullUp}) driver.Run(step);
    // Three pulls at each end give two words each, so one of every three was held back for coming
    // too soon.
    EXPECT_EQ(heard, (Words{"head", "head", "end", "end"}));
}

TEST_F(ListTest, ASidewaysListTurnsPages) {
    const Ref<TsUIWrapContent> strip = SampleUI::i()->strip;
    const Ref<ScrollView> across = strip->GetScrollView();
    strip->SetItemList(Elements(10));
    strip->MoveOnePage(true);
    strip->MoveOnePage(false);
    driver.Wait(0.1);
    // Two turns of 300 make 600 although the second follows after 0.1 seconds, and the first call,
    // made at the start of the strip, takes nothing off them.
    strip->MoveOnePage(false);
    driver.Wait(2);
    EXPECT_NEAR(across->Offset(), 600, 1);
    driver.Run("expect visible strip/=row7");
    strip->MoveOnePage(false);
    driver.Wait(2);
    EXPECT_NEAR(across->Offset(), 900, 1);

    strip->ResetPostion();
    strip->MovePage(false);
    EXPECT_EQ(across->Offset(), 150);
    strip->MovePage(true);
    strip->MovePage(true);
    EXPECT_EQ(across->Offset(), 900);
}

}  // namespace
}  // namespace tamsel
