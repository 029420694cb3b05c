// The board's own panel on a screen with a notch.
#include <gtest/gtest.h>

#include "engine/widgets/Sprite.h"
#include "game/Root.h"
#include "game/start/Wiring.h"
#include "tools/drive/Driver.h"
#include "travel/board/ui/TravelMainUI.h"

namespace tamsel {
namespace {

TEST(TravelPanel, ANotchMovesTheWayOutInFromTheRightEdge) {
    drive::Driver driver;
    driver.Run("include parts/new-player.drive");
    // Opens the panel anew for each measurement and closes it again. An ASSERT can't stand in a
    // lambda that returns a value, so a missing panel is reported by EXPECT and then read as 0.
    const auto exitAt = [&] {
        driver.Run("open TravelMainUI\nwait 0.5");
        const Ref<TravelMainUI> panel = TravelMainUI::i();
        EXPECT_TRUE(panel);
        const float x = panel ? panel->spExitBtn->GetNode().Parent()->LocalPosition().x : 0;
        TravelMainUI::CloseUI();
        driver.Wait(0.2);
        return x;
    };
    const float plain = exitAt();
    Root::NotchMargin.Connect([] { return 60; });
    EXPECT_FLOAT_EQ(exitAt(), plain - 60);
    // Connects the game's hooks again, so that the margin of 60 does not reach later tests.
    Wiring::ConnectHooks();
}

}  // namespace
}  // namespace tamsel
