/*
 * Sorts the recogniser's native answers by their cmd field and passes each to the hook a window
 * listens on, while a cmd that matches no case is only logged.
 */
#include "account/platform/channels/SpeechPlatform.h"

#include "client/GameBridge.h"
#include "client/TsClient.h"
#include "common/DebugTool.h"
#include "common/JSONObject.h"
#include "world/platform/NativeConst.h"

namespace tamsel {

using namespace NativeConst;

void AndroidIFlyTekPlatform::DoNativeCallback(const Ptr<JSONObject>& json) {
    DebugTool::Log("SetPlatformInfo {} {}", json->SendDataJosn(), json->RecdDataJosn());
    const JsonTable& answer = json->Recd();
    const std::string cmd = answer.Text("cmd");
    if (cmd == CMD_IFLY_SPEEK) {
        SoundHeard(answer);
    } else if (cmd == CMD_IFLY_VOLUME_CHANGE) {
        VolumeChanged(answer.Int(IFLY_VOLUME));
    } else if (cmd == CMD_IFLY_TYPE_WORDS) {
        TypeWords();
    } else if (cmd == CMD_IFLY_CHECK && GameBridge::tsClient) {
        // The routine runs on the client, so a check that comes while there is no client is
        // ignored.
        GameBridge::tsClient->StartRoutine(LogCheck());
    }
}

Routine AndroidIFlyTekPlatform::LogCheck() {
    co_await Seconds(1);
    DebugTool::Log("checkAndOpenListen");
}

}  // namespace tamsel
