/*
 * Adapts the web page channels and iOS to the common login and payment calls. For QQ, the page's
 * token answer fills the login fields, DoPay gets a payment token from the server, and
 * DoProcessServer hands it to the page. The page's answer then leads back to the server. Baidu's
 * web page and iOS need a single native call for a purchase.
 */
#include "account/platform/channels/OtherPlatforms.h"

#include "account/pay/PayProtocol.h"
#include "account/platform/ChannelKeys.h"
#include "account/platform/PlatTools.h"
#include "game/GlobalParameters.h"
#include "lang/LocalLang.h"
#include "ui/TipMgr.h"
#include "world/platform/NativeDto.h"

namespace tamsel {

using namespace NativeConst;

void AbsWebPlatform::Login() {
    CallLogin(LOGIN_TYPE_LOGIN);
}

// QQ

void WebQQPlatform::DoNativeCallback(BaseDto& dto) {
    // Handled before the test for a purchase, because the login token arrives when nothing has
    // been bought yet.
    if (dto.msg == METHOD_GET_TOKEN) return OnToken(dto);
    // A payment answer has no meaning without a remembered purchase, and the code below reads
    // param.
    if (!param) return;
    const std::string payType = dto.Recd().Text(PAY_TYPE);
    if (dto.msg == METHOD_BUY && payType == PAY_TYPE_WEB_QQ) {
        GameBridge::tsClient->StartRoutine(ConfirmPurchase(param->isCash));
    } else if (dto.msg == METHOD_PAY && payType == PAY_TYPE_WEB_QQ_PAY) {
        const auto credit = GetDto<PayDto>();
        credit->itemId = param->itemId;
        GetLogic<PayLogic>().PayWebQQAddBone(credit);
    }
}

void WebQQPlatform::OnToken(BaseDto& dto) {
    openid = dto.Recd().Text(QQData::QQ_OPENID);
    openkey = dto.Recd().Text(QQData::QQ_OPENKEY);
    pf = dto.Recd().Text(QQData::QQ_PF);
    pfkey = dto.Recd().Text(QQData::QQ_PFKEY);
    // The password field carries two values parted by a space: openkey "K" and pf "P" give "K P".
    PlatTools::ReportLogin(dto, openid, openkey + " " + pf);
}

void WebQQPlatform::DoPay(const NativePayParam& purchase) {
    param = purchase;
    const auto request = GetDto<PayDto>();
    request->reqType = PayConst::REQ_TYPE_GET_TOKEN;
    GetLogic<PayLogic>().PayWebQQ(request);
}

void WebQQPlatform::DoProcessServer(BaseDto& dto) {
    const JsonTable token = dto.Recd().Table(PayConst::DATA);
    // Goes on only for the reply to this adapter's token request. Replies to other request types
    // must not open the page's purchase again.
    if (!token || dto.cmd != PayConst::CMD_QQ || dto.Sent().Text(PayConst::REQ_TYPE) != PayConst::REQ_TYPE_GET_TOKEN)
        return;
    // Has to be set before the native call, because AddPayParam passes it on as the payment
    // address.
    urlParams = token.Text("url_params");
    const auto buy = New<NativeDto>();
    buy->payType = PAY_TYPE_WEB_QQ;
    TsPlat::CallNativeJSON(METHOD_BUY, buy);
}

// Takes isCash by value, so a purchase begun during the wait does not change which confirmation is
// sent.
Routine WebQQPlatform::ConfirmPurchase(bool isCash) {
    if (isCash)
        PlatTools::AlertPaySuccess(LocalLang::PAY_SUCCESS_DELAY_NOTICE);
    else
        TipMgr::i().Alert(LocalLang::BUY_SUCC);
    // The notice shows at once, and the server is asked five seconds later.
    co_await Seconds(5);
    const auto confirmation = GetDto<PayDto>();
    confirmation->reqType = isCash ? PayConst::REQ_TYPE_PAY_OK : PayConst::REQ_TYPE_SHOP_BUY_GOODS;
    GetLogic<PayLogic>().PayWebQQPayOk(confirmation);
}

void WebQQPlatform::AddPayParam(JSONObject& json) {
    json.Add(PAY_URL, urlParams);
}

void WebQQPlatform::AddServerPayParam(JSONObject& json) {
    if (!param) return;
    // Cash prices are sent in tenths and others unchanged. A cash price of 6 becomes 60, and 0.99
    // becomes 9.9 and is rounded to 10.
    const int price = RoundToInt(param->isCash ? param->itemPrice * 10 : param->itemPrice);
    // The payment item is id, price and count joined by "*": item "12" at a cash price of 6,
    // bought once, gives "12*60*1".
    json.Add(BaseConst::ITEM_ID, param->itemId)
        .Add("goodsmeta", param->itemName + "*" + param->itemDesc)
        .Add("payitem", fmt::format("{}*{}*{}", param->itemId, price, param->count));
    AddPlatParam(json);
}

void WebQQPlatform::AddPlatParam(JSONObject& json) {
    json.Add(QQData::QQ_OPENID, openid).Add(QQData::QQ_OPENKEY, openkey);
    json.Add(QQData::QQ_PF, pf).Add(QQData::QQ_PFKEY, pfkey);
}

// Baidu

void WebBaiduPlatform::DoNativeCallback(BaseDto& dto) {
    if (dto.msg != METHOD_GET_TOKEN) return;
    namespace Key = PlatBaiduConst;
    const JsonTable& token = dto.Recd();
    // Both fields must agree before the flag is set, and the comparison is exact, so "Y" would not
    // count.
    GlobalParameters::cmFlag = token.Text("openCM") == "1" && token.Text(Key::CM_FLAG) == "y";
    GlobalParameters::fcmUrl = token.Text(Key::FCMURL);
    GlobalParameters::payUrl = token.Text(Key::PAYURL);

    // The order of these keys is the order of the parts in the login string, so moving one changes
    // what the server receives.
    std::vector<std::string> values;
    for (const char* key :
         {Key::API_KEY, Key::SERVER_ID, BaseConst::PLAT_MIEI, Key::CM_FLAG, Key::TIMESTAMP, Key::SIGN})
        values.push_back(token.Text(key));
    const std::string account = text::Join(values, ",");
    PlatTools::ReportLogin(dto, account, account);
}

// Ignores the purchase and just has the page open its own payment.
void WebBaiduPlatform::DoPay(const NativePayParam&) {
    TsPlat::CallNativeJSON("openPay");
}

void IOSPlatform::DoPay(const NativePayParam& purchase) {
    const auto dto = New<NativeDto>();
    // The store is asked by product id alone; the other purchase fields are not passed.
    dto->productId = purchase.productId;
    CallPay(PAY_TYPE_IPHONE, dto);
}

}  // namespace tamsel
