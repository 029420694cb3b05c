// The egg: the answer to its use lets the next egg start from no tap, whether its window is open or not.
#include <gtest/gtest.h>

#include "activities/Activities.h"
#include "game/start/Wiring.h"
#include "tools/drive/Driver.h"
#include "world/items/BagItem.h"

namespace tamsel {
namespace {

TEST(Egg, TheAnswerStartsTheCountAgainEvenWithTheWindowClosed) {
    NActEggUI::clickCnt = NActEggUI::TapsToOpen;
    ASSERT_FALSE(NActEggUI::i());
    NActEggUI::Fresh();
    EXPECT_EQ(NActEggUI::clickCnt, 0) << "or the next egg would never be sent";
}

TEST(Egg, ALogoutForgetsTheEggAndItsTaps) {
    drive::Driver driver;
    driver.setup.launch.scene = "";
    driver.Start();
    NActEggUI::clickCnt = 9;
    NActEggUI::bagItem = New<BagItem>();
    Wiring::ClearPlayerData();
    EXPECT_EQ(NActEggUI::clickCnt, 0) << "or the next player's sixteenth tap would come early";
    EXPECT_FALSE(NActEggUI::bagItem) << "or it would open an egg of the bag just dropped";
}

}  // namespace
}  // namespace tamsel
