// The "pay" module: orders, receipts and the credit. The channel adapters lead through its commands.
#pragma once

#include <deque>
#include <optional>

#include "client/Protocol.h"

namespace tamsel {

// The texts that the pay module exchanges with the server. The numbers are unique only within a
// family: "1" is CMD_OK, REQ_TYPE_GEN_ORDER and RET_TYPE_ALREADY_SUCC, so a value must be compared
// with names of its own family.
struct PayConst : BaseConst {
    static constexpr char MSG_VAL[] = "pay";

    // PayLogic passes the command with the request, and PayDto chooses the keys and the address by
    // it. A new command needs its case in CommandKeys, and one in Endpoint unless the pay server
    // takes it.
    static constexpr char CMD_OK[] = "1";
    static constexpr char CMD_IPHONE[] = "2";
    static constexpr char CMD_ALI[] = "3";
    static constexpr char CMD_GG[] = "4";
    static constexpr char CMD_YL[] = "5";
    static constexpr char CMD_FACEBOOK[] = "6";
    static constexpr char CMD_VELMOR[] = "7";
    static constexpr char CMD_QQ[] = "8";
    static constexpr char CMD_UNICOM_GEN_ORDER[] = "10";
    static constexpr char CMD_WEI_XIN_GEN_ORDER[] = "11";
    static constexpr char CMD_VIVO_GEN_ORDER[] = "12";
    static constexpr char CMD_MYCARD_GEN_ORDER[] = "13";
    static constexpr char CMD_MYCARD_PAY_OK[] = "14";
    static constexpr char CMD_QPAY_GEN_ORDER[] = "15";
    static constexpr char CMD_PAY_GEN_BAIDU_ORDER[] = "16";

    // The key for the step within a command; the values below it are read together with the
    // command.
    static constexpr char REQ_TYPE[] = "req_type";
    static constexpr char REQ_TYPE_GEN_ORDER[] = "1";
    static constexpr char REQ_TYPE_PAY_OK[] = "2";
    static constexpr char REQ_TYPE_GEN_ORDER_AND_PAY[] = "3";
    // Goes with CMD_VELMOR when a partner's order is to be looked up after the native payment
    // returns.
    static constexpr char REQ_TYPE_CHECK_ORDER[] = "4";
    // With CMD_QQ, this type lets the current platform add its own parameters to the body.
    static constexpr char REQ_TYPE_GET_TOKEN[] = "5";
    // With CMD_QQ, this type makes the request name the item.
    static constexpr char REQ_TYPE_WEB_QQ_OK[] = "6";
    static constexpr char REQ_TYPE_SHOP_BUY_GOODS[] = "7";
    static constexpr char REQ_QQ_GEN_ORDER[] = "8";
    static constexpr char REQ_QQ_PAY_OK[] = "9";

    static constexpr char DATA[] = "pay_data";
    static constexpr char ORDER_ID[] = "order_id";
    // Carries PayDto::content in Base64, for receipts and for CMD_FACEBOOK.
    static constexpr char CONTENT[] = "content";
    static constexpr char PAYMENT_URL[] = "paymentURL";
    static constexpr char KEY_UID[] = "uid";
    static constexpr char KEY_EXT_INFO[] = "ext_info";
    static constexpr char KEY_TOTAL_PRICE[] = "total_price";
    static constexpr char ITEM_NAME[] = "item_name";
    static constexpr char PAY_SIGNATURE[] = "signature";
    static constexpr char PAY_SIGNED_DATA[] = "signed_data";
    static constexpr char SIGNED_REQUEST[] = "signed_request";
    // Carries the same field, PayDto::content, but without the Base64.
    static constexpr char YL_LANCH_PAY_REQ_DATA[] = "yl_lanch_data";
    static constexpr char YL_MERCHANT_ORDER_ID[] = "yl_order_id";
    static constexpr char YL_MERCHANT_ORDER_TIME[] = "yl_order_time";
    static constexpr char TradeSeq[] = "TradeSeq";
    // Carries PayDto::orderId when a MyCard payment is reported as done.
    static constexpr char FacTradeSeq[] = "FacTradeSeq";
    static constexpr char ReturnCode[] = "ReturnCode";
    static constexpr char ReturnCode_SUCC[] = "1";
    static constexpr char PayResult[] = "PayResult";
    static constexpr char PayResult_SUCC[] = "3";
    static constexpr char VIVO_DATA[] = "vivo_data";
    static constexpr char VIVO_ORDER[] = "vivoOrder";
    static constexpr char VIVO_SIGNATURE[] = "vivoSignature";

