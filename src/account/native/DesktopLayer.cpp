#include "account/native/DesktopLayer.h"

#include <map>

#include "account/native/DesktopSpeech.h"
#include "account/native/PhotoPickerUI.h"
#include "account/native/Pictures.h"
#include "account/native/PlayMoneyUI.h"
#include "common/Json.h"
#include "engine/core/Background.h"
#include "engine/device/Device.h"
#include "engine/scene/Node.h"
#include "world/platform/NativeConst.h"

namespace tamsel {
namespace {

using namespace NativeConst;

void OpenUrl(const NativeCall& call) {
    Device::OpenLink(call.args.Text(KEY_PARAM));
}

void SaveToAlbum(const NativeCall& call) {
    Pictures::AddToAlbum(call.args.Text(FILE_PATH));
    call.Answer();
}

/// A method that is not listed, such as a store's "login", means nothing on a desktop and gets no answer.
const std::map<std::string_view, void (*)(const NativeCall&)> Methods = {
    {METHOD_GET_PHOTO, PhotoPickerUI::Open},
    {METHOD_OPEN_URL, OpenUrl},
    {METHOD_SAVE_TO_ALBUM, SaveToAlbum},
    {METHOD_PAY, PlayMoneyUI::Open},
    {METHOD_OPEN_LISTENER, DesktopSpeech::OpenListener},
    {METHOD_CLOSE_SPEECK, DesktopSpeech::CloseSpeeck},
    {METHOD_CANCEL_SPEECK, DesktopSpeech::CancelSpeeck},
    {METHOD_READ_RECORD, DesktopSpeech::ReadRecord},
};

}  // namespace

void NativeCall::Answer(JsonTable values) const {
    values.Set(KEY_METHOD, args.Text(KEY_METHOD));
    DesktopLayer::Post(values);
}

void DesktopLayer::Post(const JsonTable& message) {
    Background::Post([text = Json::Encode(message)] {
        if (const Ref<Node> root = Node::FindInScene(NATIVE_TO_ENGINE_OBJ))
            root->SendMessage(NATIVE_TO_ENGINE_METHOD, text);
    });
}

void DesktopLayer::Call(std::string_view entry, const std::string& param) {
    if (entry != PLAT_NATIVE_METHOD_JSON_VOID) return;
    const NativeCall call(Json::Decode(param).As<JsonTable>());
    if (const auto method = Methods.find(call.args.Text(KEY_METHOD)); method != Methods.end()) method->second(call);
}

std::string DesktopLayer::CallRet(std::string_view entry, const std::string&) {
    if (entry != PLAT_NATIVE_METHOD_JSON_RET) return {};
    // All three questions have one answer. There is no modem, so the engine's id alone names the device.
    return Json::Encode(JsonTable{{HAS_SDCARD, HAS_SDCARD_TRUE}, {"miei", ""}, {SYSTEM_LANGUAGE, Device::Language()}});
}

}  // namespace tamsel
