// The sweep's word on a window: a button whole on the screen passes whatever scene camera stands behind it, one that
// the screen's edge cuts fails, and one slid wholly away on purpose passes, as does a panel parked out of sight; a
// dialog over its own window covers the window's buttons as it should, while two buttons of one panel may not overlap.
#include "WindowFixture.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Containers.h"
#include "ui/UIParent.h"

namespace tamsel {
namespace {

class TidyTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        once = Node::Create("once", UIParent::LayerRoot(UILayerDef::TopLayer));
        once->AddComponent<Button>()->SetSize({120, 60});
        driver.Wait(0.1);
    }

    /// Whether `expect tidy` holds, and what it said otherwise.
    std::pair<bool, std::string> Tidy() {
        try {
            driver.Run("expect tidy");
            return {true, ""};
        } catch (const Error& fault) {
            return {false, fault.what()};
        }
    }

    /// Puts the button's middle that far right of the screen's, in widths of the screen.
    void PutAt(float share) {
        once->SetLocalPosition({share * Canvas::ScreenSize().x, 0, 0});
        driver.Wait(0.1);
    }

    Ref<Node> once;
};

TEST_F(TidyTest, AWholeButtonPassesUnderASceneCameraThatShowsEveryLayer) {
    // A scene's perspective camera that shows every layer, drawn before the interface's, as in the broad jump.
    Camera& eye = *Node::Create("eye")->AddComponent<Camera>();
    eye.layers = LayerMask::All();
    eye.fieldOfView = 40;
    eye.GetNode().SetPosition({-70, 70, -430});
    driver.Wait(0.1);
    const auto [tidy, said] = Tidy();
    EXPECT_TRUE(tidy) << said;
}

TEST_F(TidyTest, AButtonThatTheScreensEdgeCutsFailsAndOneSlidWhollyAwayPasses) {
    PutAt(0.5f);  // half of it past the right edge
    const auto [cut, said] = Tidy();
    EXPECT_FALSE(cut);
    EXPECT_NE(said.find("once is cut off"), std::string::npos) << said;

    // Slid on past the edge by the window's own drawer animation, it waits for its tab.
    once->AddComponent<TweenPosition>()->SetEnabled(false);
    PutAt(0.7f);
    const auto [away, why] = Tidy();
    EXPECT_TRUE(away) << why;
}

TEST_F(TidyTest, APanelParkedOutOfSightPassesWhileAButtonAstrayFromOneInViewFails) {
    once->SetActive(false);
    const Ref<Node> panel = Node::Create("panel", UIParent::LayerRoot(UILayerDef::TopLayer));
    panel->AddComponent<Sprite>()->SetSize({300, 200});
    const Ref<Node> inner = Node::Create("inner", panel);
    inner->AddComponent<Button>()->SetSize({80, 40});

    // The panel and its button beyond the right edge, as a result panel waits there for its turn.
    panel->SetLocalPosition({2 * Canvas::ScreenSize().x, 0, 0});
    driver.Wait(0.1);
    const auto [parked, said] = Tidy();
    EXPECT_TRUE(parked) << said;

    // The panel in view, its button out of it and off the screen.
    panel->SetLocalPosition({0, 0, 0});
    inner->SetLocalPosition({2 * Canvas::ScreenSize().x, 0, 0});
    driver.Wait(0.1);
    const auto [astray, why] = Tidy();
    EXPECT_FALSE(astray);
    EXPECT_NE(why.find("inner is off the screen"), std::string::npos) << why;
}

TEST_F(TidyTest, ADialogOverItsOwnWindowIsNoCoverButTwoOfItsButtonsMayNotOverlap) {
    once->SetActive(false);
    // A window's button, and a dialog of the same window: its blocker dims the whole window, and its panel stands
    // over part of the button, whose corner its own button overlaps.
    const Ref<Node> form = Node::Create("form", UIParent::LayerRoot(UILayerDef::TopLayer));
    const Ref<Node> behind = Node::Create("behind", form);
    behind->AddComponent<Button>()->SetSize({120, 60});
    behind->SetLocalPosition({80, 0, 0});
    const Ref<Node> dialog = Node::Create("dialog", form);
    Node::Create("dim", dialog)->AddComponent<Blocker>();
    const Ref<Node> panel = Node::Create("panel", dialog);
    panel->AddComponent<Sprite>()->SetSize({160, 80});
    Node::Create("ok", panel)->AddComponent<Button>()->SetSize({100, 50});
    driver.Wait(0.1);
    const auto [tidy, said] = Tidy();
    EXPECT_TRUE(tidy) << said;

    const Ref<Node> cancel = Node::Create("cancel", panel);
    cancel->AddComponent<Button>()->SetSize({100, 50});
    cancel->SetLocalPosition({40, 0, 0});
    driver.Wait(0.1);
    const auto [overlap, why] = Tidy();
    EXPECT_FALSE(overlap);
    EXPECT_NE(why.find("ok and"), std::string::npos) << why;
}

}  // namespace
}  // namespace tamsel
