// The sweep's word on a window: a button whole on the screen passes whatever scene camera stands behind it, one that
// the screen's edge cuts fails, and one slid wholly away on purpose passes.
#include "WindowFixture.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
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

}  // namespace
}  // namespace tamsel
