// The Android stores whose kits log the player in.
#pragma once

#include "account/platform/AbstractPlatform.h"

namespace tamsel {

class AndroidMiuiPlatform final : public AbsClientPlatformLogin {};

class AndroidLenovoPlatform final : public AbsClientPlatformLogin {
public:
    bool PlatExit() const override { return true; }

private:
    JsonTable GetPayParams(const NativePayParam& purchase) const override;
};

class AndroidQihooPlatform final : public AbsClientPlatformLogin {
public:
    bool PlatExit() const override { return true; }
    /// The kit has switched already, and left the new token.
    void SwitchAccount() override;
    /// Only the server learns the player's id at the channel.
    void DoProcessServer(BaseDto& dto) override;

private:
    void OnLogin(BaseDto& dto) override;
    std::string_view SwitchAccountMethod() const override;
};

class AndroidHuaweiPlatform final : public AbsClientPlatformLogin {
public:
    bool PlatAutoLogin() const override { return true; }
    void Logout() override {}

private:
    void OnLogin(BaseDto& dto) override;
    JsonTable GetPayParams(const NativePayParam& purchase) const override;
};

class AndroidOppoPlatform final : public AbsClientPlatformLogin {
public:
    bool PlatAutoLogin() const override { return true; }
    bool PlatExit() const override { return true; }

private:
    void OnLogin(BaseDto& dto) override;
    JsonTable GetPayParams(const NativePayParam& purchase) const override;
};

class AndroidBaiduPlatform final : public AbsClientPlatformLogin {
public:
    bool PlatExit() const override { return true; }
    void Logout() override {}
    /// Tells the server of the order first.
    void DoPay(const NativePayParam& purchase) override;

private:
    void OnLogin(BaseDto& dto) override;
    void OnPaid() override;
    JsonTable GetPayParams(const NativePayParam& purchase) const override;

    std::string uID;   ///< The player's id at the channel.
    std::string uuID;  ///< The order in progress.
};

}  // namespace tamsel
