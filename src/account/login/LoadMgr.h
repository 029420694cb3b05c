// Remembers the player's own account on the device. The password is stored sealed by the device's key store.
#pragma once

#include <string>

#include "common/Manager.h"
#include "world/user/UserConst.h"

namespace tamsel {

class LoadMgr : public Manager<LoadMgr> {
public:
    static constexpr const char* PrefsAccount = UserConst::PREFS_ACCOUNT;
    static constexpr const char* PrefsPassword = UserConst::PREFS_PASSWORD;

    /// Both are empty while the device stands for the account.
    void TryGetAccount(std::string& userName, std::string& pwd) const;
    void SaveAccount(const std::string& userName, const std::string& pwd);
    /// The same, and into the preferences too.
    void SaveBoundAccount(const std::string& userName, const std::string& pwd);
    void ClearAccount();

    /// While this is false the player is invited to bind an account.
    bool bIsHaveBind() const;
    /// Whether the channel has a login of its own and yet lets players bind an account.
    static bool IsBindingChannel();
};

}  // namespace tamsel
