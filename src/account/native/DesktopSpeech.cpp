/*
 * Turns a held speak button into words and a volume, which are posted to the game as messages.
 * OpenListener begins a Listening and settles where its words come from: a text set by Say, the
 * microphone, or typing. CloseSpeeck ends it and sends the answer, while CancelSpeeck drops it
 * without one. Recorder gathers samples frame by frame, and Recognize passes them to a background
 * worker, which alone touches the recogniser. The state of the current press is shared by these
 * functions and is cleared as soon as the press ends, so a second close does nothing.
 */
#include "account/native/DesktopSpeech.h"

#include <cmath>
#include <optional>

#include "account/native/DesktopLayer.h"
#include "account/native/SpeechRecognizer.h"
#include "common/DebugTool.h"
#include "common/Text.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Background.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/scene/Node.h"
#include "lang/LocalLang.h"
#include "ui/InputDialogUI.h"
#include "world/pet/PetData.h"
#include "world/pet/PracticeData.h"
#include "world/platform/NativeConst.h"
#include "world/user/UserMgr.h"

namespace tamsel::DesktopSpeech {
namespace {

using namespace NativeConst;

constexpr int LongestWords = 20;
constexpr float LongestRecording = 8;  ///< seconds
constexpr int FullVolume = 30;
constexpr float LoudSpeech = 0.2f;  ///< the loudness, as root mean square, that fills the volume bars
constexpr int FramesPerVolume = 5;
/// How long the recogniser stays loaded after it last heard something: it holds some 20 MB, and a player who trains a
/// dog speaks again within seconds.
constexpr double IdleSeconds = 60;

struct Heard {
    std::string words;
    int volume = 0;
};

// Empty words are told as status "1" with nothing else, not even the stamp. Recognize relies on
// this to report speech that scored too low.
void Tell(const std::string& stamp, const Heard& heard) {
    JsonTable answer{{"plat", PLAT_IFLYTECK}, {"cmd", CMD_IFLY_SPEEK}};
    if (heard.words.empty()) {
        answer.Set(IFLY_STATUS, "1");
    } else {
        answer.Set(IFLY_STATUS, "0");
        answer.Set(IFLY_TEXT, heard.words);
        answer.Set(IFLY_ARG_VOLUME, heard.volume);
        answer.Set("timestamp", stamp);
    }
    DesktopLayer::Post(answer);
}

void TellVolume(int volume) {
    DesktopLayer::Post({{"plat", PLAT_IFLYTECK}, {"cmd", CMD_IFLY_VOLUME_CHANGE}, {IFLY_VOLUME, volume}});
}

// The root mean square, scaled so that LoudSpeech gives FullVolume: a loudness of 0.1 gives 0.1 /
// 0.2 * 30 = 15, and 0.2 or more gives 30. No samples count as silence, which also avoids a
// division by zero.
int Volume(std::span<const int16_t> samples) {
    if (samples.empty()) return 0;
    double sum = 0;
    for (const int16_t sample : samples) sum += static_cast<double>(sample) * sample;
    const double loudness = std::sqrt(sum / static_cast<double>(samples.size())) / INT16_MAX;
    return std::min(FullVolume, static_cast<int>(std::lround(loudness / LoudSpeech * FullVolume)));
}

/// A WAV file of one channel at the recogniser's rate.
std::string Wav(std::span<const int16_t> samples) {
    const auto bytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
    std::string file;
    // Writes the lowest byte first, as WAV requires, whatever the machine's own order.
    const auto put = [&file](uint32_t value, int size) {
        for (int i = 0; i < size; ++i) file += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    file += "RIFF";
    // The size of all that follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the
    // data chunk's header, then the samples. For 8000 samples that is 36 + 16000 = 16036.
    put(36 + bytes, 4);
    file += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // plain samples
    put(1, 2);  // one channel
    put(SpeechRecognizer::Rate, 4);
    // Bytes per second, then bytes per sample, then bits per sample. All three follow from one
    // channel of 16 bits and must change with it.
    put(SpeechRecognizer::Rate * 2, 4);
    put(2, 2);
    put(16, 2);
    file += "data";
    put(bytes, 4);
    file.append(reinterpret_cast<const char*>(samples.data()), bytes);
    return file;
}

/// The commands' names and the player's dogs' names, each whole and word by word, in lower case.
std::vector<std::string> Vocabulary() {
    std::vector<std::string> names;
    for (const auto& [id, command] : PracticeMgr::i().idToData) names.push_back(command->name);
    if (const Ptr<UserData> me = UserMgr::i().MyUserData())
        for (const Ptr<PetData>& pet : me->GetAllMyPetVisibleDatas(false)) names.push_back(pet->m_NickName);
    std::vector<std::string> phrases;
    const auto add = [&phrases](std::string phrase) {
        if (!phrase.empty() && std::ranges::find(phrases, phrase) == phrases.end())
            phrases.push_back(std::move(phrase));
    };
    for (const std::string& name : names) {
        std::string plain = text::ToLower(name);
        // Apostrophes stay, as they are part of a word; everything else that is no letter parts
        // words. "Roll-Over!" becomes "roll over", and then "roll" and "over" are added too.
        for (char& c : plain)
            if (!std::isalpha(static_cast<unsigned char>(c)) && c != '\'') c = ' ';
        std::vector<std::string> words = text::Split(text::Trim(plain), ' ');
        // Neighbouring separators leave empty words behind. A name without letters ends up with no
        // words at all, and `add` skips its empty phrase.
        std::erase(words, "");
        add(text::Join(words, " "));
        for (std::string& word : words) add(std::move(word));
    }
    return phrases;
}

/// The worker's only: loaded there at first use, and let go there once nothing has been heard for a while.
std::unique_ptr<SpeechRecognizer> recognizer;
/// On the main thread: whether the recogniser was asked for since it was last let go, and when it last was.
bool recognizerWanted = false;
double lastWanted = 0;

SpeechRecognizer::Heard Decode(const std::vector<std::string>& phrases, const std::vector<int16_t>& samples) {
    try {
        // If loading throws, the pointer stays null, so the next recording tries again. The empty
        // result is told to the game as nothing heard.
        if (!recognizer) recognizer = std::make_unique<SpeechRecognizer>();
        recognizer->Listen(phrases);
        return recognizer->Recognize(samples);
    } catch (const std::exception& error) {
        DebugTool::LogError("[DesktopSpeech] {}", error.what());
        return {};
    }
}

/// One press of a speak button.
struct Listening {
    std::string stamp;     ///< the request's, which the answer carries back
    std::string savePath;  ///< where the recording is kept, if anywhere
    bool recording = false;
};

/// Collects what the microphone hears while the button is held, and shows how loud it is.
class Recorder final : public System {
public:
    static Recorder& i() { return Engine::Get<Recorder>(); }

    bool Start() {
        samples.clear();
        read = 0;
        frames = 0;
        // The buffer is a second longer than the part that Collect keeps.
        return Microphone::Default().Start(LongestRecording + 1, SpeechRecognizer::Rate);
    }

    std::vector<int16_t> Stop() {
        // Fetches what has arrived since the last frame, before the microphone is stopped.
        Collect();
        Microphone::Default().Stop();
        return std::move(samples);
    }

    void Run(Phase phase) override {
        if (phase != Phase::Simulation) return;
        if (!Microphone::Default().IsRecording()) return LetGoOfTheRecognizerIfIdle();
        const size_t before = samples.size();
        Collect();
        // Measures only this frame's new samples. Once the recording is full there are none, and
        // the volume falls to 0.
        volume.push_back(Volume(std::span(samples).subspan(before)));
        // Tells the loudest of the last few frames, so that a short peak between two messages
        // still shows. The exchange empties the list for the next round.
        if (++frames % FramesPerVolume == 0) TellVolume(std::ranges::max(std::exchange(volume, {})));
    }

private:
    static void LetGoOfTheRecognizerIfIdle() {
        if (!recognizerWanted || Time::Real() - lastWanted < IdleSeconds) return;
        // Cleared at once, so that the release is asked for only once and not in each idle frame.
        // The reset itself goes to the worker, because the recogniser is used there.
        recognizerWanted = false;
        Background::Run([] { recognizer.reset(); }, [] {});
    }

    void Collect() {
        const Microphone& microphone = Microphone::Default();
        const int size = microphone.Size();
        // The position wraps round at the end of the buffer. With a size of 100, a last read at 90
        // and a position of 10, (10 - 90 + 100) % 100 gives 20 new samples. A buffer of size 0
        // gives 0 instead of dividing by zero.
        const int due = (microphone.Position() - read + size) % std::max(size, 1);
        std::vector<float> fresh(due);
        microphone.Read(read, fresh);
        read = microphone.Position();
        // What goes beyond LongestRecording is dropped, while `read` still moves on.
        const auto room = static_cast<size_t>(LongestRecording * SpeechRecognizer::Rate) - samples.size();
        // Clamping comes first, as a sample beyond 1 would not fit 16 bits: 1.5 becomes 32767.
        for (const float sample : std::span(fresh).first(std::min(fresh.size(), room)))
            samples.push_back(static_cast<int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * INT16_MAX)));
    }

