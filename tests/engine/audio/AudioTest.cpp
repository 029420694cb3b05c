/*
 * Checks playback on two clocks: the engine's steps, which move a source's position even with no
 * device, and a real device, whose output SDL's disk driver writes to a file. Tests of the second
 * kind set the driver's environment variables before OpenDevice and then poll the file through
 * AwaitPlayed, because the device plays in its own time. The other tests cover reading long clips
 * piece by piece, refusing broken files and recording into a ring.
 */
#include "engine/audio/Audio.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "tests/engine/audio/Wav.h"
#include "tests/engine/scene/SceneFixture.h"

namespace engine {
namespace {

/// Reads what the device has played into `file` until `enough` says so, for as long as a busy machine may take to play
/// it. Returns whether it came to that.
bool AwaitPlayed(const std::filesystem::path& file, const std::function<bool(const std::string&)>& enough) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // A file that does not exist yet reads as empty, so `enough` must cope with an empty
        // string.
        if (enough(ReadFile(file).value_or(""))) return true;
    }
    return false;
}

class AudioTest : public SceneFixture {
protected:
    /// A resource file of `count` samples at 32 kHz in two channels, each its place in the file modulo 1000.
    Ptr<AudioClip> LongClip(size_t count) {
        // `count` covers both channels, so the clip lasts count / 2 / 32000 seconds.
        std::vector<int16_t> samples(count);
        for (size_t i = 0; i < count; ++i) samples[i] = int16_t(i % 1000);
        const std::filesystem::path folder = Device::DataFolder() / "sounds";
        std::filesystem::create_directories(folder);
        WriteFileAtomically(folder / "long.wav", Wav(samples, 32000, 2));
        Resources::Mount(folder);
        return Resources::Load<AudioClip>("long");
    }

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
    // After two whole turns of the one-second loop, 0.3 s of the third have played.
    EXPECT_NEAR(source->Position(), 0.3, 1e-4);
    source->GetNode().SetActive(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    // Resuming is not a start, nor is Play on an inactive node, so only the two earlier calls to
    // Play are listed.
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
        return AwaitPlayed(output, [&](const std::string& mixed) {
            // Starts far from any expected level, so that an empty file is not taken for silence.
            int16_t last[2] = {-999, -999};
            // A frame is two 16-bit samples, 4 bytes, and the file may end in the middle of one.
            // With 10 bytes written, 10 / 4 * 4 - 4 = 4, so the last whole frame is bytes 4 to 7.
            if (mixed.size() >= sizeof last) std::memcpy(last, &mixed[mixed.size() / 4 * 4 - 4], sizeof last);
            return std::abs(last[0] - left) < 60 && std::abs(last[1] - right) < 60;
        });
    };
    // The samples of 8000 at volume 0.5 give 4000 in the right ear, where the source stands; the
    // left ear gets 0.3 of that.
    EXPECT_TRUE(comesToSound(1200, 4000));
    // Lets go of the clip and the source while the sound is playing; the device must fall silent
    // all the same.
    clip = nullptr;
    source->GetNode().DestroyNow();
    engine.Step();
    EXPECT_TRUE(comesToSound(0, 0));
}

TEST_F(AudioTest, AStreamedSoundReachesTheDeviceInOrder) {
    const std::filesystem::path output = Device::DataFolder() / "streamed.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    Audio::Current().OpenDevice();
    source->Play(LongClip(AudioClip::MostHeld + 2000), true);
    std::vector<int16_t> mixed;
    AwaitPlayed(output, [&](const std::string& bytes) {
        mixed.resize(bytes.size() / 2);
        if (!mixed.empty()) std::memcpy(mixed.data(), bytes.data(), mixed.size() * 2);  // nothing written yet
        return mixed.size() >= 20000;
    });
    // Skips the silence before the sound and also the clip's first sample, which is 0. The first
    // sample found is therefore number 1, and first[i] must be (1 + i) % 1000.
    const auto first = std::ranges::find_if(mixed, [](int16_t sample) { return sample != 0; });
    // Also catches a wait that ran out: with nothing played, `first` is the end and the distance
    // is 0.
    ASSERT_GE(mixed.end() - first, 2000);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(first[i], (1 + i) % 1000) << i;
}

TEST_F(AudioTest, ALongSoundFromTheFilesIsReadFromItsFileAsItIsPlayed) {
    // Longer than MostHeld, the most samples a clip keeps in memory.
    const size_t count = AudioClip::MostHeld + 2000;
    const Ptr<AudioClip> streamed = LongClip(count);
    ASSERT_TRUE(streamed->IsStreamed());
    EXPECT_TRUE(streamed->Samples().empty());
    EXPECT_EQ(streamed->Name(), "long");
    EXPECT_NEAR(streamed->Length(), double(count / 2) / 32000, 1e-6);
    const std::string bytes = Resources::ReadFile("long.wav").value_or("");
    EXPECT_TRUE(AudioClip::FromPrepared(AudioClip::Prepare(bytes, "long.wav"), "long.wav")->IsStreamed())
        << "read ahead";

    // Two readers of one clip, each with its own place in it.
    AudioClip::Reader looping(*streamed), once(*streamed);
    // Ten samples short of the whole, so the next read of 20 crosses the end: 10 come from the end
    // of the file and 10 from beyond it.
    std::vector<int16_t> block(count - 10);
    EXPECT_TRUE(looping.Read(block, true));
    EXPECT_EQ(block[999], 999);
    EXPECT_TRUE(looping.Read(std::span(block).first(20), true));
    EXPECT_EQ(block[9], int16_t((count - 1) % 1000));
    EXPECT_EQ(block[10], 0) << "from the start again";
    EXPECT_EQ(block[19], 9);
    EXPECT_TRUE(once.Read(block, false));
    EXPECT_FALSE(once.Read(std::span(block).first(20), false));
    EXPECT_EQ(block[9], int16_t((count - 1) % 1000));
    // The read before left 19 in this place, so the 0 shows that silence is written over old
    // samples.
    EXPECT_EQ(block[19], 0) << "silence after the end";

    const Ptr<AudioClip> whole = streamed->Converted(32000, 1);
    EXPECT_FALSE(whole->IsStreamed());
    // Mixing two channels down to one halves the number of samples.
    EXPECT_EQ(whole->Samples().size(), count / 2);

    Resources::MountFiles({{"held.wav", Wav(std::vector<int16_t>(count), 32000, 2)}});
    EXPECT_FALSE(Resources::Load<AudioClip>("held")->IsStreamed()) << "there is no file to read it from";
}

TEST_F(AudioTest, RefusesBrokenFilesByName) {
    // Nothing at all, no proper header, and a header of 44 bytes cut off after 30.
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
    // With no clip to simulate, there is nothing to record and Start returns false.
    EXPECT_FALSE(microphone.Start(1, 8000));

    microphone.Simulate(AudioClip::FromSamples("speech", std::vector<float>(8000, 0.5f), 8000));
    ASSERT_TRUE(microphone.Start(1, 8000));
    engine.StepFor(1.2);
    // 1.2 s at 8000 samples a second are 9600, and the ring holds one second, so the place is 9600
    // - 8000 = 1600.
    EXPECT_EQ(microphone.Position(), 1600);
    float acrossTheEnd[2];
    microphone.Read(microphone.Size() - 1, acrossTheEnd);
    EXPECT_NEAR(acrossTheEnd[0], 0.5, 1e-3);
    // This read wraps round to the ring's first sample. The speech lasted one second, so its
    // second turn has overwritten that sample with silence.
    EXPECT_EQ(acrossTheEnd[1], 0);
}

}  // namespace
}  // namespace engine
