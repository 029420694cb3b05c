// Hears which of a few words or phrases a short recording holds, and how sure it is of that.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tamsel {

class SpeechDecoder;

class SpeechRecognizer {
public:
    /// The rate of the recordings it hears.
    static constexpr int Rate = 16000;

    struct Heard {
        std::string words;  ///< Empty when it heard nothing it knows.
        float score = 0;    ///< From 0 to 1: about 0.5 for a word said sloppily, 0.2 and below for another word.
    };

    /// Loads the English model, which takes a moment: do it away from the main thread. Throws if it is missing.
    SpeechRecognizer();
    ~SpeechRecognizer();

    /// How many are loaded, on any thread.
    static int Loaded() { return loaded; }

    /// Listens for these from now on. Words that the pronouncing dictionary lacks cannot be heard and are left out,
    /// with every phrase that holds one; the phrases kept are returned.
    std::vector<std::string> Listen(std::span<const std::string> phrases);
    Heard Recognize(std::span<const int16_t> samples);

private:
    static inline std::atomic<int> loaded = 0;

    std::unique_ptr<SpeechDecoder> decoder;
    std::vector<std::string> listened;
};

}  // namespace tamsel
