#include "engine/audio/Audio.h"

#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "tests/engine/audio/Wav.h"
#include "tests/engine/scene/SceneFixture.h"

namespace engine {
namespace {

class AudioTest : public SceneFixture {
protected:
    Ptr<AudioClip> clip = AudioClip::FromBytes(SteadyWav(1), "Audio/hum.wav");
    Ref<AudioSource> source = Node::Create("source")->AddComponent<AudioSource>();
};

TEST_F(AudioTest, PlaysByTheRealClockWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    Audio::Current().OpenDevice();
    Time::SetScale(0);
    source->Play(clip);
    engine.StepFor(0.4);
    source->Pause();
    engine.StepFor(5);
    EXPECT_FALSE(source->IsPlaying());
    source->Resume();
    engine.StepFor(0.5);
    EXPECT_NEAR(source->Position(), 0.9, 1e-4);
    engine.StepFor(0.12);
    EXPECT_FALSE(source->IsPlaying());

    source->Play(clip, true);
    engine.StepFor(2.3);
    EXPECT_NEAR(source->Position(), 0.3, 1e-4);
    source->GetNode().SetActive(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    ASSERT_EQ(Audio::Current().Started().size(), 2u);
    EXPECT_EQ(Audio::Current().Started().back().name, "Audio/hum");
}

TEST_F(AudioTest, ReachesTheDeviceAtItsVolumeAndFromItsSide) {
    const std::filesystem::path output = Device::DataFolder() / "mixed.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    Audio::Current().OpenDevice();
    Node::Create("ears")->AddComponent<AudioListener>();
    source->GetNode().SetPosition({100, 0, 0});
    source->spatial = true;
    source->SetVolume(0.5f);
    source->Play(clip, true);

    const auto comesToSound = [&](int left, int right) {
        for (int tries = 0; tries < 500; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const std::string mixed = ReadFile(output).value_or("");
            int16_t last[2] = {-999, -999};
            if (mixed.size() >= sizeof last) std::memcpy(last, &mixed[mixed.size() / 4 * 4 - 4], sizeof last);
            if (std::abs(last[0] - left) < 60 && std::abs(last[1] - right) < 60) return true;
        }
        return false;
    };
    EXPECT_TRUE(comesToSound(1200, 4000));
    clip = nullptr;
    source->GetNode().DestroyNow();
    engine.Step();
    EXPECT_TRUE(comesToSound(0, 0));
}

TEST_F(AudioTest, RefusesBrokenFilesByName) {
    for (const std::string& bytes : {std::string(), std::string("RIFF garbage"), SteadyWav(1).substr(0, 30)}) {
        try {
            AudioClip::FromBytes(bytes, "bad.wav");
            ADD_FAILURE() << "took " << bytes.size() << " bytes";
        } catch (const Error& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("bad.wav: "));
        }
    }
    EXPECT_THROW(AudioClip::FromSamples("voice", {}, 0), Error);
}

TEST_F(AudioTest, TheMicrophoneFillsARing) {
    Microphone& microphone = Microphone::Default();
    EXPECT_FALSE(microphone.Start(1, 8000));

    microphone.Simulate(AudioClip::FromSamples("speech", std::vector<float>(8000, 0.5f), 8000));
    ASSERT_TRUE(microphone.Start(1, 8000));
    engine.StepFor(1.2);
    EXPECT_EQ(microphone.Position(), 1600);
    float acrossTheEnd[2];
    microphone.Read(microphone.Size() - 1, acrossTheEnd);
    EXPECT_NEAR(acrossTheEnd[0], 0.5, 1e-3);
    EXPECT_EQ(acrossTheEnd[1], 0);
}

}  // namespace
}  // namespace engine
