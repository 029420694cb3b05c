// The street's module: command 1 brings the houses of one block of plates, or finds a plate; command 2 the players
// near the device.
#pragma once

#include "client/BaseConst.h"

namespace tamsel {

struct StreetConst : BaseConst {
    static constexpr char MSG_VAL[] = "street";
    static constexpr char CMD_GET[] = "1";
    static constexpr char CMD_GET_ONLINE[] = "2";

    static constexpr char START_PLATE[] = "start_plate";
    static constexpr char FIND_RQ_CNT[] = "find_rq_cnt";
    static constexpr char FIND_RQ_PLATE[] = "find_rq_plate";
    static constexpr char MAX_PLATE[] = "max_plate";
    static constexpr char MIN_PLATE[] = "min_plate";
    static constexpr char LAST_RQ_VAL[] = "last_rq_val";
    static constexpr char DATA[] = "street_data";
    /// The key under which a block's houses reach `StreetMgr::ParseStreetHt`.
    static constexpr char ZONE_LIST[] = "zone_list";
    static constexpr char NEAR[] = "near";
    /// When a block was asked for, as the server's clock read it.
    static constexpr char LAST_RQ_TIME[] = "last_rq_time";

    /// Plates per block; a block's key is its first plate.
    static constexpr int RECORD_CNT = 20;
    /// The lowest plate; a block below it is invalid.
    static constexpr int RECORD_START = 10000;

    // The items that stand for money in what a treasure case gives.
    static constexpr char GOLD_ITEM_ID[] = "60a00101";
    static constexpr char BONE_ITEM_ID[] = "60b00101";
    static constexpr char BIND_BONE_ITEM_ID[] = "60c00101";
};

}  // namespace tamsel
