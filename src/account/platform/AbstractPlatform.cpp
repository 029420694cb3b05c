/*
 * Carries calls to the native layer and brings its answers back to the adapter that made them. An
 * answer is joined to its waiting dto by method name, handled by the adapter's virtual
 * DoNativeCallback, and then passed to the dto's own call-backs. The plain base follows up
 * payments by their type, through PayLogic; the bases below it add the purchase in progress and
 * the login, whose token and id go into later purchases.
 */
#include "account/platform/AbstractPlatform.h"

#include "account/pay/PayProtocol.h"
#include "account/platform/PlatTools.h"
#include "common/DebugTool.h"
#include "lang/LocalLang.h"
#include "ui/TipMgr.h"
#include "world/platform/NativeDto.h"

namespace tamsel {
namespace {

using namespace NativeConst;

// How long a store gets to tell the server before the client asks: longer for payments by text
// message.
constexpr float CreditSeconds = 5, SmsCreditSeconds = 7;

void VerifyReceipt(const std::string& receipt) {
    const auto request = GetDto<PayDto>();
    request->content = receipt;
    // Stored before it is sent, so that a receipt outlives a crash or a lost connection and can be
    // sent in a later run.
    GetLogic<PayLogic>().AddContentIPhone(receipt);
    GetLogic<PayLogic>().PayIPhone(request);
}

void CheckPartnerOrder(const std::string& orderId) {
    const auto request = GetDto<PayDto>();
    request->reqType = PayConst::REQ_TYPE_CHECK_ORDER;
    request->orderId = orderId;
    GetLogic<PayLogic>().PayVelmor(request);
}

}  // namespace

void AbstractPlatform::DoNativeCallback(const Ptr<JSONObject>& json) {
    const std::string method = json->Recd().Text(KEY_METHOD);
    Ptr<NativeDto> dto = TsPlat::GetPlatDto(method);
    // An answer that no call waits for gets an empty dto, so that it takes the same path.
    if (!dto) dto = New<NativeDto>();
    // The answer also gets the values that were sent, so that its readers find both in one object.
    for (const auto& [key, value] : dto->Sent().Entries()) json->JustAdd(key, value);
    dto->msg = method;
    dto->resposeJSON = json;
    // Removed before the handlers run, so a call that one of them makes under the same method
    // cannot lose its own dto here. The local pointer keeps this one alive.
    TsPlat::RemovePlatDto(method);

    DoNativeCallback(*dto);
    dto->ExecuteUICallback();
    dto->ExecuteNetResponseCallback();
}

void AbstractPlatform::DoNativeCallback(BaseDto& dto) {
    if (dto.msg != METHOD_PAY) return;
    // The type comes from what was sent, not from the answer, so an answer without a waiting call
    // has no type from a request.
    const std::string payType = dto.Sent().Text(PAY_TYPE);
    if (payType == PAY_TYPE_ALI) {
        if (dto.Recd()[PAY_SUCCESS].ToString() != "false") PlatTools::AlertPaySuccess();
    } else if (payType == PAY_TYPE_IPHONE) {
        VerifyReceipt(dto.Recd().Text(CONTENT));
    } else if (payType == PAY_TYPE_VELMOR) {
        // These two types are left alone here, with neither a notice nor a request for the credit.
        CheckPartnerOrder(dto.Sent().Text(ORDER_ID));
    } else if (payType != PAY_TYPE_GG && payType != PAY_TYPE_WEB_QQ) {
        // PAY_TYPE_UNICOM waits 7 seconds, for example, and PAY_TYPE_PLAT_PLUGIN 5.
        const bool bySms = payType == PAY_TYPE_DIAN_XIN || payType == PAY_TYPE_UNICOM;
        GameBridge::tsClient->StartRoutine(
            WaitToCheckPayOk(bySms ? SmsCreditSeconds : CreditSeconds, LocalLang::PAY_SUCCESS_DELAY_NOTICE));
    }
}

// The text is taken by value because a coroutine can outlive its caller's arguments.
Routine AbstractPlatform::WaitToCheckPayOk(float second, std::string hindWord) {
    TipMgr::i().Alert(hindWord);
    co_await Seconds(second);
    GetLogic<PayLogic>().PayOK();
}

void AbstractPlatform::CallLogin(const char* loginType) {
    const auto dto = New<NativeDto>();
    dto->loginType = loginType;
    TsPlat::CallNativeJSON(METHOD_LOGIN, dto);
}

void AbstractPlatform::CallPay(const char* payType, Ptr<NativeDto> dto) {
    if (!dto) dto = New<NativeDto>();
    dto->payType = payType;
    TsPlat::CallNativeJSON(METHOD_PAY, dto);
}

void AbsClientPlatform::DoPay(const NativePayParam& purchase) {
    // Kept before the call, since AddPayParam is given no purchase and reads this one.
    param = purchase;
    CallPay(PAY_TYPE_PLAT_PLUGIN);
}

void AbsClientPlatform::Exit() {
    TsPlat::CallNativeJSON(METHOD_PLAT_EXIT);
}

void AbsClientPlatform::AddPayParam(JSONObject& json) {
    for (const auto& [key, value] : GetPayParams(param).Entries()) json.Add(key, value);
}

JsonTable AbsClientPlatform::GetPayParams(const NativePayParam& purchase) const {
    JsonTable keys;
    // Leaves out a key whose value is empty; the keys set directly below are sent in any case.
    const auto setIfAny = [&](std::string_view key, const std::string& value) {
        if (!value.empty()) keys.Set(key, value);
    };
    keys.Set(BaseConst::ITEM_ID, purchase.itemId);
    setIfAny(ITEM_DES, purchase.itemDesc);
    keys.Set(ITEM_NAME, purchase.itemName);
    keys.Set(PRICE, purchase.itemPrice);
    keys.Set(PRODUCT_ID, purchase.productId);
    keys.Set(BaseConst::USER_ID, purchase.userid);
    setIfAny(USER_NAME, purchase.userName);
    setIfAny(PLAT_ID, purchase.platId);
    setIfAny(BaseConst::PLAT_TOKEN, purchase.platToken);
    return keys;
}

void AbsClientPlatformLogin::Login() {
    CallLogin(LOGIN_TYPE_LOGIN);
}

void AbsClientPlatformLogin::Logout() {
    TsPlat::CallNativeJSON(METHOD_LOGOUT);
}

void AbsClientPlatformLogin::SwitchAccount() {
    CallLogin(LOGIN_TYPE_SWITCH_ACCOUNT);
}

// Replaces the base's follow-up and does not call it, so these channels get no delayed request for
// the credit. A payment that IsPaid rejects brings no notice.
void AbsClientPlatformLogin::DoNativeCallback(BaseDto& dto) {
    if (dto.msg == METHOD_LOGIN)
        OnLogin(dto);
    else if (dto.msg == METHOD_PAY && PlatTools::IsPaid(dto))
        OnPaid();
    else if (dto.msg == SwitchAccountMethod())
        GameBridge::tsClient->DispatchEvent<TsEventType::PLAT_SWITCH_ACCOUNT_CALLLBACK>(dto.Shared());
}

void AbsClientPlatformLogin::OnLogin(BaseDto& dto) {
    // Stored before the report, and kept for GetPayParams, which sends both with each later
    // purchase.
    platToken = dto.Recd().Text(TOKEN);
    platId = dto.Recd().Text(PLAT_ID);
    PlatTools::ReportLogin(dto, platId, platToken);
}

void AbsClientPlatformLogin::OnPaid() {
    PlatTools::AlertPaySuccess();
}

// A channel whose kit reports the change under another method overrides this.
std::string_view AbsClientPlatformLogin::SwitchAccountMethod() const {
    return METHOD_PLAT_SWITCH_ACCOUNT;
}

JsonTable AbsClientPlatformLogin::GetPayParams(const NativePayParam& purchase) const {
    // Token and id come from the last login, not from the purchase, and are empty before one.
    // Unlike the base's version, this leaves out the product id and the description.
    return {{TOKEN, platToken},
            {PLAT_ID, platId},
            {USER_NAME, purchase.userName},
            {BaseConst::ITEM_ID, purchase.itemId},
            {ITEM_NAME, purchase.itemName},
            {PRICE, purchase.itemPrice},
            {BaseConst::USER_ID, purchase.userid}};
}

}  // namespace tamsel
