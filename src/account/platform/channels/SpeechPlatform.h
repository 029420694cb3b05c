// The speech recogniser's answers: what it heard, and how loud the microphone is while it listens.
#pragma once

#include "account/platform/AbstractPlatform.h"
#include "common/Hook.h"

namespace tamsel {

class AndroidIFlyTekPlatform final : public AbsClientPlatform {
public:
    /// Its answers wait for no request.
    void DoNativeCallback(const Ptr<JSONObject>& json) override;

    // For the training window.

    /// The answer to a listening: its status and, once recognised, what was heard, how loud, and the stamp.
    static inline Hook<void(const JsonTable& answer)> SoundHeard;
    static inline Hook<void(int volume)> VolumeChanged;
    /// The recogniser asks for the words to be typed.
    static inline Hook<void()> TypeWords;

private:
    static Routine LogCheck();
};

}  // namespace tamsel
