/*
 * Builds particle systems from XML attributes, steps the engine for a set time and checks what is
 * alive, where it is and how it is drawn. The tests go from the settings that decide the count,
 * through pausing, stopping and restarting, to motion in local and world space. The last two look
 * at the quads made from the particles and at the draw calls they cost.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/particles/ParticleQuads.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Template.h"
#include "tests/engine/scene/SceneFixture.h"

namespace engine {
namespace {

class ParticleTest : public SceneFixture {
protected:
    // The attributes go into the tag as they are, so a value needs its own quotes. Bad values
    // surface as an Error from here.
    static Ref<ParticleSystem> Make(std::string_view attributes, std::string_view children = "") {
        const std::string xml = fmt::format("<ParticleSystem {}>{}</ParticleSystem>", attributes, children);
        return Template::FromBytes(xml, "test")->Instantiate()->GetComponent<ParticleSystem>();
    }
};

// The times lie between two births, so that rounding cannot tip a count. With rate 10 and lifetime
// 0.5, those born at 2.6, 2.7, 2.8, 2.9 and 3.0 are alive at 3.06, which makes 5. The bursts give
// 30 + 4 + 30 = 64, because the first comes again when the effect loops.
TEST_F(ParticleTest, TheSettingsDecideHowManyLive) {
    const struct {
        const char* attributes;
        float seconds;
        int count;
    } cases[] = {{R"(rate="10" lifetime="9")", 1.06f, 10},
                 {R"(rate="0.2" lifetime="9")", 5.1f, 1},
                 {R"(rate="10" lifetime="0.5")", 3.06f, 5},
                 {R"(rate="1000000" lifetime="9" maxParticles="7")", 1, 7},
                 {R"(rate="10" lifetime="9" startDelay="2")", 2.56f, 5},
                 {R"(rate="10" lifetime="9" duration="0.55" loop="false")", 2, 5},
                 {R"(rate="10" lifetime="2.05" prewarm="true")", 0.02f, 21},
                 {R"(rate="0" lifetime="9" bursts="0 30; 0.5 4")", 1.2f, 64},
                 {R"(rate="10" lifetime="0" duration="0")", 1, 0},
                 {R"(emitting="false" bursts="0 5")", 0.5f, 0},
                 {R"(autoPlay="false")", 0.5f, 0}};
    for (const auto& c : cases) {
        const auto system = Make(c.attributes);
        engine.StepFor(c.seconds);
        EXPECT_EQ(system->ParticleCount(), c.count) << c.attributes;
    }
    EXPECT_THROW(Make(R"(shape="blob")"), Error);
}

TEST_F(ParticleTest, FoamStaysWhilePausedAndIsRinsedOffByLoweringTheMaximum) {
    const auto foam = Make(R"(rate="10" lifetime="10" speed="5")");
    engine.StepFor(3.06);
    foam->Pause();
    const Vec3 oldest = foam->Particles()[0].position;
    // Twice the lifetime passes, so the particles would be gone if they aged while paused.
    engine.StepFor(20);
    ASSERT_EQ(foam->ParticleCount(), 30);
    EXPECT_EQ(foam->Particles()[0].position, oldest);

    foam->settings.rate = 0;
    // A new lifetime applies to later particles: the 30 already flying keep the 10 seconds they
    // were born with. Lowering the maximum, by contrast, removes living ones at the next step.
    foam->settings.lifetime = 0.05f;
    foam->Play();
    engine.StepFor(1);
    EXPECT_EQ(foam->ParticleCount(), 30);
    foam->settings.maxParticles = 12;
    engine.Step();
    EXPECT_EQ(foam->ParticleCount(), 12);
}

TEST_F(ParticleTest, AnEffectOfSeveralPartsPlaysEndsAndGoesAsOne) {
    const auto rocket =
        Make(R"(autoPlay="false" loop="false" destroyWhenDone="true")", R"(<ParticleSystem autoPlay="false"/>)");
    const auto sparks = rocket->GetNode().Child(0)->GetComponent<ParticleSystem>();
    // Waiting first shows that an effect which has not been played does not count as done and is
    // not destroyed.
    engine.StepFor(3);
    // Playing the parent starts the child too, although the child's own autoPlay is off.
    rocket->Play();
    engine.StepFor(1.5);
    EXPECT_TRUE(rocket->IsPlaying());
    EXPECT_GT(sparks->ParticleCount(), 0);
    engine.StepFor(0.6);
    // The reference turns false once its component is destroyed, which happens between 1.5 and 2.1
    // seconds after Play.
    EXPECT_FALSE(rocket);
}

TEST_F(ParticleTest, AStoppedEffectDiesOutAndOneSwitchedOnAgainStartsAfresh) {
    const auto system = Make(R"(rate="0" bursts="0 8" duration="0.3")");
    engine.Step();
    // Without the stop, the effect would loop after 0.3 seconds and add another burst. Stopping
    // ends the births but lets the living finish.
    system->Stop();
    engine.StepFor(0.8);
    EXPECT_EQ(system->ParticleCount(), 8);
    engine.StepFor(0.4);
    EXPECT_EQ(system->ParticleCount(), 0);

    system->Emit(3);
    // Switching off drops the 3 emitted particles, and switching on replays the burst at time 0,
    // hence 8 and not 11.
    system->GetNode().SetActive(false);
    system->GetNode().SetActive(true);
    engine.Step();
    EXPECT_EQ(system->ParticleCount(), 8);
}

TEST_F(ParticleTest, BothSpacesFlyAlikeButOnlyLocalParticlesFollowTheNode) {
    for (const std::string space : {"local", "world"}) {
        SCOPED_TRACE(space);
        const auto jet = Make(R"(rate="0" bursts="0 1" duration="9" lifetime="9" angle="0" speed="50" gravity="0 -20 0"
                                 size="4" rotation="90 0 0" scale="2 2 2" space=")" +
                              space + '"');
        // The particle is born in the first step, so moving the node before it also moves the
        // birthplace in world space.
        jet->GetNode().SetPosition({7, 0, 0});
        engine.StepFor(1.02);
        // After one second of flight the node's scale of 2 doubles both parts: 50 * 2 = 100
        // forward, and 20 / 2 * 2 = 20 down. Gravity is not turned with the node.
        EXPECT_LT(Distance(jet->WorldBounds().Center(), {7, -20, 100}), 0.01f);
        // Size 4 at scale 2 is 8, and the factor of root 2 covers the diagonal of a square quad.
        EXPECT_NEAR(jet->WorldBounds().Size().x, 8 * std::sqrt(2.0f), 0.01f);
        jet->GetNode().SetPosition({57, 0, 0});
        EXPECT_NEAR(jet->WorldBounds().Center().x, space == "local" ? 57 : 7, 0.01f);
    }
}

TEST_F(ParticleTest, AQuadShowsItsParticlesAge) {
    const auto system = Make(R"(rate="0" lifetime="2" size="10" stretch="3" sizeOverLife="0 2 2" alphaOverLife="1 0"
                                colors="#ff0000" tiles="4 2" animateTiles="true")");
    system->Emit(1);
    engine.StepFor(0.6);
    std::vector<BatchVertex> corners;
    BuildParticleQuads(system->Particles(), system->settings, Mat4(1), {Axis::Right, Axis::Up, Axis::Forward}, corners);
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_LT(Distance(corners[1].position, {-6, 18, 0}), 0.01f);
    EXPECT_EQ(corners[1].uv, Vec2(0.5f, 0));
    EXPECT_NEAR(corners[1].color.a, 0.7f, 1e-3f);
    EXPECT_EQ(corners[1].color.g, 0);
}

TEST_F(ParticleTest, ASystemIsOneDrawCallAndLeavesTheGamesChanceAlone) {
    Node::Create("camera")->AddComponent<Camera>();
    Random::Seed(5);
    const auto system = Make(R"(position="0 0 200" rate="0" bursts="0 150" shape="sphere" radius="30")");
    engine.Step();
    // The sphere shape needs random numbers, yet the shared generator must still be at its first
    // value for seed 5, so that effects do not change the game's own draws.
    EXPECT_EQ(Random::Value(), RandomStream(5).Value());
    EXPECT_EQ(Graphics::Measure().drawCalls, 1);
    // 150 quads of two triangles each.
    EXPECT_EQ(Graphics::Measure().triangles, 300);
    // Behind the camera the system is culled, even without a step after the move.
    system->GetNode().SetPosition({0, 0, -200});
    EXPECT_EQ(Graphics::Measure().drawCalls, 0);
}

}  // namespace
}  // namespace engine
