// How many copies of each limited item exist and have been sold, and the "bag_idx" module that fetches this.
#pragma once

#include <string>

#include "client/Protocol.h"
#include "common/Manager.h"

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

    void ParseALL(const JsonTable& table);
    /// Reads one record, in place if it is known.
    void FreshData(const JsonTable& table);

private:
    static BagIdxData ParseData(const JsonTable& table);

    OrderedMap<std::string, Ptr<BagIdxData>> bagIdxDataDict;
};

class BagIdxDto final : public BaseDto {};

class BagIdxLogic final : public ABaseLogic {
public:
    void ReqGet() { SendHTTPRequest(GetDto<BagIdxDto>(), BagIdxConst::MSG_VAL, BagIdxConst::CMD_GET); }
};

class BagIdxAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override;
};

}  // namespace tamsel
