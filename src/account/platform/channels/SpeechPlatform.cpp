#include "account/platform/channels/SpeechPlatform.h"

#include "client/GameBridge.h"
#include "client/TsClient.h"
#include "common/DebugTool.h"
#include "common/JSONObject.h"
#include "pet/training/PracticeUI.h"
#include "pet/training/SoundResult.h"
#include "pet/training/SoundSpeakUI.h"
#include "world/platform/NativeConst.h"

namespace tamsel {

using namespace NativeConst;

void AndroidIFlyTekPlatform::DoNativeCallback(const Ptr<JSONObject>& json) {
    DebugTool::Log("SetPlatformInfo {} {}", json->SendDataJosn(), json->RecdDataJosn());
    const JsonTable& answer = json->Recd();
    const std::string cmd = answer.Text("cmd");
    if (cmd == CMD_IFLY_SPEEK) {
        SoundResult result{.recognizedStatus = answer.Text(IFLY_STATUS)};
        if (result.recognizedStatus == SoundResult::RECOGNIZED) {
            result.avgVolume = answer.Int(IFLY_ARG_VOLUME);
            result.recognizedWord = answer.Text(IFLY_TEXT);
            result.requestStamp = answer.Text("timestamp");
        }
        if (const Ref<PracticeUI> panel = PracticeUI::i()) panel->OnSoundResult(result);
    } else if (cmd == CMD_IFLY_VOLUME_CHANGE) {
        if (const Ref<SoundSpeakUI> panel = SoundSpeakUI::i()) panel->OnVolumeChange(answer.Int(IFLY_VOLUME));
    } else if (cmd == CMD_IFLY_TYPE_WORDS) {
        if (const Ref<SoundSpeakUI> panel = SoundSpeakUI::i()) panel->ShowTyping();
    } else if (cmd == CMD_IFLY_CHECK && GameBridge::tsClient) {
        GameBridge::tsClient->StartRoutine(LogCheck());
    }
}

Routine AndroidIFlyTekPlatform::LogCheck() {
    co_await Seconds(1);
    DebugTool::Log("checkAndOpenListen");
}

}  // namespace tamsel
