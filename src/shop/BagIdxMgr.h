// How many copies of each limited item exist and have been sold.
#pragma once

#include <string>

#include "common/DateTime.h"
#include "common/Manager.h"
#include "common/Value.h"
#include "shop/ShopConst.h"

namespace tamsel {

struct BagIdxData {
    std::string itemId;
    int idx = 0;
    int allCnt = 0;      ///< The copies in existence.
    int nowSaleCnt = 0;  ///< The copies that the present sale has sold.
    DateTime saleStartTime;
};

class BagIdxMgr : public Manager<BagIdxMgr> {
public:
    /// A fetch of all counts has been answered, so that a shop on show can mark its limited goods.
    static inline Event<> AllCountsCame;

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

}  // namespace tamsel
