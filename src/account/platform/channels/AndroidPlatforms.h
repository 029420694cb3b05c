// The Android channels on which players have the game's own accounts. They differ in how they take money.
#pragma once

#include "account/platform/AbstractPlatform.h"

namespace tamsel {

/// No store: the player chooses among several ways of paying.
class AndroidNormalPlatform final : public AbsClientPlatform {
public:
    void DoPay(const NativePayParam& purchase) override;

private:
    void OnChosen(BaseDto& answer);
    void OnWeiXinOrder(BaseDto& reply);
    void OnUnionPayOrder(BaseDto& reply);
    /// The item's product id is a list parted by "_", in which each carrier's code has its place.
    void PayBySms(const char* payType, bool isOpen, size_t field, const std::string& refusal);
};

/// Google Play, and the desktop's play money.
class AndroidGGPlatform final : public AbsClientPlatform {
    void DoNativeCallback(BaseDto& dto) override;
    JsonTable GetPayParams(const NativePayParam& purchase) const override;
};

class AndroidVivoPlatform final : public AbsClientPlatform {
public:
    bool PlatExit() const override { return true; }
    void DoPay(const NativePayParam& purchase) override;

private:
    void OnOrder(BaseDto& reply);
    JsonTable GetPayParams(const NativePayParam& purchase) const override;

    std::string vivoOrder, vivoSignature;
};

/// The server opens a trade, the card kit takes the money, and the server closes the trade.
class AndriodMyCardPlatform final : public AbsClientPlatform {
public:
    void DoPay(const NativePayParam& purchase) override;
    void DoProcessServer(BaseDto& dto) override;

    // The kit reports to the root object, which passes its JSON text on.
    void PayCompleted(const std::string& result);
    void PayCancel(const std::string& result);

private:
    static constexpr char SandBoxMode[] = "false";

    std::string AuthCode, FacTradeSeq;  ///< The trade in progress.
};

}  // namespace tamsel
