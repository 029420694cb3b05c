/*
 * Checks the life of a window under UIParent: opened once, hidden and revealed, closed in several
 * ways, and refused when something it needs is absent. SampleUI stands in for any window, and
 * call-backs leave their words in `heard`, so that both their number and their order can be
 * compared. A closed window stops being found at once, while its object may last until the next
 * step, which is why many checks come after the driver has moved on.
 */
#include "WindowFixture.h"
#include "engine/widgets/Atlas.h"
#include "tests/common/LogCapture.h"

namespace tamsel {

// Registered in this source and not in WindowFixture.h, which several sources include. The list
// and small-part tests open SampleUI without registering it themselves.
REGISTER_COMPONENT(SampleUI);
REGISTER_COMPONENT(SampleRow);

namespace {

using UIParentTest = WindowTest;
using enum UILayerDef;

TEST_F(UIParentTest, AWindowExistsOnceAndIsGoneTheMomentItCloses) {
    const Ref<SampleUI> first = SampleUI::AddUI();
    // Hiding keeps the window, so the next AddUI brings back the same object and shows it.
    EXPECT_TRUE(UIParent::HideUI<SampleUI>());
    EXPECT_EQ(SampleUI::AddUI(), first);
    driver.Run("expect visible SampleUI/frame");

    first->GC();
    EXPECT_FALSE(SampleUI::i());
    EXPECT_FALSE(UIParent::HideUI<SampleUI>());
    const Ref<SampleUI> second = SampleUI::AddUI();
    // The old object still exists until the step below. Its second close must not take the new
    // window with it.
    first->GC();  // a late call-back of the old one
    driver.Step();
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(SampleUI::i(), second);
    EXPECT_EQ(UIParent::GetUI<SampleUI>(), second);

    driver.Run("hush\n tap SampleUI/btnClose\n expect sound btn_xx");
    EXPECT_FALSE(UIParent::HasChild(MiddleLayer));
}

TEST_F(UIParentTest, TheOpenCallBackWaitsForTheStartAndTheCloseCallBackRunsOnce) {
    const auto ui = UIParent::AddUIToLayer<SampleUI>(MiddleLayer, Note("open"), Note("close"));
    driver.Wait(1);
    EXPECT_TRUE(heard.empty());
    // A full second has passed without the call-back, so it is this flag that releases it and not
    // the mere passing of time.
    ui->IsStarted = true;
    driver.Wait(0.1);
    // The window is already open: the new open call-back still runs, but the first close call-back
    // stays in place and "ignored" is dropped.
    UIParent::AddUIToLayer<SampleUI>(MiddleLayer, Note("again"), Note("ignored"));
    SampleUI::RemoveUI();
    // A fresh window closes here, and "close" must not be heard a second time for it.
    SampleUI::AddUI()->GC();
    EXPECT_EQ(heard, (Words{"open", "again", "close"}));
}

TEST_F(UIParentTest, AWindowsCloseHookRunsOnceWhicheverWayItClosesAndAnOpenerWithoutOneKeepsIt) {
    const std::vector<std::pair<std::string, std::function<void(SampleUI&)>>> ways{
        {"button", [this](SampleUI&) { driver.Run("tap SampleUI/btnClose"); }},
        {"opener", [](SampleUI&) { SampleUI::RemoveUI(); }},
        {"layer", [](SampleUI&) { UIParent::RemoveLayer(MiddleLayer); }},
        {"hidden",
         [](SampleUI&) {
             UIParent::HideUI<SampleUI>();
             SampleUI::RemoveUI();
         }},
        {"scene", [](SampleUI& ui) { ui.GetNode().Destroy(); }},
    };
    Words expected;
    for (const auto& [way, close] : ways) {
        // Of three openers the second replaces the first one's hook, and the third, which brings
        // none, leaves it alone. So only the word for this way may be heard.
        SampleUI::AddUI(Note("replaced"));
        const Ref<SampleUI> ui = SampleUI::AddUI(Note(way));
        SampleUI::AddUI();
        driver.Step();
        EXPECT_EQ(heard, expected) << way;
        close(*ui);
        driver.Step();
        expected.push_back(way);
        EXPECT_EQ(heard, expected) << way;
        EXPECT_FALSE(SampleUI::i()) << way;
    }
}

TEST_F(UIParentTest, TheOpenCallBackEndsWithItsWindow) {
    // The call-back holds a share of this value. A count back at 1 shows that it was destroyed
    // with its window, not merely left uncalled.
    const auto held = New<int>();
    UIParent::AddUIToLayer<SampleUI>(MiddleLayer, [held] { ADD_FAILURE(); }, {});
    driver.Wait(0.1);
    SampleUI::RemoveUI();
    SampleUI::AddUI()->IsStarted = true;
    driver.Wait(0.1);
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(UIParentTest, RemovingALayerSparesHiddenWindowsAndTheParameterOutlastsItsWindow) {
    UIParent::AddUIToLayer<SampleUI>(MiddleLayer, UIParam{7});
    UIParent::HideUI<SampleUI>();
    UIParent::RemoveLayer(MiddleLayer);
    ASSERT_TRUE(SampleUI::i());
    UIParent::RevealUI<SampleUI>();
    UIParent::RemoveLayer(MiddleLayer);
    EXPECT_FALSE(SampleUI::i());
    EXPECT_EQ((UIParent::GetUIParam<SampleUI, int>()), 7);
}

TEST_F(UIParentTest, RemovingALayerLetsGoWhatNobodyHoldsOnceItsWindowsAreGone) {
    SampleUI::AddUI();
    driver.Wait(0.1);
    // Held weakly, since a strong reference in the test would itself keep the atlas loaded.
    const std::weak_ptr<Atlas> unheld = Resources::Find<Atlas>("Atlas/Vip");
    ASSERT_FALSE(unheld.expired());
    UIParent::RemoveLayer(MiddleLayer);
    driver.Wait(0.1);
    EXPECT_TRUE(unheld.expired());
}

TEST_F(UIParentTest, NothingOpensWithoutALayerATemplateOrARoot) {
    LogCapture log;
    EXPECT_FALSE(UIParent::AddUIToLayer<SampleUI>(None));
    EXPECT_FALSE(UIParent::AddUIToLayer<SampleRow>(TopLayer));
    SampleUI::RemoveUI();
    // One line for the layer, one for the template and two for removing a window that is not
    // there. Taking them empties the log for the check further down.
    EXPECT_EQ(log.Take(),
              (Words{"invalid layer mask", "[UIParent.LoadSceneObjectCallBack] obj == null",
                     "=========================移除UISampleUI", "=========================不存在要移除UISampleUI"}));
    // Without the root, opening and closing do nothing and log nothing, and a notice is lost, but
    // an alert is kept and shows once a scene brings a root again.
    Node::FindInScene("UIRoot")->DestroyNow();
    EXPECT_FALSE(SampleUI::AddUI());
    SampleUI::RemoveUI();
    EXPECT_TRUE(log.Take().empty());
    EXPECT_TRUE(UIParent::HasChild(TopLayer));
    NoticeUI::INote("lost");
    TipMgr::i().Alert("kept");
    driver.Run("scene Windows\n expect text TipUI kept");
}

}  // namespace
}  // namespace tamsel
