// Carries the bridge's calls to whichever native layer the device has.
#pragma once

#include <string>
#include <string_view>

#include "common/Engine.h"

namespace tamsel {

/// The device's side of the bridge. It answers later by the message "NativeCallBack" to the root object.
class NativeLayer {
public:
    virtual ~NativeLayer() = default;
    virtual void Call(std::string_view entry, const std::string& param) = 0;
    virtual std::string CallRet(std::string_view entry, const std::string& param) = 0;
};

namespace NativeToolkit {

/// Sets the layer for the rest of the run. With none, calls are dropped and answers are empty.
void Init(Ptr<NativeLayer> layer);

void CallNativeJSON(std::string_view method, const std::string& param);
std::string CallNativeJSONRet(std::string_view method, const std::string& param);

}  // namespace NativeToolkit

/// Whether this is the edition whose resources come in an expansion file.
bool IsGoogleMarket();

}  // namespace tamsel
