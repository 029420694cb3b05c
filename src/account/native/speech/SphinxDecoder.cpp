// The speech decoder over pocketsphinx: a library of its own, which the game opens for its first recogniser.
#include <pocketsphinx.h>

#include "account/native/SpeechDecoder.h"

namespace tamsel {
namespace {

// Tells real words from the decoder's fillers, such as <sil> or [NOISE], and from the single-phone
// words. Hence SpeechFrames gives 0 after a search through the phones alone, and must be asked
// after the phrases are decoded.
bool IsSpeech(std::string_view word) {
    return !word.empty() && word.front() != '<' && word.front() != '[' && !word.starts_with(SpeechDecoder::PhonePrefix);
}

class SphinxDecoder final : public SpeechDecoder {
public:
    /// Takes the configuration; check `IsOpen` after.
    explicit SphinxDecoder(cmd_ln_t* config) : config(config), ps(config ? ps_init(config) : nullptr) {}
    ~SphinxDecoder() override {
        if (ps) ps_free(ps);
        if (config) cmd_ln_free_r(config);
    }

    bool IsOpen() const { return ps != nullptr; }

    void AddWord(const std::string& word, const std::string& phones) override {
        // FALSE leaves the active search as it is, so words are added before the grammar that uses
        // them is set.
        ps_add_word(ps, word.c_str(), phones.c_str(), FALSE);
    }

    bool Knows(const std::string& word) override {
        // The library allocates this text and the caller must free it; ckd_free accepts null.
        char* sounds = ps_lookup_word(ps, word.c_str());
        const bool known = sounds != nullptr;
        ckd_free(sounds);
        return known;
    }

    bool SetGrammar(const char* search, const std::string& grammar) override {
        return ps_set_jsgf_string(ps, search, grammar.c_str()) >= 0;
    }

    int Decode(const char* search, std::span<const int16_t> samples, std::string& words) override {
        ps_set_search(ps, search);
        ps_start_utt(ps);
        // The size counts samples, not bytes. TRUE says that this is the whole utterance, so
        // nothing more may be fed before it ends.
        ps_process_raw(ps, samples.data(), samples.size(), FALSE, TRUE);
        ps_end_utt(ps);
        int32 score = 0;
        const char* hypothesis = ps_get_hyp(ps, &score);
        // The text belongs to the decoder, so it is copied. No hypothesis becomes an empty string,
        // which the recogniser takes as nothing heard.
        words = hypothesis ? hypothesis : "";
        return score;
    }

    int SpeechFrames() override {
        int frames = 0;
        // The iterator frees itself when ps_seg_next runs past the last segment, so leaving this
        // loop early would leak it.
        for (ps_seg_t* seg = ps_seg_iter(ps); seg; seg = ps_seg_next(seg))
            if (IsSpeech(ps_seg_word(seg))) {
                int first = 0, last = 0;
                ps_seg_frames(seg, &first, &last);
                // Both ends are inclusive: a word from frame 10 to frame 14 counts 5.
                frames += last - first + 1;
            }
        return frames;
    }

private:
    cmd_ln_t* config;
    ps_decoder_t* ps;
};

class SphinxDecoders final : public SpeechDecoders {
public:
    std::unique_ptr<SpeechDecoder> Make(const std::string& model) const override {
        auto decoder = std::make_unique<SphinxDecoder>(
            cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", (model + "/en-us").c_str(), "-dict",
                        (model + "/cmudict-en-us.dict").c_str(), "-logfn", "/dev/null", nullptr));
        // Dropping the decoder here also frees a configuration that was parsed but could not be
        // opened.
        if (!decoder->IsOpen()) return nullptr;
        return decoder;
    }
};

}  // namespace
}  // namespace tamsel

extern "C" __attribute__((visibility("default"))) const void* TamselSpeechDecoders() {
    static const tamsel::SphinxDecoders decoders;
    // The cast to the base comes before the pointer loses its type, because the caller can only
    // turn the void pointer back into a SpeechDecoders.
    return static_cast<const tamsel::SpeechDecoders*>(&decoders);
}
