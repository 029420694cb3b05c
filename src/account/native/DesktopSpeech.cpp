#include "account/native/DesktopSpeech.h"

#include <optional>

#include "account/native/DesktopLayer.h"
#include "account/platform/NativeConst.h"
#include "lang/LocalLang.h"
#include "ui/InputDialogUI.h"

namespace tamsel::DesktopSpeech {
namespace {

using namespace NativeConst;

constexpr int LongestWords = 20;
constexpr int HeardVolume = 18;

struct Listening {
    std::string stamp;  ///< the request's, which the answer carries back
};

std::optional<Listening> listening;
std::optional<std::string> said;

void Tell(const std::string& stamp, const std::string& words) {
    JsonTable heard{{"plat", PLAT_IFLYTECK}, {"cmd", CMD_IFLY_SPEEK}};
    if (words.empty()) {
        heard.Set(IFLY_STATUS, "1");
    } else {
        heard.Set(IFLY_STATUS, "0");
        heard.Set(IFLY_TEXT, words);
        heard.Set(IFLY_ARG_VOLUME, HeardVolume);
        heard.Set("timestamp", stamp);
    }
    DesktopLayer::Post(heard);
}

}  // namespace

void OpenListener(const NativeCall& call) {
    listening = Listening{call.args.Text(REQ_TIME)};
    DesktopLayer::Post({{"plat", PLAT_IFLYTECK}, {"cmd", CMD_IFLY_VOLUME_CHANGE}, {IFLY_VOLUME, HeardVolume}});
}

void CloseSpeeck(const NativeCall&) {
    if (!listening) return;
    const std::string stamp = std::exchange(listening, std::nullopt)->stamp;
    if (said) return Tell(stamp, *std::exchange(said, std::nullopt));
    InputDialogUI::OpenUI([stamp](const std::string& words) { Tell(stamp, words); }, LocalLang::OKBTN, LongestWords,
                          LocalLang::SPEECH_TYPE_WORDS);
}

void CancelSpeeck(const NativeCall&) {
    listening.reset();
}

void Say(std::string words) {
    said = std::move(words);
}

}  // namespace tamsel::DesktopSpeech
