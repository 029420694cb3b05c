// What the client needs from the layers above it: the native bridge, and the login's alert for a locked account.
#pragma once

#include <string>

#include "common/Engine.h"

namespace tamsel {

class JSONObject;
struct TsCfgData;

class ClientHost {
public:
    virtual ~ClientHost() = default;

    /// Sets the folders up afresh.
    virtual void Init(TsCfgData& tsCfgData) = 0;

    /// The code of the distribution channel, and the device's id.
    virtual std::string GetPlat() const = 0;
    virtual std::string GetMIEI() const = 0;
    /// The platform's folder of bundles on the download server.
    virtual std::string AssetPrefix() const = 0;

    /// The folder of all that the game stores, ending in "/".
    virtual std::string RwPath() const = 0;
    virtual void SetRwPath(std::string path) = 0;
    /// The server has named a folder, which is known not to lead upwards.
    virtual void ResetFileFolder(const std::string& folder) = 0;

    virtual void AlertSystemLock(const Ptr<JSONObject>& reply) = 0;
};

}  // namespace tamsel
