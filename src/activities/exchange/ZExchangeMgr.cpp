/*
 * Keeps the offers read from XML and the player's points and counts read from replies, and weighs
 * an offer against both. AskState and Exchange send the requests. DoSuccess takes in the state
 * first, then any items gained, and only then has the window redraw on the main thread, so that it
 * draws the new numbers.
 */
#include "activities/exchange/ZExchangeMgr.h"

#include "common/CommonUtils.h"
#include "common/Xml.h"
#include "lang/LocalLang.h"
#include "ui/TipMgr.h"
#include "world/items/BagConst.h"
#include "world/items/BagMgr.h"
#include "world/user/MoneyData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {

int ZExchangeData::getCnt(int id) const {
    const auto found = exchangeDict.find(id);
    return found == exchangeDict.end() ? 0 : found->second;
}

Ptr<JSONObject> ZExchangeDto::GetSendJSONObject() {
    if (cmd == ZExchangeConst::CMD_EXCHANGE) return Request({{ZExchangeConst::ID, id}});
    return Request();
}

void ZExchangeMgr::SetParseXML(std::string_view xml) {
    exchangeList.clear();
    exchangeDict.clear();
    // The old offers are already gone here, so an empty text leaves none.
    if (xml.empty()) return;
    for (const XmlRow& row : XmlRows(xml)) {
        auto item = New<CfgExchangeItem>();
        item->id = CommonUtils::ParseInt(row.Text("id"));
        item->itemId = row.Text("item_id");
        item->need = CommonUtils::ParseInt(row.Text("need"));
        item->bone = CommonUtils::ParseInt(row.Text("bone"));
        item->maxCnt = CommonUtils::ParseInt(row.Text("max_cnt"));
        item->isNew = row.Text("new") == "1";
        exchangeList.insert(item->isNew ? exchangeList.begin() : exchangeList.end(), item);
        // For a repeated id the map keeps the last row, while the list holds both.
        exchangeDict[item->id] = item;
    }
}

void ZExchangeMgr::ParseGet(const JsonTable& reply) {
    const JsonTable state = reply.Table(ZExchangeConst::DATA);
    if (!state) return;
    data.nowVal = state.Int(ZExchangeConst::PAYPOINT);
    // The counts sit two tables deep under the same key. An entry "7" with 2 sets the count of
    // offer 7 to 2; it does not add to the old one.
    for (const auto& [id, count] : state.Table(ZExchangeConst::DATA_JSON).Table(ZExchangeConst::DATA_JSON).Entries())
        data.add(CommonUtils::ParseInt(id), count.Int());
}

void ZExchangeAction::DoSuccess(BaseDto& dto) {
    ZExchangeMgr& mgr = ZExchangeMgr::i();
    mgr.ParseGet(dto.Recd());
    if (dto.cmd == ZExchangeConst::CMD_EXCHANGE) {
        // An owner of its own comes from each entry's "user_id"; without one it is the player's.
        BagMgr::i().ParseDataAndAddItem(dto.Recd().Table(BagConst::DATA), "");
        TipMgr::i().Alert(LocalLang::SUCCESS_GET_EXCHANGE);
    }
    Client().DispatchToMainThread([] { ZExchangeMgr::FreshWindow(); });
}

void ZExchangeMgr::AskState(ParamDtoDelegate shown) {
    const auto dto = GetDto<ZExchangeDto>();
    dto->uiCallback = std::move(shown);
    GetLogic<ZExchangeLogic>().Get(dto);
}

// The limit is tested before the points, and the points before the bones: with 3 of 3 exchanges
// made the answer is Exchanged, whatever the player owns. Without a user record it is PoorBone,
// even for an offer that costs no bones.
ZExchangeMgr::Verdict ZExchangeMgr::CheckExchange(const CfgExchangeItem& offer) const {
    if (data.getCnt(offer.id) >= offer.maxCnt) return Verdict::Exchanged;
    if (data.nowVal < offer.need) return Verdict::TooFewPoints;
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (!me || me->moneyData->Bone() < offer.bone) return Verdict::PoorBone;
    return Verdict::Exchange;
}

void ZExchangeMgr::Exchange(int id) {
    const auto dto = GetDto<ZExchangeDto>();
    dto->id = id;
    GetLogic<ZExchangeLogic>().Exchange(dto);
}

}  // namespace tamsel
