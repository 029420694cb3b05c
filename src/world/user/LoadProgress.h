// The steps of the start. A request carries the one that it completes in its `uiCallbackParam`.
#pragma once

namespace tamsel {

enum class LoadProgress {
    HAND_SHAKE,
    LOADED_ROOT,
    UPD_RES_ING,
    LOADED_UPD_RES,
    LOGIN,
    LOAD_ACHIEVE,
    LOAD_USER,
    LOAD_BAG,
    LOAD_LVL
};

}  // namespace tamsel
