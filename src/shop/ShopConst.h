// The shop's two modules: "shop", which sells, and "bag_idx", which tells how many of the limited goods are left.
#pragma once

#include "client/BaseConst.h"

namespace tamsel {

struct ShopConst : BaseConst {
    static constexpr char MSG_VAL[] = "shop";

    static constexpr char CMD_GET[] = "1";  ///< Reserved.
    static constexpr char CMD_BUY[] = "2";
    static constexpr char CMD_BUY_PETS[] = "3";
    static constexpr char CMD_BONE_TO_COIN[] = "4";

    static constexpr char DATA[] = "shop_data";
    static constexpr char BUY_ITEM_COUNT[] = "count";

    static constexpr char RET_TYPE_NO_ITEM[] = "1";
    static constexpr char RET_TYPE_COUNT_LQ_ZERO[] = "2";
    static constexpr char RET_TYPE_MUST_VIP_LEVEL[] = "3";
    static constexpr char RET_TYPE_BUY_CNT_MAX[] = "4";
    static constexpr char RET_TYPE_BUY_INVALID_CNT[] = "5";
    static constexpr char RET_TYPE_SALE_ALL[] = "6";
    static constexpr char RET_TYPE_SALE_NOT_IN_TIME[] = "7";
};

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

}  // namespace tamsel
