// What the speech recogniser heard.
#pragma once

#include <string>

namespace tamsel {

enum class SoundResultType { SOUND_LOW, SOUND_HEIGHT, SOUND_SUCCESS, SOUND_ERROR };

struct SoundResult {
    static constexpr char RECOGNIZED[] = "0", FAILED[] = "1";

    std::string ToString() const;

    SoundResultType resultType = SoundResultType::SOUND_LOW;
    std::string recognizedWord;
    int avgVolume = 0;
    std::string recognizedStatus;
    std::string requestStamp;  ///< That of the listening that heard it.
};

}  // namespace tamsel
