// The market's data and its requests: the trades seen while browsing, in pages, the player's own trades, the fees,
// the limits on asking the server again, and what a purchase, a listing or a trade password checks before it goes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "client/BaseDto.h"
#include "common/DateTime.h"
#include "common/Manager.h"
#include "store/TradeData.h"

namespace tamsel {

class JSONObject;
class JsonTable;
class TradeDto;

/// Why the market sends no purchase or listing. Anything but `Go` sent nothing, and the window says why.
enum class TradeVerdict {
    Go,
    NothingChosen,  ///< a listing of neither an item nor a dog
    NoBones,        ///< the price in bones is more than the player has (bound bones do not count)
    NoGold,         ///< the price in coins
    NoRoomForDog,   ///< every place for a dog is taken
    NoBonesForFee,  ///< the listing's fee
    NoGoldForFee,   ///< the listing's fee
    PriceTooLow,    ///< a listing asks less than the least price
};

/// Why a request about the trade password was not sent. Anything but `Go` sent nothing.
enum class TradePwdVerdict {
    Go,
    NoPwd,        ///< nothing typed
    NoOldPwd,     ///< a change without the old password
    WrongOldPwd,  ///< a change whose old password is not the one set
    BadLength,    ///< outside the lengths a password may have
    Busy,         ///< one request for a forgotten password is on its way
};

/// Made on first use and dropped when the market window closes, so that every visit starts afresh; the fee table
/// outlives it.
class TradeMgr final : public Manager<TradeMgr> {
public:
    using TradeList = std::vector<Ptr<TradeData>>;
    using Pages = std::map<int, TradeList>;  ///< From page 1.

    static constexpr int PAGE_SIZE = 20;
    static constexpr int LEAST_PRICE = 2;
    static constexpr double tabRefreshTimeInterval = 3, btnRefreshTimeInterval = 3;  ///< Minutes.

    TradeMgr() { Init(); }

    /// Reads xml/marketFee.
    static void SetXml(std::string_view xml);
    static const TradeFeeData* GetFeeData(int id);
    static int GetFeeDataMaxIdx();

    void Init();
    /// Forgets everything; the next use makes a fresh manager.
    static void ClearData() { Drop(); }

    // Replies. Each is given the request with its reply.
    void ParseGetNewMsg(const JSONObject& json);
    void ParseGetPastMsg(const JSONObject& json) { ParseGetNewMsg(json); }
    void ParseAddItemMsg(const JSONObject& json);
    /// Both remove the trade that the request named, and bring what it held into the player's bag or home, also
    /// when the window has closed meanwhile.
    void ParseBuyItemMsg(const JSONObject& json);
    void ParseRemoveItemMsg(const JSONObject& json) { ParseBuyItemMsg(json); }
    void ParseGetMyDataMsg(const JSONObject& json);
    /// Null for a trade without details.
    static Ptr<TradeData> ParseTradeData(const JsonTable& table);

    // Pages.
    void OnTab(TradeType type) { SetTradePages(type, 1); }
    void SetTradePages(TradeType type, int page);
    void GoToForwardPage();
    void GoToNextPage();
    void JumpToPage(int page);
    void FreshCurrentPage() { SetTradePages(currentType, currentPage); }
    int GetCurrentTradeMaxPage() const;
    TradeType CurrentType() const { return currentType; }
    int CurrentPage() const { return currentPage; }
    std::int64_t GetTradeMaxId(TradeType type) const;
    std::int64_t GetTradeMinId(TradeType type) const;
    /// The trades of a kind, newest first.
    TradeList Sorted(TradeType type) const;
    const Pages& PagesOf(TradeType type) const;
    const std::vector<Ptr<MyWrapTradeData>>& MyWrapRows() const { return mMyWrapDataDic; }

    // Asking again.
    bool CanDoTabRefresh(TradeType type) { return Pass(tabRefresh, type, tabRefreshTimeInterval); }
    bool CanDoBtnRefresh(TradeType type) { return Pass(btnRefresh, type, btnRefreshTimeInterval); }
    /// A fetch of the kind that did not arrive leaves the next tab or refresh free to ask again; trades of the kind
    /// that came before stay known.
    void FetchFailed(TradeType type);
    void DoRefresh();

    // What is known of each kind.
    TradeFetch FetchOf(TradeType type) const;
    /// A fetch of the kind has gone out.
    void Asked(TradeType type);

