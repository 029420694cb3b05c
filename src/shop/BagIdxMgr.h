// How many copies of each limited item exist and have been sold, and the "bag_idx" module that fetches this.
#pragma once

#include <string>

#include "client/Protocol.h"
#include "common/Manager.h"
#include "engine/scene/Routine.h"

namespace tamsel {

struct BagIdxConst : BaseConst {
    static constexpr char MSG_VAL[] = "bag_idx";
    static constexpr char CMD_GET[] = "1";

    /// All records in the reply to CMD_GET; one in the reply to a purchase.
    static constexpr char DATA[] = "bag_idx_data";
    static constexpr char IDX[] = "idx";
    static constexpr char ALL_CNT[] = "all_cnt";
    static constexpr char NOW_SALE_CNT[] = "now_sale_cnt";
    static constexpr char SALE_START_TIME[] = "sale_start_time";
};

struct BagIdxData {
    std::string itemId;
    int idx = 0;
    int allCnt = 0;      ///< The copies in existence.
    int nowSaleCnt = 0;  ///< The copies that the present sale has sold.
    DateTime saleStartTime;
};

class BagIdxMgr : public Manager<BagIdxMgr> {
public:
    /// Null for an item that the server has not listed.
    Ptr<BagIdxData> GetBagIdxData(const std::string& itemId) const { return bagIdxDataDict.Get(itemId); }
    void AddBagIdx(const Ptr<BagIdxData>& data) { bagIdxDataDict[data->itemId] = data; }

    /// The reply to a fetch of all counts; one without records still tells that there are none.
    void ParseALL(const JsonTable& table);
    /// Whether a fetch of all counts has come.
    bool KnowsAllCounts() const { return fetched; }
    /// Whether the counts of the item are known: they came with a fetch of all, or with a purchase of it.
    bool KnowsCount(const std::string& itemId) const { return fetched || GetBagIdxData(itemId); }
    /// Reads one record, in place if it is known.
    void FreshData(const JsonTable& table);

private:
    static BagIdxData ParseData(const JsonTable& table);

    OrderedMap<std::string, Ptr<BagIdxData>> bagIdxDataDict;
    bool fetched = false;
};

class BagIdxDto final : public BaseDto {};

class BagIdxLogic final : public ABaseLogic {
public:
    /// Fetches all counts. A fetch that is refused or never answered is made again a minute later, as often as the
    /// game polls the server, until the counts have come.
    void ReqGet();

private:
    Routine AskAgainLater();
};

class BagIdxAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override;
};

}  // namespace tamsel
