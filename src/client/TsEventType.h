// The events that the client raises for the game, and what each one carries.
#pragma once

#include <string>

#include "common/Engine.h"

namespace tamsel {

class BaseDto;
class DownLoadData;
class JSONObject;

enum class TsEventType {
    STOP_SERVER,
    HTTP_RESPONSE,
    HAND_SHAKE,
    HAND_SHAKE_NATIVE,
    VER_UPDATE,
    VER_UPDATE_MUST,
    LOADED_ROOT_ALL,
    LOADED_ROOT_ONE_RES,
    LOADED_UPD_RES,
    LOGOUT,
    LOGIN_ANOTHER,
    NET_UNABLE,
    USER_EXTENSION,
    PAY_SUCCESS,
    TIME_WRONG,
    SMART_EVENT,
    PLAT_LOGIN_CALLLBACK,
    PLAT_SWITCH_ACCOUNT_CALLLBACK,
    WEB_MULT_CLIENT,
    UPLOAD_FILE,
};

/// The steps of a visit to the room server.
enum class SmartEvent {
    EVENT_CONNECT_SUCCESS,
    EVENT_CONNECT_FAIL,
    EVENT_LOGIN_SUCCESS,
    EVENT_LOGIN_FAIL,
    EVENT_JOIN_ROOM,
    EVENT_EXIT_ROOM,
};

struct SmartEventParam {
    SmartEvent event;
    Ptr<BaseDto> dto;
    std::string errorCode;  ///< Of a failed login.
};

struct UpdResProgress {
    Ptr<DownLoadData> data;
    int handled = 0, total = 0;
};

struct UploadFileParam {
    std::string path;
    std::string name;
    bool deleteAfterUpload = false;
};

namespace detail {
template <TsEventType Type>
auto MakeEventParam() {
    using enum TsEventType;
    if constexpr (Type == STOP_SERVER || Type == LOGOUT || Type == LOGIN_ANOTHER || Type == NET_UNABLE ||
                  Type == USER_EXTENSION)
        return Ptr<JSONObject>();
    else if constexpr (Type == LOADED_ROOT_ALL || Type == LOADED_ROOT_ONE_RES)
        return Ptr<DownLoadData>();
    else if constexpr (Type == LOADED_UPD_RES)
        return UpdResProgress();
    else if constexpr (Type == SMART_EVENT)
        return SmartEventParam();
    else if constexpr (Type == UPLOAD_FILE)
        return UploadFileParam();
    else
        return Ptr<BaseDto>();
}
}  // namespace detail

/// What the listener of an event is given. A listener or a sender that disagrees does not compile.
template <TsEventType Type>
using EventParam = decltype(detail::MakeEventParam<Type>());

}  // namespace tamsel
