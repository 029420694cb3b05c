// The worth of the flowers that the player has sent and received, and what has been exchanged for it.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "client/BaseData.h"

namespace tamsel {

namespace WGiftFlowerConst {
inline constexpr char DATA[] = "wgiftdata";
inline constexpr char WEEK_SEND_VAL[] = "week_send_val", WEEK_REC_VAL[] = "week_rec_val";
inline constexpr char ALL_SEND_VAL[] = "all_send_val", ALL_REC_VAL[] = "all_rec_val";
inline constexpr char DATA_JSON[] = "data", REC[] = "rec";
}  // namespace WGiftFlowerConst

class WGiftFlowerData : public BaseData {
public:
    bool HasReced(std::string_view itemId) const { return std::ranges::find(recArr, itemId) != recArr.end(); }

    int allSendVal = 0;  ///< The credit that the exchange compares with an item's price.
    int allRecVal = 0;
    int weekSendVal = 0;
    int weekRecVal = 0;
    std::vector<std::string> recArr;  ///< The items already taken in exchange.
};

}  // namespace tamsel