    // Reasons for a failure. For a receipt, ALREADY_SUCC and VERIFY_FAIL end the matter and remove
    // it from the file; the others leave it there.
    static constexpr char RET_TYPE_ALREADY_SUCC[] = "1";
    static constexpr char RET_TYPE_HTTP_CHK_ERR[] = "2";
    static constexpr char RET_TYPE_VERIFY_FAIL[] = "3";
    static constexpr char RET_TYPE_NO_PRODUCT[] = "4";
    static constexpr char RET_TYPE_GEN_ORDER_ERR[] = "5";
    static constexpr char RET_TYPE_NO_ORDER[] = "6";
};

// One request type for all the commands. A caller fills the fields that its command uses;
// CommandKeys leaves the rest out, so a field set for the wrong command is silently not sent.
class PayDto final : public BaseDto {
public:
    Ptr<JSONObject> GetSendJSONObject() override;

    std::string reqType, orderId, itemId;
    // Kept as plain text, since a judged receipt is found in the file by comparing this field; the
    // Base64 is made only for sending.
    std::string content;  ///< A receipt, or a bank's launch data.
    std::string signature, signedData, signed_request;
    std::string uID, total_price, extInfo;

private:
    JsonTable CommandKeys() const;
    JsonTable BaiduOrderKeys() const;
    // Empty when the request should name no address.
    std::string Endpoint() const;
};

// Sends the requests and keeps the queue of receipts. The methods differ mainly in the command
// they pass; what a request means within a command is set by the caller in reqType.
class PayLogic final : public ABaseLogic {
public:
    using Dto = const Ptr<PayDto>&;

    /// Asks for the player's record as it is after a payment.
    void PayOK() { Send(GetDto<PayDto>(), PayConst::CMD_OK); }

    void PayIPhone(Dto dto) { Send(dto, PayConst::CMD_IPHONE); }
    void PayGG(Dto dto) { Send(dto, PayConst::CMD_GG); }
    void PayYL(Dto dto) { Send(dto, PayConst::CMD_YL); }
    void PayFacebook(Dto dto) { Send(dto, PayConst::CMD_FACEBOOK); }
    void PayVelmor(Dto dto) { Send(dto, PayConst::CMD_VELMOR); }
    // The same request as PayVelmor: the caller must set reqType to REQ_TYPE_CHECK_ORDER itself.
    void PayVelmorCheckOrder(Dto dto) { PayVelmor(dto); }
    void PayWebQQ(Dto dto) { Send(dto, PayConst::CMD_QQ); }
    // Does not set reqType, unlike PayWebQQAddBone.
    void PayWebQQPayOk(Dto dto) { PayWebQQ(dto); }
    void PayWebQQAddBone(Dto dto);
    void GenUnicomOrder(Dto dto) { Send(dto, PayConst::CMD_UNICOM_GEN_ORDER); }
    void PayWeiXin(Dto dto) { Send(dto, PayConst::CMD_WEI_XIN_GEN_ORDER); }
    void GenVivoOrder(Dto dto) { Send(dto, PayConst::CMD_VIVO_GEN_ORDER); }
    void PayMyCardGenOrder(Dto dto) { Send(dto, PayConst::CMD_MYCARD_GEN_ORDER); }
    void PayMyCardPayOK(Dto dto) { Send(dto, PayConst::CMD_MYCARD_PAY_OK); }
    void genBaidOrder(Dto dto) { Send(dto, PayConst::CMD_PAY_GEN_BAIDU_ORDER); }

    // An iOS receipt stays in the player's file until the server has judged it.
    void AddContentIPhone(const std::string& content);
    // Changes the file only, not the queue in memory.
    void RemoveContentIPhone(const std::string& content);
    /// Sends the next of the receipts that were stored when this was first called.
    void CheckPayContentIPhone();

private:
    void Send(Dto dto, const char* cmd) { SendHTTPRequest(dto, PayConst::MSG_VAL, cmd); }

    // Unset until the file has been read; empty once nothing is left to send. Receipts added later
    // are not put here, as their sender sends them at once.
    std::optional<std::deque<std::string>> iphonePayContentList;
};

// Takes the server's answers to pay requests. Both outcomes can settle a receipt, and settling one
// sends the next.
class PayAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override;
    void DoFail(BaseDto& dto) override;
};

}  // namespace tamsel
