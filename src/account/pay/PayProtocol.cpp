/*
 * Turns a payment request into the keys and address that its command needs, and follows up the
 * server's verdict. PayLogic sends a PayDto, whose GetSendJSONObject builds the body, and
 * PayAction takes the answer. App-store receipts have a longer path: they are written to the
 * player's file, sent, and removed once judged, and each verdict sends the next receipt of the
 * backlog. The file is the lasting record, while the list in PayLogic is only the queue still to
 * be sent in this run.
 */
#include "account/pay/PayProtocol.h"

#include <algorithm>

#include "common/Coding.h"
#include "common/DebugTool.h"
#include "common/FileMgr.h"
#include "engine/device/Files.h"
#include "world/items/ItemMgr.h"
#include "world/platform/IPlatform.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using Key = PayConst;
using Receipts = std::deque<std::string>;

/// Money has changed hands, so a request is worth more attempts than any other.
constexpr int Attempts = 10;

// Drops only the listed keys when their text is empty; other keys are sent even if empty. A CMD_YL
// request with just a type and an item goes out as req_type and item_id.
JsonTable WithoutEmpty(JsonTable keys, std::initializer_list<const char*> optional) {
    for (const char* key : optional)
        if (keys.Text(key).empty()) keys.Remove(key);
    return keys;
}

/// The login has registered the file, in the player's own folder.
Receipts StoredReceipts() {
    // May throw engine::FileError when the file cannot be read; CheckPayContentIPhone catches
    // that, the other callers here pass it on.
    const auto stored = FileMgr::i().GetVal<JsonTable>(FileConst::KEY_PAY_IOS, FileConst::PAY_DATA);
    Receipts receipts;
    const JsonList list = stored.List(FileConst::PAY_DATA);
    for (const Value& receipt : list) receipts.push_back(receipt.Text());
    return receipts;
}

void StoreReceipts(const Receipts& receipts) {
    FileMgr::i().AddVal(FileConst::KEY_PAY_IOS, FileConst::PAY_DATA,
                        JsonTable{{FileConst::PAY_DATA, JsonList::From(receipts)}});
}

// Removes the judged receipt from the file before asking for the next, so that a first reading of
// the file does not queue it again.
void OnReceiptJudged(BaseDto& dto) {
    GetLogic<PayLogic>().RemoveContentIPhone(dto.ParseDto<PayDto>().content);
    GetLogic<PayLogic>().CheckPayContentIPhone();
}

}  // namespace

Ptr<JSONObject> PayDto::GetSendJSONObject() {
    const auto json = Request();
    json->JustAdd(Key::TRY_TOTAL_CNT, Attempts);
    for (const auto& [key, value] : CommandKeys().Entries()) json->Add(key, value);
    // With no address of its own, as for CMD_OK, the request carries no HTTP_URL key.
    if (const std::string url = Endpoint(); !url.empty()) json->Add(Key::HTTP_URL, url);
    if (cmd == Key::CMD_QQ && reqType == Key::REQ_TYPE_GET_TOKEN) TsPlat::GetCurrentPlatform().AddServerPayParam(*json);
    return json;
}

// Picks the keys by cmd, so cmd must be set before the body is built. A command without a case
// here, such as CMD_OK, adds no keys.
JsonTable PayDto::CommandKeys() const {
    const JsonTable::Entry item{Key::ITEM_ID, itemId}, type{Key::REQ_TYPE, reqType}, order{Key::ORDER_ID, orderId};
    const JsonTable::Entry coded{Key::CONTENT, CommonUtils::Base64Encode(content)};
    const JsonTable::Entry trade{"TradeType", "1"}, game{Key::GAME_ID, TsPlat::GameId()};

    if (cmd == Key::CMD_IPHONE) return {coded};
    if (cmd == Key::CMD_GG) return {{Key::PAY_SIGNATURE, signature}, {Key::PAY_SIGNED_DATA, signedData}};
    if (cmd == Key::CMD_YL)
        return WithoutEmpty({type, order, item, {Key::YL_LANCH_PAY_REQ_DATA, content}},
                            {Key::ORDER_ID, Key::ITEM_ID, Key::YL_LANCH_PAY_REQ_DATA});
    if (cmd == Key::CMD_FACEBOOK)
        return WithoutEmpty({{Key::SIGNED_REQUEST, signed_request},
                             coded,
                             item,
                             {Key::PLAT, TsPlat::GetPlat()},
                             {Key::USER_ID, UserMgr::i().MyUserId()}},
                            {Key::SIGNED_REQUEST, Key::ITEM_ID});
    if (cmd == Key::CMD_VELMOR) return {type, order};
    // The item is named only when the goods are to be credited; other request types send the type
    // alone.
    if (cmd == Key::CMD_QQ) return reqType == Key::REQ_TYPE_WEB_QQ_OK ? JsonTable{type, item} : JsonTable{type};
    if (cmd == Key::CMD_UNICOM_GEN_ORDER || cmd == Key::CMD_WEI_XIN_GEN_ORDER || cmd == Key::CMD_VIVO_GEN_ORDER)
        return {item};
    if (cmd == Key::CMD_MYCARD_GEN_ORDER) return {item, trade, game};
    if (cmd == Key::CMD_MYCARD_PAY_OK)
        return {trade,
                game,
                {Key::FacTradeSeq, orderId},
                {Key::ReturnCode, Key::ReturnCode_SUCC},
                {Key::PayResult, Key::PayResult_SUCC}};
    return cmd == Key::CMD_PAY_GEN_BAIDU_ORDER ? BaiduOrderKeys() : JsonTable();
}

