// The photos' burst of flashes: how many, which pictures, how long, and what follows the last.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/widgets/Sprite.h"
#include "game/FlashEffect.h"
#include "tools/drive/Driver.h"

namespace tamsel {
namespace {

// Puts a FlashEffect on a bare node with one picture beneath it and steps the engine by hand, so
// flashes are counted in fixed steps and not in real time.
class BoardFlash : public testing::Test {
protected:
    BoardFlash() {
        driver.setup.launch.scene = "";
        driver.Start();
        const Ref<Node> holder = Node::Create("photo");
        const Ref<Sprite> ramp = Node::Create("ramp", holder)->AddComponent<Sprite>();
        flash = holder->AddComponent<FlashEffect>();
        flash->sprRamp = ramp;
        ramp->GetNode().SetActive(false);  // as a layout's binding has it before the flash wakes
    }

    /// The picture of each flash, looked at halfway through it, until `seconds` have passed.
    std::vector<std::string> Watch(double seconds) {
        // The clock starts at zero on each call, so the pictures returned mean something only when
        // the call directly follows SimulateSpark.
        std::vector<std::string> shown;
        const double step = engine::Time::FixedDelta();
        // The extra half step keeps rounding in the sum from dropping the last step.
        for (double t = step; t < seconds + step / 2; t += step) {
            driver.Step();
            const double into = std::fmod(t - FlashEffect::FirstDelay, FlashEffect::FlashSeconds);
            // The window is one step wide, so a flash is sampled once and not on several steps
            // running.
            if (t > FlashEffect::FirstDelay && std::abs(into - FlashEffect::FlashSeconds / 2) < step / 2 &&
                flash->sprRamp->GetNode().IsActive())
                shown.push_back(flash->sprRamp->GetSprite());
        }
        return shown;
    }

    drive::Driver driver;
    Ref<FlashEffect> flash;
};

TEST_F(BoardFlash, SixFlashesShowEachPictureOnceInEveryThreeAndThenTheEndFollows) {
    int ended = 0;
    flash->SimulateSpark(6, [&] { ++ended; });
    // Stops at 1.25 of 1.3 seconds, just before the end; the later Watch(0.1) crosses it.
    const std::vector<std::string> shown = Watch(FlashEffect::Duration(6) - 0.05);
    ASSERT_EQ(shown.size(), 6u);
    // Flashes 0 to 2 and 3 to 5 each have to hold all three pictures, in whatever order.
    for (size_t first : {0u, 3u}) {
        const std::set<std::string> bag(shown.begin() + first, shown.begin() + first + 3);
        EXPECT_EQ(bag, (std::set<std::string>{"ramp_01", "ramp_02", "ramp_03"}));
    }
    EXPECT_EQ(ended, 0);
    Watch(0.1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(flash->sprRamp->GetNode().IsActive());
    EXPECT_EQ(flash->sprRamp->GetSprite(), "");
    EXPECT_FLOAT_EQ(FlashEffect::Duration(6), 1.3f);
}

TEST_F(BoardFlash, NoFlashForNoneAndANewBurstReplacesTheOneUnderWay) {
    int ended = 0;
    flash->SimulateSpark(0, [&] { ++ended; });
    EXPECT_TRUE(Watch(0.5).empty());
    EXPECT_EQ(ended, 0);

    flash->SimulateSpark(3, [&] { ended += 10; });
    Watch(0.25);
    // Replaces the burst before its end, whose callback must never run: ended would be 11 instead
    // of 1.
    flash->SimulateSpark(2, [&] { ++ended; });
    EXPECT_EQ(Watch(1).size(), 2u);
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace tamsel
