// The decoder that a SpeechRecognizer drives. It lives in a library of its own, opened by the first recogniser, so
// that the speech model's large libraries load only when a player first speaks to a dog.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace tamsel {

class SpeechDecoder {
public:
    /// Words that stand for one phone each begin with this; what is heard as them is not speech.
    static constexpr std::string_view PhonePrefix = "phone_";

    /// Loads the model in that folder and its pronouncing dictionary. Throws if the library or the model is missing.
    static std::unique_ptr<SpeechDecoder> Open(const std::string& model);
    virtual ~SpeechDecoder() = default;

    virtual void AddWord(const std::string& word, const std::string& phones) = 0;
    /// Whether the dictionary knows how to say it.
    virtual bool Knows(const std::string& word) = 0;
    /// Names a search by a JSGF grammar; false if the grammar does not parse.
    virtual bool SetGrammar(const char* search, const std::string& grammar) = 0;
    /// The score of the best path through the search, and its words.
    virtual int Decode(const char* search, std::span<const int16_t> samples, std::string& words) = 0;
    /// How many frames of the last decoding's best path are speech.
    virtual int SpeechFrames() = 0;
};

/// What the library's entry point gives.
class SpeechDecoders {
public:
    static constexpr const char* File = "libtamsel_speech.so";
    static constexpr const char* Entry = "TamselSpeechDecoders";

    /// Null if the model cannot be loaded.
    virtual std::unique_ptr<SpeechDecoder> Make(const std::string& model) const = 0;

protected:
    ~SpeechDecoders() = default;
};

}  // namespace tamsel
