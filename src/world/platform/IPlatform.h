// What the game asks of a distribution channel: its login, its payment and its exit.
#pragma once

#include <string>
#include <vector>

#include "common/Engine.h"

namespace tamsel {

class BaseDto;
class JSONObject;

/// One purchase, as the shop hands it to the channel.
struct NativePayParam {
    std::string productId;  ///< The store's own id of the item.
    std::string itemId, itemName, itemDesc;
    float itemPrice = 0, priceAfterOff = 0;
    std::string userid, userName;
    std::string platId, platToken;
    int count = 0;
    bool isCash = false;
};

/// `TsPlat::GetCurrentPlatform()` is this build's. It lives for the whole run.
class IPlatform : public Tracked {
public:
    virtual void Init(const std::vector<std::string>& productIds) = 0;
    /// Takes an answer of the native layer.
    virtual void DoNativeCallback(const Ptr<JSONObject>& json) = 0;
    /// Takes the reply to a channel login, and every successful reply of the module "pay".
    virtual void DoProcessServer(BaseDto& dto) = 0;
    virtual void PublishFeed(const std::string& feedId, const std::vector<std::string>& argus) = 0;

    /// Whether the player logs in through the channel, and whether that starts without a tap.
    virtual bool PlatLogin() const = 0;
    virtual bool PlatAutoLogin() const = 0;
    /// Whether the game runs in a web page, which hands it a token.
    virtual bool WebPlat() const = 0;
    /// Whether the channel has an exit dialog of its own.
    virtual bool PlatExit() const = 0;
    virtual bool IsLoggedIn() const = 0;

    virtual void Login() = 0;
    virtual void Logout() = 0;
    virtual void SwitchAccount() = 0;
    virtual void Exit() = 0;
    virtual void DoPay(const NativePayParam& param) = 0;

    // These add the channel's keys: to a native payment, to a request for a payment token, and to other requests.
    virtual void AddPayParam(JSONObject& json) = 0;
    virtual void AddServerPayParam(JSONObject& json) = 0;
    virtual void AddPlatParam(JSONObject& json) = 0;
};

}  // namespace tamsel
