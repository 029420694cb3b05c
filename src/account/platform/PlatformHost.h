// Gives the client what it needs of the device and of the account.
#pragma once

#include "account/login/LoginProtocol.h"
#include "client/ClientHost.h"
#include "world/platform/TsPlat.h"

namespace tamsel {

// Holds no state itself: the calls go straight to the statics of TsPlat and LoginAction, so two
// hosts would share the same paths.
class PlatformHost final : public ClientHost {
public:
    void Init(TsCfgData&) override { TsPlat::Init(); }
    std::string GetPlat() const override { return TsPlat::GetPlat(); }
    std::string GetMIEI() const override { return TsPlat::GetMIEI(); }
    std::string AssetPrefix() const override { return TsPlat::assetPrefix; }
    // Native::ChooseOk confines its picture copies to this same folder, so setting another path
    // moves where later copies go.
    std::string RwPath() const override { return TsPlat::rwPath; }
    void SetRwPath(std::string path) override { TsPlat::rwPath = std::move(path); }
    void ResetFileFolder(const std::string& folder) override { TsPlat::ResetFileFolder(folder); }
    void AlertSystemLock(const Ptr<JSONObject>& reply) override { LoginAction::AlertSystemLock(reply); }
};

}  // namespace tamsel
