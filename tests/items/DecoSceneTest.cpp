/*
 * Plays decoration models in a running engine and checks what their scripts do to them over time.
 * Each test instantiates one model, gets its script or screen, lets time pass through the driver
 * and then reads nodes and materials. Moments are counted from waits that add up within a test, so
 * changing one wait shifts the checks after it.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "items/deco/DecoFigures.h"
#include "items/deco/DecoScripts.h"
#include "items/deco/DecoShows.h"
#include "items/deco/TVScript.h"
#include "tools/drive/Driver.h"

namespace tamsel {
namespace {

/// The engine and the resources, in which a decoration's model plays on its own.
class DecoScene : public testing::Test {
protected:
    void SetUp() override {
        driver.setup.launch.scene = "";
        driver.Start();
    }
    void TearDown() override { driver.CheckFaults(); }

    /// Steps frame by frame and notes the moments at which the part's picture changed, and to which.
    std::vector<std::pair<double, int>> WatchPictures(const AnimalScript& script, double seconds) {
        std::vector<std::pair<double, int>> changes;
        const double start = Time::Now();
        Ptr<Texture> shown = script.mat->MainTexture();
        while (Time::Now() - start < seconds) {
            driver.Wait(0.02);
            if (script.mat->MainTexture() == shown) continue;
            shown = script.mat->MainTexture();
            // The index is the picture's place in tts; a texture not among them would come out as
            // tts.size(). The time is read after the wait, so a change is noted up to one step
            // late.
            const auto index = std::ranges::find(script.tts, shown) - script.tts.begin();
            changes.emplace_back(Time::Now() - start, static_cast<int>(index));
        }
        return changes;
    }

    drive::Driver driver;
};

TEST_F(DecoScene, EyesBlinkTwiceQuicklyThenRestForAFewSeconds) {
    const Ref<Node> owl = Instantiate("ItemRes/Paint/42904009");
    const Ref<P42904009> eyes = owl->GetComponent<P42904009>();
    ASSERT_TRUE(eyes && eyes->mat);
    ASSERT_EQ(eyes->tts.size(), 3u);
    const auto changes = WatchPictures(*eyes, 10);
    ASSERT_GE(changes.size(), 8u);
    // Three changes come a second apart, then four 0.2 s apart, ending at 3.8 s. The eighth
    // follows a pause of at most 5.96 s, so at about 9.76 s, and the ten seconds watched are just
    // long enough to catch it.
    const std::vector<std::pair<double, int>> expected{{1, 1}, {2, 2}, {3, 0}, {3.2, 1}, {3.4, 2}, {3.6, 0}, {3.8, 1}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(changes[i].first, expected[i].first, 0.05) << i;
        EXPECT_EQ(changes[i].second, expected[i].second) << i;
    }
    const double pause = changes[7].first - changes[6].first;
    EXPECT_GE(pause, 2 - 0.05);
    EXPECT_LE(pause, 5.96 + 0.05);
    EXPECT_EQ(changes[7].second, 2);
}

TEST_F(DecoScene, TheTelevisionChangesItsPictureThroughATransition) {
    const Ref<Node> tv = Instantiate("ItemRes/Paint/43200101");
    const Ref<Node> screen = tv->Find("tfPic");
    ASSERT_TRUE(screen);
    const Ptr<Material> mat = screen->GetComponent<Renderer>()->OwnMaterial();
    const Ptr<Texture> first = mat->MainTexture();
    driver.Wait(3.1);
    EXPECT_TRUE(mat->GetShader()->Name().starts_with("Charm/MoveUV")) << mat->GetShader()->Name();
    const float start = mat->GetFloat("_FloatValue");
    EXPECT_NEAR(start, TVScript::Rest, 1);
    const Ptr<Texture> next = mat->GetTexture(TVScript::OnMainPicture(TVScript::Rest) ? "_MainTex" : "_AnimationTex");
    EXPECT_TRUE(next && next != first) << "the next picture is another one";
    // The change takes 1 / 0.3 = 3.33 s and was already under way at 3.1 s, so another 3.5 s sees
    // it through.
    driver.Wait(3.5);
    const float end = mat->GetFloat("_FloatValue");
    EXPECT_FLOAT_EQ(std::abs(end - TVScript::Rest), 1) << "one whole step, up or down, in 1 / 0.3 s";
}

TEST_F(DecoScene, TheFerrisWheelTurnsWithLevelSeatsAndOneLitSeat) {
    const Ref<Node> wheel = Instantiate("ItemRes/Paint/40500712");
    const Ref<P40500712> script = wheel->GetComponent<P40500712>();
    ASSERT_TRUE(script);
    ASSERT_EQ(script->tfMoYizi.size(), 8u);
    driver.Wait(2);
    // Two seconds are 100 steps of 0.02 s, hence 100 degrees; the tolerance leaves room for two
    // steps.
    EXPECT_NEAR(script->tfMoTianLun->LocalEuler().z, 100, 2) << "1 degree a step";
    for (const Ref<Node>& seat : script->tfMoYizi) EXPECT_NEAR(glm::dot(seat->Up(), Vec3(0, 1, 0)), 1, 1e-3);
    int lit = 0;
    for (const Ref<Node>& seat : script->tfMoYizi)
        lit += seat->GetComponent<Renderer>()->OwnMaterial()->MainTexture() == script->ttYiziLight;
    EXPECT_EQ(lit, 1);
}

TEST_F(DecoScene, ATurnedFerrisWheelsSeatsFaceWhereTheWheelFaces) {
    const Ref<Node> wheel = Instantiate("ItemRes/Paint/40500712");
    wheel->SetLocalEuler({0, 90, 0});
    const Ref<P40500712> script = wheel->GetComponent<P40500712>();
    ASSERT_TRUE(script);
    driver.Wait(1);
    for (const Ref<Node>& seat : script->tfMoYizi) {
        EXPECT_NEAR(glm::dot(seat->Up(), Vec3(0, 1, 0)), 1, 1e-3);
        // A level seat that kept facing the world's forward would pass the check on Up, so Forward
        // is compared with the wheel's too.
        EXPECT_NEAR(glm::dot(seat->Forward(), wheel->Forward()), 1, 1e-3);
    }
}

TEST_F(DecoScene, TheCloudSpriteTakesOneTapInFiveSeconds) {
    const Ref<Node> sprite = Instantiate("ItemRes/Paint/40501201");
    const Ref<Fuwa> figure = sprite->AddComponent<Fuwa>();
    driver.Wait(0.1);
    figure->run();
    ASSERT_TRUE(figure->isRunning);
    const double accepted = figure->clickTime;
    driver.Wait(3);
    figure->run();
    EXPECT_EQ(figure->clickTime, accepted) << "a tap 3 s later is ignored";
    // Now 5.1 s have passed since the first tap but only 2.1 s since the ignored one, so an
    // ignored tap must not start the five seconds anew.
    driver.Wait(2.1);
    figure->run();
    EXPECT_GT(figure->clickTime, accepted);
    EXPECT_GT(sprite->LocalPosition().y, 0) << "it has left its place and is flying";
}

TEST_F(DecoScene, TheCoupletShowsItsSignsAllAtOnceThenOneByOne) {
    const Ref<Node> couplet = Instantiate("ItemRes/Paint/404e0101");
    const Ref<P404e0101> script = couplet->GetComponent<P404e0101>();
    ASSERT_TRUE(script);
    const auto shown = [&] {
        return std::ranges::count_if(script->duiLianAll, [](const Ref<Node>& sign) { return sign->ActiveSelf(); });
    };
    const auto all = static_cast<long>(script->duiLianAll.size());
    // With only three signs, the count of 3 at the end could not be told from all of them.
    ASSERT_GT(all, 3);
    driver.Wait(0.1);
    EXPECT_EQ(shown(), 0);
    driver.Wait(1);
    EXPECT_EQ(shown(), all) << "all at once after a second";
    // This makes 4.1 s from the start: the signs came at 1 s, went at 4 s, and the first is back.
    // By 5.1 s those of 4.5 s and 5 s have joined it, which makes 3.
    driver.Wait(3);
    EXPECT_EQ(shown(), 1) << "after three seconds they go, and the first comes back at once";
    driver.Wait(1);
    EXPECT_EQ(shown(), 3) << "then one every half second";
}

TEST_F(DecoScene, TheBellSwingsWithEachWishAndRingsDownAfterTheLast) {
    const Ref<Node> bell = Instantiate("ItemRes/Paint/404e0105");
    const Ref<P404e0105> script = bell->GetComponent<P404e0105>();
    ASSERT_TRUE(script);
    float widest = 0;
    bool cleared = false;
    // Lasts at most 50 * 30 steps of 0.02 s, or 30 s. changePic must have been false once before
    // its being true counts as the end, and cleared remembers that.
    for (int step = 0; step < 50 * 30 && !(cleared && script->changePic); ++step) {
        driver.Wait(0.02);
        const float angle = Wrapped(script->tfZhong->LocalEuler().z);
        // Folds angles on the other side of zero, so 350 counts as a swing of 10.
        widest = std::max(widest, angle < 180 ? angle : 360 - angle);
        cleared = cleared || !script->changePic;
    }
    EXPECT_TRUE(cleared) << "the last wish stops the pictures";
    EXPECT_TRUE(script->changePic) << "and the bell rings down within half a minute";
    EXPECT_NEAR(script->tfZhong->LocalEuler().z, 0, 1e-3);
    EXPECT_NEAR(widest, 31, 1.5) << "it swings out to just past 30 degrees";
}

}  // namespace
}  // namespace tamsel
