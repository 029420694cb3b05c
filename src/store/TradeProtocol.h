// The "trade" module: browsing the market, putting things on sale, buying, and taking them down again.
#pragma once

#include <cstdint>
#include <string>

#include "client/Protocol.h"
#include "store/TradeData.h"

namespace tamsel {

// The words and codes shared with the server. A changed value here breaks the exchange unless the
// server changes with it. Keys used with this struct but not listed, such as `USER_ID`, come from
// `BaseConst`.
struct TradeConst : BaseConst {
    static constexpr char MSG_VAL[] = "trade";
    static constexpr char CMD_GET_NEW[] = "1";
    static constexpr char CMD_GET_PAST[] = "2";
    static constexpr char CMD_ADD[] = "3";
    static constexpr char CMD_TRADE[] = "4";
    static constexpr char CMD_OFF[] = "5";
    static constexpr char CMD_GET_MY[] = "6";

    static constexpr char DATA[] = "trade_data";
    static constexpr char DATA_JSON[] = "trade_data_json";
    static constexpr char TRADE_PWD[] = "trade_pwd";
    static constexpr char OLD_PWD[] = "old_pwd";
    static constexpr char ID[] = "id";
    static constexpr char TIME_LIMIT[] = "time_limit";
    static constexpr char EXPIRE[] = "expire";
    static constexpr char TYPE[] = "type";
    static constexpr char PRICE[] = "price";
    static constexpr char DES[] = "des";
    static constexpr char PRICE_TYPE[] = "price_type";
    static constexpr char STATE[] = "state";
    static constexpr char IDX[] = "idx";

    static constexpr int STATE_NONE = 0, STATE_ON = 1, STATE_OFF = 2, STATE_SALLED = 3, STATE_REON = 4;
    static constexpr int TYPE_ITEM = 1, TYPE_PETS = 2, TYPE_MY_ITEM = 3;
    // The window tests just for `PRICE_TYPE_BONE`, so a trade with any other value,
    // `PRICE_TYPE_NONE` included, is shown as priced in coins.
    static constexpr int PRICE_TYPE_NONE = 0, PRICE_TYPE_COIN = 1, PRICE_TYPE_BONE = 2;
    static constexpr int LEAST_ITEM_CAPACITY = 5;

    // Codes 1 to 5 have notices in `RefusalText`. Code 7 makes the window ask for the password
    // again, and code 6 falls through to the general `Refusals::Tell`. A new code without a notice
    // takes that last way too.
    static constexpr int RET_TYPE_ALREADY_OFF = 1;
    static constexpr int RET_TYPE_ALREADY_SALLED = 2;
    static constexpr int RET_TYPE_CANT_TRADE = 3;
    static constexpr int RET_TYPE_MAX_TRADE_CNT = 4;
    static constexpr int RET_TYPE_NO_GAME_MONEY_TIMES = 5;
    static constexpr int RET_TYPE_NO_PETS_CANT_TRADE = 6;
    static constexpr int RET_TYPE_PWD_ERR = 7;
};

// One type serves all commands of the module, both as request and as reply. The fields needed
// depend on the command; the rest keep their defaults.
class TradeDto final : public BaseDto {
public:
    TradeDto() { msg = TradeConst::MSG_VAL; }

    Ptr<JSONObject> GetSendJSONObject() override;

    // For newer or older trades this is the trade to go on from; for a purchase or a withdrawal it
    // is the trade meant. A fetch of the player's own trades does not send it.
    std::int64_t id = 0;
    // A `TradeType` as a number. `Fetch` and the window cast it back unchecked, so a fetch must
    // set it.
    int tradeType = 0;
    int timeLimit = 0;  ///< The fee row.
    std::string itemId, itemIdx;
    int petId = 0;
    // Sent under "price_type".
    int moneyType = 0;
    int price = 0;
    std::string des;  ///< Base64, as it travels.
    std::string pwd;  ///< The trade password as typed.
    std::string oldPwd;
};

/// Sends the market's requests for `TradeMgr`, and forwards the rest to it for those outside the market.
class TradeLogic final : public ABaseLogic {
public:
    // The three fetches go through `Fetch`, so that the manager knows the kind is on its way; the
    // other requests use `Send` and leave that state alone.
    void SendGetNewDataMsg(const Ptr<TradeDto>& dto) { Fetch(dto, TradeConst::CMD_GET_NEW); }
    void SendGetPastDataMsg(const Ptr<TradeDto>& dto) { Fetch(dto, TradeConst::CMD_GET_PAST); }
    void SendAddItemMsg(const Ptr<TradeDto>& dto) { Send(dto, TradeConst::CMD_ADD); }
    void SendBuyItemMsg(const Ptr<TradeDto>& dto) { Send(dto, TradeConst::CMD_TRADE); }
    void SendRemoveItemMsg(const Ptr<TradeDto>& dto) { Send(dto, TradeConst::CMD_OFF); }
    void SendGetMyDataMsg(const Ptr<TradeDto>& dto) { Fetch(dto, TradeConst::CMD_GET_MY); }

    void ShowTradeDes(const Ptr<TradeData>& data);
    void OnTab(TradeType type);
    void GoToForwardPage();
    void GoToNextPage();
    void JumpToPage(int page);
    void AddSoldItem(const Ptr<TradeData>& data);
    void FreshCurrentPage();
    void ClearData();
    void ShowChoicePanel(const Ptr<TradeData>& data);
    void OpenAddItemPanel();
    void BuyItem(const Ptr<TradeData>& data);
    void DoRefresh();
    TradeType GetCurrentTradeType() const;
    int GetCurrentPage() const;
    int GetCurrentTradeMaxPage() const;
    std::int64_t GetTradeMaxId(TradeType type) const;
    std::int64_t GetTradeMinId(TradeType type) const;
    const TradeFeeData* GetFeeData(int id) const;
    int GetFeeDataMaxIdx() const;
    int GetMyCurrentItemNum() const;
    int GetMyMaxItemNum() const;
    Ptr<TradeData> GetSelectesTradeData() const;
    bool IfCanUseCoin() const;
    bool CanDoTabRefresh(TradeType type);
    bool CanDoBtnRefresh(TradeType type);
    void SetAddedDataId(std::int64_t dataId);

private:
    // Sends without marking anything. A fetch sent this way would leave the window's note about
    // the list out of date.
    void Send(const Ptr<TradeDto>& dto, std::string_view cmd) { SendHTTPRequest(dto, TradeConst::MSG_VAL, cmd); }
    void Fetch(const Ptr<TradeDto>& dto, std::string_view cmd);
};

// Handles each reply before the window's own callback does, so the window can draw from a manager
// that is already up to date.
class TradeAction final : public AbstractBaseAction {
public:
    /// The refusal is one whose reason this Action has told the player.
    static bool ToldWhy(const BaseDto& reply);

private:
    void DoSuccess(BaseDto& dto) override;
    void DoFail(BaseDto& dto) override;
};

}  // namespace tamsel
