/*
 * Adapts channels whose own kit logs the player in. OnLogin stores the kit's token or ids and
 * passes an account on through PlatTools::ReportLogin, in the form that channel needs.
 * GetPayParams starts from the common payment keys and adds, replaces or removes some. Values
 * gathered at login, such as Baidu's user id, are used again when an order is made, so login has
 * to come first.
 */
#include "account/platform/channels/SdkPlatforms.h"

#include <cmath>

#include "account/login/LoginConst.h"
#include "account/pay/PayProtocol.h"
#include "account/platform/ChannelKeys.h"
#include "account/platform/PlatTools.h"
#include "common/CommonUtils.h"
#include "game/GlobalParameters.h"
#include "lang/LocalLang.h"
#include "world/platform/NativeDto.h"

namespace tamsel {

using namespace NativeConst;

JsonTable AndroidLenovoPlatform::GetPayParams(const NativePayParam& purchase) const {
    JsonTable keys = AbsClientPlatformLogin::GetPayParams(purchase);
    // The common set comes first, and the keys this channel does not pass are then taken out.
    keys.Remove(TOKEN);
    keys.Remove(PLAT_ID);
    keys.Set(PRODUCT_ID, purchase.productId);
    return keys;
}

// Qihoo

void AndroidQihooPlatform::OnLogin(BaseDto& dto) {
    platToken = dto.Recd().Text(TOKEN);
    PlatTools::ReportLogin(dto, platToken, platToken);
}

std::string_view AndroidQihooPlatform::SwitchAccountMethod() const {
    return METHOD_SWITCH_ACCOUNT;
}

void AndroidQihooPlatform::SwitchAccount() {
    // There is no native answer to extend here, so an empty one is made, and the token comes from
    // GlobalParameters, not from this adapter's member.
    PlatTools::ReportLogin(*New<NativeDto>(), GlobalParameters::platToken, GlobalParameters::platToken);
}

void AndroidQihooPlatform::DoProcessServer(BaseDto& dto) {
    // Only the reply to a login carries the ids; others leave the stored values alone.
    if (dto.msg != LoginConst::MSG_VAL || dto.cmd != LoginConst::CMD_LOGIN) return;
    const JsonTable own = dto.Recd().Table(QiHooData::DATA);
    // Prefers the channel's own table and falls back to the general login data. The token is
    // replaced only when the channel's table is there.
    platId = (own ? own : dto.Recd().Table(LoginConst::DATA)).Text(BaseConst::PLAT_MIEI);
    if (own) platToken = own.Text(BaseConst::PLAT_TOKEN);
}

// Huawei

void AndroidHuaweiPlatform::OnLogin(BaseDto& dto) {
    const JsonTable& answer = dto.Recd();
    platToken = answer.Text(TOKEN);
    platId = answer.Text(PLAT_ID);
    // Standard Base64 has no underscore, so a "_" in the player's name cannot be taken for one of
    // the separators below.
    const std::string name = CommonUtils::Base64Encode(answer.Text(USER_NAME));
    // The account is the platform id. Name, token and signature travel together as the password,
    // in that order.
    PlatTools::ReportLogin(dto, platId, fmt::format("{}_{}_{}", name, platToken, answer.Text(SIGN)));
    PlatTools::ShowGameCenterSoon();
}

JsonTable AndroidHuaweiPlatform::GetPayParams(const NativePayParam& purchase) const {
    JsonTable keys = AbsClientPlatformLogin::GetPayParams(purchase);
    keys.Set(ITEM_DES, purchase.itemDesc);
    return keys;
}

// Oppo

void AndroidOppoPlatform::OnLogin(BaseDto& dto) {
    // Without a token the login starts over, and nothing is reported or marked as logged in.
    if (dto.Recd().Text(TOKEN).empty()) return Login();
    SetLoggedIn(true);
    AbsClientPlatformLogin::OnLogin(dto);
}

JsonTable AndroidOppoPlatform::GetPayParams(const NativePayParam& purchase) const {
    JsonTable keys = AbsClientPlatformLogin::GetPayParams(purchase);
    // Sends a whole number, rounded up: 5.2 becomes 6, and 6 stays 6.
    keys.Set(PRICE, static_cast<int>(std::ceil(purchase.itemPrice)));
    keys.Set(ITEM_DES, purchase.itemDesc);
    return keys;
}

// Baidu

void AndroidBaiduPlatform::OnLogin(BaseDto& dto) {
    platToken = dto.Recd().Text(TOKEN);
    // Kept for DoPay, which puts it into the server order.
    uID = dto.Recd().Text(KEY_UID);
    PlatTools::ReportLogin(dto, platToken, platToken);
    PlatTools::ShowGameCenterSoon();
}

void AndroidBaiduPlatform::DoPay(const NativePayParam& purchase) {
    param = purchase;
    // Each purchase gets a new id. The server order and GetPayParams both use it, so the two sides
    // speak of the same order.
    uuID = CommonUtils::GenUUID();
    const auto order = GetDto<PayDto>();
    order->itemId = param.itemId;
    order->uID = uID;
    order->orderId = uuID;
    // The zeros are added as text, so a price of 6 gives "600".
    order->total_price = fmt::format("{}00", param.itemPrice);  // in hundredths; the channel's prices are whole
    order->extInfo = param.userid + "_" + param.itemId;
    GetLogic<PayLogic>().genBaidOrder(order);
    // The payment starts after a fixed delay and does not look at the order's reply. The purchase
    // and uuID have to stay unchanged until then, as GetPayParams reads the id from the member.
    GameBridge::tsClient->engineClient->Invoke(0.5f, [] { CallPay(PAY_TYPE_PLAT_PLUGIN); });
}

void AndroidBaiduPlatform::OnPaid() {
    PlatTools::AlertPaySuccess(LocalLang::PAY_SUCCESS_DELAY_NOTICE);
}

JsonTable AndroidBaiduPlatform::GetPayParams(const NativePayParam& purchase) const {
    JsonTable keys = AbsClientPlatformLogin::GetPayParams(purchase);
    keys.Set(ITEM_DES, purchase.itemDesc);
    keys.Set(ORDER_ID, uuID);
    return keys;
}

}  // namespace tamsel
