// The speech recogniser's answers: what it heard, and how loud the microphone is while it listens.
#pragma once

#include "account/platform/AbstractPlatform.h"

namespace tamsel {

class AndroidIFlyTekPlatform final : public AbsClientPlatform {
public:
    /// Its answers wait for no request.
    void DoNativeCallback(const Ptr<JSONObject>& json) override;

private:
    static Routine LogCheck();
};

}  // namespace tamsel
