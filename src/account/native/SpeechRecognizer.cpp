#include "account/native/SpeechRecognizer.h"

#include <algorithm>
#include <cmath>

#include "account/native/SpeechDecoder.h"
#include "common/Engine.h"
#include "common/Text.h"
#include "engine/core/Library.h"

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
    return std::string(SpeechDecoder::PhonePrefix) + text::ToLower(phone);
}

}  // namespace

std::unique_ptr<SpeechDecoder> SpeechDecoder::Open(const std::string& model) {
    std::unique_ptr<SpeechDecoder> decoder =
        OpenLibrary<const SpeechDecoders>(SpeechDecoders::File, SpeechDecoders::Entry).Make(model);
    if (!decoder) throw Error("the speech model at {} cannot be loaded", model);
    return decoder;
}

SpeechRecognizer::SpeechRecognizer() : decoder(SpeechDecoder::Open(SPEECH_MODEL_DIR)) {
    std::vector<std::string> phones;
    for (const char* phone : PhoneSet) {
        phones.push_back(PhoneWord(phone));
        decoder->AddWord(phones.back(), phone);
    }
    const std::string grammar =
        fmt::format("#JSGF V1.0; grammar phones; public <any> = ({})+;", text::Join(phones, " | "));
    decoder->SetGrammar(Phones, grammar);
    ++loaded;
}

SpeechRecognizer::~SpeechRecognizer() {
    --loaded;
}

std::vector<std::string> SpeechRecognizer::Listen(std::span<const std::string> phrases) {
    const auto known = [this](const std::string& phrase) {
        const std::vector<std::string> words = text::Split(phrase, ' ');
        return !words.empty() &&
               std::ranges::all_of(words, [this](const std::string& word) { return decoder->Knows(word); });
    };
    std::vector<std::string> kept;
    std::ranges::copy_if(phrases, std::back_inserter(kept), known);
    if (kept == listened) return kept;
    listened = kept;
    if (kept.empty()) return kept;
    const std::string grammar =
        fmt::format("#JSGF V1.0; grammar phrases; public <said> = {};", text::Join(kept, " | "));
    if (!decoder->SetGrammar(Phrases, grammar)) throw Error("a grammar of {}", grammar);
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