    // Own trades.
    int MaxMyItemNum();
    int CurrentMyItemNum() const { return currentMyItemNum; }
    /// Whether a sale slot is free for a new listing.
    bool HasFreeSlot() { return CurrentMyItemNum() < MaxMyItemNum(); }
    /// Whether the day's first listing, with its own fee, is still to come.
    bool CanUseCoin() const;

    // Requests. `shown` is the window's and hears the reply after the manager has taken it in.

    /// Trades of the kind newer than the newest known; the kind rides with the reply (`uiCallbackParam`). A fetch
    /// that does not arrive leaves the kind free to be asked for again at once.
    void AskNewer(TradeType type, ParamDtoDelegate shown = {});
    /// Trades of the kind older than the oldest known.
    void AskOlder(TradeType type, ParamDtoDelegate shown = {});
    /// The player's own trades.
    void AskMine(ParamDtoDelegate shown = {});
    /// Whether the player can pay for `trade`, and has a place for its dog.
    TradeVerdict CheckBuy(const TradeData& trade) const;
    /// Checks the purchase again and sends it with the trade password as typed. The reply brings the goods home.
    TradeVerdict Buy(const Ptr<TradeData>& trade, const std::string& pwd, ParamDtoDelegate shown = {});
    /// Whether `trade`, as the add panel has prepared it, may go on sale: something chosen, the fee of its row
    /// affordable, the price at least the least.
    TradeVerdict CheckListing(const TradeData& trade) const;
    /// Checks the listing again, undresses a dog, takes the item or the dog away ahead and sends it. A refused dog
    /// comes home again; an item comes back by its payment. A listing again takes nothing: it left the first time.
    TradeVerdict List(const Ptr<TradeData>& trade, const std::string& pwd, ParamDtoDelegate shown = {});
    /// Takes one of the player's trades off the market; the reply brings the goods home.
    void TakeDown(const Ptr<TradeData>& trade, ParamDtoDelegate shown = {});
    /// Sets the trade password; one is set only where none was.
    TradePwdVerdict SetTradePwd(const std::string& pwd, ParamDtoDelegate shown = {});
    /// Changes it, given the one set.
    TradePwdVerdict ChangeTradePwd(const std::string& old, const std::string& fresh, ParamDtoDelegate shown = {});
    /// Asks for a forgotten one to be replaced by `pwd`; one such request at a time.
    TradePwdVerdict FindTradePwd(const std::string& pwd, ParamDtoDelegate shown = {});

    // The selection, and the calls into the window.
    void ShowTradeDes(const Ptr<TradeData>& trade);
    void AddSoldItem(const Ptr<TradeData>& trade);
    /// Offers the player's `item` for sale on the market.
    void AddSoldItem(const Ptr<BagItem>& item);
    void ShowChoicePanel(const Ptr<TradeData>& trade);
    void OpenAddItemPanel();
    void BuyItem(const Ptr<TradeData>& trade);
    const Ptr<TradeData>& SelectedMyItem() const { return selectedMyItem; }
    void SetAddedDataId(std::int64_t id) { addedTradeDataId = id; }

private:
    struct Limit {
        std::map<TradeType, DateTime> last;
        std::map<TradeType, bool> first;
    };

    static bool Pass(Limit& limit, TradeType type, double minutes);
    void Store(const Ptr<TradeData>& trade);
    void SortTradeData();
    void TestInit(bool needFresh);
    void InitMyWrapTradeData();
    void Forget(std::int64_t id);
    void Fetched(const JSONObject& json);
    /// A fetch of the kind from `id`, which marks the kind failed if its reply brings no trades.
    Ptr<TradeDto> FetchDto(TradeType type, std::int64_t id, ParamDtoDelegate shown);

    static inline std::map<int, TradeFeeData> tradeFeeDic;

    std::map<TradeType, Pages> mDataDic;
    std::map<TradeType, std::map<std::int64_t, Ptr<TradeData>>> mTempDataDic;
    std::map<TradeType, TradeList> tempDic;
    std::vector<Ptr<MyWrapTradeData>> mMyWrapDataDic;
    std::map<std::int64_t, Ptr<TradeData>> mMyDataTempDic;
    std::map<TradeType, std::int64_t> mMinIdDic, mMaxIdDic;
    std::int64_t addedTradeDataId = 0;
    TradeType currentType = TradeType::ITEMS;
    int currentPage = 1;
    int maxMyItemNum = 0;
    int currentMyItemNum = 0;
    Ptr<TradeData> selectedMyItem;
    Limit btnRefresh, tabRefresh;
    std::map<TradeType, TradeFetch> fetches;
    bool findingPwd = false;
};

}  // namespace tamsel