JsonTable PayDto::BaiduOrderKeys() const {
    JsonTable keys{{Key::ITEM_ID, itemId},
                   {Key::KEY_UID, uID},
                   {Key::ORDER_ID, orderId},
                   {Key::KEY_TOTAL_PRICE, total_price},
                   {Key::KEY_EXT_INFO, extInfo}};
    // An item that the table lacks is sent without a name. The name is in Base64; the other values
    // go as they are.
    if (const auto item = ItemMgr::i().GetStdItem(itemId))
        keys.Set(Key::ITEM_NAME, CommonUtils::Base64Encode(item->Name()));
    return keys;
}

std::string PayDto::Endpoint() const {
    const TsCfgData& cfg = TsCfgMgr::i().tsCfgData;
    if (cmd == Key::CMD_OK) return {};
    if (cmd == Key::CMD_VIVO_GEN_ORDER) return cfg.GetCfgVal("order_vivo");
    if (cmd == Key::CMD_MYCARD_GEN_ORDER) return cfg.GetCfgVal("order_mycard");
    // Commands without an address of their own share the pay server.
    return cmd == Key::CMD_MYCARD_PAY_OK ? cfg.GetCfgVal("order_mycard_done") : cfg.payServer;
}

void PayLogic::PayWebQQAddBone(Dto dto) {
    // Overwrites the type in the caller's own dto, which makes CommandKeys add the item.
    dto->reqType = Key::REQ_TYPE_WEB_QQ_OK;
    PayWebQQ(dto);
}

void PayLogic::AddContentIPhone(const std::string& content) {
    Receipts receipts = StoredReceipts();
    receipts.push_back(content);
    StoreReceipts(receipts);
}

void PayLogic::RemoveContentIPhone(const std::string& content) {
    Receipts receipts = StoredReceipts();
    // Erases one match only: if the same receipt was stored twice, one copy stays. An unknown
    // receipt leaves the list as it was.
    if (const auto found = std::ranges::find(receipts, content); found != receipts.end()) receipts.erase(found);
    StoreReceipts(receipts);
}

void PayLogic::CheckPayContentIPhone() {
    DebugTool::Log("[PayLogic.CheckPayContentIPhone] CheckPayContentIPhone start...");
    // The file is read once. If reading fails the list stays unset, so a later call tries again,
    // whereas a list that is merely empty is not read again.
    if (!iphonePayContentList) try {
            iphonePayContentList = StoredReceipts();
        } catch (const engine::FileError& error) {
            // The receipts stay where they are, to be judged at a start that can read them.
            return DebugTool::LogError("[PayLogic.CheckPayContentIPhone] {}", error.what());
        }
    std::erase(*iphonePayContentList, "");
    if (iphonePayContentList->empty()) return;
    const auto dto = GetDto<PayDto>();
    dto->content = std::move(iphonePayContentList->front());
    // Leaves the queue before it is sent, but stays in the file. With A and B stored, A is sent,
    // and B follows when A has been judged.
    iphonePayContentList->pop_front();
    PayIPhone(dto);
}

void PayAction::DoSuccess(BaseDto& dto) {
    // The receipt is settled before the listeners and the platform hear of the success.
    if (dto.cmd == Key::CMD_IPHONE) OnReceiptJudged(dto);
    Client().DispatchEvent<TsEventType::PAY_SUCCESS>(dto.Shared());
    TsPlat::GetCurrentPlatform().DoProcessServer(dto);
}

void PayAction::DoFail(BaseDto& dto) {
    AbstractBaseAction::DoFail(dto);
    const std::string reason = dto.Recd().Text(Key::RET_TYPE);
    // Only these two reasons are final for a receipt: it was credited before, or it was refused.
    // After other failures it stays in the file.
    if (dto.cmd == Key::CMD_IPHONE && (reason == Key::RET_TYPE_ALREADY_SUCC || reason == Key::RET_TYPE_VERIFY_FAIL))
        OnReceiptJudged(dto);
}

}  // namespace tamsel
