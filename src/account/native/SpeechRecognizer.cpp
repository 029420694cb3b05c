#include "account/native/SpeechRecognizer.h"

#include <pocketsphinx.h>

#include <algorithm>
#include <cmath>

#include "common/Engine.h"
#include "common/Text.h"

namespace tamsel {
namespace {

constexpr char Phrases[] = "phrases", Phones[] = "phones";

/// The model's phones. A recording is decoded twice: once as one of the phrases, once as any run of these. How much
/// better the free run fits, for each frame of speech, tells a word said from another word.
constexpr const char* PhoneSet[] = {"AA", "AE", "AH", "AO", "AW", "AY", "B",  "CH", "D", "DH", "EH", "ER", "EY",
                                    "F",  "G",  "HH", "IH", "IY", "JH", "K",  "L",  "M", "N",  "NG", "OW", "OY",
                                    "P",  "R",  "S",  "SH", "T",  "TH", "UH", "UW", "V", "W",  "Y",  "Z",  "ZH"};

/// Measured with synthesised voices: a word said clearly fits within 5 points a frame of the free run, another
/// word falls 8 or more behind.
constexpr double Midpoint = -5, Spread = 2.5;

std::string PhoneWord(std::string_view phone) {
    return "phone_" + text::ToLower(phone);
}

bool IsSpeech(std::string_view word) {
    return !word.empty() && word.front() != '<' && word.front() != '[' && !word.starts_with("phone_");
}

}  // namespace

struct SpeechRecognizer::Decoder {
    explicit Decoder(cmd_ln_t* config) : config(config), ps(config ? ps_init(config) : nullptr) {}
    ~Decoder() {
        if (ps) ps_free(ps);
        if (config) cmd_ln_free_r(config);
    }

    /// The score of the best path through the search, and its words.
    int Decode(const char* search, std::span<const int16_t> samples, std::string& words) {
        ps_set_search(ps, search);
        ps_start_utt(ps);
        ps_process_raw(ps, samples.data(), samples.size(), FALSE, TRUE);
        ps_end_utt(ps);
        int32 score = 0;
        const char* hypothesis = ps_get_hyp(ps, &score);
        words = hypothesis ? hypothesis : "";
        return score;
    }

    int SpeechFrames() {
        int frames = 0;
        for (ps_seg_t* seg = ps_seg_iter(ps); seg; seg = ps_seg_next(seg))
            if (IsSpeech(ps_seg_word(seg))) {
                int first = 0, last = 0;
                ps_seg_frames(seg, &first, &last);
                frames += last - first + 1;
            }
        return frames;
    }

    cmd_ln_t* config;
    ps_decoder_t* ps;
};

SpeechRecognizer::SpeechRecognizer() {
    const std::string model = SPEECH_MODEL_DIR;
    decoder =
        std::make_unique<Decoder>(cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", (model + "/en-us").c_str(), "-dict",
                                              (model + "/cmudict-en-us.dict").c_str(), "-logfn", "/dev/null", nullptr));
    if (!decoder->ps) throw Error("the speech model at {} cannot be loaded", model);
    std::vector<std::string> phones;
    for (const char* phone : PhoneSet) {
        phones.push_back(PhoneWord(phone));
        ps_add_word(decoder->ps, phones.back().c_str(), phone, FALSE);
    }
    const std::string grammar =
        fmt::format("#JSGF V1.0; grammar phones; public <any> = ({})+;", text::Join(phones, " | "));
    ps_set_jsgf_string(decoder->ps, Phones, grammar.c_str());
}

SpeechRecognizer::~SpeechRecognizer() = default;

std::vector<std::string> SpeechRecognizer::Listen(std::span<const std::string> phrases) {
    const auto known = [this](const std::string& phrase) {
        const std::vector<std::string> words = text::Split(phrase, ' ');
        return !words.empty() && std::ranges::all_of(words, [this](const std::string& word) {
            char* sounds = ps_lookup_word(decoder->ps, word.c_str());
            const bool found = sounds != nullptr;
            ckd_free(sounds);
            return found;
        });
    };
    std::vector<std::string> kept;
    std::ranges::copy_if(phrases, std::back_inserter(kept), known);
    if (kept == listened) return kept;
    listened = kept;
    if (kept.empty()) return kept;
    const std::string grammar =
        fmt::format("#JSGF V1.0; grammar phrases; public <said> = {};", text::Join(kept, " | "));
    if (ps_set_jsgf_string(decoder->ps, Phrases, grammar.c_str()) < 0) throw Error("a grammar of {}", grammar);
    return kept;
}

SpeechRecognizer::Heard SpeechRecognizer::Recognize(std::span<const int16_t> samples) {
    if (listened.empty() || samples.empty()) return {};
    Heard heard;
    const int said = decoder->Decode(Phrases, samples, heard.words);
    const int frames = decoder->SpeechFrames();
    if (heard.words.empty() || frames == 0) return {};
    std::string phones;
    const int free = decoder->Decode(Phones, samples, phones);
    const double behind = static_cast<double>(said - free) / frames;
    heard.score = static_cast<float>(1 / (1 + std::exp(-(behind - Midpoint) / Spread)));
    return heard;
}

}  // namespace tamsel
