// Remembers the player's own account on the device. The password is stored sealed by the device's key store.
#pragma once

#include <string>

#include "client/BaseDto.h"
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

    // What the login windows ask of the server. `shown` is the window's and hears the reply.

    /// Logs in with a typed account; the reply is the start-up's login step.
    void LogIn(const std::string& userName, const std::string& pwd, ParamDtoDelegate shown);
    /// A new player's name, already cleaned of forbidden words, and gender.
    void Register(const std::string& nickName, int sex, ParamDtoDelegate shown);
    /// Sets a new password for the account named by its name or its plate.
    void FindPassword(const std::string& userName, const std::string& plate, const std::string& pwd,
                      ParamDtoDelegate shown);
    /// Once the server binds the account, the device keeps it and no longer logs in by itself alone.
    void BindAccount(const std::string& userName, const std::string& pwd, const std::string& email,
                     ParamDtoDelegate shown);
    void ChangeRecoveryEmail(const std::string& email, ParamDtoDelegate shown);
    /// The real-name check of a typed name and identity card.
    void Authenticate(const std::string& name, const std::string& idCard);
};

}  // namespace tamsel
