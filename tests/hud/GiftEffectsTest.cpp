/*
 * Plays gift effects from a fixture's pictures and checks what is on show, how it moves and when
 * it ends. The fixture starts the engine without a scene, and each test instantiates the template
 * it needs. TexiaoAll is reached through its shared instance and shows particles over a
 * background, while TexiaoUI is a component of its own node and drops copies of a picture. Both
 * stop about ten seconds after the last Play, so the tests step the driver's time to either side
 * of that moment.
 */
#include <gtest/gtest.h>

#include "engine/scene/Template.h"
#include "engine/widgets/Sprite.h"
#include "hud/GiftEffects.h"
#include "tools/drive/Driver.h"

namespace tamsel {
namespace {

/// The engine with the pictures of a sample gift, "g1".
class GiftEffects : public testing::Test {
protected:
    void SetUp() override {
        // The scene name is cleared and the overlay is added before Start, so the engine comes up
        // with the sample gift in place.
        driver.setup.launch.scene = "";
        driver.Run("overlay tests/fixtures/gifts");
        driver.Start();
    }
    void TearDown() override { driver.CheckFaults(); }

    drive::Driver driver;
};

TEST_F(GiftEffects, TheSameGiftAgainKeepsItsParticlesAndStartsTheTenSecondsAfresh) {
    const Ref<Node> show = Instantiate("Template/TexiaoAll");
    driver.Wait(0.1);
    const Ref<TexiaoAll> effect = TexiaoAll::i();
    effect->Play("g1");
    const Ref<Node> particles = show->Find("sparkles");
    ASSERT_TRUE(particles);
    driver.Wait(6);
    effect->Play("g1");
    EXPECT_EQ(show->Find("sparkles"), particles);
    // One child is the background and the other the particles, so the second Play has added
    // nothing.
    EXPECT_EQ(show->ChildCount(), 2);
    // Twelve seconds after the first Play but only six after the second, so the effect must still
    // run. The next 4.5 seconds bring it to 10.5 and past the end.
    driver.Wait(6);
    EXPECT_TRUE(effect->IsPlaying());
    driver.Wait(4.5);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_FALSE(particles->ActiveSelf());
    EXPECT_FALSE(show->Find("ttPraticleBG")->ActiveSelf());
}

TEST_F(GiftEffects, AGiftWithoutParticlesOrWithAPathForANameShowsNoParticles) {
    const Ref<Node> show = Instantiate("Template/TexiaoAll");
    driver.Wait(0.1);
    TexiaoAll::i()->Play("nothing");
    // Only the background is there. An unknown gift adds no child, and neither does a name that
    // climbs out of the gifts' folder.
    EXPECT_EQ(show->ChildCount(), 1);
    EXPECT_FALSE(TexiaoAll::i()->IsPlaying());
    TexiaoAll::i()->Play("../g1");
    EXPECT_EQ(show->ChildCount(), 1);
}

TEST_F(GiftEffects, PicturesFallStraightFromTheTopAndDriftFromTheSides) {
    const Ref<Node> rain = Instantiate("Template/UI/TexiaoUI");
    driver.Wait(0.1);
    const Ref<TexiaoUI> effect = rain->GetComponent<TexiaoUI>();
    EXPECT_FALSE(rain->ActiveSelf());
    // Each row holds a direction and the range allowed for the sideways speed. Direction 1 drifts
    // towards positive x, 3 mirrors it, and 2 has no sideways speed at all.
    for (const auto& [direct, low, high] : {std::tuple{1, 80, 119}, {2, 0, 0}, {3, -120, -81}}) {
        effect->Play("g1", direct);
        for (const int speed : effect->moveXArr) {
            EXPECT_GE(speed, low) << direct;
            EXPECT_LE(speed, high) << direct;
        }
        // The fall is at least 80 downwards whatever the direction, so no copy can hang in the
        // air.
        for (const int speed : effect->moveYArr) EXPECT_LE(speed, -80);
    }
    EXPECT_TRUE(rain->ActiveSelf());
    // The sample gift has a first picture only, and every copy shows it.
    int shown = 0;
    for (const Ref<Node>& copy : rain->Children())
        if (const auto picture = copy->GetComponent<Picture>()) shown += picture->GetTexture() ? 1 : 0;
    EXPECT_EQ(shown, TexiaoUI::Count);
    driver.Wait(10.1);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_FALSE(rain->ActiveSelf());
    effect->Play("nothing", 2);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_FALSE(rain->ActiveSelf());
}

}  // namespace
}  // namespace tamsel
