/*
 * Runs the audio player, the pooled clip players and some scene helpers on an engine whose time is
 * moved on by StepFor, so lengths and positions can be checked exactly. AudioFactory keeps its
 * channels beneath its own node and builds itself anew when asked for after its end.
 * SoundPlayerFactory hands out idle players by type and looping. The switches are static and
 * outlive a test, so the fixture turns them on first.
 */
#include "common/audio/AudioFactory.h"
#include "common/audio/SoundPlayer.h"
#include "common/scene/EngineTimer.h"
#include "engine/device/Files.h"
#include "tests/engine/audio/Wav.h"
#include "tests/engine/scene/SceneFixture.h"

namespace tamsel {
namespace {

class SoundTest : public SceneFixture {
protected:
    void SetUp() override {
        // The clips last 1 and 10 seconds, which the times and percentages below rely on.
        Resources::MountFiles({{"Template/AudioFactory.xml", *ReadFile("content/templates/Template/AudioFactory.xml")},
                               {"short.wav", SteadyWav(1)},
                               {"long.wav", SteadyWav(10)}});
        AudioFactory::SetMusicPlay(true);
        AudioFactory::SetSoundPlay(true);
    }

    // Covers the channels beneath the player's node; a source on another node, such as the dog's,
    // is not counted.
    static std::vector<Ref<AudioSource>> Channels() {
        return AudioFactory::i()->GetNode().GetComponentsInChildren<AudioSource>();
    }
    static long Sounding() {
        return std::ranges::count_if(Channels(), [](const auto& channel) { return channel->IsPlaying(); });
    }
};

TEST_F(SoundTest, OverlappingEffectsGrowAPoolThatShrinksOnlyWhenCrowded) {
    // Five effects sound at once beside an idle channel, six in all, and these are kept. Six
    // effects need a seventh channel, and the next effect after they have ended cuts the pool to
    // two.
    for (const auto& [overlapping, channelsLeft] : {std::pair{5, 6u}, {6, 2u}}) {
        for (int i = 0; i < overlapping; ++i) AudioFactory::i()->PlaySound("short");
        EXPECT_EQ(Sounding(), overlapping);
        // Longer than the clip, so the channels are idle again.
        engine.StepFor(1.1);
        AudioFactory::i()->PlaySound("short");
        EXPECT_TRUE(AudioFactory::i()->onceSrc->IsPlaying());
        EXPECT_EQ(Channels().size(), channelsLeft);
        engine.StepFor(1.1);
    }
}

TEST_F(SoundTest, TheSwitchesSpareVoiceMessagesAndADogsOwnSound) {
    const Ref<AudioFactory> audio = AudioFactory::i();
    const Ref<AudioSource> dog = Node::Create("dog")->AddComponent<AudioSource>();
    audio->PlayMusic("long");
    // A missing clip must not stop the music that is playing.
    audio->PlayMusic("missing");
    audio->PlaySound("short", true);
    audio->PlaySound("short", true);
    audio->StartPlay("long", dog);
    // The music and two effects; the dog's sound lies outside the player's node.
    EXPECT_EQ(Sounding(), 3);

    AudioFactory::SetSoundPlay(false);
    AudioFactory::SetMusicPlay(false);
    audio->PlaySound("short");
    // Ignored while the switch is off and not remembered either: switching on again brings back
    // "long".
    audio->PlayMusic("short");
    EXPECT_EQ(Sounding(), 0);
    EXPECT_TRUE(dog->IsPlaying());
    audio->StartPlayVoice(AudioFactory::GetAudioClip("short"));
    EXPECT_EQ(Sounding(), 1);

    AudioFactory::SetMusicPlay(true);
    engine.StepFor(2);
    // Switching on what is already on must not restart the music, so the position stays at 2
    // seconds.
    AudioFactory::SetMusicPlay(true);
    EXPECT_EQ(audio->loopSrc->clip->Name(), "long");
    EXPECT_NEAR(audio->loopSrc->Position(), 2, 0.01);
}

TEST_F(SoundTest, ThePlayerComesBackAfterALogoutOrItsCamerasEnd) {
    const Ref<AudioFactory> first = AudioFactory::i();
    AudioFactory::LogoutGC();
    const Ref<Node> camera = Node::Create("camera");
    // This ties the player to the camera's node, so destroying the camera below takes the player
    // with it.
    AudioFactory::i()->SetPosition(camera);
    // The former player is gone after this step, and its Ref then tests as false.
    engine.Step();
    EXPECT_FALSE(first);

    camera->DestroyNow();
    AudioFactory::i()->PlaySound("short");
    EXPECT_EQ(Sounding(), 1);
}

TEST_F(SoundTest, AClipPlayerCountsPausesPerPlayAndRefusesMisuse) {
    const Ptr<AudioClip> clip = AudioFactory::GetAudioClip("long");
    const auto player = SoundPlayerFactory::GetSoundPlayer<AudioClipPlayer>(false);
    // A player checks the type of the resource and then the loop flag it was made for, and pausing
    // needs a running sound.
    EXPECT_THROW(player->Play("long", false, 1, {}), SoundPlayerResTypeMismatchException);
    EXPECT_THROW(player->Play(clip, true, 1, {}), SoundPlayerLoopTypeMismatchException);
    EXPECT_THROW(player->Pause(), SoundPlayerIsNotPlayingException);

    int ends = 0;
    player->Play(clip, false, 1, [&] { ++ends; });
    EXPECT_THROW(player->Play(clip, false, 1, {}), SoundPlayerIsPlayingException);
    // A player in use is not handed out again.
    EXPECT_NE(SoundPlayerFactory::GetSoundPlayer<AudioClipPlayer>(false), player);
    engine.StepFor(1);
    player->Pause();
    engine.StepFor(2);
    player->StopPause();
    engine.StepFor(3);
    // 1 + 3 seconds of 10 were heard; the 2 seconds of pause do not count.
    EXPECT_NEAR(player->PlayPercent(), 0.4, 0.001);

    engine.StepFor(7);
    EXPECT_EQ(ends, 1);
    player->Play(clip, false, 1, {});
    engine.StepFor(5);
    // 5 of 10 seconds. If the pause of the first play were still subtracted, this would be 0.3.
    EXPECT_NEAR(player->PlayPercent(), 0.5, 0.001);
}

TEST_F(SoundTest, ThePoolReusesIdlePlayersButNoDisposedOne) {
    const auto player = SoundPlayerFactory::GetSoundPlayer<AudioClipPlayer>(true);
    EXPECT_EQ(SoundPlayerFactory::GetSoundPlayer<AudioClipPlayer>(true), player);
    // One owner is this test and the other is the pool.
    EXPECT_EQ(player.use_count(), 2);
    player->Dispose();
    EXPECT_NE(SoundPlayerFactory::GetSoundPlayer<AudioClipPlayer>(true), player);
}

using SceneHelpersTest = SceneFixture;

TEST_F(SceneHelpersTest, ATimerTicksOnceAnIntervalHoweverOftenItIsStarted) {
    auto timer = std::make_unique<EngineTimer>(1);
    int ticks = 0;
    timer->Elapsed.Add([&](float) {
        // The handler destroys the timer while its own event is being raised, which the timer must
        // survive.
        if (++ticks == 3) timer.reset();
    });
    timer->Start();
    timer->Stop();
    timer->Start();
    // A second Start must not add a second beat: 2.5 seconds give 2 ticks, not 4.
    timer->Start();
    engine.StepFor(2.5);
    EXPECT_EQ(ticks, 2);
    engine.StepFor(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(Node::FindInScene("_Timer"));
}

TEST_F(SceneHelpersTest, WaitToDestroyNeedsATime) {
    // Without a waitSecond the node stays for good.
    const auto staying = Node::Create("a")->AddComponent<WaitToDestroy>();
    const auto going = Node::Create("b")->AddComponent<WaitToDestroy>();
    int told = 0;
    going->waitSecond = 1.5f;
    going->param = 7;
    // The cast needs the exact type stored, here an int.
    going->callback = [&](const std::any& param) { told = std::any_cast<int>(param); };
    engine.StepFor(1.4);
    EXPECT_TRUE(going);
    engine.StepFor(0.2);
    EXPECT_EQ(told, 7);
    EXPECT_TRUE(staying && !going);
}

TEST_F(SceneHelpersTest, ASecondImmortalLeavesTheFirstInPlace) {
    const auto first = Node::Create("first")->AddComponent<ImmortalObjects>();
    const Ref<Node> second = Node::Create("second");
    second->AddComponent<ImmortalObjects>();
    // The second node is gone at once, without a step of the engine.
    EXPECT_FALSE(second);
    EXPECT_TRUE(first && ImmortalObjects::ins == first);
}

}  // namespace
}  // namespace tamsel
