#include "account/platform/TsPlat.h"

namespace tamsel {

void TsPlat::SendInit() {
    // TODO(platform): send "init" once NativeDto has its base class
}

std::string TsPlat::CallNativeJSONRet(std::string_view, Ptr<NativeDto>, std::string_view) {
    return {};  // TODO(platform): ask the native layer once NativeDto has its base class
}

}  // namespace tamsel
