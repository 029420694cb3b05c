// The market's data: the trades seen while browsing, in pages, the player's own trades, the fees, and the limits
// on asking the server again.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "common/DateTime.h"
#include "common/Manager.h"
#include "store/TradeData.h"

namespace tamsel {

class JSONObject;
class JsonTable;

/// Made on first use and dropped when the market window closes, so that every visit starts afresh; the fee table
/// outlives it.
class TradeMgr final : public Manager<TradeMgr> {
public:
    using TradeList = std::vector<Ptr<TradeData>>;
    using Pages = std::map<int, TradeList>;  ///< From page 1.

    static constexpr int PAGE_SIZE = 20;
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
    /// Whether the day's first listing, with its own fee, is still to come.
    bool CanUseCoin() const;

    // The selection, and the calls into the window.
    void ShowTradeDes(const Ptr<TradeData>& trade);
    void AddSoldItem(const Ptr<TradeData>& trade);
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
};

}  // namespace tamsel
