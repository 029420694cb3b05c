/*
 * Speaks words with the flite command, feeds the samples to a SpeechRecognizer and checks which
 * words come back, with what score, and what is returned for strange words, silence and no samples
 * at all. The tests built on the fixture share one recogniser, so the phrase list is set afresh
 * before each of them; where flite cannot be run they are skipped. The last test needs no
 * synthesiser: it plays a recorded word to the running game and follows the number of loaded
 * recognisers up, down and up again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "account/native/SpeechRecognizer.h"
#include "common/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/device/Files.h"
#include "tools/drive/Driver.h"

namespace tamsel {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> Phrases = {"sit",      "down",  "come here", "lie down", "roll over", "beg",
                                          "backflip", "wave",  "stay",      "fetch",    "jump",      "speak",
                                          "max",      "bella", "biscuit",   "luna"};

/// Words spoken by the synthesiser of the test machine, at the recogniser's rate.
class Speech : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // When the command fails the pointer stays null, and that is what SetUp tests before it
        // skips.
        if (std::system("flite -lv > /dev/null 2>&1") == 0) recognizer = std::make_unique<SpeechRecognizer>();
    }
    // The pointer is static, so without this the recogniser would stay in memory until the process
    // exits.
    static void TearDownTestSuite() { recognizer.reset(); }

    void SetUp() override {
        if (!recognizer) GTEST_SKIP() << "flite is not installed";
        // A test may leave another list behind, as the one with the invented word does, so the
        // phrases are set again here.
        recognizer->Listen(Phrases);
    }

    // The words stand between single quotes in a shell command, so they must not hold an
    // apostrophe. The folder has to exist already. The file is named after the voice, so the next
    // phrase of that voice overwrites it.
    std::vector<int16_t> Spoken(const std::string& words, const std::string& voice) {
        const fs::path file = folder / (voice + ".wav");
        const std::string command = fmt::format("flite -voice {} -t '{}' -o {}", voice, words, file.string());
        // A fatal assertion would not compile here, because those need a function that returns
        // void.
        if (std::system(command.c_str()) != 0) ADD_FAILURE() << command;
        const Ptr<AudioClip> clip =
            AudioClip::FromBytes(ReadFile(file).value_or(""), file.string())->Converted(SpeechRecognizer::Rate, 1);
        return {clip->Samples().begin(), clip->Samples().end()};
    }

    static inline std::unique_ptr<SpeechRecognizer> recognizer;
    // The process id keeps test runs at the same time apart. This is just a path: the tests that
    // speak create the folder and remove it.
    const fs::path folder = fs::temp_directory_path() / fmt::format("speech-{}", ::getpid());
};

TEST_F(Speech, KnowsMostWordsOfThreeVoicesAndIsSureOfThem) {
    fs::create_directories(folder);
    int right = 0, sure = 0, said = 0;
    std::chrono::duration<double, std::milli> longest{};
    for (const char* voice : {"kal16", "slt", "rms"})
        for (const std::string& phrase : Phrases) {
            const std::vector<int16_t> samples = Spoken(phrase, voice);
            // Started after the synthesis, so the time covers recognition alone. It is printed and
            // not asserted, as it depends on the machine.
            const auto start = std::chrono::steady_clock::now();
            const SpeechRecognizer::Heard heard = recognizer->Recognize(samples);
            longest =
                std::max<std::chrono::duration<double, std::milli>>(longest, std::chrono::steady_clock::now() - start);
            ++said;
            right += heard.words == phrase;
            sure += heard.words == phrase && heard.score >= 0.4f;
        }
    fs::remove_all(folder);
    std::cout << fmt::format("{} of {} right, {} of them at 0.4 or more; {:.0f} ms at most\n", right, said, sure,
                             longest.count());
    // Three voices times 16 phrases make 48, so 8 may be misheard. A word counts as sure when it
    // is also right, so `sure` cannot exceed `right`.
    EXPECT_GE(right, 40);
    EXPECT_GE(sure, 38);
}

TEST_F(Speech, OtherWordsAndSilenceScoreLow) {
    fs::create_directories(folder);
    int doubtful = 0;
    const char* others[] = {"banana", "computer", "table", "orange", "telephone", "yesterday"};
    for (const char* word : others) doubtful += recognizer->Recognize(Spoken(word, "slt")).score < 0.4f;
    fs::remove_all(folder);
    EXPECT_GE(doubtful, 5);
    // As many zero samples as the rate make one second of silence.
    EXPECT_EQ(recognizer->Recognize(std::vector<int16_t>(SpeechRecognizer::Rate, 0)).words, "");
    EXPECT_EQ(recognizer->Recognize({}).words, "");
}

TEST_F(Speech, WordsMissingFromTheDictionaryAreLeftOut) {
    fs::create_directories(folder);
    // A phrase goes out whole if one of its words is unknown, as "good zorbluxt" does; the rest
    // keep their order.
    const std::vector<std::string> kept =
        recognizer->Listen(std::vector<std::string>{"sit", "zorbluxt", "good zorbluxt", "down"});
    EXPECT_EQ(kept, (std::vector<std::string>{"sit", "down"}));
    EXPECT_EQ(recognizer->Recognize(Spoken("sit", "slt")).words, "sit");
    fs::remove_all(folder);
}

TEST(SpeechInPlay, TheRecognizerIsLetGoAMinuteAfterItLastHeardAndComesBackForTheNextWord) {
    drive::Driver driver;
    driver.Run(R"(include parts/new-player.drive
room lobby
wait 1
tap Body
until visible MainUI/petsUI
tap MainUI/objTrain/=@HUD_TRAIN
until visible PracticeUI/selectUI
tap PracticeUI/btnSound[1]
until visible PracticeUI/trainUI)");
    const int before = SpeechRecognizer::Loaded();
    const std::string saySit = R"(say tests/fixtures/speech/sit.wav
press PracticeUI/soundOpen
wait 1.2
release
wait 1)";
    driver.Run(saySit);
    EXPECT_EQ(SpeechRecognizer::Loaded(), before + 1);
    // With the second waited after the release this makes about 51 seconds, still inside the
    // minute; the 15 below bring it to about 66.
    driver.Run("wait 50");
    EXPECT_EQ(SpeechRecognizer::Loaded(), before + 1) << "let go while the player may still be speaking";
    driver.Run("wait 15");
    EXPECT_EQ(SpeechRecognizer::Loaded(), before) << "kept after a minute without a word";
    // Heard twice in a row, the word is registered: the second time by a recogniser loaded again.
    driver.Run(saySit + "\nexpect requests 1 pets 100 sound_key=c2l0");
    EXPECT_EQ(SpeechRecognizer::Loaded(), before + 1);
}

}  // namespace
}  // namespace tamsel
