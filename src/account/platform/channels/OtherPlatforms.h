// The channels beside Android: web pages, iOS and the partner edition.
#pragma once

#include <optional>

#include "account/platform/AbstractPlatform.h"

namespace tamsel {

/// The native layer is the hosting page, which answers "getToken" with the player's login.
class AbsWebPlatform : public AbstractPlatform {
public:
    bool WebPlat() const override { return true; }
    void Login() override;
};

/// The server gives a payment token, the page runs its "buy" with it, and the server is told afterwards.
class WebQQPlatform final : public AbsWebPlatform {
public:
    void DoPay(const NativePayParam& purchase) override;
    void DoProcessServer(BaseDto& dto) override;
    void AddPayParam(JSONObject& json) override;
    void AddServerPayParam(JSONObject& json) override;
    void AddPlatParam(JSONObject& json) override;

private:
    void DoNativeCallback(BaseDto& dto) override;
    void OnToken(BaseDto& dto);
    Routine ConfirmPurchase(bool isCash);

    std::string openid, openkey, pf, pfkey;
    std::string urlParams;
    std::optional<NativePayParam> param;
};

class WebBaiduPlatform final : public AbsWebPlatform {
public:
    void DoPay(const NativePayParam& purchase) override;

private:
    void DoNativeCallback(BaseDto& dto) override;
};

class IOSPlatform final : public AbstractPlatform {
public:
    void DoPay(const NativePayParam& purchase) override;
};

/// The channel has neither a login nor a payment yet, so a build for it never gets past the loading screen.
class FacebookPlatform final : public AbstractPlatform {
public:
    bool PlatLogin() const override { return true; }
    bool PlatAutoLogin() const override { return true; }
    void DoPay(const NativePayParam&) override {}

private:
    void DoNativeCallback(BaseDto&) override {}
};

/// No channel code selects it: how the partner takes an order has not been agreed.
class VelmorPlatform final : public AbsClientPlatform {
public:
    void DoPay(const NativePayParam& purchase) override { param = purchase; }

private:
    JsonTable GetPayParams(const NativePayParam&) const override { throw Error("the partner takes no payments"); }
};

}  // namespace tamsel
