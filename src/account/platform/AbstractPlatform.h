// The bases of the channel adapters, with what most channels do alike.
#pragma once

#include "common/Value.h"
#include "engine/scene/Routine.h"
#include "world/platform/IPlatform.h"

namespace tamsel {

class NativeDto;

/// A channel without a login or an exit of its own.
class AbstractPlatform : public IPlatform {
public:
    void Init(const std::vector<std::string>&) override {}
    /// Joins the answer to the call that waits for it, hands that to the adapter, and runs its call-backs.
    void DoNativeCallback(const Ptr<JSONObject>& json) override;
    void DoProcessServer(BaseDto&) override {}
    void PublishFeed(const std::string&, const std::vector<std::string>&) override {}

    bool PlatLogin() const override { return false; }
    bool PlatAutoLogin() const override { return false; }
    bool WebPlat() const override { return false; }
    bool PlatExit() const override { return false; }
    bool IsLoggedIn() const override { return isLoggedIn; }

    void Login() override {}
    void Logout() override {}
    void SwitchAccount() override {}
    void Exit() override {}

    void AddPayParam(JSONObject&) override {}
    void AddServerPayParam(JSONObject&) override {}
    void AddPlatParam(JSONObject&) override {}

protected:
    /// The adapter's turn at an answer, whose method is `dto.msg`. This one follows up a payment by its type.
    virtual void DoNativeCallback(BaseDto& dto);
    void SetLoggedIn(bool loggedIn) { isLoggedIn = loggedIn; }

    static void CallLogin(const char* loginType);
    static void CallPay(const char* payType, Ptr<NativeDto> dto = {});

private:
    /// For stores that tell the server themselves: gives them some seconds, and then asks for the credit.
    Routine WaitToCheckPayOk(float second, std::string hindWord);

    bool isLoggedIn = false;
};

/// A channel whose store is a kit inside the application.
class AbsClientPlatform : public AbstractPlatform {
public:
    void DoPay(const NativePayParam& purchase) override;
    void Exit() override;
    void AddPayParam(JSONObject& json) override;

protected:
    virtual JsonTable GetPayParams(const NativePayParam& purchase) const;

    NativePayParam param;  ///< The purchase in progress.
};

/// A channel whose kit also logs the player in.
class AbsClientPlatformLogin : public AbsClientPlatform {
public:
    bool PlatLogin() const override { return true; }
    void Login() override;
    void Logout() override;
    void SwitchAccount() override;

protected:
    /// Routes the kit's answers: a login, a finished payment, and a change of account.
    void DoNativeCallback(BaseDto& dto) override;
    /// Keeps the answer's token and user id, and reports them as password and name.
    virtual void OnLogin(BaseDto& dto);
    virtual void OnPaid();
    virtual std::string_view SwitchAccountMethod() const;
    JsonTable GetPayParams(const NativePayParam& purchase) const override;

    std::string platId, platToken;
};

}  // namespace tamsel