    std::vector<int16_t> samples;
    std::vector<int> volume;
    int read = 0;
    int64_t frames = 0;
};

std::optional<Listening> listening;
std::optional<std::string> said;
bool sayingRecording = false;

bool HearsVoices() {
    return !Device::Language().starts_with("zh") && Microphone::Default().IsAvailable();
}

void Keep(const std::string& path, std::span<const int16_t> samples) {
    if (path.empty()) return;
    try {
        WriteFileAtomically(path, Wav(samples));
    } catch (const std::exception& error) {
        DebugTool::LogError("[DesktopSpeech] {}", error.what());
    }
}

/// In training a word is judged from a lower score than a word that a dog should obey.
void Recognize(const Listening& heard, std::vector<int16_t> samples) {
    // The file and the volume need the samples before they are moved into the background work. A
    // failure to save is only logged, and recognition goes on.
    Keep(heard.savePath, samples);
    // A path to save to is what marks a request as training.
    const float least = LeastScore(!heard.savePath.empty());
    const int volume = Volume(samples);
    recognizerWanted = true;
    lastWanted = Time::Real();
    // The vocabulary is built here, before the work is handed over, so the worker reads copies and
    // not the live commands and pets.
    Background::Compute([phrases = Vocabulary(), samples = std::move(samples)] { return Decode(phrases, samples); },
                        [stamp = heard.stamp, least, volume](const SpeechRecognizer::Heard& result) {
                            // Counted again from the result, so that the time spent recognising
                            // does not use up the idle time.
                            lastWanted = Time::Real();
                            DebugTool::Log("[DesktopSpeech] heard \"{}\" at {:.2f}", result.words, result.score);
                            Tell(stamp, {result.score >= least ? result.words : "", volume});
                        });
}

void AskForWords(const std::string& stamp) {
    InputDialogUI::OpenUI(
        [stamp](const std::string& words) {
            // Typed words have no loudness, so they are given half of the full volume, 15.
            Tell(stamp, {words, FullVolume / 2});
        },
        LocalLang::OKBTN, LongestWords, LocalLang::SPEECH_TYPE_WORDS);
}

}  // namespace

