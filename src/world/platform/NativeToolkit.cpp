/*
 * Keeps the one native layer of the run and forwards calls to it; before Init a call does nothing
 * or answers with an empty text.
 */
#include "world/platform/NativeToolkit.h"

namespace tamsel {
namespace {

Ptr<NativeLayer> current;

}  // namespace

void NativeToolkit::Init(Ptr<NativeLayer> layer) {
    current = std::move(layer);
}

void NativeToolkit::CallNativeJSON(std::string_view method, const std::string& param) {
    if (current) current->Call(method, param);
}

std::string NativeToolkit::CallNativeJSONRet(std::string_view method, const std::string& param) {
    return current ? current->CallRet(method, param) : std::string();
}

bool IsGoogleMarket() {
    try {
        return NativeToolkit::CallNativeJSONRet("isGoogleMarket", "") == "true";
    } catch (const std::exception&) {
        // A call that throws counts as a no.
        return false;
    }
}

}  // namespace tamsel
