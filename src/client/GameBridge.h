// The way from anywhere to the current client.
#pragma once

#include "client/TsClient.h"

namespace tamsel {

struct GameBridge {
    /// Null before the start and during a logout.
    static inline Ref<TsClient> tsClient;

    static LogicMgr& logicMgr() { return tsClient->logicMgr; }
    static DtoMgr& dtoMgr() { return tsClient->dtoMgr; }
    static ActionMgr& actionMgr() { return tsClient->actionMgr; }
};

/// A new request object.
template <class T>
Ptr<T> GetDto() {
    return GameBridge::dtoMgr().GetDto<T>();
}

/// The one object of a Logic class.
template <class T>
T& GetLogic() {
    return GameBridge::logicMgr().GetLogic<T>();
}

}  // namespace tamsel
