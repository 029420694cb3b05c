/*
 * Turns the market's requests into JSON and its replies into calls on `TradeMgr`. A request passes
 * through `TradeLogic`, which tags it with a command; that command later decides which fields go
 * out and which parser takes the reply. `TradeAction` hears the reply: a success goes to the
 * manager, a refusal with a text of its own becomes a notice. The state itself stays in the
 * manager, so the other `TradeLogic` methods only pass calls on to it.
 */
#include "store/TradeProtocol.h"

#include "common/DebugTool.h"
#include "common/JSONObject.h"
#include "lang/LocalLang.h"
#include "store/TradeMgr.h"
#include "ui/NoticeUI.h"
#include "ui/Refusals.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// The notice for a refusal of the market; empty for those that the window answers itself.
std::string RefusalText(int retType) {
    using C = TradeConst;
    using namespace LocalLang::TRADE;
    // A code without a case gives an empty text, and both `DoFail` and `ToldWhy` rely on that.
    // Code 4 has a notice here; code 7, the wrong password, has none, because the window answers
    // it by opening the password panel.
    switch (retType) {
        case C::RET_TYPE_ALREADY_OFF: return TRADE_ALREADY_OFF();
        case C::RET_TYPE_ALREADY_SALLED: return TRADE_ALREADY_SALLED();
        case C::RET_TYPE_CANT_TRADE: return TRADE_CANT_TRADE();
        case C::RET_TYPE_MAX_TRADE_CNT: return MAX_TRADE_CNT();
        case C::RET_TYPE_NO_GAME_MONEY_TIMES: return NO_GAME_MONEY_TIMES();
        case Refusals::NoBones: return TRADE_NO_ENOUGH_BONE_BUY();
        case Refusals::NoGold: return TRADE_NO_ENOUGH_GOLD_BUY();
        default: return {};
    }
}

}  // namespace

// `cmd` picks the fields, so it must be set before this runs. Values in fields that the command
// does not use are not sent.
Ptr<JSONObject> TradeDto::GetSendJSONObject() {
    using C = TradeConst;
    if (cmd == C::CMD_GET_NEW || cmd == C::CMD_GET_PAST) return Request({{C::ID, id}, {C::TYPE, tradeType}});
    // The fee row travels under "expire", although there is also a "time_limit" key. The item and
    // dog fields go out together, whichever of the two is sold.
    if (cmd == C::CMD_ADD)
        return Request({{C::EXPIRE, timeLimit},
                        {C::TYPE, tradeType},
                        {C::ITEM_ID, itemId},
                        {C::IDX, itemIdx},
                        {C::PETS_ID, petId},
                        {C::PRICE_TYPE, moneyType},
                        {C::PRICE, price},
                        {C::DES, des},
                        {C::ID, id},
                        {C::TRADE_PWD, pwd}});
    if (cmd == C::CMD_TRADE) return Request({{C::USER_ID, userId}, {C::ID, id}, {C::TRADE_PWD, pwd}});
    // Unlike a purchase or a listing, taking a trade down carries no trade password.
    if (cmd == C::CMD_OFF) return Request({{C::USER_ID, userId}, {C::ID, id}});
    if (cmd == C::CMD_GET_MY) return Request({{C::USER_ID, userId}, {C::TYPE, tradeType}});
    return Request();
}

