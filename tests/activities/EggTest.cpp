// The egg: the answer to its use lets the next egg start from no tap, whether its window is open or not.
#include <gtest/gtest.h>

#include "activities/Activities.h"

namespace tamsel {
namespace {

TEST(Egg, TheAnswerStartsTheCountAgainEvenWithTheWindowClosed) {
    NActEggUI::clickCnt = NActEggUI::TapsToOpen;
    ASSERT_FALSE(NActEggUI::i());
    NActEggUI::Fresh();
    EXPECT_EQ(NActEggUI::clickCnt, 0) << "or the next egg would never be sent";
}

}  // namespace
}  // namespace tamsel