void OpenListener(const NativeCall& call) {
    // A press that was never closed is replaced here and gets no answer.
    listening = Listening{call.args.Text(REQ_TIME), call.args.Text(SAVE_PATH)};
    // Words set by Say take precedence, and the microphone is then not started. If it fails to
    // start, the game is told that words will be typed; the text box itself opens on closing.
    if (!said && HearsVoices()) listening->recording = Recorder::i().Start();
    if (listening->recording || said)
        TellVolume(0);
    else
        DesktopLayer::Post({{"plat", PLAT_IFLYTECK}, {"cmd", CMD_IFLY_TYPE_WORDS}});
}

void CloseSpeeck(const NativeCall&) {
    if (!listening) return;
    const Listening heard = *std::exchange(listening, std::nullopt);
    if (heard.recording) {
        Recognize(heard, Recorder::i().Stop());
        // The simulated speech serves one closed listening. It is taken away only after Stop has
        // collected the last of it.
        if (std::exchange(sayingRecording, false)) Microphone::Default().Simulate(nullptr);
    } else if (said) {
        Tell(heard.stamp, {*std::exchange(said, std::nullopt), FullVolume / 2});
    } else {
        AskForWords(heard.stamp);
    }
}

void CancelSpeeck(const NativeCall&) {
    // The samples are thrown away. Words from Say or a simulated recording stay in place for the
    // next listening.
    if (std::exchange(listening, std::nullopt) && Microphone::Default().IsRecording()) Recorder::i().Stop();
}

void ReadRecord(const NativeCall& call) {
    const std::string path = call.args.Text(FILE_PATH);
    const std::optional<std::string> bytes = ReadFile(path);
    const Ref<Node> root = Node::FindInScene(NATIVE_TO_ENGINE_OBJ);
    if (!bytes || !root) return DebugTool::Log("[DesktopSpeech] nothing to play at {}", path);
    try {
        // The source on the root node is used again for each recording, not added anew.
        root->GetOrAddComponent<AudioSource>()->Play(AudioClip::FromBytes(*bytes, path));
    } catch (const std::exception& error) {
        DebugTool::LogError("[DesktopSpeech] {}", error.what());
    }
}

void Say(std::string words) {
    said = std::move(words);
}

void SayRecording(Ptr<AudioClip> speech) {
    // Words left over from Say would keep the microphone from starting, and the recording would
    // not be heard.
    said.reset();
    sayingRecording = true;
    Microphone::Default().Simulate(std::move(speech));
}

}  // namespace tamsel::DesktopSpeech
