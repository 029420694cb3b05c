/*
 * Runs purchases on the Android channels as chains of callbacks between the native layer and
 * PayLogic. Where a server order is needed, DoPay remembers the purchase and asks for the order,
 * and the reply then starts the native payment. The purchase, order and trade values live in
 * members between these steps, so an adapter follows one purchase at a time, and a new one
 * overwrites them.
 */
#include "account/platform/channels/AndroidPlatforms.h"

#include "account/pay/PayProtocol.h"
#include "account/platform/PlatTools.h"
#include "client/BaseData.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "lang/LocalLang.h"
#include "ui/TipMgr.h"
#include "world/platform/NativeDto.h"
#include "world/platform/NativeToolkit.h"

namespace tamsel {
namespace {

using namespace NativeConst;

// Positions in the product id after it is split at "_", counted from zero. In "a_b_c_d_T_U" field
// 4 is "T" and field 5 is "U".
constexpr size_t TelecomField = 4, UnicomField = 5;

Ptr<PayDto> OrderOf(const std::string& itemId, ParamDtoDelegate onReply = {}) {
    auto order = GetDto<PayDto>();
    order->itemId = itemId;
    order->uiCallback = std::move(onReply);
    return order;
}

// Runs when the native layer answers the union pay call. It goes through PayYL again, and the
// reqType is what tells this request from the one that opened the order.
void ConfirmUnionPay(BaseDto&) {
    const auto confirmation = GetDto<PayDto>();
    confirmation->reqType = PayConst::REQ_TYPE_PAY_OK;
    GetLogic<PayLogic>().PayYL(confirmation);
}

}  // namespace

// No store

void AndroidNormalPlatform::DoPay(const NativePayParam& purchase) {
    // Kept because the player's choice and the server's order arrive later, and those handlers
    // read the item from here.
    param = purchase;
    const auto dto = New<NativeDto>();
    dto->itemId = param.itemId;
    dto->itemName = param.itemName;
    dto->itemDes = param.itemDesc;
    dto->price = param.itemPrice;
    dto->uiCallback = Callback(&AndroidNormalPlatform::OnChosen);
    TsPlat::CallNativeJSON(METHOD_PAY_CHOOSE, dto);
}

// Turns the player's choice into a payment. One way goes straight to the native layer, two need a
// server order first, two need a carrier code, and one ends in a notice.
void AndroidNormalPlatform::OnChosen(BaseDto& answer) {
    // Falls back to the remembered item when the answer names none.
    const std::string itemId = answer.Recd().Text(BaseConst::ITEM_ID, param.itemId);
    // A missing choice reads as -1, and a value without a case ends the purchase without a
    // message.
    switch (answer.Recd().Int(PAY_CHOOSE, -1)) {
        case PAY_CHOOSE_ALI: return CallPay(PAY_TYPE_ALI, answer.Shared<NativeDto>());
        case PAY_CHOOSE_WEI_XIN:
            return GetLogic<PayLogic>().PayWeiXin(OrderOf(itemId, Callback(&AndroidNormalPlatform::OnWeiXinOrder)));
        case PAY_CHOOSE_YL: {
            const auto order = OrderOf(itemId, Callback(&AndroidNormalPlatform::OnUnionPayOrder));
            // Marks this PayYL request as the one that opens an order; ConfirmUnionPay later uses
            // the same call with another type.
            order->reqType = PayConst::REQ_TYPE_GEN_ORDER;
            return GetLogic<PayLogic>().PayYL(order);
        }
        case PAY_CHOOSE_YI_DONG: return TipMgr::i().Alert(LocalLang::NOT_ALLLOW_SMS_YIDONG_PAY);
        case PAY_CHOOSE_DIAN_XIN:
            return PayBySms(PAY_TYPE_DIAN_XIN, BaseData::IsTelecomOpen(), TelecomField,
                            LocalLang::NOT_ALLLOW_SMS_DIANXIN_PAY);
        case PAY_CHOOSE_UNICOM:
            return PayBySms(PAY_TYPE_UNICOM, BaseData::IsUnicomOpen(), UnicomField, LocalLang::NOT_ALLLOW_SMS_UNICOM);
    }
}

void AndroidNormalPlatform::OnWeiXinOrder(BaseDto& reply) {
    const JsonTable order = reply.Recd().Table(PayConst::DATA);
    if (!reply.IsSuccess() || !order) return;
    const auto dto = New<NativeDto>();
    dto->orderId = order.Text(PREPAY_ID);
    dto->data = order.Text(NONCESTR);
    dto->key = order.Base64Text(KEY);
    dto->sign = order.Text(SIGN);
    // Seconds since the start of 1970, taken from the server's time and not the device's clock.
    // One minute after that start would give "60".
    dto->orderTime = std::to_string((BaseData::nowServerDateTime - DateTime(1970, 1, 1)).ticks / TimeSpan::Second);
    CallPay(PAY_TYPE_WEI_XIN, dto);
}

void AndroidNormalPlatform::OnUnionPayOrder(BaseDto& reply) {
    if (!reply.IsSuccess()) return;
    const auto dto = New<NativeDto>();
    // The server sends this text URL-encoded, and the native layer gets it decoded.
    dto->data = CommonUtils::URLDecode(reply.Recd().Text(YL_LANCH_PAY_REQ_DATA));
    dto->orderId = reply.Recd().Text(YL_MERCHANT_ORDER_ID);
    dto->orderTime = reply.Recd().Text(YL_MERCHANT_ORDER_TIME);
    dto->uiCallback = ConfirmUnionPay;
    CallPay(PAY_TYPE_YL, dto);
}

// Pays by a carrier's text message if that carrier is open and the product has a code for it;
// otherwise it shows the refusal. With "a_b_c_d_0_77" field 4 is refused, because "0" means no
// code, while field 5 pays with "77".
void AndroidNormalPlatform::PayBySms(const char* payType, bool isOpen, size_t field, const std::string& refusal) {
    const std::vector<std::string> codes = text::Split(param.productId, '_');
    // The size is tested before the field is read, so a product id with too few parts is refused
    // and not read past its end.
    if (!isOpen || field >= codes.size() || codes[field].empty() || codes[field] == "0")
        return TipMgr::i().Alert(refusal);
    // Replaces the whole list with the one code. Another attempt must come through DoPay, which
    // restores the full product id.
    param.productId = codes[field];
    CallPay(payType);
}

// Google Play

void AndroidGGPlatform::DoNativeCallback(BaseDto& dto) {
    if (dto.msg != METHOD_PAY) return;
    // A success flag ends the matter with a notice. Other "pay" answers go to the server with
    // their signature and signed data.
    if (PlatTools::IsPaid(dto)) return PlatTools::AlertPaySuccess();
    const auto check = GetDto<PayDto>();
    check->signature = dto.Recd().Text(PAY_SIGNATURE);
    check->signedData = dto.Recd().Text(PAY_SIGNED_DATA);
    GetLogic<PayLogic>().PayGG(check);
}

// Builds the whole set of keys itself, where the Vivo adapter extends the base class's set.
JsonTable AndroidGGPlatform::GetPayParams(const NativePayParam& purchase) const {
    return {{BaseConst::ITEM_ID, purchase.itemId},
            {PRICE, purchase.itemPrice},
            {BaseConst::USER_ID, purchase.userid},
            {PRODUCT_ID, purchase.productId}};
}

// Vivo

void AndroidVivoPlatform::DoPay(const NativePayParam& purchase) {
    param = purchase;
    GetLogic<PayLogic>().GenVivoOrder(OrderOf(param.itemId, Callback(&AndroidVivoPlatform::OnOrder)));
}

void AndroidVivoPlatform::OnOrder(BaseDto& reply) {
    if (!reply.IsSuccess()) return;
    // The order may lie in its own table or directly in the reply; the reply serves as the
    // default.
    const JsonTable order = reply.Recd().Get(PayConst::VIVO_DATA, reply.Recd());
    // Both values must be stored before CallPay, since GetPayParams takes them from the members.
    vivoOrder = order.Text(VIVO_ORDER);
    vivoSignature = order.Text(VIVO_SIGNATURE);
    CallPay(PAY_TYPE_PLAT_PLUGIN);
}

JsonTable AndroidVivoPlatform::GetPayParams(const NativePayParam& purchase) const {
    JsonTable keys = AbsClientPlatform::GetPayParams(purchase);
    keys.Set(VIVO_ORDER, vivoOrder);
    keys.Set(VIVO_SIGNATURE, vivoSignature);
    return keys;
}

// MyCard

void AndriodMyCardPlatform::DoPay(const NativePayParam& purchase) {
    param = purchase;
    // No callback is given here: the reply comes back through DoProcessServer.
    GetLogic<PayLogic>().PayMyCardGenOrder(OrderOf(param.itemId));
}

// Handles two server replies: an opened trade starts the card kit, and a closed trade asks for the
// credit.
void AndriodMyCardPlatform::DoProcessServer(BaseDto& dto) {
    if (dto.cmd == PayConst::CMD_MYCARD_PAY_OK) return GetLogic<PayLogic>().PayOK();
    if (dto.cmd != PayConst::CMD_MYCARD_GEN_ORDER) return;
    const JsonTable trade = dto.Recd().Table(PayConst::DATA);
    AuthCode = trade.Text("AuthCode");
    // Remembered because PayCompleted needs it to tell the server which trade was paid.
    FacTradeSeq = trade.Text(PayConst::FacTradeSeq);
    // The server mode is set before the payment starts.
    NativeToolkit::CallNativeJSON("MyCardSDK.SetIsTestServer", SandBoxMode);
    NativeToolkit::CallNativeJSON("MyCardSDK.StartPayment",
                                  JSONObject::ToString(JsonList::Of({NATIVE_TO_ENGINE_OBJ, AuthCode})));
}

void AndriodMyCardPlatform::PayCompleted(const std::string& result) {
    const JsonTable outcome = JSONObject::Parse(result)->Recd();
    // Both codes must report success. If either does not, the player sees the kit's decoded
    // message and the trade is not confirmed.
    if (outcome.Text(PayConst::ReturnCode) != PayConst::ReturnCode_SUCC ||
        outcome.Text(PayConst::PayResult) != PayConst::PayResult_SUCC)
        return TipMgr::i().Alert(CommonUtils::URLDecode(outcome.Text("ReturnMsg")));
    const auto confirmation = GetDto<PayDto>();
    confirmation->orderId = FacTradeSeq;
    // The success notice follows at once, without waiting for the server's reply to this
    // confirmation.
    GetLogic<PayLogic>().PayMyCardPayOK(confirmation);
    TipMgr::i().Alert(LocalLang::PAY_SUCCESS);
}

// Cancelling sends nothing to the server and leaves the trade's values in place until the next
// trade overwrites them.
void AndriodMyCardPlatform::PayCancel(const std::string&) {
    DebugTool::Log("[MyCard.PayCancel]");
}

}  // namespace tamsel