void TradeLogic::ShowTradeDes(const Ptr<TradeData>& data) {
    TradeMgr::i().ShowTradeDes(data);
}
void TradeLogic::OnTab(TradeType type) {
    TradeMgr::i().OnTab(type);
}
void TradeLogic::GoToForwardPage() {
    TradeMgr::i().GoToForwardPage();
}
void TradeLogic::GoToNextPage() {
    TradeMgr::i().GoToNextPage();
}
void TradeLogic::JumpToPage(int page) {
    TradeMgr::i().JumpToPage(page);
}
void TradeLogic::AddSoldItem(const Ptr<TradeData>& data) {
    TradeMgr::i().AddSoldItem(data);
}
void TradeLogic::FreshCurrentPage() {
    TradeMgr::i().FreshCurrentPage();
}
// Called on the class and not through `i()`, which would make a manager just to drop it.
void TradeLogic::ClearData() {
    TradeMgr::ClearData();
}
void TradeLogic::ShowChoicePanel(const Ptr<TradeData>& data) {
    TradeMgr::i().ShowChoicePanel(data);
}
void TradeLogic::OpenAddItemPanel() {
    TradeMgr::i().OpenAddItemPanel();
}
void TradeLogic::BuyItem(const Ptr<TradeData>& data) {
    TradeMgr::i().BuyItem(data);
}
void TradeLogic::DoRefresh() {
    TradeMgr::i().DoRefresh();
}
TradeType TradeLogic::GetCurrentTradeType() const {
    return TradeMgr::i().CurrentType();
}
int TradeLogic::GetCurrentPage() const {
    return TradeMgr::i().CurrentPage();
}
int TradeLogic::GetCurrentTradeMaxPage() const {
    return TradeMgr::i().GetCurrentTradeMaxPage();
}
std::int64_t TradeLogic::GetTradeMaxId(TradeType type) const {
    return TradeMgr::i().GetTradeMaxId(type);
}
std::int64_t TradeLogic::GetTradeMinId(TradeType type) const {
    return TradeMgr::i().GetTradeMinId(type);
}
const TradeFeeData* TradeLogic::GetFeeData(int id) const {
    return TradeMgr::GetFeeData(id);
}
int TradeLogic::GetFeeDataMaxIdx() const {
    return TradeMgr::GetFeeDataMaxIdx();
}
int TradeLogic::GetMyCurrentItemNum() const {
    return TradeMgr::i().CurrentMyItemNum();
}
int TradeLogic::GetMyMaxItemNum() const {
    return TradeMgr::i().MaxMyItemNum();
}
Ptr<TradeData> TradeLogic::GetSelectesTradeData() const {
    return TradeMgr::i().SelectedMyItem();
}
bool TradeLogic::IfCanUseCoin() const {
    return TradeMgr::i().CanUseCoin();
}
bool TradeLogic::CanDoTabRefresh(TradeType type) {
    return TradeMgr::i().CanDoTabRefresh(type);
}
bool TradeLogic::CanDoBtnRefresh(TradeType type) {
    return TradeMgr::i().CanDoBtnRefresh(type);
}
// The kind is marked as asked before the request goes. In the other order, a failure reported from
// within `Send` would be overwritten by the mark. `tradeType` must already hold a valid
// `TradeType`, since the cast checks nothing.
void TradeLogic::Fetch(const Ptr<TradeDto>& dto, std::string_view cmd) {
    TradeMgr::i().Asked(static_cast<TradeType>(dto->tradeType));
    Send(dto, cmd);
}
void TradeLogic::SetAddedDataId(std::int64_t dataId) {
    TradeMgr::i().SetAddedDataId(dataId);
}

// Takes the reply in according to its command. The commands differ, so at most one parser runs,
// and a reply without JSON leaves the manager untouched.
void TradeAction::DoSuccess(BaseDto& dto) {
    DebugTool::Log("[TradeAction].DoSuccess");
    if (!dto.resposeJSON) return;
    const JSONObject& json = *dto.resposeJSON;
    TradeMgr& market = TradeMgr::i();
    if (dto.cmd == TradeConst::CMD_GET_NEW || dto.cmd == TradeConst::CMD_GET_PAST) market.ParseGetNewMsg(json);
    if (dto.cmd == TradeConst::CMD_ADD) market.ParseAddItemMsg(json);
    // A purchase and a withdrawal end alike: the trade goes and its goods come to the player, so
    // one parser serves both.
    if (dto.cmd == TradeConst::CMD_TRADE || dto.cmd == TradeConst::CMD_OFF) market.ParseBuyItemMsg(json);
    if (dto.cmd == TradeConst::CMD_GET_MY) market.ParseGetMyDataMsg(json);
}

// Uses the same table as `DoFail`, so the two cannot disagree on whether a notice was shown. A
// caller that gets false still has to tell the player itself.
bool TradeAction::ToldWhy(const BaseDto& reply) {
    return reply.IsFail() && !RefusalText(reply.retType).empty();
}

// Logs each failure, but shows a notice just for codes that have a text; the window deals with the
// others.
void TradeAction::DoFail(BaseDto& dto) {
    DebugTool::LogError("[TradeAction].DoFail 收到错误码: {}", dto.retType);
    if (const std::string text = RefusalText(dto.retType); !text.empty()) NoticeUI::INote(text);
}

}  // namespace tamsel
