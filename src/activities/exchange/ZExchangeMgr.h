// The pay-point exchange: the offers of cfg_pay_exchange, and the player's pay points and exchanges so far.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "activities/events/CommonActivityMgr.h"
#include "activities/exchange/ZExchangeConst.h"
#include "client/Protocol.h"
#include "common/Manager.h"
#include "ui/TsUIWrapContent.h"

namespace tamsel {

/// One offer of the table.
class CfgExchangeItem final : public TsWrapItemData {
public:
    std::string itemId;
    int need = 0;  ///< Pay points.
    int bone = 0;  ///< Paid bones.
    int maxCnt = 0;
    bool isNew = false;
};

struct ZExchangeData {
    int nowVal = 0;
    std::map<int, int> exchangeDict;

    void add(int id, int cnt) { exchangeDict[id] = cnt; }
    int getCnt(int id) const;
};

class ZExchangeWrapData final : public TsWrapItemData {
public:
    Ptr<CfgExchangeItem> cfgItem;
    ReceiveBtnState btnState = ReceiveBtnState::None;
};

class ZExchangeDto final : public BaseDto {
public:
    Ptr<JSONObject> GetSendJSONObject() override;
    int id = 0;
};

class ZExchangeLogic final : public ABaseLogic {
public:
    void Get(const Ptr<ZExchangeDto>& dto) { SendHTTPRequest(dto, ZExchangeConst::MSG_VAL, ZExchangeConst::CMD_GET); }
    void Exchange(const Ptr<ZExchangeDto>& dto) {
        SendHTTPRequest(dto, ZExchangeConst::MSG_VAL, ZExchangeConst::CMD_EXCHANGE);
    }
};

class ZExchangeAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override;
};

class ZExchangeMgr : public Manager<ZExchangeMgr> {
public:
    /// The open window shows what a reply changed.
    static inline Hook<void()> FreshWindow;

    /// Replaces the offers: new ones first, the last of them at the front, then the others in the table's order.
    void SetParseXML(std::string_view xml);
    /// Takes the points and the counts of a reply; ids that it leaves out keep their counts.
    void ParseGet(const JsonTable& reply);
    /// What an exchange comes to before it is confirmed: only `Exchange` lets it be sent.
    enum class Verdict { Exchange, Exchanged, TooFewPoints, PoorBone };

    /// The points and counts; `shown` belongs to the window that asks and hears the reply.
    void AskState(ParamDtoDelegate shown);
    Verdict CheckExchange(const CfgExchangeItem& offer) const;
    /// Exchanges offer `id`; the reply brings the item and the counts.
    void Exchange(int id);

    /// Forgets the player's points and counts; the offers stay.
    void GC() { data = {}; }

    std::vector<Ptr<CfgExchangeItem>> exchangeList;
    std::map<int, Ptr<CfgExchangeItem>> exchangeDict;
    ZExchangeData data;
};

}  // namespace tamsel
